// Character tests, extraction by position, tokens, records, substitution.
#include <gtest/gtest.h>

#include "Stringpp.h"

namespace {

// All the predicates share the signature bool(const String&), so one table can hold them through a
// function pointer; name is used only in the failure message.
TEST(StringFunctions, TextTestsTable) {
    using Test = bool (*)(const String&);
    struct Case {
        const char* name;
        Test test;
        const char* text;
        bool expected;
    } cases[] = {
        {"checkuint", checkuint, "0123", true},
        {"checkuint", checkuint, "", false},
        {"checkuint", checkuint, "-1", false},
        {"checkint", checkint, "-12", true},
        {"checkint", checkint, "-", false},
        {"checkint", checkint, "12", true},
        {"checkint", checkint, "1-2", false},
        {"pre_underscore", checkvarname_with_pre_underscore, "x1", true},
        {"pre_underscore", checkvarname_with_pre_underscore, "1x", false},
        {"pre_underscore", checkvarname_with_pre_underscore, "_", false},
        {"pre_underscore", checkvarname_with_pre_underscore, "a_", false},
        {"pre_underscore", checkvarname_with_pre_underscore, "_a", true},
        {"pre_underscore", checkvarname_with_pre_underscore, "a", true},
        {"pre_underscore", checkvarname_with_pre_underscore, "a_b", true},
        {"pre_underscore", checkvarname_with_pre_underscore, "1", false},
        {"pre_underscore", checkvarname_with_pre_underscore, "a-b", false},
        {"pre_underscore", checkvarname_with_pre_underscore, "", false},
        {"checkvarname", checkvarname, "_a", false},
        {"checkvarname", checkvarname, "a_1", true},
        {"beginbynumber", beginbynumber, "1a", true},
        {"beginbynumber", beginbynumber, "", false},
        {"checkhex", checkhex, "", true},
        {"checkhex", checkhex, "09aF", true},
        {"checkhex", checkhex, "0x", false},
        {"checkhexintel", checkhexintel, "0Fh", true},
        {"checkhexintel", checkhexintel, "h", true},
        {"checkhexintel", checkhexintel, "0F", false},
        {"checkhexintel", checkhexintel, "", false},
        {"checkhexintel", checkhexintel, "zh", false},
        {"checkbin", checkbin, "", true},
        {"checkbin", checkbin, "0110", true},
        {"checkbin", checkbin, "012", false},
    };
    // Each case pins a boundary. checkint accepts '-' only as the first character and never alone.
    // The pre_underscore check allows a leading '_' but not a trailing one, and not "_" alone.
    // checkvarname rejects a leading '_'. checkhex and checkbin accept empty text, but
    // checkhexintel needs the final 'h'.
    for (const auto& c : cases)
        EXPECT_EQ(c.test(c.text), c.expected) << c.name << "(\"" << c.text << "\")";
}

TEST(StringFunctions, CharacterClasses) {
    // est_lc accepts ASCII letters, digits, '_' and '@'; spaces, signs and byte 0xE9 are rejected.
    for (char c : {'a', 'Z', '5', '_', '@'}) EXPECT_TRUE(est_lc(c)) << c;
    for (char c : {' ', '-', '+', '\xE9'}) EXPECT_FALSE(est_lc(c)) << c;
    // The byte values are given as ints and cast to char, because char may be signed. Accepted
    // values include 0xB5 and both ends of 0xC0..0xD6 and 0xF9..0xFF; rejected ones include 0xD7,
    // 0xF7, 0xF8, 0xFE and 0xBF.
    for (int u : {int{'a'}, int{'Q'}, 0xB5, 0xC0, 0xD6, 0xD9, 0xF6, 0xF9, 0xFD, 0xFF})
        EXPECT_TRUE(check_ISO_8859_1_alphabetical_letter(static_cast<char>(u))) << u;
    for (int u : {int{'1'}, 0xD7, 0xF7, 0xF8, 0xFE, 0xBF, 0x8C})
        EXPECT_FALSE(check_ISO_8859_1_alphabetical_letter(static_cast<char>(u))) << u;
}

// checkdouble returns true for "x" and writes a reminder line on standard error.
TEST(StringFunctions, CheckdoubleIsAReminder) {
    testing::internal::CaptureStderr();
    EXPECT_TRUE(checkdouble("x"));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "checkdouble() a ecrire\n");
}

// find gives the 0-based index of the first match, or -1 when there is none; an empty pattern
// matches at 0, so contains is true.
TEST(StringFunctions, FindAndContains) {
    EXPECT_EQ(find("abc", ""), 0);
    EXPECT_TRUE(contains("abc", ""));
    EXPECT_EQ(find("abcbc", "bc"), 1);
    EXPECT_EQ(find("abc", "x"), -1);
    EXPECT_FALSE(contains("abc", "abcd"));
    EXPECT_EQ(char_occurences("a/b/c", '/'), 2);
    EXPECT_EQ(char_occurences("", '/'), 0);
}

// Only the first occurrence is examined, and only the character after it: end of text, a space or
// '+' accept it. A digit, a following letter, 0xE9 or 0x8C reject it, while a following '_' does
// not ("in_1"). The character before is never looked at ("xin" is true).
TEST(StringFunctions, ContainsToken) {
    struct Case {
        const char* text;
        const char* token;
        bool expected;
    } cases[] = {
        {"in_1 and x", "in", true},  // '_' after the token does not stop it
        {"input", "in", false},     {"x in", "in", true},    {"x", "in", false},
        {"in2", "in", false},       {"in\xE9", "in", false}, {"in\x8C", "in", false},
        {"in+", "in", true},        {"xin", "in", true},  // the character before is not looked at
        {"input in", "in", false},                        // only the first occurrence counts
    };
    for (const auto& c : cases)
        EXPECT_EQ(contains_token(c.text, c.token), c.expected) << c.text << " / " << c.token;
}

// my_before(s, n) keeps the first n characters, clamped to 0..size. my_after(s, n) keeps what
// starts at index n. my_at(s, a, b) is the half-open range [a, b) with b clamped to the size, and
// it is empty when a >= b or a is at or past the end.
TEST(StringFunctions, ExtractionByPosition) {
    EXPECT_EQ(my_before("abc", 5), "abc");
    EXPECT_EQ(my_before("abc", 2), "ab");
    EXPECT_EQ(my_before("abc", 0), "");
    EXPECT_EQ(my_before("abc", -3), "");
    EXPECT_EQ(my_after("abc", 3), "");
    EXPECT_EQ(my_after("abc", 1), "bc");
    EXPECT_EQ(my_after("abc", 100), "");
    EXPECT_EQ(my_at("abcdef", 2, 4), "cd");
    EXPECT_EQ(my_at("abcdef", 4, 100), "ef");
    EXPECT_EQ(my_at("abcdef", 6, 8), "");
    EXPECT_EQ(my_at("abcdef", 3, 3), "");
    EXPECT_EQ(my_at("abcdef", 4, 2), "");
    EXPECT_EQ(my_at("", 0, 1), "");
}

// A negative start is not counted from the end: my_after then gives "", and my_at clamps the start
// to 0. So the extension test on "m" (1 - 4 = -3) cannot see ".vlm".
TEST(StringFunctions, NegativePositionsStayInsideTheText) {
    // The extension test of a name shorter than its extension must fail.
    String name = "m";
    EXPECT_NE(my_after(name, static_cast<int>(name.size()) - 4), ".vlm");
    EXPECT_EQ(my_after("abc", -1), "");
    EXPECT_EQ(my_after("abc", -100), "");
    EXPECT_EQ(my_at("abcdef", -2, 2), "ab");
    EXPECT_EQ(my_at("abcdef", -5, -1), "");
}

// The function skips leading separator characters, then returns a run of est_lc characters, or a
// single other character when no run starts there; rest receives what follows. rest starts as
// "unchanged" to show it is written every time, even for empty input. A null rest is allowed.
TEST(StringFunctions, NextStringtoken) {
    struct Case {
        const char* text;
        char sep;
        const char* token;
        const char* rest;
    } cases[] = {
        {"  ab+c", ' ', "ab", "+c"},   {"+c", ' ', "+", "c"},
        {"   ", ' ', " ", ""},         {"", ' ', "", ""},
        {"  x", ' ', "x", ""},         {"ab cd", ' ', "ab", " cd"},
        {"a@_1 x", ' ', "a@_1", " x"}, {"ab", ' ', "ab", ""},
        {"ab,cd", ',', "ab", ",cd"},   {",,", ',', ",", ""},
        {"\tab", ' ', "\t", "ab"},  // tabs are not separators
        {"x_y", '_', "x", "_y"},    // the separator ends a run even when est_lc
    };
    for (const auto& c : cases) {
        String rest = "unchanged";
        EXPECT_EQ(next_Stringtoken(c.text, c.sep, &rest), c.token) << '"' << c.text << '"';
        EXPECT_EQ(rest, c.rest) << '"' << c.text << '"';
    }
    EXPECT_EQ(next_Stringtoken("ab c", ' ', nullptr), "ab");
}

// text is both the input and the rest output, so the call must read its input before overwriting
// it. The guard caps the loop at ten rounds in case the text stops shrinking.
TEST(StringFunctions, TokenWalkMayReuseItsRest) {
    String text = "a + (bc)";
    String seen;
    for (int guard = 0; guard < 10 && !text.empty(); ++guard)
        seen += "[" + next_Stringtoken(text, ' ', &text) + "]";
    EXPECT_EQ(seen, "[a][+][(][bc][)]");
}

TEST(StringFunctions, Records) {
    // next_record cuts at the first separator, last_record at the last one.
    struct Case {
        bool last;
        const char* text;
        char separator;
        const char* record;
        const char* rest;
    };
    const Case cases[] = {
        {false, "a,b,c", ',', "a", "b,c"}, {false, "abc", ',', "abc", ""},
        {false, "", ',', "", ""},          {false, ",a", ',', "", "a"},
        {true, "a/b/c", '/', "a/b", "c"},  {true, "abc", '/', "abc", ""},
        {true, "/abc", '/', "", "abc"},
    };
    for (const Case& c : cases) {
        String rest = "x";
        const String record = c.last ? last_record(c.text, c.separator, rest)
                                     : next_record(c.text, c.separator, rest);
        EXPECT_EQ(record, c.record) << c.text;
        EXPECT_EQ(rest, c.rest) << c.text;
    }

    // The second call returns the last field and empties r, so a loop that runs until r is empty
    // ends.
    String r = "a,b";
    EXPECT_EQ(next_record(r, ',', r), "a");  // the text may be the rest itself
    EXPECT_EQ(r, "b");
    EXPECT_EQ(next_record(r, ',', r), "b");
    EXPECT_EQ(r, "");
}

// This overload stops at the first character from the set and reports it in found; when no
// separator is present, found is set to ' '.
TEST(StringFunctions, RecordsWithSeveralSeparators) {
    String rest;
    char found = 'x';
    EXPECT_EQ(next_record("ab;c,d", ",;", rest, found), "ab");
    EXPECT_EQ(rest, "c,d");
    EXPECT_EQ(found, ';');
    EXPECT_EQ(next_record("abc", ",;", rest, found), "abc");
    EXPECT_EQ(rest, "");
    EXPECT_EQ(found, ' ');
}

// substitute_string scans left to right without overlaps, so "aaa" with "aa" gives "ba". An empty
// pattern leaves the text unchanged. latex_String_filter puts a backslash before each '_'.
TEST(StringFunctions, Substitution) {
    EXPECT_EQ(substitute_char("a.b.c", '.', String("::")), "a::b::c");
    EXPECT_EQ(substitute_char("a.b.c", '.', String()), "abc");
    EXPECT_EQ(substitute_char("a.b.c", '.', '/'), "a/b/c");
    EXPECT_EQ(substitute_string("aaa", "aa", "b"), "ba");
    EXPECT_EQ(substitute_string("x and y and", "and", "&&"), "x && y &&");
    EXPECT_EQ(substitute_string("abc", "", "z"), "abc");
    EXPECT_EQ(latex_String_filter("a_b_"), "a\\_b\\_");
}

// Only standalone occurrences are replaced: "ab" and "a_1" keep their 'a', and so does "x@a",
// where the '@' before counts, unlike in contains_token. In "abab" the first "ab" runs into the
// next letter, so only the second is replaced.
TEST(StringFunctions, SubstituteToken) {
    struct Case {
        const char* text;
        const char* token;
        const char* repl;
        const char* expected;
    } cases[] = {
        {"a and b", "a", "X", "X and b"},
        {"ab a_1 (a)", "a", "X", "ab a_1 (X)"},
        {"a+a", "a", "X", "X+X"},
        {"abab", "ab", "X", "abX"},  // the second occurrence starts the remainder
        {"none", "zz", "X", "none"},
        {"x@a", "a", "X", "x@a"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(substitute_token(c.text, c.token, c.repl), c.expected) << c.text;
}

// Trimming removes only ' ', so a tab stays. clever_substitute_space trims, then replaces each
// inner space one for one ("a  b" gives "a__b"). downcase leaves non-ASCII bytes as they are.
// bdelete returns what lies between the outer brackets, and "" when there are none.
TEST(StringFunctions, TrimmingAndCase) {
    EXPECT_EQ(cancel_begin_end_spaces("  a b  "), "a b");
    EXPECT_EQ(cancel_begin_end_spaces("    "), "");
    EXPECT_EQ(cancel_begin_end_spaces("\ta "), "\ta");
    EXPECT_EQ(clever_substitute_space("  a b  ", '_'), "a_b");
    EXPECT_EQ(clever_substitute_space(" a  b\t", '_'), "a__b\t");
    EXPECT_EQ(downcase("AbC-\xC9"), "abc-\xC9");
    EXPECT_EQ(upcase("ab1-\xE9z"), "AB1-Z");
    EXPECT_EQ(upcase_accent("\xE9\xE8\xEA\xE0\xE2\xF4\xE7\x8C\xFFx"), "EEEAAOCIX");
    EXPECT_EQ(bdelete("(ab)"), "ab");
    EXPECT_EQ(bdelete("ab"), "");
    EXPECT_EQ(bdelete(""), "");
}

}  // namespace
