// Signals that reach the real executable while it writes an export: each
// one whose default action ends the process removes the temporary export,
// then ends the run as it would have; one ignored at the start stays ignored.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "cli_helpers.h"
#include "terminating_signals.h"

namespace {

namespace fs = std::filesystem;

const std::string old_text = "good old export\n";

// What a run that was sent a signal left behind.
struct Interrupted {
    bool seen = false;  // the temporary export was seen and the signal sent
    int status = 0;
    std::string left;                      // m.fig
    std::vector<std::string> temporaries;  // names with ".tmp"
};

std::string described(int status) {
    if (WIFEXITED(status)) return "exit status " + std::to_string(WEXITSTATUS(status));
    if (WIFSIGNALED(status)) return std::string("ended by ") + strsignal(WTERMSIG(status));
    return "status " + std::to_string(status);
}

bool temporary_export_exists(const std::string& dir) {
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string().rfind("m.fig.tmp", 0) == 0) return true;
    return false;
}

std::vector<std::string> temporaries_in(const std::string& dir) {
    std::vector<std::string> names;
    for (const std::string& name : names_in(dir))
        if (name.find(".tmp") != std::string::npos) names.push_back(name);
    return names;
}

bool finished(int status) { return WIFEXITED(status) && WEXITSTATUS(status) == 0; }

// Runs the export of m.vlm in `dir`, with `ignored` ignored from the start,
// and sends `sig` once its temporary file exists. A run that ends before
// its temporary file was seen (a busy machine), or that finished before the
// signal reached it although the signal should end it, is tried again,
// eight times at most.
Interrupted interrupt(const std::string& dir, int sig, std::initializer_list<int> ignored = {}) {
    const bool should_end = std::find(ignored.begin(), ignored.end(), sig) == ignored.end();
    Interrupted run;
    for (int attempt = 0; attempt < 8; ++attempt) {
        // What an earlier run left, and was reported for, must not be taken
        // for this run's temporary file.
        for (const std::string& name : temporaries_in(dir)) fs::remove(dir + "/" + name);
        write_file(dir + "/m.fig", old_text);
        const pid_t pid = start_export(dir, "-xfig", ignored);
        if (pid <= 0) break;
        run.seen = signal_when(
            pid, sig, [&dir] { return temporary_export_exists(dir); }, run.status);
        if (run.seen && !(should_end && finished(run.status))) break;
    }
    run.left = read_file(dir + "/m.fig");
    run.temporaries = temporaries_in(dir);
    return run;
}

// A chart whose export takes long enough to be interrupted (about a second
// to load, a tenth to write), and its complete export.
class InterruptedRun : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        chart = std::make_unique<ScratchDir>("velmor_signal");
        write_states(chart->file("m.vlm"), 100000);
        const std::string dir = folder("complete");
        const pid_t pid = start_export(dir, "-xfig");
        int status = -1;
        if (pid > 0) waitpid(pid, &status, 0);
        if (WIFEXITED(status) && WEXITSTATUS(status) == 0) complete = read_file(dir + "/m.fig");
    }
    static void TearDownTestSuite() { chart.reset(); }

    void SetUp() override { ASSERT_FALSE(complete.empty()) << "the uninterrupted export failed"; }

    // A folder of its own for a run, with the chart and no trace to write.
    static std::string folder(const std::string& name) {
        const std::string dir = chart->file(name);
        fs::create_directory(dir);
        fs::create_symlink(chart->file("m.vlm"), dir + "/m.vlm");
        fs::create_symlink("/dev/null", dir + "/m.vlm.log");
        return dir;
    }

    // The sanitizer's handler, which the run starts with, reports these
    // (and ends the run with status 1) when another process sends them.
    static bool sanitizer_handles(int sig) {
        return sanitized && (sig == SIGSEGV || sig == SIGBUS || sig == SIGFPE);
    }

    static std::unique_ptr<ScratchDir> chart;
    static std::string complete;
};

std::unique_ptr<ScratchDir> InterruptedRun::chart;
std::string InterruptedRun::complete;

TEST_F(InterruptedRun, EverySignalThatEndsTheRunRemovesItsTemporaryFile) {
    const std::vector<int>& signals = velmor::terminating_signals();
    std::vector<Interrupted> runs(signals.size());
    // Four runs at a time, each in a folder of its own.
    std::atomic<std::size_t> next{0};
    std::vector<std::thread> workers;
    for (int w = 0; w < 4; ++w)
        workers.emplace_back([&, dir = folder("run" + std::to_string(w))] {
            for (std::size_t i = next++; i < signals.size(); i = next++)
                runs[i] = interrupt(dir, signals[i]);
        });
    for (std::thread& w : workers) w.join();

    for (std::size_t i = 0; i < signals.size(); ++i) {
        const int sig = signals[i];
        const Interrupted& run = runs[i];
        SCOPED_TRACE(std::to_string(sig) + " " + strsignal(sig) + ", " + described(run.status));
        EXPECT_TRUE(run.seen) << "the export never showed its temporary file";
        EXPECT_TRUE(run.temporaries.empty()) << run.temporaries.front();
        EXPECT_TRUE(run.left == old_text || run.left == complete) << "a half-written export";
        EXPECT_FALSE(finished(run.status)) << "every run finished before the signal reached it";
        if (sanitizer_handles(sig))
            EXPECT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 1);
        else
            EXPECT_TRUE(WIFSIGNALED(run.status) && WTERMSIG(run.status) == sig);
    }
}

TEST_F(InterruptedRun, SignalIgnoredAtTheStartStaysIgnored) {
    const std::string dir = folder("ignoring");
    for (int sig : {SIGQUIT, SIGUSR1}) {
        const Interrupted run = interrupt(dir, sig, {SIGQUIT, SIGUSR1});
        SCOPED_TRACE(std::string(strsignal(sig)) + ", " + described(run.status));
        EXPECT_TRUE(run.seen) << "the export never showed its temporary file";
        EXPECT_TRUE(finished(run.status));
        EXPECT_EQ(run.left, complete);
        EXPECT_TRUE(run.temporaries.empty()) << run.temporaries.front();
    }
}

}  // namespace
