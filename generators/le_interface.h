// The interface of one Light Esterel sub-module: the signals its own states
// and transitions use, each set ordered by name then type, without repeats.
#pragma once

#include <deque>
#include <list>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "vlm_declarations.h"

class vlm_tpen_fichier;

namespace velmor {

struct le_interface {
    std::set<vlm_declaration_variables> inputs;
    std::set<vlm_declaration_variables> outputs;
};

// Finds the interfaces of the sub-modules of one chart. The declarations are
// indexed by name once, and each text is cut into its words once, so that a
// chart with many sub-charts and many signals costs time in proportion to
// its size, not to sub-charts times declarations.
//
// Inputs: locals and inputs named in a condition of a touching transition,
// and the inputs of the modules the states run. Outputs: locals and outputs
// named in an action of a touching transition or of one of the states, and
// the outputs of the modules the states run. A name counts when
// le_name_used finds it in the text.
class le_interface_finder {
public:
    // The chart must outlive the finder and stay unchanged meanwhile.
    explicit le_interface_finder(const vlm_tpen_fichier& chart);

    // touching: the transitions touching the states, in index order.
    le_interface of(const std::list<int>& states, const std::vector<int>& touching);

private:
    enum side { input_side = 0, output_side = 1 };
    using decls = std::vector<const vlm_declaration_variables*>;

    void index_names(const std::vector<vlm_declaration_variables>& table, side sd);
    int name_id(std::string_view word) const;
    void take_word_names(const String& text, side sd, std::set<vlm_declaration_variables>& set);
    void take_action(int a, std::set<vlm_declaration_variables>& set);

    const vlm_tpen_fichier& chart_;
    std::deque<std::string> names_;  // owns the keys of ids_
    std::unordered_map<std::string_view, int> ids_;
    // Per side and per name id: the declarations of that name the side takes.
    std::vector<decls> by_id_[2];
    // Declarations whose name is not one word (it holds a character that
    // ends words): no word of a text can be it, so each text is searched.
    decls odd_[2];
    // Per side and per name id, and per external module: the last sub-module
    // that took them, so each is taken once per sub-module.
    std::vector<unsigned> taken_[2];
    std::vector<unsigned> module_taken_;
    unsigned current_ = 0;
    // Per action of the table, computed at its first use: the ids of the
    // output-side names in its text, and the odd declarations it names.
    std::vector<char> action_seen_;
    std::vector<std::vector<int>> action_ids_;
    std::vector<decls> action_odd_;
};

}  // namespace velmor
