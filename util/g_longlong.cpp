/*
 * Implements the two-word integer's shifts, comparisons, OR and printing; each shift joins the
 * words into an unsigned 64-bit image, shifts that, and splits it back.
 */
#include "g_longlong.h"

#include <ostream>

namespace {

// Shifts work on the unsigned 64-bit image so that no signed shift is
// undefined behaviour.
uint64_t image(int32_t high, uint32_t low) {
    return (static_cast<uint64_t>(static_cast<uint32_t>(high)) << 32) | low;
}

int32_t high_of(uint64_t v) { return static_cast<int32_t>(static_cast<uint32_t>(v >> 32)); }

}  // namespace

g_longlong& g_longlong::operator=(int32_t const& v) {
    *this = g_longlong(v);
    return *this;
}

void g_longlong::lshift(unsigned n) {
    uint64_t v = image(high_word, low_word);
    // A shift by 64 or more is undefined in C++, so such counts give 0 here directly.
    v = n < 64 ? v << n : 0;
    high_word = high_of(v);
    low_word = static_cast<uint32_t>(v);
}

void g_longlong::rshift(unsigned n) {
    uint64_t v = image(high_word, low_word);
    uint64_t const sign = high_word < 0 ? ~uint64_t{0} : 0;
    // Ones from the sign mask fill the top n bits the unsigned shift cleared: for a negative value
    // and n = 4, the mask shifted left by 60 sets bits 60 to 63.
    if (n >= 64)
        v = sign;
    else if (n > 0)
        v = (v >> n) | (sign << (63 - n) << 1);
    high_word = high_of(v);
    low_word = static_cast<uint32_t>(v);
}

bool operator==(g_longlong const& a, g_longlong const& b) {
    return a.high() == b.high() && a.low() == b.low();
}

bool operator!=(g_longlong const& a, g_longlong const& b) { return !(a == b); }

bool operator<(g_longlong const& a, g_longlong const& b) {
    // Equal high words fall to the unsigned low words, so (0, 0xFFFFFFFF) sorts below (1, 0).
    if (a.high() != b.high()) return a.high() < b.high();
    return a.low() < b.low();
}

bool operator>(g_longlong const& a, g_longlong const& b) { return b < a; }
bool operator<=(g_longlong const& a, g_longlong const& b) { return !(a > b); }
bool operator>=(g_longlong const& a, g_longlong const& b) { return !(a < b); }

g_longlong operator|(g_longlong const& g, uint32_t const& m) {
    return g_longlong(g.high(), g.low() | m);
}

g_longlong operator<<(g_longlong const& g, int32_t const& n) {
    g_longlong r(g);
    // A negative n becomes a huge unsigned count, which lshift turns into 0.
    r.lshift(static_cast<unsigned>(n));
    return r;
}

std::ostream& operator<<(std::ostream& out, g_longlong const& g) {
    return out << g.high() << " *2E32 + " << g.low();
}
