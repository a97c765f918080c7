/*
 * Helpers for the command-line tests that run velmor in scratch folders. shell hands a /bin/sh
 * line to run_process in the folder. write_states builds a synthetic chart large enough to slow an
 * export. start_export forks velmor with reset signal dispositions and a cleared signal mask, and
 * returns its pid without waiting. signal_when then takes that pid, polls a condition and signals
 * or reaps the run.
 */
#include "cli_helpers.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <thread>
#include <vector>

#include "terminating_signals.h"

std::set<std::string> names_in(const std::string& dir) {
    std::set<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        names.insert(e.path().filename().string());
    return names;
}

std::string example(const std::string& name) {
    return std::string(VELMOR_SOURCE_DIR) + "/examples/" + name;
}

ProcessResult shell(const ScratchDir& dir, const std::string& line, int timeout_s) {
    // V is assigned before the caller's line runs, so "$V" anywhere in that line expands to the
    // executable's path.
    return run_process({"/bin/sh", "-c", "V='" + std::string(VELMOR_EXE) + "'; " + line},
                       dir.path(), {"DISPLAY"}, timeout_s);
}

std::string header_and_declarations() {
    return "Name: m : synccharts_model:;\n\nType:\n;\n\nInput:\n;\n\nSensor:\n;\n\nOutput:\n;\n\n"
           "Local:\n;\n\nVariable:\n;\n\nRun:\n;\n\nFunction:\n;\n\nConstant:\n;\n\nPre:\n;\n\n"
           "Action:\n;\n\n";
}

void write_states(const std::string& path, int n) {
    std::ostringstream out;
    out << header_and_declarations() << "Star:\n";
    // Every state but the first is preceded by a comma, and each state's position comes from its
    // index: state 250 is placed at 50 2.
    for (int i = 0; i < n; ++i)
        out << (i ? ",\n" : "") << "NS: \"S" << i << "\" " << i % 100 << ' ' << i / 100
            << " : -1 :  ";
    out << "\n;\n\nTransition:\nFrom: -1 To: 0 Type: 0 By: : 0 0 0 \"\" / \n;\n";
    write_file(path, out.str());
}

pid_t start_export(const std::string& dir, const char* option, std::initializer_list<int> ignored) {
    // Made before the fork: the child of a test with threads may only make
    // async-signal-safe calls until it runs velmor.
    std::vector<char*> environment;
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "DISPLAY=", 8) != 0) environment.push_back(*e);  // no box to click
    environment.push_back(nullptr);
    const std::vector<int>& terminating = velmor::terminating_signals();
    const char* const argv[] = {VELMOR_EXE, "m", option, nullptr};

    const pid_t pid = fork();
    if (pid == 0) {
        // Status 127 marks a child that never reached velmor, whether chdir or execve failed.
        if (chdir(dir.c_str()) != 0) _exit(127);
        // Whatever the test runner ignores or holds back, the run starts with
        // the default actions, but for `ignored`.
        for (int sig : terminating) signal(sig, SIG_DFL);
        for (int sig : ignored) signal(sig, SIG_IGN);
        sigset_t none;
        sigemptyset(&none);
        // The signal mask survives execve, so the empty set unblocks whatever the forking thread
        // had blocked.
        sigprocmask(SIG_SETMASK, &none, nullptr);
        const int null = ::open("/dev/null", O_WRONLY);
        dup2(null, 1);
        dup2(null, 2);
        execve(VELMOR_EXE, const_cast<char* const*>(argv), environment.data());
        _exit(127);
    }
    return pid;
}

bool signal_when(pid_t pid, int sig, const std::function<bool()>& condition, int& status) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (std::chrono::steady_clock::now() < deadline) {
        if (condition()) {
            kill(pid, sig);
            waitpid(pid, &status, 0);
            return true;
        }
        // A run that ended before the condition held is reaped here, and the false result lets the
        // caller try again.
        if (waitpid(pid, &status, WNOHANG) == pid) return false;
        // At 200 microseconds per check, the 120 s deadline allows about 600,000 checks.
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    return false;
}
