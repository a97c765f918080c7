/*
 * Checks ofl_shown_text, which cuts a label placed at x with box width w and an alignment down to
 * what a visible area can show. The expected cuts keep one character per pixel of reach: left text
 * up to the area's right edge, right text from its left edge, and centred text over twice the
 * distance from the box centre to the farther area edge. Characters are whole UTF-8 sequences,
 * lines are cut one by one, and the far case is capped at 32768 characters.
 */
#include <gtest/gtest.h>

#include "OFL_shown_text.h"

namespace {

// Alignment codes passed as the fourth argument.
constexpr unsigned centre = 0, left = 4, right = 8;

// Empty for zero or negative times.
String repeat(const String& piece, int times) {
    String s;
    for (int i = 0; i < times; ++i) s += piece;
    return s;
}

TEST(ShownText, CutToWhatTheVisibleAreaCanShow) {
    struct Case {
        const char* what;
        String text;
        int x, w;
        unsigned align;
        OFL_area visible;
        String shown;
    };
    const String digits = "0123456789";
    // Worked: left text at x 10 with the area ending at 15 keeps 5 characters. A centred box from
    // 0 to 20 has its centre at 10; the farther edge of area 0 to 12 lies 10 away, so 20
    // characters stay.
    const Case cases[] = {
        {"fits", "a label", 10, 100, left, {0, 0, 200, 50}, "a label"},
        {"left: up to the right edge", digits, 10, 100, left, {0, 0, 15, 50}, "01234"},
        {"left: starts past the right edge", digits, 20, 100, left, {0, 0, 15, 50}, ""},
        {"left: starts left of the area",
         repeat(digits, 20),
         -100,
         10,
         left,
         {0, 0, 20, 50},
         repeat(digits, 12)},
        {"right: from the left edge", digits, 0, 20, right, {15, 0, 100, 50}, "56789"},
        {"centre: twice the farther edge",
         repeat("ab", 20),
         0,
         20,
         centre,
         {0, 0, 20, 50},
         repeat("ab", 10)},
        {"centre: box centre off the area",
         repeat(digits, 10),
         0,
         20,
         centre,
         {0, 0, 12, 50},
         repeat(digits, 2)},
        {"whole UTF-8 characters",
         "\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9",
         0,
         10,
         left,
         {0, 0, 3, 50},
         "\xc3\xa9\xc3\xa9\xc3\xa9"},
        {"a stray continuation byte: a character of its own",
         "a" + String(40, '\x80'),
         0,
         10,
         left,
         {0, 0, 3, 50},
         "a\x80\x80"},
        {"each line, and no more lines than pixel rows",
         "abcd\nefgh\nijkl",
         0,
         10,
         left,
         {0, 0, 2, 2},
         "ab\nef"},
        {"line ends kept", "ab\n\ncd\n", 0, 10, left, {0, 0, 50, 50}, "ab\n\ncd\n"},
        // The middle four characters start at the second "@" of the "@@"
        // that draws the "@" of "@Ū": kept alone, it would start a name.
        {"centre: an \"@\" cut from its pair still drawn as written",
         "xx@@\xC5\xAAxxxxx",
         0,
         4,
         centre,
         {0, 0, 2, 50},
         "@@\xC5\xAAxx"},
        {"empty area", digits, 0, 10, left, {0, 0, 0, 50}, ""},
        {"far outside: 32768 characters at most",
         repeat(digits, 4000),
         -1000000,
         10,
         left,
         {0, 0, 100, 50},
         repeat(digits, 4000).substr(0, 32768)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ofl_shown_text(c.text.c_str(), c.x, c.w, c.align, c.visible), c.shown) << c.what;
}

}  // namespace
