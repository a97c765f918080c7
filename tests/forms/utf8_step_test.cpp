// What one character is: a lead byte with three continuation bytes at
// most, any other byte alone; stepping back finds the characters that
// stepping forward does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "utf8_step.h"

namespace {

TEST(Utf8Step, CharactersForwardAndBack) {
    struct Case {
        const char* what;
        std::string text;
        std::vector<size_t> sizes;  // of its characters, in bytes
    };
    const Case cases[] = {
        {"empty", "", {}},
        {"ASCII and sequences of two, three and four bytes",
         "a\xc3\xa9\xe2\x80\xa6\xf0\x9f\x98\x80",
         {1, 2, 3, 4}},
        {"continuation bytes after a letter stand alone", "a\x80\x80", {1, 1, 1}},
        {"stray continuation bytes at the start",
         "\x80\xbf"
         "a",
         {1, 1, 1}},
        {"no more than three continuation bytes to a lead", "\xc3\x80\x80\x80\x80\x80", {4, 1, 1}},
        {"a lead without its continuation bytes",
         "\xc3"
         "a\xe2",
         {1, 1, 1}},
    };
    for (const Case& c : cases) {
        std::vector<size_t> forward;
        for (size_t at = 0; at < c.text.size();) {
            const size_t end = velmor::utf8_next(c.text, at);
            forward.push_back(end - at);
            at = end;
        }
        EXPECT_EQ(forward, c.sizes) << c.what;
        std::vector<size_t> back;
        for (size_t end = c.text.size(); end > 0;) {
            const size_t at = velmor::utf8_previous(c.text, end);
            back.insert(back.begin(), end - at);
            end = at;
        }
        EXPECT_EQ(back, c.sizes) << c.what;
        EXPECT_EQ(velmor::utf8_count(c.text), c.sizes.size()) << c.what;
    }
}

}  // namespace
