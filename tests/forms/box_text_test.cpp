// What a message or input box shows of its text, with a fake metric: every
// character 10 pixels wide, 'W' 20.
#include <gtest/gtest.h>

#include <algorithm>

#include "box_text.h"

using velmor::box_room;
using velmor::box_text;
using velmor::BoxRoom;

namespace {

bool continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

int fake_width(std::string_view line) {
    int w = 0;
    for (char c : line)
        if (!continuation(c)) w += c == 'W' ? 20 : 10;
    return w;
}

std::vector<String> lines_of(const String& text) {
    std::vector<String> lines{""};
    for (char c : text)
        if (c == '\n')
            lines.emplace_back();
        else
            lines.back() += c;
    return lines;
}

bool valid_utf8(const String& s) {
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        const size_t n = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 0;
        if (n == 0 || i + n > s.size()) return false;
        for (size_t k = 1; k < n; ++k)
            if (!continuation(s[i + k])) return false;
        i += n;
    }
    return true;
}

String times(const String& piece, int n) {
    String s;
    for (int i = 0; i < n; ++i) s += piece;
    return s;
}

}  // namespace

TEST(BoxText, LinesCutAroundTheMarkAndLinesLeftOut) {
    const String e = "\xc3\xa9", mark = "\xe2\x80\xa6";
    const String path = "/dir/a b" + String(4000, 'x') + ".vlm NOT WRITTEN!";
    struct Case {
        const char* what;
        String text;
        BoxRoom room;
        String shown;
    };
    const Case cases[] = {
        {"fits", "NOT WRITTEN!", {200, 3}, "NOT WRITTEN!"},
        {"as wide as the room", "abcdefghij", {100, 1}, "abcdefghij"},
        {"one pixel too wide: head, mark, tail", "abcdefghijk", {100, 1}, "abcde" + mark + "hijk"},
        {"a path: its start and what is said of it",
         path,
         {300, 3},
         "/dir/a bxxxxxxx" + mark + " NOT WRITTEN!"},
        {"measured, not counted", "WWWWWWWW", {100, 1}, "WW" + mark + "WW"},
        {"UTF-8 sequences kept whole", times(e, 20), {100, 1}, times(e, 5) + mark + times(e, 4)},
        {"three lines, each cut alone",
         "\nab" + String(30, 'c') + "\nshort",
         {100, 3},
         "\nabccc" + mark + "cccc\nshort"},
        {"empty text", "", {100, 1}, ""},
        {"room for the mark only", "abc", {10, 1}, mark},
        {"no room at all", "abc", {0, 1}, mark},
        {"first and last lines", "1\n2\n3\n4\n5\n6", {100, 3}, "1\n" + mark + "\n6"},
        {"one more first line", "1\n2\n3\n4\n5\n6", {100, 4}, "1\n2\n" + mark + "\n6"},
        {"two lines of room", "1\n2\n3", {100, 2}, "1\n" + mark},
        {"one line of room", "1\n2", {100, 1}, mark},
        {"as many lines as the room", "1\n2\n3", {100, 3}, "1\n2\n3"},
        {"a final line end is a line", "a\nb\n", {100, 2}, "a\n" + mark},
        {"a final line end kept", "a\nb\n", {100, 3}, "a\nb\n"},
        {"empty last lines", "a\n\n\n\n", {100, 4}, "a\n\n" + mark + "\n"},
    };
    for (const Case& c : cases) {
        const String shown = box_text(c.text, fake_width, c.room);
        EXPECT_EQ(shown, c.shown) << c.what;
        const std::vector<String> lines = lines_of(shown);
        EXPECT_LE(static_cast<int>(lines.size()), std::max(c.room.lines, 1)) << c.what;
        for (const String& line : lines)
            EXPECT_LE(fake_width(line), std::max(c.room.width, fake_width(mark))) << c.what;
        EXPECT_TRUE(valid_utf8(shown)) << c.what;
    }
}

// Pieces measured apart may measure more together: what is shown still
// fits, the head giving way first.
TEST(BoxText, TheJoinedLineFitsWhenItsPiecesMeasureLessApart) {
    const auto joined_wider = [](std::string_view line) {
        return fake_width(line) +
               (line.size() > 3 && line.find("\xe2\x80\xa6") != line.npos ? 20 : 0);
    };
    EXPECT_EQ(box_text("abcdefghijk", joined_wider, {100, 1}), "abc\xe2\x80\xa6hijk");
}

// A line of 5 MB is never measured whole, nor walked more than the room
// needs; stray continuation bytes make no endless character either.
TEST(BoxText, LongLinesAreMeasuredOnlyAsFarAsTheRoom) {
    for (const String& line : {String(5 << 20, 'x'), String(5 << 20, '\x80')}) {
        size_t longest = 0;
        const auto recording = [&](std::string_view piece) {
            longest = std::max(longest, piece.size());
            return fake_width(piece);
        };
        const String shown = box_text(line + "\nreason", recording, {1182, 54});
        EXPECT_LE(longest, 3u * 4u * 1183u);
        // Head and tail of 1182 characters of 4 bytes at most, the mark,
        // the second line.
        EXPECT_LE(shown.size(), 2u * 4u * 1182u + 3u + 7u);
        EXPECT_EQ(shown.substr(shown.size() - 7), "\nreason");
    }
    const String many_lines(5 << 20, '\n');
    EXPECT_EQ(lines_of(box_text(many_lines, fake_width, {1182, 54})).size(), 54u);
}

// A metric like the toolkit's: a tab spaced out to the next multiple of
// eight characters of what it is given, a control character shown as two,
// and the width in 16 bits, wrapping past 32,767. No text may reach it
// whole once it could measure that wide; every piece it is given has 64
// characters at most and no tab.
TEST(BoxText, LinesMeasuredInPiecesThatTheToolkitMeasuresRight) {
    size_t most_characters = 0;
    bool tab = false;
    const auto toolkit = [&](std::string_view piece) {
        int columns = 0, w = 0, characters = 0;
        for (char c : piece) {
            if (continuation(c)) continue;
            ++characters;
            const int n = c == '\t' ? 8 - columns % 8 : (c >= 0 && c < 0x20) ? 2 : 1;
            columns += n;
            w += n * (c == 'W' ? 20 : 10);
        }
        most_characters = std::max(most_characters, static_cast<size_t>(characters));
        tab = tab || piece.find('\t') != piece.npos;
        w %= 65536;
        return w >= 32768 ? w - 65536 : w;
    };
    struct Case {
        const char* what;
        String line;
        int room;
        String shown;
    };
    const String mark = "\xe2\x80\xa6", ws(3300, 'W');
    // 63 characters, a control character ending in column 65, a tab to 72.
    const String tabbed = String(63, 'x') + "\x01\tyyyyyyyy";
    const Case cases[] = {
        // 66,000 pixels, which 16 bits give as 464.
        {"3,300 W's on a screen 3,840 wide", ws, 3742, String(93, 'W') + mark + String(93, 'W')},
        {"a tab spaced from the line's start: fits", tabbed, 800, tabbed},
        // The tail takes 32 columns; a head of 40 would push the tab to 80.
        {"a tab spaced from the line's start: one pixel short", tabbed, 799,
         String(39, 'x') + mark + String(21, 'x') + "\x01\tyyyyyyyy"},
    };
    for (const Case& c : cases) {
        most_characters = 0;
        tab = false;
        EXPECT_EQ(box_text(c.line, toolkit, {c.room, 1}), c.shown) << c.what;
        EXPECT_LE(most_characters, 64u) << c.what;
        EXPECT_FALSE(tab) << c.what;
    }
}

TEST(BoxRoom, WhatTheToolkitLeavesOfTheScreen) {
    struct Case {
        int work_w, work_h, line_h, button_label_h;
        bool input;
        int width, lines;
    };
    const Case cases[] = {
        // 1280 - 8 (frame) - 90; 1024 - 28 (frame) - 27 (button) - 40 = 929.
        {1280, 1024, 17, 17, false, 1182, 929 / 17},
        {1280, 1024, 17, 17, true, 1182, (929 - 25) / 17},
        // A button is at least 25 pixels high.
        {800, 600, 16, 12, false, 702, (600 - 28 - 25 - 40) / 16},
        {0, 0, 0, 0, false, -98, 0},
    };
    for (const Case& c : cases) {
        const BoxRoom room = box_room(c.work_w, c.work_h, c.line_h, c.button_label_h, c.input);
        EXPECT_EQ(room.width, c.width) << c.work_w << "x" << c.work_h;
        EXPECT_EQ(room.lines, c.lines) << c.work_w << "x" << c.work_h;
    }
}
