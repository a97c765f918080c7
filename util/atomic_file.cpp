#include "atomic_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace velmor {

namespace {
// The mode a plain create would give: the existing file's, else 0666 less umask.
mode_t mode_for(const std::string& target) {
  struct stat st;
  if (stat(target.c_str(), &st) == 0) return st.st_mode & 07777;
  mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}
// A link is written through, so that saving never turns it into a plain file.
std::string resolved(const std::string& target) {
  char buf[PATH_MAX];
  struct stat st;
  if (lstat(target.c_str(), &st) == 0 && S_ISLNK(st.st_mode) && realpath(target.c_str(), buf))
    return buf;
  return target;
}
}  // namespace

AtomicFile::AtomicFile(const std::string& target) : target_(resolved(target)) {
  // A plain write into a file the user may not write fails; so does this one,
  // rather than quietly replacing a protected file through its directory.
  if (access(target_.c_str(), F_OK) == 0 && access(target_.c_str(), W_OK) != 0) {
    error_ = std::strerror(errno);
    return;
  }
  std::vector<char> name(target_.begin(), target_.end());
  static const char suffix[] = ".tmpXXXXXX";
  name.insert(name.end(), suffix, suffix + sizeof suffix);  // keeps the NUL
  int fd = mkstemp(name.data());
  if (fd < 0) {
    error_ = std::strerror(errno);
    return;
  }
  temp_ = name.data();
  fchmod(fd, mode_for(target_));
  close(fd);
  out_.open(temp_, std::ios::out | std::ios::trunc | std::ios::binary);
  open_ = out_.is_open();
  if (!open_) error_ = "cannot open the temporary file " + temp_;
}

AtomicFile::~AtomicFile() {
  if (out_.is_open()) out_.close();
  if (!temp_.empty() && !committed_) std::remove(temp_.c_str());
}

bool AtomicFile::commit() {
  if (!open_) return false;
  out_.flush();
  bool written = static_cast<bool>(out_);
  out_.close();
  if (!written || out_.fail()) {
    error_ = "write error on " + temp_;
    return false;
  }
  if (std::rename(temp_.c_str(), target_.c_str()) != 0) {
    error_ = std::strerror(errno);
    return false;
  }
  committed_ = true;
  return true;
}

}  // namespace velmor
