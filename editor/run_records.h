// What OK makes of the lines of the external-modules dialog. Each record
// takes its module's inputs and outputs from the module's own model file and
// is checked only then, so that OK, not Save, refuses an interface the
// model file cannot hold. No toolkit here.
#pragma once

#include <functional>
#include <list>
#include <optional>
#include <vector>

#include "Stringpp.h"
#include "vlm_declarations.h"

namespace velmor {

// A module's inputs and outputs, as its model file declares them.
struct ModuleInterface {
    std::list<vlm_declaration_variables> inputs;
    std::list<vlm_declaration_variables> outputs;
};
// Reads the model file of a module; nothing when it cannot be read.
using ModuleReader = std::function<std::optional<ModuleInterface>(const String& model_file)>;

struct RunRecords {
    // Not empty: OK is refused with this text, which names the first line
    // whose record the model file cannot hold; nothing else is set then.
    String refusal;
    // One record per line whose module was read, in line order.
    std::list<vlm_declaration_progs> records;
    // The boxes about the lines that give no record, and the lines for the
    // standard error stream, in line order.
    std::vector<String> notes;
    std::vector<String> errors;
};

RunRecords run_records(const std::vector<String>& lines, const ModuleReader& read);

}  // namespace velmor
