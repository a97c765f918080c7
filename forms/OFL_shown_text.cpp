/*
 * Cuts a text, line by line, to what the visible area can show before the toolkit draws it.
 * ofl_shown_text takes at most visible.h lines split at '\n', and shown_line keeps a bounded run
 * of whole UTF-8 characters from each, chosen by the horizontal alignment bits. Byte offsets are
 * found by walking characters from the start. The joined result is made symbol-safe again, since a
 * cut may split an "@" sequence.
 */
#include "OFL_shown_text.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "symbol_text.h"
#include "utf8_step.h"

namespace {

// The most characters a line keeps, whatever the distances give.
constexpr int64_t widest_line = 32768;
// The toolkit's horizontal alignment bits.
constexpr unsigned align_left = 4, align_right = 8;

// The byte offset of character n of the line (its end when it has fewer).
size_t offset_of(std::string_view line, int64_t n) {
    size_t at = 0;
    for (int64_t count = 0; count < n && at < line.size(); ++count)
        at = velmor::utf8_next(line, at);
    return at;
}

int64_t characters(std::string_view line) { return static_cast<int64_t>(velmor::utf8_count(line)); }

// The characters [from, from + count) of the line.
std::string_view characters(std::string_view line, int64_t from, int64_t count) {
    const size_t begin = offset_of(line, from);
    const std::string_view rest = line.substr(begin);
    return rest.substr(0, offset_of(rest, count));
}

std::string_view shown_line(std::string_view line, int64_t x, int64_t w, unsigned align,
                            const OFL_area& visible) {
    // Formed in 64 bits so that x + w and the edge sums cannot overflow int.
    const int64_t left = visible.x, right = int64_t{visible.x} + visible.w;
    int64_t keep;
    if (align & align_left)
        keep = right - x;
    else if (align & align_right)
        keep = x + w - left;
    else {
        // For a centred box at x 0, w 100 with visible x 0 to 50: centre is 50, the distances are
        // 50 and 0, so keep is 100.
        const int64_t centre = x + w / 2;
        keep = 2 * std::max(centre > left ? centre - left : left - centre,
                            centre > right ? centre - right : right - centre);
    }
    keep = std::clamp<int64_t>(keep, 0, widest_line);
    // A line of no more bytes than that has no more characters either.
    if (static_cast<int64_t>(line.size()) <= keep) return line;
    if (align & align_left) return characters(line, 0, keep);
    const int64_t all = characters(line);
    if (all <= keep) return line;
    // A right-aligned line keeps its last keep characters. A centred one keeps the middle run
    // starting at half the surplus: 10 characters with keep 4 start at character 3.
    return characters(line, align & align_right ? all - keep : (all - keep) / 2, keep);
}

}  // namespace

String ofl_first_characters(const String& text, int n) { return String(characters(text, 0, n)); }

String ofl_shown_text(const char* text, int x, int w, unsigned align, const OFL_area& visible) {
    String shown;
    // A null text or an empty area gives an empty string.
    if (!text || visible.w <= 0 || visible.h <= 0) return shown;
    std::string_view rest(text, std::strlen(text));
    // Lines past visible.h are dropped. A text without '\n' stops after its single line.
    for (int line = 0; line < visible.h; ++line) {
        const size_t end = rest.find('\n');
        if (line > 0) shown += '\n';
        shown += shown_line(rest.substr(0, end), x, w, align, visible);
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
    return velmor::symbol_safe_text(shown);
}
