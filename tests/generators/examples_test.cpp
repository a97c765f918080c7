// The example charts: each export of each example equals its golden file,
// through the library and through the velmor executable in batch mode.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <list>
#include <sstream>

#include "chart_fixture.h"
#include "fig_reader.h"
#include "files.h"
#include "message_sink.h"
#include "run_process.h"
#include "le_structure.h"
#include "strl_structure.h"
#include "vlm_loader.h"

using namespace gentest;
namespace fs = std::filesystem;

namespace {

const fs::path examples_root = fs::path(VELMOR_SOURCE_DIR) / "examples";

// Every model file under examples/, subfolders included, named by its path
// there without extension ("lib/timer").
std::vector<std::string> examples() {
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(examples_root))
        if (entry.is_regular_file() && entry.path().extension() == ".vlm")
            names.push_back(fs::path(entry.path())
                                .lexically_relative(examples_root)
                                .replace_extension()
                                .string());
    std::sort(names.begin(), names.end());
    return names;
}

std::string example_path(const std::string& name, const char* ext) {
    return (examples_root / (name + ext)).string();
}

std::string base_name(const std::string& name) { return fs::path(name).filename().string(); }

// A copy of the example's model file in a fresh directory, so that the
// trace file and the exports never land in the source tree.
std::string copy_model(const std::string& name) {
    std::string dir = temp_dir();
    fs::copy_file(example_path(name, ".vlm"), dir + "/" + base_name(name) + ".vlm");
    return dir;
}

class Example : public testing::TestWithParam<std::string> {};

}  // namespace

TEST_P(Example, LibraryExportsEqualTheGoldenFiles) {
    const std::string name = GetParam();
    const std::string dir = copy_model(name);
    std::ostringstream announce;
    auto chart = vlm_load_model(dir + "/" + base_name(name) + ".vlm", announce, "reading ");
    ASSERT_TRUE(chart) << name;
    MessageRecorder quiet;  // a sub-chart without initial transition would warn
    for (const velmor::ExportFormat& format : velmor::export_formats) {
        const std::string text = export_text(*chart, format, chart->mon_nom_module());
        EXPECT_EQ(text, read_file(example_path(name, format.extension))) << format.extension;
        if (&format == &le_format) {
            EXPECT_THAT(le_structure_faults(text), testing::IsEmpty());
        } else if (&format == &strl_format) {
            EXPECT_THAT(strl_structure_faults(text), testing::IsEmpty());
        }
    }
    EXPECT_TRUE(quiet.messages.empty());
}

// The editor reads a run's module from path/file.vlm, relative to where it
// runs (the example's folder): the module is shipped, under the name the
// run gives it, with the interface the run record holds.
TEST_P(Example, RunsReferToShippedModulesWithTheirInterface) {
    const std::string tree = temp_dir();  // the reads write trace files
    fs::copy(examples_root, tree, fs::copy_options::recursive);
    const fs::path model = fs::path(tree) / (GetParam() + ".vlm");
    std::ostringstream announce;
    auto chart = vlm_load_model(model.string(), announce, "reading ");
    ASSERT_TRUE(chart);
    for (const vlm_declaration_progs& run : chart->ma_table_progs_externes()) {
        const fs::path file = model.parent_path() / run.chemin() / (run.nom_fichier() + ".vlm");
        auto module = vlm_load_model(file.string(), announce, "reading ");
        ASSERT_TRUE(module) << file;
        EXPECT_EQ(module->mon_nom_module(), run.nom_module());
        const auto& in = module->ma_table_inputs();
        const auto& out = module->ma_table_outputs();
        EXPECT_EQ(std::list<vlm_declaration_variables>(in.begin(), in.end()), run.my_inputs_list());
        EXPECT_EQ(std::list<vlm_declaration_variables>(out.begin(), out.end()),
                  run.my_outputs_list());
    }
}

#ifdef VELMOR_EXE
TEST_P(Example, BatchRunWritesTheGoldenFiles) {
    const std::string name = base_name(GetParam());
    const std::string dir = copy_model(GetParam());
    // Every option, in the reverse of the table's order: the files are
    // written in the table's order all the same.
    std::vector<std::string> command = {VELMOR_EXE, name + ".vlm"};
    std::string announced = "reading " + name + ".vlm\n";
    for (const velmor::ExportFormat& format : velmor::export_formats) {
        command.insert(command.begin() + 2, format.option);
        announced += "generation of " + name + format.extension + "\n";
    }
    ProcessResult r = run_process(command, dir);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, announced);
    for (const velmor::ExportFormat& format : velmor::export_formats)
        EXPECT_EQ(read_file(dir + "/" + name + format.extension),
                  read_file(example_path(GetParam(), format.extension)))
            << format.extension;
}
#endif

INSTANTIATE_TEST_SUITE_P(Examples, Example, testing::ValuesIn(examples()),
                         [](const testing::TestParamInfo<std::string>& info) {
                             std::string name = info.param;
                             std::replace(name.begin(), name.end(), '/', '_');
                             return name;
                         });
