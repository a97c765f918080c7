// Batch generation: reads one model file and writes the requested exports
// without opening any window.
#pragma once

#include "command_line.h"

namespace velmor {

// Reads base + ".vlm" (base: the file argument less its last extension) and
// writes base and the extension of each format its options ask for, in the
// order of export_formats. "generation of " and a file name is printed
// only for a file that was written; any other outcome names the file and the reason on standard
// error. Returns the exit status: 1 when the model file was not loaded or an
// export could not be written, else 0.
int run_batch(const CommandLine& line);

}  // namespace velmor
