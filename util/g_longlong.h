// A signed 64-bit integer held as two 32-bit words.
//
// Its one use is the key of the decision-diagram unique table: a node's
// variable and the serial numbers of its two children are packed into one
// value with shifts and ORs, and the table orders keys with operator<.
// The value is high_word * 2^32 + low_word (two's complement), so the
// order is the order of the signed 64-bit values.
#pragma once

#include <cstdint>
#include <iosfwd>

class g_longlong {
public:
    g_longlong() = default;
    g_longlong(int32_t high, uint32_t low) : high_word(high), low_word(low) {}
    // Sign-extends v: the high word is 0 for v >= 0 and -1 for v < 0; the
    // low word is v's low 32 bits.
    g_longlong(long v) : high_word(v < 0 ? -1 : 0), low_word(static_cast<uint32_t>(v)) {}
    g_longlong(g_longlong const&) = default;
    g_longlong& operator=(g_longlong const&) = default;
    g_longlong& operator=(int32_t const& v);
    ~g_longlong() = default;

    // In place. Bits shifted out of the top are lost; a count of 0 changes
    // nothing and a count of 64 or more gives 0 (lshift) or the sign (rshift).
    void lshift(unsigned n);
    // Arithmetic shift: the sign is kept.
    void rshift(unsigned n);

    int32_t high() const { return high_word; }
    uint32_t low() const { return low_word; }
    void high(int32_t const& h) { high_word = h; }
    void low(uint32_t const& l) { low_word = l; }

private:
    int32_t high_word = 0;
    uint32_t low_word = 0;
};

bool operator==(g_longlong const& a, g_longlong const& b);
bool operator!=(g_longlong const& a, g_longlong const& b);
// Signed high words first, then unsigned low words.
bool operator<(g_longlong const& a, g_longlong const& b);
bool operator>(g_longlong const& a, g_longlong const& b);
bool operator<=(g_longlong const& a, g_longlong const& b);
bool operator>=(g_longlong const& a, g_longlong const& b);

// g's high word, and g's low word ORed with m.
g_longlong operator|(g_longlong const& g, uint32_t const& m);
// g shifted left by n bits (a copy).
g_longlong operator<<(g_longlong const& g, int32_t const& n);

// High word in signed decimal, " *2E32 + ", low word in unsigned decimal.
std::ostream& operator<<(std::ostream& out, g_longlong const& g);
