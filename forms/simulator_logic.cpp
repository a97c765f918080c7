/*
 * Integer arithmetic for the simulator panels with no toolkit calls: output colours, page moves
 * over per_page boxes, the signal a box shows and the GO step.
 */
#include "simulator_logic.h"

#include <algorithm>

namespace velmor::simulator {

int value_colour(int value) {
    if (value == 1) return 216;
    if (value == 0) return 95;
    return 88;
}

int boxes_per_page(int h) {
    // In 64 bits: h - 85 must not overflow for any int.
    const long long boxes = (static_cast<long long>(h) - 85) / row_height;
    // A panel lower than 85 gives 0; h = 245 gives 160 / 16 = 10 boxes.
    return static_cast<int>(std::clamp<long long>(boxes, 0, max_boxes));
}

int page_after_add(int page, int count_before, int per_page) {
    // Page p holds signals p*per_page onward: with per_page 10 and 10 signals before, the new one
    // has index 10 and page 0 moves to page 1.
    return per_page > 0 && page < count_before / per_page ? page + 1 : page;
}

int page_after_next(int page, int count, int per_page) {
    // The last page is (count - 1) / per_page: 25 signals at 10 a page end on page 2.
    return per_page > 0 && count > 0 && page < (count - 1) / per_page ? page + 1 : page;
}

int page_after_previous(int page) { return page > 0 ? page - 1 : page; }

int signal_of_box(int i, int page, int per_page, int count) {
    if (i < 0 || i >= per_page) return -1;
    // In 64 bits so that per_page * page cannot overflow before the comparison with count.
    const long long n = static_cast<long long>(per_page) * page + i;
    return n < count ? static_cast<int>(n) : -1;
}

std::vector<int> go_step(std::vector<bool>& checked, const std::vector<bool>& sticky) {
    std::vector<int> values(checked.size());
    for (size_t i = 0; i < checked.size(); ++i) {
        values[i] = checked[i] ? 1 : 0;
        if (i >= sticky.size() || !sticky[i]) checked[i] = false;
    }
    return values;
}

}  // namespace velmor::simulator
