// The names the system refuses as too long: a path of 4,096 bytes or more,
// or a part between '/' of more than 255.
#include <gtest/gtest.h>

#include <string>

#include "file_name_length.h"

namespace {

TEST(FileNameLength, APartOrAPathPastTheSystemsLimits) {
    auto repeated = [](const std::string& piece, size_t bytes) {
        std::string s;
        while (s.size() < bytes) s += piece;
        return s.substr(0, bytes);
    };
    struct Case {
        const char* what;
        std::string path;
        bool too_long;
    };
    const Case cases[] = {
        {"empty", "", false},
        {"a part of 255 bytes", std::string(255, 'n'), false},
        {"a part of 256 bytes", std::string(256, 'n'), true},
        {"the long part inside a path", "/w/" + std::string(256, 'n') + "/x.vlm", true},
        {"short parts, 4,095 bytes", repeated("abc/", 4095), false},
        {"short parts, 4,096 bytes", repeated("abc/", 4096), true},
    };
    for (const Case& c : cases) EXPECT_EQ(velmor::file_name_too_long(c.path), c.too_long) << c.what;
    EXPECT_EQ(velmor::file_name_too_long_reason(), "File name too long");
}

}  // namespace
