// Whether a file name can reach the file system at all: the system refuses
// a path of PATH_MAX bytes or more, or one with a part between '/' of more
// than NAME_MAX bytes, with "File name too long" (ENAMETOOLONG). The
// commands that take a name from the user tell it that way.
#pragma once

#include <string>

namespace velmor {

bool file_name_too_long(const std::string& path);

// The system's text for such a name.
std::string file_name_too_long_reason();

}  // namespace velmor
