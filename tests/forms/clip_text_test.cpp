// Texts cut to the visible area, measured with the fixed metric of a
// target that draws nowhere: 8 pixels a character, lines 16 high with 4
// below the baseline.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "OFL_clip.h"
#include "OFL_clip_text.h"

namespace {

constexpr OFL_area canvas{10, 60, 950, 500};
constexpr unsigned centre = 0, top = 1, bottom = 2, left = 4, right = 8;

struct Metric : OFL_drawing {
    void push_clip(int, int, int, int) override {}
    void pop_clip() override {}
    void color(unsigned) override {}
    void line_style(int, int) override {}
    void line(int, int, int, int) override {}
    void rect(int, int, int, int) override {}
    void rectf(int, int, int, int) override {}
    void arc(int, int, int, int, double, double) override {}
    void pie(int, int, int, int, double, double) override {}
    void font(int, int) override {}
    void text(const char*, int, int, int, int, unsigned) override {}
};

std::string digits(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += char('0' + i % 10);
    return s;
}

TEST(ClipText, FateOfATextInItsBox) {
    struct Case {
        const char* what;
        std::string text;
        int x, y, w, h;
        unsigned align;
        OFL_text_fate fate;
    };
    const std::string label = "<2> a and not b/emit x";
    const Case cases[] = {
        {"a label on the canvas", label, 130, 102, 300, 30, left, OFL_text_fate::as_is},
        {"a state name", "Idle", 55, 82, 30, 30, centre, OFL_text_fate::as_is},
        {"right of the canvas", label, 2000, 102, 300, 30, left, OFL_text_fate::hidden},
        {"far right", label, 45000, 102, 300, 30, left, OFL_text_fate::hidden},
        {"ending left of the canvas", label, -300, 102, 300, 30, left, OFL_text_fate::hidden},
        {"below the canvas", label, 130, 700, 300, 30, left, OFL_text_fate::hidden},
        {"far below", label, 130, 70000, 300, 30, left, OFL_text_fate::hidden},
        {"more lines than the canvas has rows, from far above", std::string(2000, '\n') + "x", 130,
         -20000, 300, 30, top, OFL_text_fate::cut},
        {"starting far left, its tail seen", digits(20000), -100000, 102, 300, 30, left,
         OFL_text_fate::cut},
        {"a long name centred far right", digits(12000), 40000, 102, 30, 30, centre,
         OFL_text_fate::cut},
        {"right-aligned from far right", digits(200), 45000, 102, 10, 30, right,
         OFL_text_fate::hidden},
        {"no text", "", 130, 102, 300, 30, left, OFL_text_fate::as_is},
    };
    Metric m;
    for (const Case& c : cases)
        EXPECT_EQ(ofl_text_fate(c.text.c_str(), c.x, c.y, c.w, c.h, c.align, m, canvas), c.fate)
            << c.what;
    EXPECT_EQ(ofl_text_fate(nullptr, 0, 0, 1, 1, left, m, canvas), OFL_text_fate::hidden);
}

struct Piece {
    std::string text;
    int x, top, w;
    bool operator==(const Piece& o) const {
        return text == o.text && x == o.x && top == o.top && w == o.w;
    }
};
std::ostream& operator<<(std::ostream& os, const Piece& p) {
    return os << "{\"" << p.text.substr(0, 40) << (p.text.size() > 40 ? "...\"" : "\"") << ", "
              << p.x << ", " << p.top << ", " << p.w << "}";
}

std::vector<Piece> pieces(const std::string& text, int x, int y, int w, int h, unsigned align) {
    Metric m;
    std::vector<Piece> out;
    for (const OFL_text_piece& p : ofl_text_pieces(text.c_str(), x, y, w, h, align, m, canvas))
        out.push_back({p.text, p.x, p.top, p.w});
    return out;
}

// The canvas shows x from 10 to 960, widened by the margin to -22 and 992:
// a character is kept when it ends right of -22 and starts left of 992. A
// line in the box y = 102, h = 30 has its bottom at 102 + 7 + 16 = 125,
// its top at 109.
TEST(ClipText, PiecesAreTheVisibleCharactersWhereTheyWere) {
    using P = std::vector<Piece>;
    const std::string d = digits(20000);
    // Characters from 12,497 (at -24) to 12,623 (at 984).
    EXPECT_EQ(pieces(d, -100000, 102, 300, 30, left), (P{{d.substr(12497, 127), -24, 109, 1016}}));
    // 12,000 characters centred on 48,015: from 15 on.
    EXPECT_EQ(pieces(digits(12000), 48000, 102, 30, 30, centre), (P{{digits(123), 15, 109, 984}}));
    // Right-aligned to end at 1,000: the last 128 characters start at -24.
    EXPECT_EQ(pieces(d, -10, 102, 1010, 30, right), (P{{d.substr(19872, 127), -24, 109, 1016}}));
    // Nothing of a text ending left of the canvas, or starting right of it.
    EXPECT_EQ(pieces(d, -200000, 102, 300, 30, left), P{});
    EXPECT_EQ(pieces(d, 45000, 102, 300, 30, left), P{});
}

TEST(ClipText, PiecesKeepWholeCharactersTabsSymbolsAndControls) {
    using P = std::vector<Piece>;
    // Two-byte characters: no sequence split.
    std::string e;
    for (int i = 0; i < 20000; ++i) e += "\xc3\xa9";
    const auto got = pieces(e, -100000, 102, 300, 30, left);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].text, e.substr(0, 2 * 127));
    EXPECT_EQ(got[0].x, -24);
    // A tab at column 20,003 spaces out to 20,008: five spaces.
    const std::string tab = std::string(20003, 'a') + "\tZ";
    EXPECT_EQ(pieces(tab, 500 - 8 * 20003, 102, 300, 30, left),
              (P{{std::string(66, 'a') + "     Z", -28, 109, 576}}));
    // "@@" shows one @, handed over as "@@"; a control character shows as
    // ^A, two characters wide, and is handed over as it is.
    const std::string at = std::string(20000, 'a') + "@@\x01" + "b";
    EXPECT_EQ(pieces(at, 980 - 8 * 20000, 102, 300, 30, left),
              (P{{std::string(126, 'a') + "@@\x01", -28, 109, 1032}}));
    // An @ before another character starts the symbol that ends the text.
    EXPECT_EQ(pieces(std::string(20000, 'a') + "@sym", 980 - 8 * 20000, 102, 300, 30, left),
              (P{{std::string(126, 'a'), -28, 109, 1008}}));
    // A symbol at the start moves the lines right by its width (the block's
    // height) and is not drawn.
    EXPECT_EQ(pieces("@-> " + std::string(20000, 'a'), -100000 - 16, 102, 300, 30, left),
              (P{{std::string(127, 'a'), -24, 109, 1016}}));
}

// A stray continuation byte is a character of its own, as the toolkit
// draws it: a run of 5 MB of them after a letter is measured a chunk of 64
// at a time like any long text, never in one call.
TEST(ClipText, StrayContinuationBytesMeasuredAChunkAtATime) {
    struct Longest : Metric {
        int bytes = 0;
        double text_width(const char* s, int n) override {
            bytes = std::max(bytes, n);
            return Metric::text_width(s, n);
        }
    };
    const std::string text = "a" + std::string(5 << 20, '\x80');
    for (unsigned align : {left, centre, right}) {
        Longest m;
        ofl_text_fate(text.c_str(), -100000, 102, 300, 30, align, m, canvas);
        ofl_text_pieces(text.c_str(), -100000, 102, 300, 30, align, m, canvas);
        EXPECT_LE(m.bytes, 64) << "alignment " << align;
    }
}

TEST(ClipText, OnlyTheLinesInTheVisibleRows) {
    // 1,000 lines from y = -10,000 down, each its number: line i has its top
    // at -10,000 + 16 i; the canvas rows widened by the margin are 28 to
    // 592, so lines 626 to 661 show.
    std::string text;
    for (int i = 0; i < 1000; ++i) text += std::to_string(i) + "\n";
    const auto got = pieces(text, 100, -10000, 100000, 16000, top | left);
    ASSERT_EQ(got.size(), 36u);
    EXPECT_EQ(got.front(), (Piece{"626", 100, 16, 24}));
    EXPECT_EQ(got.back(), (Piece{"661", 100, 576, 24}));
    Metric m;
    EXPECT_EQ(ofl_text_fate(text.c_str(), 100, -10000, 100000, 16000, top, m, canvas),
              OFL_text_fate::cut);
    // Bottom alignment: the last line ends at the box's bottom.
    const auto up = pieces(text, 100, -100000, 10, 100300, bottom | left);
    ASSERT_FALSE(up.empty());
    EXPECT_EQ(up.back(), (Piece{"999", 100, 284, 24}));
}

}  // namespace
