/*
 * These tests check a 64-bit integer held as a signed high word and an unsigned low word.
 * Construction sign-extends, comparison orders by the signed high word and then the unsigned low
 * word, and shifts move bits between the words. The "|" operator changes only the low word, and
 * the text form prints the high word times 2E32 plus the low word. Every test checks results
 * through expect_words, which compares both words against a Words pair.
 */
#include "g_longlong.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// Mirrors the two halves with the same signedness, so that expectations such as {-1, 4294967295u}
// compare directly.
struct Words {
    int32_t high;
    uint32_t low;
};

void expect_words(g_longlong const& g, Words w) {
    EXPECT_EQ(g.high(), w.high);
    EXPECT_EQ(g.low(), w.low);
}

TEST(GLongLong, ConstructionSignExtends) {
    expect_words(g_longlong(), {0, 0});
    expect_words(g_longlong(-1), {-1, 4294967295u});
    expect_words(g_longlong(5), {0, 5});
    // A long wider than a word: the sign decides the high word, the low word
    // keeps the low 32 bits.
    expect_words(g_longlong(4294967295L), {0, 4294967295u});
    // The value 2147483648 fits in the unsigned low word, so the high word stays 0 even though the
    // low word's top bit is set.
    expect_words(g_longlong(2147483648L), {0, 2147483648u});
    // The value -4294967296 is -1 times 2^32, which gives a high word of -1 and a low word of 0.
    expect_words(g_longlong(-4294967296L), {-1, 0});
    expect_words(g_longlong(7, 9u), {7, 9});
    g_longlong g(3, 3u);
    // Assigning a plain int replaces both words with its sign-extended form: -2 becomes high -1
    // and low 4294967294.
    g = -2;
    expect_words(g, {-1, 4294967294u});
}

struct OrderCase {
    Words a, b;
    bool less, greater;
};

TEST(GLongLong, OrderIsSignedHighThenUnsignedLow) {
    // In {-1, max} against {0, 0}, the signed high words decide alone. In {0, max} against {0, 1},
    // the low words compare as unsigned, so max is the greater.
    OrderCase const cases[] = {
        {{-1, 4294967295u}, {0, 0}, true, false}, {{0, 4294967295u}, {1, 0}, true, false},
        {{0, 4294967295u}, {0, 1}, false, true},  {{-5, 0}, {-4, 0}, true, false},
        {{2, 7}, {2, 7}, false, false},
    };
    for (auto const& c : cases) {
        g_longlong const a(c.a.high, c.a.low), b(c.b.high, c.b.low);
        SCOPED_TRACE(testing::Message()
                     << c.a.high << "," << c.a.low << " vs " << c.b.high << "," << c.b.low);
        EXPECT_EQ(a < b, c.less);
        EXPECT_EQ(a > b, c.greater);
        EXPECT_EQ(a >= b, !c.less);
        EXPECT_EQ(a <= b, !c.greater);
        EXPECT_EQ(a == b, !c.less && !c.greater);
        EXPECT_EQ(a != b, c.less || c.greater);
    }
}

struct ShiftCase {
    Words in;
    int32_t n;
    Words out;
};

TEST(GLongLong, LeftShiftCarriesIntoHighWord) {
    // Shifting {0, 4095} left by 20 gives 4095 × 2^20 = 4293918720, which still fits in the low
    // word. Shifting {0, 2^31} left by 1 carries the top bit into the high word, giving {1, 0}. A
    // shift of 64 clears both words.
    ShiftCase const cases[] = {
        {{0, 2147483648u}, 1, {1, 0}}, {{0, 4095}, 20, {0, 4293918720u}},
        {{1, 0}, 20, {1048576, 0}},    {{-1, 4294967295u}, 1, {-1, 4294967294u}},
        {{0x40000000, 0}, 2, {0, 0}},  // bits above the high word are lost
        {{0, 1}, 32, {1, 0}},          {{3, 1}, 0, {3, 1}},
        {{3, 1}, 64, {0, 0}},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.n);
        expect_words(g_longlong(c.in.high, c.in.low) << c.n, c.out);
    }
}

TEST(GLongLong, RightShiftKeepsSign) {
    g_longlong g(-1, 0);
    // The four low bits of the high word move into the top of the low word (0xF0000000) while the
    // high word keeps its sign. A shift of 70 on a negative value leaves all ones.
    g.rshift(4);
    expect_words(g, {-1, 0xF0000000u});
    g_longlong p(1, 0);
    p.rshift(1);
    expect_words(p, {0, 0x80000000u});
    g_longlong big(-8, 0);
    big.rshift(70);
    expect_words(big, {-1, 4294967295u});
}

TEST(GLongLong, OrTouchesOnlyLowWord) { expect_words(g_longlong(7, 1u) | 2u, {7, 3}); }

TEST(GLongLong, TextForm) {
    std::ostringstream out;
    out << g_longlong(-1) << "|" << g_longlong(1, 5u);
    // The value -1 prints as high word -1 and low word 4294967295, not as a single decimal.
    EXPECT_EQ(out.str(), "-1 *2E32 + 4294967295|1 *2E32 + 5");
}

TEST(GLongLong, AccessorsSetWords) {
    g_longlong g;
    g.high(-3);
    g.low(12u);
    expect_words(g, {-3, 12});
}

}  // namespace
