// The handlers that let no signal leave a temporary file behind.
#pragma once

namespace velmor {

// For every signal whose default action ends the process, unless it was
// ignored at the start (it then stays ignored): the pending temporary files
// are removed, then the signal ends the process as it would have. A fault of
// an instruction goes on to the handler the process started with. SIGXFSZ
// for our own write past the file-size limit is let go: that write fails
// with EFBIG, which its writer reports.
void install_signal_cleanup();

}  // namespace velmor
