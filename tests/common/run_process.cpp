#include "run_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <sstream>
#include <thread>

#include "files.h"

namespace {

// Puts the descriptor `fd` of the test, else the file `path` (opened once
// the program is in its folder), on the program's stream `stream`.
void redirect(int fd, const std::string& path, int stream) {
    if (fd < 0 && !path.empty())
        fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd >= 0) dup2(fd, stream);
}

void kill_and_reap(pid_t pid) {
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

void drain(int fd, std::string& into, bool& open) {
    char buf[4096];
    ssize_t n = read(fd, buf, sizeof buf);
    if (n > 0)
        into.append(buf, static_cast<size_t>(n));
    else
        open = false;
}

}  // namespace

ChildIo logged_in(const std::string& dir) {
    return {dir, dir + "/stdout.txt", dir + "/stderr.txt"};
}

std::vector<std::string> command_line(const std::string& program,
                                      const std::vector<std::string>& args) {
    std::vector<std::string> argv{program};
    argv.insert(argv.end(), args.begin(), args.end());
    return argv;
}

Child::Child(const std::vector<std::string>& argv, const ChildIo& io) : Child(argv, io, -1, -1) {}

Child::Child(const std::vector<std::string>& argv, const ChildIo& io, int out, int err) {
    pid_ = fork();
    if (pid_ == 0) {
        // The program goes with the test, even one killed.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        const int devnull = open("/dev/null", O_RDONLY | O_CLOEXEC);
        if (devnull >= 0) dup2(devnull, 0);
        if (!io.dir.empty() && chdir(io.dir.c_str()) != 0) _exit(127);
        redirect(out, io.out_path, 1);
        redirect(err, io.err_path, 2);
        for (const auto& name : io.env_unset) unsetenv(name.c_str());
        for (const auto& [name, value] : io.env_set) setenv(name.c_str(), value.c_str(), 1);
        std::vector<char*> args;
        for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        execv(args[0], args.data());
        _exit(127);
    }
}

Child::~Child() {
    if (pid_ > 0) kill_and_reap(pid_);
}

bool Child::running() {
    if (pid_ <= 0) return false;
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == 0) return true;
    wait_status_ = status;
    pid_ = -1;
    return false;
}

int Child::wait(int timeout_s) {
    if (pid_ <= 0) return -1;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeout_s);
    // Short pauses first: most programs waited for are about to end.
    auto pause = std::chrono::milliseconds(1);
    int status = 0;
    bool ended = false;
    while (!(ended = waitpid(pid_, &status, WNOHANG) != 0) &&
           std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(pause);
        pause = std::min(pause * 2, std::chrono::milliseconds(20));
    }
    if (!ended) kill_and_reap(pid_);
    if (ended) wait_status_ = status;
    pid_ = -1;
    return ended && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

ProcessResult run_process(const std::vector<std::string>& argv, const std::string& cwd,
                          const std::vector<std::string>& env_unset, int timeout_s) {
    ProcessResult r;
    // Closed on exec: only the program's own copies keep the pipes open.
    int out[2], err[2];
    if (pipe2(out, O_CLOEXEC) != 0) return r;
    if (pipe2(err, O_CLOEXEC) != 0) {
        close(out[0]);
        close(out[1]);
        return r;
    }
    Child child(argv, ChildIo{cwd, "", "", env_unset}, out[1], err[1]);
    close(out[1]);
    close(err[1]);
    bool out_open = true, err_open = true;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeout_s);
    auto left_ms = [&] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   deadline - std::chrono::steady_clock::now())
            .count();
    };
    while (out_open || err_open) {
        const auto left = left_ms();
        if (left <= 0) break;
        pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
        if (poll(fds, 2, static_cast<int>(left)) <= 0) continue;
        if (out_open && (fds[0].revents & (POLLIN | POLLHUP))) drain(out[0], r.out, out_open);
        if (err_open && (fds[1].revents & (POLLIN | POLLHUP))) drain(err[0], r.err, err_open);
    }
    close(out[0]);
    close(err[0]);
    // Past the limit the program is killed at once.
    r.status = child.wait(out_open || err_open ? 0 : static_cast<int>(left_ms() / 1000 + 1));
    return r;
}

namespace {

// The fields of the process's /proc stat from the third (its state) on:
// those after the command name, which ends with the last ')'. Empty when
// they cannot be read.
std::vector<std::string> stat_fields(pid_t pid) {
    const std::string text = read_file("/proc/" + std::to_string(pid) + "/stat");
    const size_t end = text.rfind(')');
    std::vector<std::string> fields;
    if (end == std::string::npos || end + 2 > text.size()) return fields;
    std::istringstream in(text.substr(end + 2));
    for (std::string field; in >> field;) fields.push_back(field);
    return fields;
}

}  // namespace

long cpu_ticks(pid_t pid) {
    const std::vector<std::string> fields = stat_fields(pid);
    // utime and stime are the fields 14 and 15.
    if (fields.size() < 13) return -1;
    return std::stol(fields[11]) + std::stol(fields[12]);
}

bool stopped(pid_t pid) {
    const std::vector<std::string> fields = stat_fields(pid);
    return !fields.empty() && fields[0] == "T";
}
