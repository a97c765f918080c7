#include "run_records.h"

#include "declaration_checks.h"
#include "declaration_lines.h"

namespace velmor {

RunRecords run_records(const std::vector<String>& lines, const ModuleReader& read) {
    RunRecords r;
    for (size_t i = 0; i < lines.size(); ++i) {
        const auto f = prog_fields(lines[i]);
        if (!f) {
            // The dialog makes no such line; it must not end the editor.
            r.errors.push_back("error in \"OFD_PROG_form::activation()\"");
            r.notes.push_back("\"" + lines[i] +
                              "\"\nhas no \" --> \" between module and path: skipped");
            continue;
        }
        const String model_file = f->path + "/" + f->file + ".vlm";
        const std::optional<ModuleInterface> module = read(model_file);
        // A module that cannot be read leaves the table, but its own names
        // are still checked.
        const ModuleInterface declared = module.value_or(ModuleInterface());
        vlm_declaration_progs record(f->path, f->file, f->module, declared.inputs, {},
                                     declared.outputs);
        const String problem = prog_problem(record);
        if (!problem.empty()) {
            RunRecords refused;
            refused.refusal = line_refusal(i, lines[i], problem);
            return refused;
        }
        if (module)
            r.records.push_back(std::move(record));
        else
            r.notes.push_back("Parsing Error about file: " + model_file +
                              " !\n  cancelling in Run Table ...");
    }
    return r;
}

}  // namespace velmor
