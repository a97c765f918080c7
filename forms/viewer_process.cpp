/*
 * Starts a program with posix_spawnp, which searches PATH and hands argv over unparsed, and tracks
 * it by pid. A pid_ of -1 means none runs: start refuses while one does, finished reaps without
 * blocking, and the destructor blocks until it is reaped. PrivateFolder makes a fresh folder under
 * TMPDIR or /tmp and removes it with its content on destruction.
 */
#include "viewer_process.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

extern char** environ;

namespace velmor {

ChildProgram::~ChildProgram() {
    if (pid_ > 0)
        while (waitpid(pid_, nullptr, 0) < 0 && errno == EINTR) {
        }
}

bool ChildProgram::start(const std::vector<std::string>& argv) {
    if (pid_ > 0 || argv.empty() || argv[0].empty()) {
        error_ = argv.empty() || argv[0].empty() ? "no program" : "a program is running";
        return false;
    }
    std::vector<char*> args;
    // exec takes char* arguments; the strings of argv outlive the call.
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = -1;
    // posix_spawnp returns its error number instead of setting errno, hence strerror(status).
    const int status = posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ);
    if (status != 0) {
        error_ = std::strerror(status);
        return false;
    }
    pid_ = pid;
    return true;
}

bool ChildProgram::finished() {
    if (pid_ <= 0) return true;
    const pid_t ended = waitpid(pid_, nullptr, WNOHANG);
    // 0 means still running; an interrupted wait is retried at the next poll.
    if (ended == 0 || (ended < 0 && errno == EINTR)) return false;
    pid_ = -1;
    return true;
}

PrivateFolder::PrivateFolder() {
    const char* base = std::getenv("TMPDIR");
    std::string pattern =
        (base && *base ? std::string(base) : std::string("/tmp")) + "/velmor_view_XXXXXX";
    // mkdtemp rewrites the XXXXXX in place, so it needs a writable, terminated buffer.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (mkdtemp(name.data()))
        path_ = name.data();
    else
        error_ = std::strerror(errno);
}

PrivateFolder::~PrivateFolder() {
    if (path_.empty()) return;
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace velmor
