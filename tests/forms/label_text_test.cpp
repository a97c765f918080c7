// What the label gate gives the toolkit: each line (each word of a wrapped
// label) cut to its first 2,048 characters, then made safe for the
// toolkit's symbols; nothing when the text can go as it is.
#include <gtest/gtest.h>

#include <optional>

#include "label_text.h"

namespace {

using velmor::gated_label;

// Builds a string of times copies of piece, joined end to end.
String repeat(const String& piece, size_t times) {
    String s;
    for (size_t i = 0; i < times; ++i) s += piece;
    return s;
}

// An empty optional means the text is given to the toolkit unchanged. Limits count characters, not
// bytes: 2,048 two-byte characters pass even though they take 4,096 bytes.
TEST(LabelGate, TextsWithinTheLimitsGoAsTheyAre) {
    const String e_acute = "\xC3\xA9";
    const String texts[] = {"",
                            "OK",
                            "@->",
                            "@circle label @-->",
                            "a @@ b",
                            "two\nlines",
                            repeat("a", 2048),
                            repeat(e_acute, 2048),  // 4,096 bytes, 2,048 characters
                            repeat("a", 2048) + "\n" + repeat("b", 2048)};
    for (const String& text : texts) {
        EXPECT_FALSE(gated_label(text, false)) << text.substr(0, 40);
        EXPECT_FALSE(gated_label(text, true)) << text.substr(0, 40);
    }
}

TEST(LabelGate, LongLinesAreCutAndNamesMadeSafe) {
    struct Case {
        const char* what;
        String text;
        bool wrapped;
        String shown;
    };
    const String a = repeat("a", 2048), b = repeat("b", 2048), u_macron = "\xC5\xAA";
    // Unwrapped, 700 "ab " pieces make 2,100 characters, which are cut to 682 pieces (2,046
    // characters) and "ab". Wrapped, every word is short, so nothing changes. In the last case the
    // line is cut first: "@", the name and the space take 3 characters, so 2,045 of a remain, and
    // only then is the "@" doubled.
    const Case cases[] = {
        {"a line one past the limit", a + "z", false, a},
        {"a line of 400,000 letters", repeat("t", 400000), false, repeat("t", 2048)},
        {"each line of several", a + "z\n\n" + b + "zz\nc", false, a + "\n\n" + b + "\nc"},
        {"a line whose words are short, not wrapped", repeat("ab ", 700), false,
         repeat("ab ", 682) + "ab"},
        {"the same line wrapped keeps its words", repeat("ab ", 700), true, String()},
        {"a long word of a wrapped line", "x " + a + "z y", true, "x " + a + " y"},
        {"whole characters", repeat(u_macron, 2049), false, repeat(u_macron, 2048)},
        {"an unreadable name", "@" + u_macron, false, "@@" + u_macron},
        {"an unreadable name at the end", "/home/@" + u_macron, false, "/home/@@" + u_macron},
        {"a cut keeps a readable name", "@-> " + a, false, "@-> " + a.substr(4)},
        {"a name past the cut is dropped", a + "@" + u_macron, false, a},
        {"an unreadable name of a cut line", "@" + u_macron + " " + a, false,
         "@@" + u_macron + " " + a.substr(3)},
    };
    for (const Case& c : cases) {
        const auto shown = gated_label(c.text, c.wrapped);
        // An empty expected text stands for "no gated text", that is, an empty optional.
        if (c.shown.empty()) {
            EXPECT_FALSE(shown) << c.what;
            continue;
        }
        ASSERT_TRUE(shown) << c.what;
        EXPECT_EQ(*shown, c.shown) << c.what;
    }
}

// A name the user gave is drawn as written: every "@" doubled, the toolkit's
// own symbol names too; cut as the gate cuts.
TEST(LabelGate, WrittenLabelsDoubleEveryAtSign) {
    // A nullopt in shown means the text can go as it is.
    struct Case {
        String text;
        bool wrapped;
        std::optional<String> shown;
    };
    const String a = repeat("a", 2048);
    // In a + "z@" the cut at 2,048 characters drops the trailing "@", so nothing is left to
    // double. In the wrapped case only the long word is cut, and the leading "@" is still doubled.
    const Case cases[] = {
        {"/home/odd", false, std::nullopt},
        {"", false, std::nullopt},
        {"@@", false, "@@@@"},
        {"/home/odd/@S999999", false, "/home/odd/@@S999999"},
        {"@-> x @circle", false, "@@-> x @@circle"},
        {a + "z@", false, a},
        {"@ " + a + "z", true, "@@ " + a},
    };
    for (const Case& c : cases)
        EXPECT_EQ(velmor::written_label(c.text, c.wrapped), c.shown) << c.text.substr(0, 20);
}

}  // namespace
