/*
 * Builds the list of terminating signals once, on first call, as a function-local static.
 * HeldSignals blocks every signal in that list for the calling thread, and its destructor restores
 * the earlier mask, so any signal that arrived meanwhile is delivered then.
 */
#include "terminating_signals.h"

namespace velmor {

const std::vector<int>& terminating_signals() {
    static const std::vector<int> list = [] {
        std::vector<int> signals{SIGHUP,  SIGINT,  SIGQUIT,   SIGILL,  SIGTRAP, SIGABRT, SIGBUS,
                                 SIGFPE,  SIGUSR1, SIGSEGV,   SIGUSR2, SIGPIPE, SIGALRM, SIGTERM,
                                 SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF, SIGIO,   SIGSYS};
#ifdef SIGSTKFLT
        signals.push_back(SIGSTKFLT);
#endif
#ifdef SIGPWR
        signals.push_back(SIGPWR);
#endif
        // The C library keeps the real-time signals below SIGRTMIN for itself.
        for (int sig = SIGRTMIN; sig <= SIGRTMAX; ++sig) signals.push_back(sig);
        return signals;
    }();
    return list;
}

HeldSignals::HeldSignals() {
    sigset_t held;
    sigemptyset(&held);
    for (int sig : terminating_signals()) sigaddset(&held, sig);
    // The earlier mask is saved so that a nested holder puts back exactly what it found.
    pthread_sigmask(SIG_BLOCK, &held, &previous_);
}

HeldSignals::~HeldSignals() { pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }

}  // namespace velmor
