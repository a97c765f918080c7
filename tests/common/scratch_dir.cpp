/*
 * Makes a uniquely named directory under the system's temporary directory and removes it, with its
 * contents, on destruction.
 */
#include "scratch_dir.h"

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>

#include "files.h"

namespace fs = std::filesystem;

ScratchDir::ScratchDir(std::string const& prefix) {
    std::string pattern = (fs::temp_directory_path() / (prefix + "_XXXXXX")).string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a directory like " + pattern);
    dir = pattern;
}

ScratchDir::~ScratchDir() {
    // A test may have taken the write permission away from the directory.
    std::error_code ec;
    // Owner permissions are added back so removal can enter the directory; errors go to ec, so
    // nothing throws from the destructor.
    fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(dir, ec);
}

void ScratchDir::write(std::string const& name, std::string const& text) const {
    write_file(file(name), text);
}
