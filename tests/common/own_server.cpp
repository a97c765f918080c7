/*
 * Starts a private Xvfb server in a forked child and points DISPLAY at it while the object lives.
 * Xvfb writes its display number to a pipe through -displayfd; the parent reads it up to the
 * newline and only then sets DISPLAY, saving the old value. The destructor restores or unsets
 * DISPLAY, then terminates and reaps the server.
 */
#include "own_server.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

namespace {
const char* const xvfb = "/usr/bin/Xvfb";
}  // namespace

bool OwnServer::available() { return access(xvfb, X_OK) == 0; }

OwnServer::OwnServer(const std::string& screen) {
    int ready[2];
    if (pipe(ready) != 0) return;
    pid_ = fork();
    if (pid_ < 0) {
        close(ready[0]);
        close(ready[1]);
        return;
    }
    if (pid_ == 0) {
        // The server goes with the test, even one killed.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        close(ready[0]);
        const std::string fd = std::to_string(ready[1]);
        const int quiet = open("/dev/null", O_WRONLY);
        if (quiet >= 0) dup2(quiet, 2);
        execl(xvfb, xvfb, "-displayfd", fd.c_str(), "-ac", "-nolisten", "tcp", "-screen", "0",
              screen.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(ready[1]);
    std::string number;
    pollfd p{ready[0], POLLIN, 0};
    char c = 0;
    while (poll(&p, 1, 30000) == 1 && read(ready[0], &c, 1) == 1 && c != '\n') number += c;
    close(ready[0]);
    if (number.empty()) return;
    const char* saved = std::getenv("DISPLAY");
    saved_ = saved ? saved : "";
    name_ = ":" + number;
    setenv("DISPLAY", name_.c_str(), 1);
}

OwnServer::~OwnServer() {
    if (ready() && saved_.empty())
        unsetenv("DISPLAY");
    else if (ready())
        setenv("DISPLAY", saved_.c_str(), 1);
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
}
