// Text <-> number conversions.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "Stringpp.h"

namespace {

TEST(StringFunctions, StodTable) {
    struct Case {
        const char* text;
        long double expected;
    } cases[] = {
        {"  3.25", 3.25L},
        {"", 0},
        {"   ", 0},
        {"7", 7},
        {"12.", 12},
        {".5", 0.5L},
        {"1.2.3", 12.3L},
        {"-1.5x", -1.5L},
        {"-7", -7},
        {"2,5", 2},
        {"0.123456789", 0.123456789L},
        // More than nine decimals: the divisor must not wrap.
        {"0.000000000001", 1e-12L},
        {"1.00000000000000000000", 1},
    };
    for (const auto& c : cases) {
        long double v = Stod(c.text, '.');
        // The tolerance is relative (1e-15 of the expected value) plus 1e-20, so the cases that
        // expect 0 are still compared almost exactly.
        EXPECT_NEAR(static_cast<double>(v), static_cast<double>(c.expected),
                    1e-15 * std::fabs(static_cast<double>(c.expected)) + 1e-20)
            << '"' << c.text << '"';
    }
    // With ',' as the separator, the same text is read with its fraction.
    EXPECT_EQ(Stod("2,5", ','), 2.5L);
}

// A minus sign with no digits after it gives -0.0. That value equals 0, so std::signbit is what
// tells it apart; a space after the '-' ends the reading, as in "- 5". Empty text gives +0.
TEST(StringFunctions, StodLoneMinusIsNegativeZero) {
    for (const char* text : {"-", "- 5", "  -"}) {
        long double v = Stod(text, '.');
        EXPECT_EQ(v, 0.0L) << text;
        EXPECT_TRUE(std::signbit(v)) << text;
    }
    EXPECT_FALSE(std::signbit(Stod("", '.')));
}

// A letter is treated as a digit worth its code minus '0': 'a' counts 49, so "1a" = 1*10+49 = 59
// and "12a" = 12*10+49 = 169. Results wrap modulo 2^32, so 2^32+1 ("4294967297") gives 1.
TEST(StringFunctions, StolTable) {
    struct Case {
        const char* text;
        int32_t expected;
    } cases[] = {
        {"-42", -42},
        {"", 0},
        {"1a", 59},
        {"12a", 169},
        {"0", 0},
        {"-", 0},
        {"2147483647", 2147483647},
        {"-2147483648", INT32_MIN},
        // Wraps modulo 2^32 instead of overflowing a signed value.
        {"2147483648", INT32_MIN},
        {"4294967297", 1},
        {"99999999999999999999", 1661992959},
    };
    // Stol and Stoi must agree on every entry of the table.
    for (const auto& c : cases) {
        EXPECT_EQ(Stol(c.text), c.expected) << '"' << c.text << '"';
        EXPECT_EQ(Stoi(c.text), c.expected) << '"' << c.text << '"';
    }
    // Stoll keeps values beyond 32 bits without wrapping.
    EXPECT_EQ(Stoll("9999999999"), 9999999999LL);
    EXPECT_EQ(Stoll("-9999999999"), -9999999999LL);
}

// unslongbyS writes base 8 with the letters A to H as digits, so 8 = 1*8+0 gives "BA". bin8toS
// keeps only the low eight bits, so 0x1FF gives "11111111".
TEST(StringFunctions, IntegerToText) {
    EXPECT_EQ(unslong2S(0), "0");
    EXPECT_EQ(unslong2S(4294967295u), "4294967295");
    EXPECT_EQ(long2S(-17), "-17");
    EXPECT_EQ(long2S(INT32_MIN), "-2147483648");
    EXPECT_EQ(long2S(305), "305");
    EXPECT_EQ(unslongbyS(0), "A");
    EXPECT_EQ(unslongbyS(7), "H");
    EXPECT_EQ(unslongbyS(8), "BA");
    EXPECT_EQ(bin8toS(5), "00000101");
    EXPECT_EQ(bin8toS(0x1FF), "11111111");
    EXPECT_EQ(ctoS('q'), "q");
}

// Stouhex ignores letter case and counts a non-hex character as 0, so "g1" = 0*16+1. Stoshex and
// Stosbin sign-extend from the top bit of the digits given: "80" is -128 and "7F" is 127, and
// binary "10" is -2. Stoloruhex reads hex when the prefix is present and decimal otherwise.
TEST(StringFunctions, HexAndBinaryReading) {
    EXPECT_EQ(Stouhex(""), 0u);
    EXPECT_EQ(Stouhex("fF"), 255u);
    EXPECT_EQ(Stouhex("g1"), 1u);  // a non-digit counts as 0
    EXPECT_EQ(Stouhex("FFFFFFFF"), 0xFFFFFFFFu);
    EXPECT_EQ(Stoshex(""), 0);
    EXPECT_EQ(Stoshex("F"), -1);
    EXPECT_EQ(Stoshex("7F"), 127);
    EXPECT_EQ(Stoshex("80"), -128);
    EXPECT_EQ(Stoshex("FFFFFFF"), -1);
    EXPECT_EQ(Stoubin("101"), 5u);
    EXPECT_EQ(Stosbin("1"), -1);
    EXPECT_EQ(Stosbin("10"), -2);
    EXPECT_EQ(Stosbin("011"), 3);
    EXPECT_EQ(Stoloruhex("0x", "0x1f"), 31);
    EXPECT_EQ(Stoloruhex("$", "12"), 12);
}

// When the text ends with the suffix, it is read as hex and nothing is traced. Without the suffix
// it is read as decimal, and a "Decimal Conversion" line is written on standard error.
TEST(StringFunctions, StohexFallsBackToDecimalWithTrace) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(Stohex("ffH", "H"), 255);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    testing::internal::CaptureStderr();
    EXPECT_EQ(Stohex("12", "H"), 12);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Decimal Conversion 12\n");
}

// hex1toS keeps only the lowest nibble, so 17 gives "1". hex8toS shows the 32 bits as unsigned, so
// -1 gives "ffffffff".
TEST(StringFunctions, HexWriting) {
    EXPECT_EQ(hex1toS(10), "a");
    EXPECT_EQ(hex1toS(17), "1");
    EXPECT_EQ(hex2toS(255), "ff");
    EXPECT_EQ(hex4toS(0x1234), "1234");
    EXPECT_EQ(hex8toS(static_cast<int32_t>(0xDEADBEEFu)), "deadbeef");
    EXPECT_EQ(hex8toS(-1), "ffffffff");
}

TEST(StringFunctions, DtoSTable) {
    struct Case {
        double d;
        int n;
        const char* expected;
    } cases[] = {
        {3.14159, 2, "3.14"},
        {-2.5, 1, "-2.5"},
        {2.25, 1, "2.2"},    // half rounds down
        {-2.25, 1, "-2.2"},  // toward zero
        {2.26, 1, "2.3"},
        {7, 0, "7."},
        {7.9, -3, "7."},
        {0.05, 3, "0.050"},
        // A fraction that rounds to a whole unit carries into the integer part.
        {0.9999, 2, "1.00"},
        {-1.996, 2, "-2.00"},
        {1e12 + 0.5, 1, "1000000000000.5"},
    };
    for (const auto& c : cases) EXPECT_EQ(dtoS(c.d, c.n), c.expected) << c.d << " " << c.n;
    // NaN and infinities are written as "nan" and "-inf" rather than as digits.
    EXPECT_EQ(dtoS(std::numeric_limits<double>::quiet_NaN(), 2), "nan");
    EXPECT_EQ(dtoS(-std::numeric_limits<double>::infinity(), 2), "-inf");
}

// The String is built with an explicit length of 3 so it holds the embedded NUL. Stoa copies every
// byte and adds a terminating NUL, and the new[] result is freed by the caller with delete[].
TEST(StringFunctions, StoaKeepsEmbeddedNul) {
    String s("a\0b", 3);
    char* a = Stoa(s);
    EXPECT_EQ(0, std::memcmp(a, "a\0b\0", 4));
    delete[] a;
}

}  // namespace
