// Texts drawn with the toolkit's symbols on: a name the toolkit reads
// safely keeps its drawing, one with a byte above 127 or read past its end
// is drawn as written.
#include <gtest/gtest.h>

#include "symbol_text.h"

using velmor::symbol_safe_text;

namespace {

// Checks one text and that the result is handed on unchanged: the canvas
// makes its texts safe both before and after it cuts them.
void expect_safe(const String& text, const String& safe) {
    EXPECT_EQ(symbol_safe_text(text), safe) << '"' << text << '"';
    EXPECT_EQ(symbol_safe_text(safe), safe) << '"' << safe << '"';
}

TEST(SymbolText, AByteAbove127InANameIsDrawnAsWritten) {
    for (int b = 0x80; b <= 0xFF; ++b) {
        const String byte(1, static_cast<char>(b));
        SCOPED_TRACE(b);
        expect_safe("@" + byte, "@@" + byte);  // first word
        expect_safe("@" + byte + " x", "@@" + byte + " x");
        expect_safe("a @" + byte, "a @@" + byte);  // last word
        expect_safe("ab@" + byte, "ab@@" + byte);
    }
    // Bytes of a UTF-8 character, and a name the toolkit knows beside one
    // it would look up with them.
    expect_safe("@\xC5\xAA", "@@\xC5\xAA");
    expect_safe("a @\xC5\xAA", "a @@\xC5\xAA");
    expect_safe("@-> x @\xC5\xAA", "@-> x @@\xC5\xAA");
    expect_safe("@\xC5\xAA x @->", "@@\xC5\xAA x @->");
}

TEST(SymbolText, KnownNamesReadWholeAreKept) {
    // Names alone and at the end; with a size, equal scale, flips and a
    // direction before them; bare directions (the empty name); "0", a
    // character and an angle of three; names at both ends, the first word
    // only, a last "@" alone (the empty name); a "@" inside the text, which
    // ends its drawn part and starts no name.
    const char* const kept[] = {
        "@->",    "@circle",  "@fileopen",  "@returnarrow",  "@DnArrow",  "@||",
        "@redo",  "a @<->",   "go @search", "@-2->",         "@+9square", "@#->",
        "@$menu", "@%undo",   "@8->",       "@#-3$%7<<",     "@2",        "@#",
        "@-1",    "@01234->", "@00000",     "@-> label @<-", "@-> b",     "trailing @",
        "a@b @->"};
    for (const String text : kept) expect_safe(text, text);
}

TEST(SymbolText, NamesTheToolkitCannotReadAreDrawnAsWritten) {
    struct Case {
        String text, safe;
    };
    const Case cases[] = {
        {"@0", "@@0"},  // the angle read past the name
        {"@0123", "@@0123"},
        {"x @$0ab", "x @@$0ab"},
        {"@#-20abc", "@@#-20abc"},
        {"@-> b @\xC5\xAA", "@-> b @@\xC5\xAA"},    // a known first word kept
        {"a@b @\xC5\xAA", "a@@b @@\xC5\xAA"},       // every other "@" shown, as written
        {"@foo x @\xC5\xAA", "@foo x @@\xC5\xAA"},  // an unknown first word kept
        {"x @foo @\xC5\xAA", "x @@foo @@\xC5\xAA"},
        {"@@ and @\xC5\xAA", "@@@@ and @@\xC5\xAA"},
        {"@\xC5\xAA @\xC5\xAA", "@@\xC5\xAA @@\xC5\xAA"},
    };
    for (const Case& c : cases) expect_safe(c.text, c.safe);
}

TEST(SymbolText, UnknownAsciiNamesKeepTheirDrawing) {
    // The toolkit looks them up safely and draws nothing for them, as it
    // always did: their pixels stay.
    const char* const kept[] = {"@foo",    "a @foo", "a @-> b", "@-",
                                "@Circle", "@->>",   "@00000x", "@0abc->"};
    for (const String text : kept) expect_safe(text, text);
}

TEST(SymbolText, TextsWithoutNamesAreKept) {
    const char* const kept[] = {
        "",
        "plain text",
        "@",
        "@@",
        "@@\xC5\xAA",
        "x@\xC5\xAA",       // a "@" second in the text starts no name
        "a@@\xC5\xAA",      // nor one after another "@"
        "@-> x@\xC5\xAA"};  // nor one second in the text after the first word
    for (const String text : kept) expect_safe(text, text);
}

TEST(SymbolText, NamesAsTheToolkitReadsThem) {
    // The first word is read as a name up to 254 bytes: the rest starts
    // inside a longer word, where "ab@\xC5\xAA" ends with a last name.
    const String word(253, 'x');
    expect_safe("@" + word + "ab@\xC5\xAA", "@" + word + "ab@@\xC5\xAA");
    expect_safe("@" + word + "x@\xC5\xAA", "@" + word + "x@\xC5\xAA");
    // A first word ends at any ASCII space.
    expect_safe("@->\tab @\xC5\xAA", "@->\tab @@\xC5\xAA");
    // The toolkit reads up to the first NUL: a name hidden after it counts
    // for nothing.
    EXPECT_EQ(symbol_safe_text(String("x @\xC5\xAA\0@->", 9)), "x @@\xC5\xAA");
    EXPECT_EQ(symbol_safe_text(String("@->\0@\xC5\xAA", 7)), "@->");
}

}  // namespace
