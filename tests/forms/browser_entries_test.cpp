// A browser is given its lines cut (forms_text_test.cpp); the entries behind
// them come back whole through every change of the lines.
#include <gtest/gtest.h>

#include <vector>

#include "browser_entries.h"

namespace {

TEST(BrowserEntries, LinesGiveBackTheirEntriesWhole) {
    const String longest = "pure: " + String(400000, 'i');
    velmor::BrowserEntries entries;
    for (const String& e : {String("a"), longest, String("c")}) entries.add(e);
    EXPECT_EQ(entries.at(2), longest);
    EXPECT_TRUE(entries.replace(3, longest + ",x"));
    EXPECT_TRUE(entries.remove(1));
    EXPECT_EQ(entries.all(), (std::vector<String>{longest, longest + ",x"}));
    EXPECT_EQ(entries.at(2), longest + ",x");
}

TEST(BrowserEntries, NoSuchLineChangesNothing) {
    velmor::BrowserEntries entries;
    entries.add("a");
    entries.add("b");
    for (int line : {-1, 0, 3}) {
        EXPECT_FALSE(entries.remove(line)) << line;
        EXPECT_FALSE(entries.replace(line, "x")) << line;
        EXPECT_EQ(entries.at(line), "") << line;
    }
    EXPECT_EQ(entries.all(), (std::vector<String>{"a", "b"}));
}

}  // namespace
