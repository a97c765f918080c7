/*
 * These tests cover the text helpers of the Forms windows. message_lines splits a message into
 * browser lines. shown_browser_line and browser_line cut a line to 2,048 characters, and
 * shown_browser_line also makes a leading "@" literal. literal_label doubles every "@" in a label,
 * label_prefix takes its first n characters, and messages_window::form gives the window's size.
 */
#include <gtest/gtest.h>

#include "forms_layouts.h"
#include "forms_text.h"

using velmor::message_lines;

TEST(MessagesWindowLines, OneBrowserLinePerLine) {
    struct Case {
        String text;
        std::vector<String> lines;
    };
    const Case cases[] = {
        {"one line\n", {"one line"}},  // a final line end adds nothing
        {"first\n\nsecond", {"first", "", "second"}},
        {"", {""}},  // an empty text: one empty line
        {"no line end", {"no line end"}},
        {"a\n\n", {"a", ""}},
        {"\n", {""}},
        {"\nb", {"", "b"}},
        {"  50% @b  \n\tx", {"  50% @b  ", "\tx"}},  // pieces kept unchanged
        {"a\r\nb\r\n", {"a\r", "b\r"}},              // only '\n' ends a line
        {"\r", {"\r"}},
        {"a\rb\n\n\nc", {"a\rb", "", "", "c"}},
    };
    for (const Case& c : cases) EXPECT_EQ(message_lines(c.text), c.lines) << '"' << c.text << '"';
}

TEST(MessagesWindowLines, ShownLiterallyAndNoWiderThanTheToolkitMeasures) {
    // Only a line that begins with "@" gets the "@." prefix; an "@" later in the line is left as
    // it is.
    EXPECT_EQ(velmor::shown_browser_line("@b bold?"), "@.@b bold?");
    EXPECT_EQ(velmor::shown_browser_line("a @b"), "a @b");
    EXPECT_EQ(velmor::shown_browser_line(""), "");
    String e_acute, widest;
    for (int i = 0; i < 40000; ++i) e_acute += "\xc3\xa9";
    for (int i = 0; i < 2048; ++i) widest += "\xc3\xa9";
    // The 40,000 two-byte characters are cut to 2,048 whole characters (4,096 bytes), never in the
    // middle of one.
    EXPECT_EQ(velmor::shown_browser_line(e_acute), widest);  // whole characters
    // A browser that takes no format codes is given the cut alone.
    EXPECT_EQ(velmor::browser_line("@b " + e_acute), "@b " + widest.substr(0, 2045 * 2));
}

TEST(LabelText, AtSignsAreDoubledPercentKept) {
    EXPECT_EQ(velmor::literal_label("@->"), "@@->");
    EXPECT_EQ(velmor::literal_label("a@b @@ 100%d%"), "a@@b @@@@ 100%d%");
    EXPECT_EQ(velmor::literal_label(""), "");
}

TEST(LabelText, PrefixOfNCharacters) {
    struct Case {
        int n;
        String label;
    };
    const Case cases[] = {{-1, "abcd"}, {0, ""}, {2, "ab"}, {3, "abc"}, {4, "abcd"}, {9, "abcd"}};
    // A negative n, or an n past the end, gives the whole label.
    for (const Case& c : cases) EXPECT_EQ(velmor::label_prefix("abcd", c.n), c.label) << c.n;
}

TEST(MessagesWindowSize, WidthInCharactersOfSixPixels) {
    EXPECT_EQ(velmor::layouts::messages_window::form(80).w, 490);
    EXPECT_EQ(velmor::layouts::messages_window::form(80).h, 570);
}
