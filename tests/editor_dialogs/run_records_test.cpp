// OK of the external-modules dialog: each line's record with the interface
// its module's model file declares, refused at OK exactly when the model
// file could not hold it.
#include <gtest/gtest.h>

#include <map>

#include "run_records.h"
#include "vlm_norm.h"
#include "vlm_writer_check.h"

using namespace velmor;

namespace {

using V = vlm_declaration_variables;

// Every refusal ends with this sentence, and the cases compare refusals whole, so a change to its
// wording must be made here too.
const String cannot_hold = "\nThe model file cannot hold it: change or delete the line.";

TEST(RunRecords, EachModuleIsCheckedWithTheInterfaceItsFileDeclares) {
    // The model files there are, by the path the dialog reads.
    const std::map<String, ModuleInterface> files{
        {"./counter.vlm", {{V("boolean", "tick")}, {V("boolean", "done")}}},
        {"lib/keyword_in.vlm", {{V("boolean", "go"), V("pure", "Input")}, {}}},
        {"./keyword_out.vlm", {{}, {V("integer", "Star")}}},
    };
    // The map's keys are the paths run_records asks for: a line's directory and file joined by '/'
    // with ".vlm" added, so "k --> lib:keyword_in" reads "lib/keyword_in.vlm". Any other path
    // gives nullopt, the case the "module file missing" rows exercise.
    const ModuleReader read = [&files](const String& model_file) {
        const auto found = files.find(model_file);
        return found == files.end() ? std::nullopt : std::optional<ModuleInterface>(found->second);
    };
    // The note left by a line whose module file gives nothing: that line is skipped, and OK still
    // succeeds, as the "module file missing" case shows.
    const String parse_error =
        "Parsing Error about file: ./ghost.vlm !\n  cancelling in Run Table ...";
    // Each case gives the dialog's lines and what OK must yield. An empty refusal means the lines
    // are accepted; a refusal comes with no records at all, even for lines before the refused one.
    struct Case {
        const char* what;
        std::vector<String> lines;
        String refusal;
        std::vector<String> modules;  // of the records, in order
        std::vector<String> notes;
        size_t errors = 0;  // lines for the standard error stream
    } cases[] = {
        {"module read", {"counter --> .:counter"}, "", {"counter"}, {}},
        {"input named as a keyword",
         {"counter --> .:counter", "k --> lib:keyword_in"},
         "Line 2 \"k --> lib:keyword_in\"\nmodule input name: \"Input\" reads as a keyword "
         "before ':'" +
             cannot_hold,
         {},
         {}},
        {"output named as a keyword",
         {"k --> .:keyword_out"},
         "Line 1 \"k --> .:keyword_out\"\nmodule output name: \"Star\" reads as a keyword "
         "before ':'" +
             cannot_hold,
         {},
         {}},
        {"module file missing",
         {"ghost --> .:ghost", "counter --> .:counter"},
         "",
         {"counter"},
         {parse_error}},
        {"module file missing, its own name refused",
         {"Star --> .:ghost"},
         "Line 1 \"Star --> .:ghost\"\nmodule name: \"Star\" reads as a keyword before ':'" +
             cannot_hold,
         {},
         {}},
        {"no separator",
         {"counter", "counter --> .:counter"},
         "",
         {"counter"},
         {"\"counter\"\nhas no \" --> \" between module and path: skipped"},
         1},
    };
    // For every case, the records OK keeps must be writable: a chart holding them gets no problem
    // from the writer. A refused case has no records, so it passes this check as well.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const RunRecords r = run_records(c.lines, read);
        EXPECT_EQ(r.refusal, c.refusal);
        std::vector<String> modules;
        for (const auto& p : r.records) modules.push_back(p.nom_module());
        EXPECT_EQ(modules, c.modules);
        EXPECT_EQ(r.notes, c.notes);
        EXPECT_EQ(r.errors.size(), c.errors);
        // What OK accepts, Save writes.
        vlm_tpen_fichier chart;
        chart.def_modele(3);
        chart.table_progs_externes.assign(r.records.begin(), r.records.end());
        EXPECT_EQ(vlm_write_problem(chart, "m"), "");
    }
    // The writer refuses what OK refuses.
    vlm_tpen_fichier chart;
    chart.def_modele(3);
    // This record is built by hand, without run_records, and carries keyword_in's inputs including
    // "Input", the name OK refuses, so the writer must object too.
    chart.table_progs_externes.push_back(vlm_declaration_progs(
        "lib", "keyword_in", "k", files.at("lib/keyword_in.vlm").inputs, {}, {}));
    EXPECT_NE(vlm_write_problem(chart, "m"), "");
    // The interface goes into the record.
    const RunRecords r = run_records({"counter --> .:counter"}, read);
    // The record splits ".:counter" into path "." and file "counter", and carries the inputs and
    // outputs the reader returned.
    ASSERT_EQ(r.records.size(), 1u);
    EXPECT_EQ(r.records.front().chemin(), ".");
    EXPECT_EQ(r.records.front().nom_fichier(), "counter");
    EXPECT_EQ(r.records.front().my_inputs_list().front().nom(), "tick");
    EXPECT_EQ(r.records.front().my_outputs_list().front().nom(), "done");
}

}  // namespace
