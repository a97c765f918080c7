#include "signal_cleanup.h"

#include <signal.h>
#include <unistd.h>

#include <array>
#include <cerrno>

#include "pending_files.h"
#include "terminating_signals.h"

namespace velmor {

namespace {

// What each signal did when the run started: put back before the signal
// goes on to end the process.
std::array<struct sigaction, NSIG> started{};

// A fault the kernel raised for the instruction being run: that instruction
// runs again when the handler returns, and faults again. A general
// protection fault (a pointer outside the address space's canonical halves)
// comes as SIGSEGV or SIGBUS with SI_KERNEL, a code no process or terminal
// sends them with. Not so a breakpoint (SIGTRAP), a refused system call
// (SIGSYS) or a memory error reported for later (BUS_MCEERR_AO): the run
// would go on after them, so they are raised again like any other signal.
bool instruction_fault(int sig, const siginfo_t& info) {
    const int code = info.si_code;
    switch (sig) {
        case SIGSEGV: return code == SEGV_MAPERR || code == SEGV_ACCERR || code == SI_KERNEL;
        case SIGBUS:
            return code == BUS_ADRALN || code == BUS_ADRERR || code == BUS_OBJERR ||
                   code == SI_KERNEL;
        case SIGILL: return code >= ILL_ILLOPC && code <= ILL_BADSTK;
        case SIGFPE: return code >= FPE_INTDIV && code <= FPE_FLTSUB;
        default: return false;
    }
}

// The kernel sends SIGXFSZ to the writer, as from itself, for a write past
// the file-size limit; the write then fails with EFBIG.
bool own_file_size_limit(int sig, const siginfo_t& info) {
    return sig == SIGXFSZ && info.si_code == SI_USER && info.si_pid == getpid();
}

extern "C" void on_signal(int sig, siginfo_t* info, void*) {
    // The failed write is reported by its writer, which removes its file.
    if (own_file_size_limit(sig, *info)) return;
    const int interrupted_errno = errno;
    remove_pending_files();
    sigaction(sig, &started[sig], nullptr);
    // A fault is not raised again: the instruction faults again on return and
    // reaches the handler the run started with (the sanitizer's report) with
    // the fault's own details.
    if (!instruction_fault(sig, *info)) {
        sigset_t just_this;
        sigemptyset(&just_this);
        sigaddset(&just_this, sig);
        sigprocmask(SIG_UNBLOCK, &just_this, nullptr);
        raise(sig);
    }
    errno = interrupted_errno;
}

// A handler cannot run on an overflowed stack: it gets one of its own unless
// one is set already (the sanitizer sets its own).
void ensure_signal_stack() {
    static std::array<char, 1 << 16> memory;
    stack_t current{};
    if (sigaltstack(nullptr, &current) != 0 || !(current.ss_flags & SS_DISABLE)) return;
    stack_t own{};
    own.ss_sp = memory.data();
    own.ss_size = memory.size();
    sigaltstack(&own, nullptr);
}

}  // namespace

void install_signal_cleanup() {
    ensure_signal_stack();
    struct sigaction action {};
    action.sa_sigaction = on_signal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    for (int sig : terminating_signals()) {
        // A signal ignored by whoever started us stays ignored (nohup).
        if (sigaction(sig, nullptr, &started[sig]) != 0 || started[sig].sa_handler == SIG_IGN)
            continue;
        sigaction(sig, &action, nullptr);
    }
}

}  // namespace velmor
