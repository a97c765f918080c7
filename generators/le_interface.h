// The interface of one Light Esterel sub-module: the signals its own states
// and transitions use, each set ordered by name then type, without repeats.
#ifndef VELMOR_LE_INTERFACE_H
#define VELMOR_LE_INTERFACE_H

#include <list>
#include <set>
#include <vector>

#include "vlm_declarations.h"

class vlm_tpen_fichier;

namespace velmor {

struct le_interface {
    std::set<vlm_declaration_variables> inputs;
    std::set<vlm_declaration_variables> outputs;
};

// Inputs: locals and inputs named in a condition of a touching transition,
// and the inputs of the modules the states run. Outputs: locals and outputs
// named in an action of a touching transition or of one of the states, and
// the outputs of the modules the states run.
// touching: the transitions touching the states, in index order.
le_interface le_sub_module_interface(const vlm_tpen_fichier& chart,
                                     const std::list<int>& states,
                                     const std::vector<int>& touching);

}  // namespace velmor

#endif
