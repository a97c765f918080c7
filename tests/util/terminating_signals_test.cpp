// The list of terminating signals against the kernel's own default actions:
// a child that raises a signal left at its default action ends by it, goes
// on (the signal is ignored) or stops.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

#include "terminating_signals.h"

namespace {

bool default_action_ends_the_process(int sig) {
    const pid_t pid = fork();
    if (pid == 0) {
        prctl(PR_SET_DUMPABLE, 0);  // no core file from the signals that dump one
        signal(sig, SIG_DFL);
        sigset_t none;
        sigemptyset(&none);
        sigprocmask(SIG_SETMASK, &none, nullptr);
        raise(sig);
        _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, WUNTRACED);
    if (WIFSTOPPED(status)) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        return false;
    }
    return WIFSIGNALED(status) && WTERMSIG(status) == sig;
}

TEST(TerminatingSignals, AreExactlyTheCatchableSignalsWhoseDefaultEndsTheProcess) {
    const std::vector<int>& listed = velmor::terminating_signals();
    for (int sig = 1; sig <= SIGRTMAX; ++sig) {
        // Those between the classic signals and SIGRTMIN belong to the C library.
        if (sig == SIGKILL || sig == SIGSTOP || (sig > SIGSYS && sig < SIGRTMIN)) continue;
        SCOPED_TRACE(std::to_string(sig) + " " + strsignal(sig));
        const bool is_listed = std::count(listed.begin(), listed.end(), sig) > 0;
        EXPECT_EQ(default_action_ends_the_process(sig), is_listed);
    }
}

}  // namespace
