// The temporary files a run has created and not yet committed or removed, so
// that a signal, an exit() or a fatal error can remove them: an interrupted
// export must not leave a half-written "*.tmpXXXXXX" beside its target.
#pragma once

namespace velmor {

// Remembers `path` until forget_pending_file(path). False when every slot is
// taken (the file is then only removed by its owner).
bool remember_pending_file(const char* path);
void forget_pending_file(const char* path);

// Unlinks every remembered file. Async-signal-safe: it only reads fixed
// buffers and calls unlink(2).
void remove_pending_files();

}  // namespace velmor
