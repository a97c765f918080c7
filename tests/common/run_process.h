// Starts the programs of the tests, one way for all: a run to its end with
// its output collected (run_process), or a program that runs beside the
// test (Child). Each has a time limit and is killed when it passes it.
#pragma once

#include <sys/types.h>

#include <string>
#include <utility>
#include <vector>

// Where a started program runs (empty: the test's folder), where its
// standard output and error go (empty: the test's own), the names taken
// out of its environment and the names given a value in it. Its standard
// input is /dev/null.
struct ChildIo {
    std::string dir{};
    std::string out_path{};
    std::string err_path{};
    std::vector<std::string> env_unset{};
    std::vector<std::pair<std::string, std::string>> env_set{};
};

// Runs in `dir`, standard output and error going to dir/stdout.txt and
// dir/stderr.txt.
ChildIo logged_in(const std::string& dir);
// `program` followed by `args`.
std::vector<std::string> command_line(const std::string& program,
                                      const std::vector<std::string>& args);

struct ProcessResult {
    int status = -1;  // exit status, or -1 when killed or not started
    std::string out;  // standard output
    std::string err;  // standard error
};

// Runs argv[0] with the given arguments in directory `cwd` (empty: current),
// with `env_unset` removed from the environment; killed after `timeout_s`.
ProcessResult run_process(const std::vector<std::string>& argv, const std::string& cwd = "",
                          const std::vector<std::string>& env_unset = {}, int timeout_s = 30);

// A started program; killed by the destructor if it is still running.
class Child {
public:
    explicit Child(const std::vector<std::string>& argv, const ChildIo& io = {});
    ~Child();
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    // Exit status, or -1 when it did not end within `timeout_s` (then killed).
    int wait(int timeout_s = 10);
    bool running();
    pid_t pid() const { return pid_; }
    // How the program ended, once running() or wait() has seen it end: its
    // status as waitpid gives it (a signal too); -1 before.
    int wait_status() const { return wait_status_; }

private:
    // Standard output and error on the test's descriptors `out` and `err`
    // (-1: as `io` says).
    Child(const std::vector<std::string>& argv, const ChildIo& io, int out, int err);
    friend ProcessResult run_process(const std::vector<std::string>&, const std::string&,
                                     const std::vector<std::string>&, int);

    pid_t pid_ = -1;
    int wait_status_ = -1;
};

// User plus system processor time the process used so far, in clock
// ticks; -1 when it cannot be read.
long cpu_ticks(pid_t pid);
// Whether the process is stopped by a signal (SIGSTOP).
bool stopped(pid_t pid);
