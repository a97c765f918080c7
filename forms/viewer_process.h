// Runs an external viewer on a file without a shell, so that no character
// of the viewer's name or of the file name is interpreted, and keeps the
// file it is handed in a private folder. Pure POSIX: no toolkit here.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace velmor {

// A program started with its arguments; searched on PATH when its name has
// no '/'.
class ChildProgram {
public:
    ChildProgram() = default;
    ~ChildProgram();  // waits for a program still running
    ChildProgram(const ChildProgram&) = delete;
    ChildProgram& operator=(const ChildProgram&) = delete;

    // False, with error() set, when the program cannot be started.
    bool start(const std::vector<std::string>& argv);
    // True once the program has ended, or when none runs; never blocks.
    bool finished();
    const std::string& error() const { return error_; }

private:
    pid_t pid_ = -1;
    std::string error_;
};

// A new folder that only this user can enter, removed with its content
// when the object goes.
class PrivateFolder {
public:
    PrivateFolder();
    ~PrivateFolder();
    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;

    // False, with error() set, when no folder could be made.
    bool made() const { return !path_.empty(); }
    const std::string& path() const { return path_; }
    const std::string& error() const { return error_; }

private:
    std::string path_;
    std::string error_;
};

}  // namespace velmor
