// What the process sets up before anything else runs, so that careless or
// hostile surroundings cannot turn into lost files or silent failures.
#pragma once

namespace velmor {

// - Any of the descriptors 0, 1 and 2 that is closed is opened on /dev/null,
//   so that no file the run opens takes its place (warnings would land in it).
// - No signal leaves a temporary file behind (signal_cleanup.h).
// - An exception nothing caught (memory exhausted, above all) gives a message
//   on standard error, removes the temporary files and ends with status 1.
// - At exit, a failed write on standard output (a pipe whose reader has gone
//   included) gives a message on standard error and status 1, and any
//   temporary file still pending is removed.
void guard_process();

}  // namespace velmor
