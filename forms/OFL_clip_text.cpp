#include "OFL_clip_text.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "OFL_clip.h"
#include "utf8_step.h"

namespace {

// The toolkit's alignment bits.
constexpr unsigned align_top = 1, align_bottom = 2, align_left = 4, align_right = 8;
// Characters measured at once: X reports widths in 16 bits.
constexpr size_t chunk = 64;
// The longest symbol name the toolkit reads at the start of a text.
constexpr int symbol_name = 254;

bool space(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Where the character at p, before e, ends.
const char* next_character(const char* p, const char* e) {
    return p + velmor::utf8_next({p, static_cast<size_t>(e - p)}, 0);
}

// The characters of a line as the toolkit shows them, a chunk at a time:
// a tab is spaced out to the next multiple of eight characters, a control
// character is shown as ^ and a letter, "@@" as one @. A character is a
// whole UTF-8 sequence.
class chunk_walk {
public:
    // One character: its bytes in `shown`, and what the toolkit must be
    // handed to show them: those bytes, or "@@" for an @ (at), or the
    // control character itself.
    struct item {
        size_t from, to;
        char raw;  // 0, '@' or the control character
    };

    chunk_walk(const char* begin, const char* end, OFL_drawing& m) : p(begin), e(end), m(m) {}

    // The next chunk; false at the end of the line.
    bool next() {
        items.clear();
        shown.clear();
        while (items.size() < chunk && p < e) add();
        width = measure(0, shown.size());
        return !items.empty();
    }
    double measure(size_t from, size_t to) const {
        return m.text_width(shown.data() + from, static_cast<int>(to - from));
    }
    double measure(const item& c) const { return measure(c.from, c.to); }
    void append_piece(const item& c, String& piece) const {
        if (c.raw == '@')
            piece += "@@";
        else if (c.raw)
            piece += c.raw;
        else
            piece.append(shown, c.from, c.to - c.from);
    }

    std::vector<item> items;
    String shown;
    double width = 0;

private:
    void add() {
        const unsigned char b = static_cast<unsigned char>(*p);
        const size_t from = shown.size();
        char raw = 0;
        if (b == '\t') {
            const int64_t n = 8 - column % 8;
            shown.append(static_cast<size_t>(n), ' ');
            column += n;
            ++p;
        } else if (b == '@') {
            p += (p + 1 < e && p[1] == '@') ? 2 : 1;
            shown += '@';
            raw = '@';
            ++column;
        } else if (b < 0x20 || b == 0x7f) {
            shown += '^';
            shown += static_cast<char>(b ^ 0x40);
            raw = static_cast<char>(b);
            column += 2;
            ++p;
        } else {
            const char* q = next_character(p, e);
            shown.append(p, q);
            p = q;
            ++column;
        }
        items.push_back({from, shown.size(), raw});
    }

    const char* p;
    const char* e;
    OFL_drawing& m;
    int64_t column = 0;
};

// Whether the toolkit shows the bytes as they are: no tab, no control
// character, no @.
bool plain(const char* begin, const char* end) {
    return std::none_of(begin, end, [](char c) {
        const unsigned char b = static_cast<unsigned char>(c);
        return b < 0x20 || b == 0x7f || b == '@';
    });
}

// The width of the line, measured until it exceeds `enough`.
double line_width(const char* begin, const char* end, OFL_drawing& m, double enough) {
    double total = 0;
    if (plain(begin, end)) {
        for (const char* p = begin; p < end && total <= enough;) {
            const char* q = p;
            for (size_t n = 0; q < end && n < chunk; ++n) q = next_character(q, end);
            total += m.text_width(p, static_cast<int>(q - p));
            p = q;
        }
        return total;
    }
    chunk_walk w(begin, end, m);
    while (total <= enough && w.next()) total += w.width;
    return total;
}

// The toolkit's layout of a text: its symbols, where its lines run and
// where the first one sits.
struct layout {
    const char* body = nullptr;  // the text after a leading symbol
    const char* end = nullptr;   // where the drawn text stops
    int64_t lines = 0;
    int64_t symbol_left = 0, symbol_right = 0;  // widths of the symbols
    int64_t height = 1, descent = 0;
    int64_t first = 0;  // bottom of the first line

    layout(const char* text, int64_t y, int64_t h, unsigned align, OFL_drawing& m) {
        const char* p = text;
        bool left = false;
        if (p[0] == '@' && p[1] && p[1] != '@') {
            left = true;
            for (int n = 0; *p && !space(*p) && n < symbol_name; ++n) ++p;
            if (space(*p)) ++p;
        }
        body = p;
        const char* last = std::strrchr(p, '@');
        const bool right = last && last > p + 1 && last[-1] != '@';
        // An "@" before anything but "@" or the end starts the symbol that
        // ends the text.
        end = p;
        for (;;) {
            end = std::strchr(end, '@');
            if (!end) {
                end = p + std::strlen(p);
                break;
            }
            if (end[1] != '@') {
                if (!end[1]) ++end;
                break;
            }
            end += 2;
        }
        lines = for_each_line([](const char*, const char*) { return true; });
        height = std::max(m.line_height(), 1);
        descent = m.descent();
        symbol_left = left ? lines * height : 0;
        symbol_right = right ? lines * height : 0;
        if (align & align_bottom)
            first = y + h - (lines - 1) * height;
        else if (align & align_top)
            first = y + height;
        else
            first = y + (h - lines * height) / 2 + height;
    }

    // Calls f(begin, end) for each line until it returns false; the number
    // of lines it was called for.
    template <typename F>
    int64_t for_each_line(F f) const {
        int64_t n = 0;
        const char* p = body;
        for (;;) {
            const char* stop = static_cast<const char*>(std::memchr(p, '\n', size_t(end - p)));
            ++n;
            if (!f(p, stop ? stop : end) || !stop) return n;
            p = stop + 1;
            // Nothing, or a lone "@", after the last line end adds no line.
            if (p >= end || (*p == '@' && p[1] != '@')) return n;
        }
    }

    // Where the toolkit starts a line `width` wide.
    int64_t start(int64_t x, int64_t w, unsigned align, double width) const {
        const int64_t rounded = static_cast<int64_t>(width + .5);
        if (align & align_left) return x + symbol_left;
        if (align & align_right) return x + w - rounded - symbol_right;
        return x + (w - rounded - symbol_left - symbol_right) / 2 + symbol_left;
    }
};

// Whether the line whose bottom is at `bottom` meets the area's rows.
bool row_meets(int64_t bottom, int64_t height, const OFL_bounds& near) {
    return double(bottom) > near.y0 && double(bottom - height) < near.y1;
}

}  // namespace

OFL_text_fate ofl_text_fate(const char* text, int x, int y, int w, int h, unsigned align,
                            OFL_drawing& measure, const OFL_area& visible) {
    if (!text || visible.w <= 0 || visible.h <= 0) return OFL_text_fate::hidden;
    // The toolkit target keeps the first lines only, whatever their place.
    int64_t ends = 0;
    for (const char* p = text; (p = std::strchr(p, '\n')) != nullptr; ++p)
        if (++ends >= visible.h) return OFL_text_fate::cut;
    const String cut = ofl_shown_text(text, x, w, align, visible);
    const layout l(cut.c_str(), y, h, align, measure);
    const OFL_bounds near = OFL_bounds::of(visible).grown(ofl_clip_margin);
    // Symbols are drawn in boxes taken from the text's box.
    bool shown = l.symbol_left || l.symbol_right;
    bool safe = !shown || ofl_box_safe(x, y, w, h);
    // A line out of the visible rows is clipped by X wherever it starts,
    // as long as its rows are safe.
    safe = safe && ofl_safe(l.first - l.height) && ofl_safe(l.first + (l.lines - 1) * l.height);
    const double enough = 2.0 * ofl_safe_coordinate;
    int64_t row = l.first;
    l.for_each_line([&](const char* b, const char* e) {
        if (row_meets(row, l.height, near)) {
            const double width = line_width(b, e, measure, enough);
            const int64_t start = l.start(x, w, align, width);
            const int64_t stop = start + static_cast<int64_t>(width);
            // A line measured only in part may reach anywhere.
            const bool whole = width <= enough;
            safe = safe && whole && ofl_safe(start) && ofl_safe(stop);
            shown = shown || !whole || (double(stop) > near.x0 && double(start) < near.x1);
        }
        row += l.height;
        return (safe || !shown) && double(row - l.height) < near.y1;
    });
    if (!shown) return OFL_text_fate::hidden;
    return safe ? OFL_text_fate::as_is : OFL_text_fate::cut;
}

std::vector<OFL_text_piece> ofl_text_pieces(const char* text, int x, int y, int w, int h,
                                            unsigned align, OFL_drawing& measure,
                                            const OFL_area& visible) {
    std::vector<OFL_text_piece> pieces;
    if (!text || visible.w <= 0 || visible.h <= 0) return pieces;
    const layout l(text, y, h, align, measure);
    const OFL_bounds near = OFL_bounds::of(visible).grown(ofl_clip_margin);
    int64_t row = l.first;
    l.for_each_line([&](const char* b, const char* e) {
        if (row_meets(row, l.height, near)) {
            const double width = align & align_left ? 0 : line_width(b, e, measure, 1e300);
            double at = double(l.start(x, w, align, width));
            OFL_text_piece piece;
            chunk_walk walk(b, e, measure);
            bool started = false;
            double from = at;
            while (at < near.x1 && walk.next()) {
                // A chunk wholly left of the area, or wholly within it,
                // goes at once; the one across an edge a character at a time.
                if (!started && at + walk.width <= near.x0) {
                    at += walk.width;
                    continue;
                }
                if (started && at + walk.width <= near.x1) {
                    for (const chunk_walk::item& c : walk.items) walk.append_piece(c, piece.text);
                    at += walk.width;
                    continue;
                }
                for (const chunk_walk::item& c : walk.items) {
                    if (at >= near.x1) break;
                    const double cw = walk.measure(c);
                    if (!started && at + cw > near.x0) {
                        started = true;
                        from = at;
                    }
                    if (started) walk.append_piece(c, piece.text);
                    at += cw;
                }
            }
            if (started && !piece.text.empty()) {
                piece.x = static_cast<int>(from);
                piece.top = static_cast<int>(row - l.height);
                piece.w = static_cast<int>(at - from);
                pieces.push_back(std::move(piece));
            }
        }
        row += l.height;
        return double(row - l.height) < near.y1;
    });
    return pieces;
}
