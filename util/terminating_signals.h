// The signals whose default action ends the process. SIGKILL and SIGSTOP
// are not among them: they can be neither caught nor held back.
#pragma once

#include <signal.h>

#include <vector>

namespace velmor {

// Every signal that ends the process unless it is caught or ignored, the
// real-time ones included.
const std::vector<int>& terminating_signals();

// Holds back every terminating signal while alive, then lets the pending
// ones through: what must not be cut in two runs inside its lifetime.
class HeldSignals {
public:
    HeldSignals();
    ~HeldSignals();
    HeldSignals(const HeldSignals&) = delete;
    HeldSignals& operator=(const HeldSignals&) = delete;

private:
    sigset_t previous_;
};

}  // namespace velmor
