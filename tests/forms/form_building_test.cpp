// The choices of the dialogs list names literally, one item per name: the
// item the user picks is the name the dialog uses.
#include <gtest/gtest.h>

#include <FL/Fl_Choice.H>

#include <memory>

#include "form_building.h"

using velmor::forms_build::add_choice;

namespace {

TEST(ChoiceItems, NamesComeBackAsGiven) {
    // A leading '_' would draw a divider and vanish, '/' would open a
    // submenu, '\' would escape the next character; a name given twice
    // (tables may hold duplicates) stays two items, so that the items
    // after it keep their places. "@" names are kept too: the label gate
    // draws them safely (label_text.h).
    const std::vector<String> names{"boolean", "_t",      "a_b",       "in/out",      "back\\slash",
                                    "pure",    "boolean", "@\xC5\xAA", "a @\xC3\xBF", "last"};
    std::unique_ptr<Fl_Choice> choice(add_choice(0, 0, 80, 30, "Type", names));
    ASSERT_EQ(choice->size(), static_cast<int>(names.size()) + 1);  // and the end marker
    for (size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(String(choice->text(static_cast<int>(i))), names[i]);
        EXPECT_EQ(choice->menu()[i].flags & FL_MENU_DIVIDER, 0);
    }
    EXPECT_EQ(choice->value(), 0);
    std::unique_ptr<Fl_Choice> none(add_choice(0, 0, 80, 30, "Type", {}));
    EXPECT_EQ(none->value(), -1);
}

}  // namespace
