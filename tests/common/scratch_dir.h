// A fresh directory under the system's temporary directory, removed with
// everything in it when the object goes, so that a failing test leaves
// nothing behind.
#pragma once

#include <string>

class ScratchDir {
public:
    // Throws std::runtime_error when no directory can be made.
    explicit ScratchDir(std::string const& prefix = "velmor");
    ~ScratchDir();
    ScratchDir(ScratchDir const&) = delete;
    ScratchDir& operator=(ScratchDir const&) = delete;

    std::string const& path() const { return dir; }
    std::string file(std::string const& name) const { return dir + "/" + name; }
    void write(std::string const& name, std::string const& text) const;

private:
    std::string dir;
};
