// Where a paste ends inside a character as the toolkit's input walks it:
// by the length each lead byte announces, whatever bytes follow; and the
// text the input is then given, its broken end as the toolkit shows it.
#include <gtest/gtest.h>

#include <string>

#include "paste_tail.h"

namespace {

TEST(PasteTail, IsTheLastCharacterThatAnnouncesMoreBytesThanAreLeft) {
    struct Case {
        const char* what;
        std::string text;
        size_t tail;
    };
    const Case cases[] = {
        {"empty", "", 0},
        {"ASCII", "abc", 3},
        {"whole characters", "\xc3\xa9t\xe2\x80\xa6", 6},
        {"a lone Latin-1 byte at the end", "aa\xe9", 2},
        {"a character cut short", "a\xe2\x80", 1},
        {"a lead of four bytes, two left", "a\xf0z", 1},
        {"a lone continuation byte", "a\x80", 2},
        // The walk jumps the bytes a lead announces, valid or not: the lead
        // inside the jump is no character of its own.
        {"a lead swallowing a lead", "\xe9z\xc3", 3},
        {"a lone byte inside the text", "a\xe9zzb", 5},
        {"bytes above 0xF7", "a\xf8", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(velmor::broken_tail(c.text), c.tail);
    }
}

TEST(PasteTail, IsMendedIntoTheCharactersTheToolkitShowsForItsBytes) {
    struct Case {
        const char* what;
        std::string text, mended;
    };
    const Case cases[] = {
        {"empty", "", ""},
        {"whole characters", "\xc3\xa9t\xe2\x80\xa6", "\xc3\xa9t\xe2\x80\xa6"},
        {"a lone Latin-1 byte", "aa\xe9", "aa\xc3\xa9"},
        {"a lead of four bytes alone", "tu\xf0", "tu\xc3\xb0"},
        // Each byte of the end is a character: 0x80 reads as the euro sign.
        {"a character cut short", "a\xe2\x80", "a\xc3\xa2\xe2\x82\xac"},
        {"a lead swallowing an ASCII letter", "a\xf0z", "a\xc3\xb0z"},
        {"a lone byte inside the text, kept", "\xe9zzb", "\xe9zzb"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string mended = velmor::mended_paste(c.text);
        EXPECT_EQ(mended, c.mended);
        EXPECT_EQ(velmor::broken_tail(mended), mended.size());
    }
}

}  // namespace
