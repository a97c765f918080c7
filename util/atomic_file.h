// Writes a file so that a failure never leaves a truncated file over a good
// one: the text goes to a temporary file in the target's directory, which is
// renamed over the target only by commit().
#pragma once

#include <fstream>
#include <string>

namespace velmor {

class AtomicFile {
 public:
  explicit AtomicFile(const std::string& target);
  ~AtomicFile();  // removes the temporary file unless committed
  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;

  // False when the temporary file could not be created; error() says why.
  bool is_open() const { return open_; }
  std::ostream& stream() { return out_; }

  // Flushes, closes and renames over the target. Returns false, with
  // error() set and the target untouched, when any write or the rename failed.
  bool commit();
  const std::string& error() const { return error_; }

 private:
  std::string target_;
  std::string temp_;
  std::ofstream out_;
  bool open_ = false;
  bool committed_ = false;
  std::string error_;
};

}  // namespace velmor
