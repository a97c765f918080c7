// The command line of the real velmor executable: help, version, option
// errors and batch generation, each case in a fresh directory with model
// files written here. Batch runs have no DISPLAY: they must never wait.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <map>

#include "files.h"
#include "run_process.h"
#include "scratch_dir.h"
#include "test_charts.h"
#include "trace_tail_cases.h"

namespace {

// A chart with an initial transition, two states and one condition.
const char* const chart_m =
    "Name: m : synccharts_model:;\n\n"
    "Type:\n;\n\nInput:\na: ,\nb: \n;\n\nSensor:\n;\n\nOutput:\no: \n;\n\nLocal:\n;\n\n"
    "Variable:\n;\n\nRun:\n;\n\nFunction:\n;\n\nConstant:\n;\n\nPre:\n;\n\nAction:\n\"o\"\n;\n\n"
    "Star:\nNS: \"A\" 1 2.5 : -1 :  ,\nNS: \"B\" 4 2.5 : -1 : 0  \n;\n\n"
    "Transition:\nFrom: -1 To: 0 Type: 0 By: : 1 1 0 \"\" / ,\n"
    "From: 0 To: 1 Type: 0 By: : 2 2 0 \"a and b\" / 0\n;\n";

// The exact standard output expected for -h.
const char* const help =
    "\n"
    "        VELMOR: SyncCharts editor\n"
    "        author velmor developers, version 3.6.1\n"
    "\n"
    "   syntax:\n"
    "\n"
    "         velmor <filename> [-xfig] [-le] [-esterel]\n"
    "\n"
    "         or velmor -v\n"
    "\n"
    "         or velmor -h\n"
    "\n"
    "   options:\n"
    "\n"
    "      -h : this help\n"
    "\n"
    "      -v : version of editor\n"
    "\n"
    "      -xfig : generate a xfig file\n"
    "      -le : generate a le file\n"
    "\n"
    "      -esterel : generate an ESTEREL module\n"
    "\n";

// The exact rejection text for an unknown option, which is quoted between a backquote and a quote.
std::string unknown(const std::string& option) {
    return "`" + option + "' option inconnue: tapez velmor -h pour en connaitre la liste\n\n";
}

bool exists(const std::string& path) {
    struct stat s;
    return stat(path.c_str(), &s) == 0;
}

// One command-line run: the arguments, the files written before it, the expected status and
// streams, and which files must or must not exist afterwards.
struct Case {
    const char* name;
    std::vector<std::string> args;
    std::map<std::string, std::string> files;  // written before the run
    int status;
    std::string out;
    std::string err;                        // exact; "*" when only err_contains counts
    std::vector<std::string> written = {};  // files that must exist afterwards
    std::vector<std::string> absent = {};   // files that must not exist afterwards
    std::string err_contains = "";
};

// Runs each case in its own subdirectory of one scratch directory, named after the case.
class CommandLineCases : public ::testing::Test {
protected:
    void run(const Case& c) {
        SCOPED_TRACE(c.name);
        const std::string sub = dir_.file(c.name);
        // mkdir fails on an existing path, so case names must differ within one test.
        ASSERT_EQ(mkdir(sub.c_str(), 0755), 0);
        for (const auto& [file, text] : c.files) {
            // The value <dir> creates a directory instead of a file, which is how an export path
            // is made unwritable.
            if (text == "<dir>") {
                ASSERT_EQ(mkdir((sub + "/" + file).c_str(), 0755), 0);
            } else {
                write_file(sub + "/" + file, text);
            }
        }
        // VELMOR_EXE is the executable under test, given as argv[0].
        std::vector<std::string> argv{VELMOR_EXE};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        // The child gets the list {DISPLAY}; the display test below passes an empty list when it
        // wants a DISPLAY kept. 30 is the time limit.
        ProcessResult r = run_process(argv, sub, {"DISPLAY"}, 30);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.out, c.out);
        // "*" skips the exact comparison, leaving err_contains as the only check on stderr.
        if (c.err != "*") {
            EXPECT_EQ(r.err, c.err);
        }
        if (!c.err_contains.empty()) {
            EXPECT_NE(r.err.find(c.err_contains), std::string::npos) << r.err;
        }
        // Existence is checked with stat, so a directory also counts.
        for (const auto& f : c.written) EXPECT_TRUE(exists(sub + "/" + f)) << f;
        for (const auto& f : c.absent) EXPECT_FALSE(exists(sub + "/" + f)) << f;
    }

    ScratchDir dir_{"velmor_cli"};
};

TEST_F(CommandLineCases, HelpVersionAndOptionErrors) {
    // An unknown option, even after valid ones or differing only in case, dashes or a trailing
    // character, ends with status 1 and no log. bogus_after_good also writes no .fig despite the
    // valid -xfig before it.
    const Case cases[] = {
        {"help", {"-h"}, {}, 0, help, ""},
        {"version", {"-v"}, {}, 0, "  VELMOR: SyncCharts editor version 3.6.1\n\n", ""},
        // Two arguments: batch with the model file "-h" and the option x.
        {"help_then_x", {"-h", "x"}, {}, 1, "", unknown("x")},
        {"bogus_after_good",
         {"m.vlm", "-xfig", "-bogus"},
         {{"m.vlm", chart_m}},
         1,
         "",
         unknown("-bogus"),
         {},
         {"m.fig", "m.vlm.log"}},
        {"upper_case",
         {"m", "-XFIG"},
         {{"m.vlm", chart_m}},
         1,
         "",
         unknown("-XFIG"),
         {},
         {"m.vlm.log"}},
        {"double_dash",
         {"m", "--le"},
         {{"m.vlm", chart_m}},
         1,
         "",
         unknown("--le"),
         {},
         {"m.vlm.log"}},
        {"longer",
         {"m", "-esterel5"},
         {{"m.vlm", chart_m}},
         1,
         "",
         unknown("-esterel5"),
         {},
         {"m.vlm.log"}},
    };
    for (const Case& c : cases) run(c);
}

TEST_F(CommandLineCases, BatchGeneration) {
    // Repeated options generate once, the .vlm extension is implied whatever extension is given,
    // and a missing or rejected model stops after the reading line with status 1.
    const Case cases[] = {
        // Fixed order .fig, .le, .strl whatever the order of the options.
        {"le_then_xfig",
         {"m", "-le", "-xfig"},
         {{"m.vlm", chart_m}},
         0,
         "reading m.vlm\ngeneration of m.fig\ngeneration of m.le\n",
         "",
         {"m.fig", "m.le", "m.vlm.log"},
         {"m.strl"}},
        {"all_repeated",
         {"m.vlm", "-esterel", "-xfig", "-le", "-xfig"},
         {{"m.vlm", chart_m}},
         0,
         "reading m.vlm\ngeneration of m.fig\ngeneration of m.le\ngeneration of m.strl\n",
         "",
         {"m.fig", "m.le", "m.strl"}},
        // The model file read is always base + ".vlm".
        {"other_extension",
         {"m.txt", "-esterel"},
         {{"m.vlm", chart_m}},
         0,
         "reading m.vlm\ngeneration of m.strl\n",
         "",
         {"m.strl"}},
        // Only the last extension is removed.
        {"two_dots",
         {"a.b.vlm", "-le"},
         {{"a.b.vlm", chart_m}},
         0,
         "reading a.b.vlm\ngeneration of a.b.le\n",
         "",
         {"a.b.le"},
         {"a.le"}},
        {"missing_model",
         {"x", "-le"},
         {},
         1,
         "reading x.vlm\n",
         "FILE NOT FOUND !\n",
         {"x.vlm.log"},
         {"x.le"}},
        {"rejected_model",
         {"m", "-le"},
         {{"m.vlm", "Name: m : synccharts_model:;\nType:\n;\nStar: 3\n"}},
         1,
         "reading m.vlm\n",
         "*",
         {},
         {"m.le"},
         "ERROR about loading file : m.vlm\n"},
        // An export that cannot be written is no success: no "generation of"
        // line for it, a line naming it on stderr, status 1; the others are written.
        {"unwritable_export",
         {"m", "-xfig", "-le", "-esterel"},
         {{"m.vlm", chart_m}, {"m.le", "<dir>"}},
         1,
         "reading m.vlm\ngeneration of m.fig\ngeneration of m.strl\n",
         "*",
         {"m.fig", "m.strl"},
         {},
         "generation of m.le failed: "},
    };
    for (const Case& c : cases) run(c);
}

// Without a display each warning goes to stderr, once for each generator that needs the initial
// transition, and the run still ends with status 0.
TEST_F(CommandLineCases, WarningsWithoutDisplayGoToStandardError) {
    const Case c{
        "no_initial",
        {"n", "-le", "-esterel", "-xfig"},
        {{"n.vlm", chart_without_initial}},
        0,
        "reading n.vlm\ngeneration of n.fig\ngeneration of n.le\ngeneration of n.strl\n",
        "WARNING: No initial transition found!\n\nle code generation will be incomplete ...\n"
        "WARNING: No initial transition found!\n\nEsterel code generation will be incomplete ...\n",
        {"n.fig", "n.le", "n.strl"}};
    run(c);
}

// For each trace case the log file must match exactly; a rejected model also prints its syntax
// message before the loading error.
TEST(CommandLine, TraceFileHoldsTheCharactersCopiedAfterItsLastLine) {
    const ScratchDir scratch("velmor_cli_trace");
    for (const TraceTailCase& t : trace_tail_cases()) {
        SCOPED_TRACE(t.name);
        scratch.write("m.vlm", t.model);
        const ProcessResult r = run_process({VELMOR_EXE, "m", "-le"}, scratch.path(), {"DISPLAY"});
        EXPECT_EQ(r.status, t.accepted ? 0 : 1) << r.err;
        if (!t.accepted) {
            EXPECT_EQ(r.err, t.syntax + "\nERROR about loading file : m.vlm\n");
        }
        EXPECT_EQ(read_file(scratch.file("m.vlm.log")), t.trace);
    }
}

TEST(CommandLine, UnreachableDisplayNeitherWaitsNorDies) {
    const ScratchDir scratch("velmor_cli");
    const std::string& dir = scratch.path();
    scratch.write("n.vlm", chart_without_initial);
    const char* display = std::getenv("DISPLAY");
    // DISPLAY is saved so that the test process's own environment can be restored after the run.
    const std::string saved = display ? display : "";
    // A name under .invalid never resolves, so the display cannot be reached.
    setenv("DISPLAY", "unreachable.invalid:97", 1);
    ProcessResult r = run_process({VELMOR_EXE, "n", "-esterel"}, dir, {}, 30);
    if (saved.empty())
        unsetenv("DISPLAY");
    else
        setenv("DISPLAY", saved.c_str(), 1);
    // The batch run does not depend on the display: status 0, the usual lines, and the warning on
    // stderr.
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "reading n.vlm\ngeneration of n.strl\n");
    EXPECT_NE(r.err.find("WARNING: No initial transition found!"), std::string::npos) << r.err;
}

TEST(CommandLine, EditorRoadWithoutADisplayEndsWithAClearError) {
    // With no model, or with a model but no batch option, velmor takes the editor road, which
    // needs a display.
    for (const std::vector<std::string>& argv :
         {std::vector<std::string>{VELMOR_EXE}, std::vector<std::string>{VELMOR_EXE, "m.vlm"}}) {
        ProcessResult r = run_process(argv, "", {"DISPLAY"}, 30);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err,
                  "velmor: cannot open the display; the editor needs one (velmor -h lists the "
                  "batch options)\n");
    }
}

}  // namespace
