/*
 * Joins three texts with line ends into one message for the message sink.
 */
#include "editor_boxes.h"

#include "message_sink.h"

namespace velmor {

void three_line_box(const String& first, const String& second, const String& third) {
    show_user_message(first + "\n" + second + "\n" + third);
}

}  // namespace velmor
