// The load driver: its messages, its trace file, and the check of what the
// grammar built.
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "modelfile_helpers.h"
#include "scratch_dir.h"
#include "trace_tail_cases.h"
#include "vlm_lexer.h"
#include "vlm_loader.h"

namespace {

TEST(VlmLoader, MissingFileDirectoryAndUnreadableFile) {
    ScratchDir d("velmor_loader_missing");
    std::filesystem::create_directory(d.file("dir.vlm"));
    write_file(d.file("locked.vlm"), complete_file());
    std::filesystem::permissions(d.file("locked.vlm"), std::filesystem::perms::none);
    const bool root_reads_anything = static_cast<bool>(std::ifstream(d.file("locked.vlm")));
    for (const char* name : {"x.vlm", "dir.vlm", "locked.vlm"}) {
        if (std::string(name) == "locked.vlm" && root_reads_anything) continue;
        SCOPED_TRACE(name);
        Loaded c = load(d.file(name));
        EXPECT_FALSE(c.chart);
        EXPECT_EQ(c.out, "reading " + d.file(name) + "\n");
        EXPECT_EQ(c.err, "FILE NOT FOUND !\n");
        EXPECT_TRUE(std::filesystem::exists(d.file(std::string(name) + ".log")));
        EXPECT_EQ(read_file(d.file(std::string(name) + ".log")), "");
    }
}

// A file whose read fails after it opened (/proc/self/mem reads nothing at
// its start): the scanner's fatal error rejects the file for the editor,
// which goes on, and ends a batch run with the scanner's status 2.
TEST(VlmLoaderDeathTest, FailedReadRejectsTheFileOrEndsTheBatchRun) {
    testing::internal::CaptureStderr();
    bool scanner_failed = false;
    std::ostringstream announce;
    EXPECT_FALSE(vlm_load_model("/proc/self/mem", announce, "ouverture de ", velmor::without_end,
                                nullptr, &scanner_failed));
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "input in flex scanner failed\nERROR about loading file : /proc/self/mem\n");
    EXPECT_TRUE(scanner_failed);
    EXPECT_EXIT(parse("/proc/self/mem"), testing::ExitedWithCode(2),
                "^input in flex scanner failed\n");
}

// A model text whose reading fails once its first `readable` bytes are
// read, as a disk that fails midway.
class failing_midway : public std::streambuf {
public:
    failing_midway(std::string text, std::size_t readable) : text_(std::move(text)) {
        setg(text_.data(), text_.data(), text_.data() + readable);
    }

protected:
    int_type underflow() override { throw std::ios_base::failure("the disk failed"); }

private:
    std::string text_;
};

// A read that fails in the middle of a list: the file is rejected with the
// scanner's failure, and what the grammar held when the read failed (the
// module name, the types, the inputs read so far) is freed, as the
// sanitizer build's leak check sees.
TEST(VlmLoader, ReadFailingMidwayRejectsTheFileAndKeepsNothing) {
    std::string text = "Name: m : synccharts_model:;\nType: t;\nInput: ";
    for (int i = 0; text.size() < 100000; ++i) text += "i" + std::to_string(i) + " : t, ";
    // More than the scanner's first reads take, less than the whole list.
    failing_midway source(text, 60000);
    std::istream in(&source);
    std::ostringstream trace;
    Capture err(std::cerr);
    EXPECT_THROW(vlm_read_model(in, trace), vlm_scanner_failure);
    EXPECT_EQ(err.text(), "");
}

// The model file is read through the one open that checked it: a path
// swapped meanwhile for a FIFO (which would block the read) or a file that
// grows past the limit is never opened again by its name.
TEST(VlmLoader, ARegularFileIsOpenedOnce) {
    ScratchDir d("velmor_loader_once");
    const std::string path = d.file("m.vlm");
    write_file(path, complete_file());
    const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ASSERT_GE(inotify_add_watch(watch, path.c_str(), IN_OPEN), 0);
    Loaded c = load(path);
    EXPECT_TRUE(c.chart) << c.err;
    int opens = 0;
    alignas(inotify_event) char events[4096];
    for (ssize_t n; (n = ::read(watch, events, sizeof events)) > 0;) {
        for (ssize_t at = 0; at < n;) {
            const auto* event = reinterpret_cast<const inotify_event*>(events + at);
            opens += (event->mask & IN_OPEN) != 0;
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
    ::close(watch);
    EXPECT_EQ(opens, 1);
}

TEST(VlmLoader, TraceFileBesideTheModelReplacedAtEachLoad) {
    ScratchDir d("velmor_loader_trace");
    const std::string path = d.file("m.vlm");
    std::string text = complete_file();
    text.insert(text.find("Input:"), "#");
    write_file(path, text);
    write_file(path + ".log", "old text that must go\n");
    for (int round = 0; round < 2; ++round) {
        Loaded c = load(path);
        ASSERT_TRUE(c.chart);
        EXPECT_EQ(c.err, "");
        const std::string trace = read_file(path + ".log");
        EXPECT_NE(
            trace.find("4 --> definition de la liste des types\n#5 --> liste inoutput vide\n"),
            std::string::npos);
        EXPECT_EQ(trace.substr(trace.size() - 22), "1 --> synccharts cree\n");
        EXPECT_EQ(trace.find("old text"), std::string::npos);
    }
}

TEST(VlmLoader, TraceFileHoldsTheCharactersCopiedAfterItsLastLine) {
    ScratchDir d("velmor_loader_tail");
    for (const TraceTailCase& t : trace_tail_cases()) {
        SCOPED_TRACE(t.name);
        const std::string path = d.file(std::string(t.name) + ".vlm");
        write_file(path, t.model);
        Loaded c = load(path);
        EXPECT_EQ(static_cast<bool>(c.chart), t.accepted);
        EXPECT_EQ(c.err,
                  t.accepted ? "" : t.syntax + "\nERROR about loading file : " + path + "\n");
        EXPECT_EQ(read_file(path + ".log"), t.trace);
    }
}

TEST(VlmLoader, RejectedFileReportsAndHandsOutNothing) {
    ScratchDir d("velmor_loader_reject");
    const std::string path = d.file("bad.vlm");
    write_file(path, complete_file("synccharts_model:", "NS: \"A\" 1 ;"));
    Loaded c = load(path);
    EXPECT_FALSE(c.chart);
    EXPECT_EQ(c.err,
              "syntax error, unexpected POINT_VIRGULE, expecting NUMBER or DNUMBER\n"
              "ERROR about loading file : " +
                  path + "\n");
    const std::string trace = read_file(path + ".log");
    EXPECT_EQ(trace.substr(trace.size() - 18), "31 --> 1\n15 --> 1\n");

    // A chart the load check refuses: its reason, then the same last line.
    write_file(path, complete_file("3"));
    c = load(path);
    EXPECT_FALSE(c.chart);
    EXPECT_EQ(c.err,
              "header: model number 3 outside -1 .. 2\nERROR about loading file : " + path + "\n");
}

TEST(VlmLoader, OutOfRangeModelNumberOrTransitionEndRejectsTheFile) {
    struct Case {
        std::string text;
        std::string message;
    };
    const std::vector<Case> cases = {
        {complete_file("3"), "header: model number 3 outside -1 .. 2"},
        {complete_file("-2"), "header: model number -2 outside -1 .. 2"},
        // A number too large for an int is shown as written, not clamped.
        {complete_file("99999999999"), "header: model number 99999999999 outside -1 .. 2"},
        {complete_file(
             "synccharts_model:", "NS: \"A\" 0 0",
             "From: -1 To: 0 By: : 0 0 \"\" / , From: 0 To: 99999999999 By: : 0 0 \"\" / "),
         "transition 1: target 99999999999 outside -1 .. 0"},
        {complete_file("synccharts_model:", "NS: \"A\" 0 0",
                       "From: -1 To: 0 Type: 2147483647 By: : 0 0 \"\" / , "
                       "From: -99999999999 To: 2147483647 By: : 0 0 \"\" / "),
         "transition 1: source -99999999999 outside -1 .. 0"},
        {complete_file("synccharts_model:", "NS: \"A\" 0 0",
                       "From: -1 To: 0 Type: 1 By: : 0 0 99999999999 \"\" / , "
                       "From: 0 To: 2147483647 By: : 0 0 \"\" / "),
         "transition 1: target 2147483647 outside -1 .. 0"},
        // A coordinate beyond the range of a double: no position of infinity.
        {complete_file("synccharts_model:", "NS: \"A\" 1" + std::string(400, '0') + ".5 0"),
         "coordinate 1" + std::string(400, '0') + ".5 too large"},
        {complete_file("synccharts_model:", "NS: \"A\" 0 0",
                       "From: -1 To: 0 By: 0." + std::string(5000, '1') + ",1 : 0 0 \"\" / "),
         "coordinate 0." + std::string(5000, '1') + " too large"},
        {complete_file("synccharts_model:", "NS: \"A\" 0 0",
                       "From: -1 To: 0 By: : 0 0 \"\" / , From: 0 To: 1 By: : 0 0 \"\" / "),
         "transition 1: target 1 outside -1 .. 0"},
        {complete_file("synccharts_model:", "", "From: -2 To: -1 By: : 0 0 \"\" / "),
         "transition 0: source -2 outside -1 .. -1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Reading l = read_chart(c.text);
        EXPECT_FALSE(l.chart);
        EXPECT_EQ(l.err, c.message + "\n");
        // The grammar accepted the file: its trace is complete.
        EXPECT_EQ(l.trace.substr(l.trace.size() - 22), "1 --> synccharts cree\n");
    }
}

TEST(VlmLoader, OutOfRangeActionsAndRunsAreRepairedWithWarnings) {
    Reading l = read_chart(
        "Name: m : synccharts_model:;\nType:;\nInput:;\nSensor:;\nOutput:;\nLocal:;\n"
        "Variable:;\nRun:;\nFunction:;\nConstant:;\nPre:;\nAction: \"a\";\n"
        "Star: NS: \"A\" 0 0 : 4 \"r\" : 0 7 -1 , NS: \"B\" 0 0 : 99999999999 : "
        "-2147483648 -99999999999 ;\n"
        "Transition: From: 0 To: 0 By: : 0 0 \"\" / 3 0, "
        "From: 1 To: 1 Type: 99999999999 By: : 0 0 2147483647 \"\" / 88888888888 ;\n");
    ASSERT_TRUE(l.chart);
    EXPECT_EQ(
        l.err,
        "warning: state 0: action 7 outside the action table (1 actions), dropped\n"
        "warning: state 0: action -1 outside the action table (1 actions), dropped\n"
        "warning: state 0: run 4 outside the external-module table (0 modules), set to -1\n"
        "warning: state 1: action -2147483648 outside the action table (1 actions), dropped\n"
        "warning: state 1: action -99999999999 outside the action table (1 actions), dropped\n"
        "warning: state 1: run 99999999999 outside the external-module table (0 modules), set to "
        "-1\n"
        "warning: transition 0: action 3 outside the action table (1 actions), dropped\n"
        "warning: transition 1: action 88888888888 outside the action table (1 actions), "
        "dropped\n");
    EXPECT_EQ(l.chart->table_etats[0].mes_actions(), std::list<int>{0});
    EXPECT_EQ(l.chart->table_etats[0].mon_ident_run(), velmor::no_run);
    EXPECT_EQ(l.chart->table_transitions[0].mes_actions(), std::list<int>{0});
    // The finishing operations ran on the repaired chart.
    EXPECT_EQ(l.chart->table_etats[0].mes_transitions_post(), std::list<int>{0});
}

TEST(VlmLoader, NumbersBeyondTheIntRangeAreClamped) {
    Reading l = read_chart(
        complete_file("synccharts_model:", "NS: \"A\" 99999999999 -99999999999",
                      "From: -1 To: 0 Type: 99999999999 By: : 0 0 -99999999999 \"\" / "));
    ASSERT_TRUE(l.chart) << l.err;
    EXPECT_EQ(l.chart->table_etats[0].ma_posx(), INT_MAX);
    EXPECT_EQ(l.chart->table_etats[0].ma_posy(), INT_MIN);
    EXPECT_EQ(l.chart->table_transitions[0].mon_type_trans(), INT_MAX);
    EXPECT_EQ(l.chart->table_transitions[0].ma_priorite(), INT_MIN);
}

}  // namespace
