#include "box_text.h"

#include <algorithm>
#include <vector>

#include "utf8_step.h"

namespace velmor {

namespace {

// Characters measured at once: the toolkit reports widths in 16 bits, and
// a text measured whole past 32,767 pixels wraps and may seem to fit.
constexpr size_t piece = 64;

// The width of a text as a line of the box, summed over pieces of at most
// `piece` characters; tabs are spaced out to the next multiple of eight
// columns, as the box spaces them from the text's start (a control
// character shows as ^ and a letter), so that no piece depends on where it
// begins.
int measured(std::string_view text, const LineWidth& width) {
    int total = 0;
    String part;
    size_t column = 0, count = 0;
    const auto add = [&](std::string_view character) {
        part += character;
        if (++count < piece) return;
        total += width(part);
        part.clear();
        count = 0;
    };
    for (size_t at = 0; at < text.size();) {
        const size_t end = utf8_next(text, at);
        const unsigned char b = static_cast<unsigned char>(text[at]);
        if (b == '\t') {
            do add(" ");
            while (++column % 8 != 0);
        } else {
            add(text.substr(at, end - at));
            column += b < 0x20 || b == 0x7f ? 2 : 1;
        }
        at = end;
    }
    return count > 0 ? total + width(part) : total;
}

// ends[k]: the byte offset where the first k characters end, for k up to n
// or the line's end.
std::vector<size_t> head_ends(std::string_view line, size_t n) {
    std::vector<size_t> ends{0};
    while (ends.size() <= n && ends.back() < line.size())
        ends.push_back(utf8_next(line, ends.back()));
    return ends;
}

// starts[k]: the byte offset where the last k characters begin.
std::vector<size_t> tail_starts(std::string_view line, size_t n) {
    std::vector<size_t> starts{line.size()};
    while (starts.size() <= n && starts.back() > 0)
        starts.push_back(utf8_previous(line, starts.back()));
    return starts;
}

// The largest k in [0, most] for which `fits` holds, `fits` holding for 0
// and for every k below one that it holds for.
size_t largest(size_t most, const std::function<bool(size_t)>& fits) {
    size_t low = 0, high = most;
    while (low < high) {
        const size_t mid = low + (high - low + 1) / 2;
        if (fits(mid))
            low = mid;
        else
            high = mid - 1;
    }
    return low;
}

String fitted_line(std::string_view line, const LineWidth& line_width, int room) {
    const auto width = [&](std::string_view text) { return measured(text, line_width); };
    const size_t most = static_cast<size_t>(std::max(room, 0));
    const std::vector<size_t> ends = head_ends(line, most);
    if (ends.back() == line.size() && width(line) <= room) return String(line);

    const std::vector<size_t> starts = tail_starts(line, most);
    const int spare = room - width(cut_mark);
    size_t tail = largest(starts.size() - 1,
                          [&](size_t k) { return width(line.substr(starts[k])) <= spare / 2; });
    const int tail_width = width(line.substr(starts[tail]));
    size_t head = largest(ends.size() - 1, [&](size_t k) {
        return ends[k] <= starts[tail] && width(line.substr(0, ends[k])) <= spare - tail_width;
    });
    auto shown = [&] {
        return String(line.substr(0, ends[head])) + String(cut_mark) +
               String(line.substr(starts[tail]));
    };
    // Pieces measured apart may measure more together (a tab's column).
    String text = shown();
    while (width(text) > room && (head > 0 || tail > 0)) {
        if (head > 0)
            --head;
        else
            --tail;
        text = shown();
    }
    return text;
}

// The lines of the text that the box keeps: all, or its first and its last
// with the mark line between.
std::vector<std::string_view> kept_lines(std::string_view text, int room_lines) {
    const size_t most = static_cast<size_t>(std::max(room_lines, 1));
    const size_t count = static_cast<size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
    const size_t first = count <= most ? count : most / 2;
    std::vector<std::string_view> lines;
    size_t start = 0;
    for (size_t i = 0; i < first; ++i) {
        const size_t end = std::min(text.find('\n', start), text.size());
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    if (count <= most) return lines;
    lines.push_back(cut_mark);
    std::vector<std::string_view> last;
    size_t end = text.size();
    for (size_t i = 0; i < (most - 1) / 2; ++i) {
        const size_t begin = text.rfind('\n', end - 1) + 1;
        last.push_back(text.substr(begin, end - begin));
        end = begin - 1;
    }
    lines.insert(lines.end(), last.rbegin(), last.rend());
    return lines;
}

}  // namespace

String box_text(std::string_view text, const LineWidth& width, BoxRoom room) {
    String shown;
    bool first = true;
    for (std::string_view line : kept_lines(text, room.lines)) {
        if (!first) shown += '\n';
        first = false;
        shown += fitted_line(line, width, room.width);
    }
    return shown;
}

BoxRoom box_room(int work_w, int work_h, int line_height, int button_label_height,
                 bool with_input) {
    constexpr int frame_w = 4 + 4, frame_h = 20 + 8;
    const int button_h = std::max(25, button_label_height + 10);
    const int text_h = work_h - frame_h - button_h - 30 - 10 - (with_input ? 25 : 0);
    return {work_w - frame_w - 90, line_height > 0 ? text_h / line_height : 0};
}

}  // namespace velmor
