// The example charts: each export of each example equals its golden file,
// through the library and through the velmor executable in batch mode.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "chart_fixture.h"
#include "fig_reader.h"
#include "message_sink.h"
#include "run_process.h"
#include "le_structure.h"
#include "strl_structure.h"
#include "vlm_loader.h"

using namespace gentest;
namespace fs = std::filesystem;

namespace {

const char* const examples[] = {"basic_lights", "parallel_counters", "light_single",
                                "light_parallel", "syncchart_alarm"};

std::string example_path(const std::string& name, const char* ext) {
    return std::string(VELMOR_SOURCE_DIR) + "/examples/" + name + ext;
}

// A copy of the example's model file in a fresh directory, so that the
// trace file and the exports never land in the source tree.
std::string copy_model(const std::string& name) {
    std::string dir = temp_dir();
    fs::copy_file(example_path(name, ".vlm"), dir + "/" + name + ".vlm");
    return dir;
}

class Example : public testing::TestWithParam<const char*> {};

}  // namespace

TEST_P(Example, LibraryExportsEqualTheGoldenFiles) {
    const std::string name = GetParam();
    const std::string dir = copy_model(name);
    std::ostringstream announce;
    auto chart = vlm_load_model(dir + "/" + name + ".vlm", announce, "reading ");
    ASSERT_TRUE(chart) << name;
    MessageRecorder quiet;  // a sub-chart without initial transition would warn
    const String m = chart->mon_nom_module();
    const std::string le = export_text(*chart, Format::le, m);
    EXPECT_EQ(le, read_file(example_path(name, ".le")));
    EXPECT_THAT(le_structure_faults(le), testing::IsEmpty());
    std::string strl = export_text(*chart, Format::strl, m);
    EXPECT_EQ(strl, read_file(example_path(name, ".strl")));
    EXPECT_THAT(strl_structure_faults(strl), testing::IsEmpty());
    EXPECT_EQ(export_text(*chart, Format::fig, m), read_file(example_path(name, ".fig")));
    EXPECT_TRUE(quiet.messages.empty());
}

#ifdef VELMOR_EXE
TEST_P(Example, BatchRunWritesTheGoldenFiles) {
    const std::string name = GetParam();
    const std::string dir = copy_model(name);
    ProcessResult r = run_process({VELMOR_EXE, name + ".vlm", "-le", "-esterel", "-xfig"}, dir);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "reading " + name + ".vlm\ngeneration of " + name + ".fig\ngeneration of " +
                         name + ".le\ngeneration of " + name + ".strl\n");
    for (const char* ext : {".le", ".strl", ".fig"})
        EXPECT_EQ(read_file(dir + "/" + name + ext), read_file(example_path(name, ext))) << ext;
}
#endif

INSTANTIATE_TEST_SUITE_P(Examples, Example, testing::ValuesIn(examples));
