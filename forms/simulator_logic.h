// The arithmetic of the simulator panels, kept apart from the toolkit:
// colours of output values, pages of the output panel and the step of the
// input panel's GO button.
#pragma once

#include <vector>

namespace velmor::simulator {

// Colour of an output value box: 1 blue (216), 0 yellow (95), anything else
// red (88), the value of a signal never given one.
int value_colour(int value);

// Room for this many value boxes per page at most.
constexpr int max_boxes = 32768;
// The height a page gives each name line and its value box.
constexpr int row_height = 16;
// Value boxes a page holds in a panel of height h: (h - 85) / row_height,
// none for a panel too low for one line.
int boxes_per_page(int h);

// The page after adding a signal to `count_before` others: one page on
// when the current page is before the new signal's page.
int page_after_add(int page, int count_before, int per_page);
// "+" moves one page on up to the last page; "-" one back down to the
// first. A panel without boxes stays on page 0.
int page_after_next(int page, int count, int per_page);
int page_after_previous(int page);
// The signal shown by box i on the page, or -1 when there is none.
int signal_of_box(int i, int page, int per_page, int count);

// GO: every signal's value is whether it is checked; then the signals that
// are not sticky are unchecked.
std::vector<int> go_step(std::vector<bool>& checked, const std::vector<bool>& sticky);

}  // namespace velmor::simulator
