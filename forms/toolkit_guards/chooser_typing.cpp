/*
 * Sorts the name field's events into click, Enter or typing, and picks the chosen name:
 * rewritten_name's result when it gives one, else the text as typed.
 */
#include "chooser_typing.h"

#include <FL/Enumerations.H>

namespace velmor {

NameFieldChange name_field_change(int event, int key) {
    if (event == FL_PUSH || event == FL_DRAG || event == FL_RELEASE)
        return NameFieldChange::clicked;
    if (event == FL_KEYBOARD && (key == FL_Enter || key == FL_KP_Enter))
        return NameFieldChange::entered;
    // Any other event, or any key but the two Enters, counts as typing.
    return NameFieldChange::typed;
}

std::string chosen_name(std::string_view typed, const ChooserSurroundings& around,
                        std::size_t limit) {
    if (std::optional<std::string> rewritten = rewritten_name(typed, around, limit))
        return std::move(*rewritten);
    return std::string(typed);
}

}  // namespace velmor
