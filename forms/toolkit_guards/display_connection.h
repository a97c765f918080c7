// The one connection to the X display, opened before the toolkit would open
// its own: without a display the toolkit ends the process, so the program
// asks first and takes the batch road or a clear error instead.
#pragma once

namespace velmor {

// True when the X display named by the environment can be opened. The
// first call opens it, installs the X error handlers the toolkit would
// have installed, and hands that connection to the toolkit, which then
// opens none of its own; later calls give the same answer.
bool display_available();

}  // namespace velmor
