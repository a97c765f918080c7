// Where the toolkit's message, alert, question and input boxes draw a text
// of three lines and their last button, from the box's size alone: the text
// sits between 15 pixels from the top and 35 pixels above the button row,
// the input field (25 pixels) below it; the buttons, 25 to 27 pixels high,
// end 10 pixels from the bottom, the rightmost one 10 pixels from the right.
// The icon takes the first 70 pixels of every row.
#pragma once

#include "places.h"

struct ToolkitBox {
    int width = 0, height = 0;
    bool input = false;

    int text_height() const { return height - 26 - 40 - (input ? 25 : 0); }
    // The rows of line n (0 to 2) of the text that no other line reaches.
    Box line(int n) const {
        return {70, 15 + n * text_height() / 3 + 2, width - 90, text_height() / 3 - 4};
    }
    // A point of the rightmost button: Close, or No or Cancel beside Yes or
    // OK.
    Point right_button() const { return {width - 30, height - 22}; }
};
