// What the file chooser keeps: its name within the bytes its buffers hold,
// and, on the Forms selector's road, the folder and name of the last choice.
#include <gtest/gtest.h>

#include <FL/filename.H>

#include <optional>
#include <string>

#include "chooser_name_limit.h"
#include "selector_last_choice.h"

namespace {

using velmor::name_overflow;

TEST(ChooserName, HoldsWhatTheToolkitsPathBuffersHoldWhole) {
    EXPECT_EQ(velmor::chooser_name_bytes + 1, static_cast<size_t>(FL_PATH_MAX));
}

TEST(ChooserName, WhatGoesPastTheLimitIsTakenBackBeforeTheCursor) {
    const std::string e_acute = "\xc3\xa9", smile = "\xf0\x9f\x98\x80";
    struct Case {
        const char* what;
        std::string name;
        size_t cursor;
        size_t limit;
        std::optional<std::string> kept;  // nothing: the name fits
    };
    const Case cases[] = {
        {"a name that fits", "abc", 3, 3, std::nullopt},
        {"a letter typed at the end", "abcd", 4, 3, "abc"},
        {"a letter typed in the middle", "abXcd", 3, 4, "abcd"},
        {"the end of a paste", "aXYZb", 4, 3, "aXb"},
        {"a character across the limit goes whole", "ab" + e_acute, 4, 3, "ab"},
        {"a four-byte character typed in the middle", "a" + smile + "b", 5, 3, "ab"},
        {"less than the excess before the cursor: the end goes", "abcdef", 1, 4, "abcd"},
        {"a cursor past the end", "abcdef", 99, 4, "abcd"},
    };
    for (const Case& c : cases) {
        const auto cut = name_overflow(c.name, c.cursor, c.limit);
        if (!c.kept) {
            EXPECT_FALSE(cut) << c.what;
            continue;
        }
        ASSERT_TRUE(cut) << c.what;
        std::string kept = c.name;
        kept.erase(cut->from, cut->to - cut->from);
        EXPECT_EQ(kept, *c.kept) << c.what;
    }
}

TEST(FileSelectorMemory, OpensOnTheLastFolderAndNameUnlessTheCallNamesThem) {
    velmor::FileSelectorMemory memory;
    EXPECT_EQ(memory.open("", "*.txt", ""), "");  // nothing kept yet
    EXPECT_EQ(memory.pattern, "*.txt");
    EXPECT_EQ(memory.open("/w/run", "*.vlm", ""), "/w/run/");
    EXPECT_EQ(memory.pattern, "*.vlm");
    memory.chosen("/w/lib/timer.vlm");
    EXPECT_EQ(memory.open("", "*.txt", ""), "/w/lib/timer.vlm");
    EXPECT_EQ(memory.open("/w/run/", "*.vlm", ""), "/w/run/timer.vlm");
    EXPECT_EQ(memory.open("", "", "report.txt"), "/w/run/report.txt");
}

TEST(FileSelectorMemory, KeepsTheFolderAndTheNameOfAChoice) {
    struct Case {
        const char* path;
        const char* directory;
        const char* name;
    };
    const Case cases[] = {
        {"/w/lib/timer.vlm", "/w/lib", "timer.vlm"},
        {"/top.vlm", "/", "top.vlm"},
        {"plain.vlm", "", "plain.vlm"},
        {"/w/lib/", "/w/lib", ""},
    };
    for (const Case& c : cases) {
        velmor::FileSelectorMemory memory;
        memory.chosen(c.path);
        EXPECT_EQ(memory.directory, c.directory) << c.path;
        EXPECT_EQ(memory.name, c.name) << c.path;
    }
}

}  // namespace
