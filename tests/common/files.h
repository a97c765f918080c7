// Reading and writing a whole file, its bytes unchanged: the one reader and
// the one writer of the tests.
#pragma once

#include <string>

// The whole content of the file, "" when it cannot be read.
std::string read_file(const std::string& path);
// Replaces the file's content with `text`, made when missing; nothing is
// written when it cannot be opened.
void write_file(const std::string& path, const std::string& text);
