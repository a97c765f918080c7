// A message, alert, question or input box opened by forms_demo on a text of
// three lines, the first empty and the second too long for the screen.
#pragma once

#include <string>

#include "x_driver.h"

struct LongBox {
    const char* kind;
    bool input;
    const char* printed;  // the answer of the rightmost button
};

// Opens the box on the text file, checks that it lies on the screen, that
// its first line is empty and its other two drawn, ends it with its
// rightmost button and checks the answer printed (written beside the text
// file); where the box lay.
WindowPlace check_long_box(const LongBox& box, const std::string& text_file);
