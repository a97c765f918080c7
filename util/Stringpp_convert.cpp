// Text <-> number conversions. The 32-bit readers work in uint32_t so that a
// long text wraps modulo 2^32 instead of overflowing a signed value.
#include "Stringpp.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <iostream>

namespace {

unsigned code(char c) { return static_cast<unsigned char>(c); }

// Shared body of Stol/Stoi/Stoll: unsigned wrap, sign applied last.
template <class U>
U decimal_reading(const String& s) {
    if (s.empty()) return 0;
    U sign = 1, value;
    if (s[0] == '-') {
        sign = static_cast<U>(-1);
        value = 0;
    } else {
        value = static_cast<U>(code(s[0])) - 48;
    }
    for (std::size_t i = 1; i < s.size(); ++i)
        value = 10 * value + (static_cast<U>(code(s[i])) - 48);
    return value * sign;
}

unsigned hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return 0;
}

// Digits of v in `base`, most significant first, digit 0 written `zero`.
String digits(uint32_t v, uint32_t base, char zero) {
    String r;
    do {
        r.insert(r.begin(), static_cast<char>(zero + v % base));
        v /= base;
    } while (v != 0);
    return r;
}

}  // namespace

char* Stoa(const String& s) {
    char* a = new char[s.size() + 1];
    std::memcpy(a, s.data(), s.size());
    a[s.size()] = '\0';
    return a;
}

int32_t Stol(const String& s) { return static_cast<int32_t>(decimal_reading<uint32_t>(s)); }
int Stoi(const String& s) { return static_cast<int>(decimal_reading<uint32_t>(s)); }
int64_t Stoll(const String& s) { return static_cast<int64_t>(decimal_reading<uint64_t>(s)); }

long double Stod(const String& s, char sep) {
    std::size_t i = 0;
    while (i < s.size() && s[i] == ' ') ++i;
    if (i == s.size()) return 0;
    long double sign = 1;
    if (s[i] == '-') {
        sign = -1;
        ++i;
    }
    // The divisor is a power of ten kept in floating point: many digits after
    // the separator lose precision, never wrap.
    long double value = 0, divisor = 0;
    for (; i < s.size(); ++i) {
        char c = s[i];
        if (c == sep) {
            divisor = 1;
        } else if (c >= '0' && c <= '9') {
            value = 10 * value + (c - '0');
            divisor = 10 * divisor;
        } else {
            break;
        }
    }
    return divisor < 2 ? sign * value : sign * value / divisor;
}

String unslong2S(uint32_t v) { return digits(v, 10, '0'); }

String long2S(int32_t v) {
    if (v < 0) return "-" + unslong2S(0u - static_cast<uint32_t>(v));
    return unslong2S(static_cast<uint32_t>(v));
}

uint32_t Stouhex(const String& s) {
    uint32_t v = 0;
    for (char c : s) v = 16 * v + hex_digit(c);
    return v;
}

int32_t Stoshex(const String& s) {
    uint32_t v = Stouhex(s);
    if (!s.empty() && s[0] > '7') {
        // 2^(4*length) wraps to 0 from eight digits on, as a 32-bit word does.
        uint32_t span = s.size() < 8 ? (uint32_t{1} << (4 * s.size())) : 0;
        v -= span;
    }
    return static_cast<int32_t>(v);
}

uint32_t Stoubin(const String& s) {
    uint32_t v = 0;
    for (char c : s) v = 2 * v + (static_cast<uint32_t>(code(c)) - 48);
    return v;
}

int32_t Stosbin(const String& s) {
    if (s.empty() || s[0] == '0') return static_cast<int32_t>(Stoubin(s));
    // Sign digit set: value - 2^length, in wrapping arithmetic.
    uint32_t v = Stoubin(s);
    uint32_t span = s.size() < 32 ? (uint32_t{1} << s.size()) : 0;
    return static_cast<int32_t>(v - span);
}

int32_t Stohex(const String& s, const String& marker) {
    int p = find(s, marker);
    if (p >= 0) return static_cast<int32_t>(Stouhex(s.substr(0, p)));
    int32_t v = Stol(s);
    std::cerr << "Decimal Conversion " << v << std::endl;
    return v;
}

int32_t Stoloruhex(const String& marker, const String& s) {
    int p = find(s, marker);
    if (p >= 0) return static_cast<int32_t>(Stouhex(s.substr(p)));
    return Stol(s);
}

String unslongbyS(uint32_t v) { return digits(v, 8, 'A'); }

String bin8toS(int v) {
    String r;
    for (int bit = 7; bit >= 0; --bit) r += ((v >> bit) & 1) ? '1' : '0';
    return r;
}

String hex1toS(int v) { return String(1, "0123456789abcdef"[v & 15]); }
String hex2toS(int v) { return hex1toS(v >> 4) + hex1toS(v); }
String hex4toS(int v) { return hex2toS(v >> 8) + hex2toS(v); }
String hex8toS(int32_t v) { return hex4toS(v >> 16) + hex4toS(v); }

String dtoS(double d, int n) {
    if (std::isnan(d)) return "nan";
    if (std::isinf(d)) return d < 0 ? "-inf" : "inf";
    String sign;
    if (d < 0) {
        sign = "-";
        d = -d;
    }
    // Beyond this a double has no decimals left and 10^n would overflow.
    if (n > 300) n = 300;
    double i = std::trunc(d);
    double f = d - i;
    String digits;
    if (n > 0) {
        double scale = std::pow(10.0, n);
        double v = scale * (f + 1);
        double k = std::trunc(v);
        if (v - k > 0.5) k += 1;  // strictly above: an exact half rounds down
        if (k >= 2 * scale) {     // the fraction rounded up to a whole unit
            k -= scale;
            i += 1;
        }
        char buf[400];
        std::snprintf(buf, sizeof buf, "%.0f", k);
        digits = buf + 1;
    }
    char ibuf[400];
    std::snprintf(ibuf, sizeof ibuf, "%.0f", i);
    return sign + ibuf + "." + digits;
}

String ctoS(char c) { return String(1, c); }
