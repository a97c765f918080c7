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
    // after it keep their places.
    const std::vector<String> names{"boolean",     "_t",   "a_b",     "in/out",
                                    "back\\slash", "pure", "boolean", "last"};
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

TEST(ChoiceItems, NamesTheToolkitWouldMisreadAsSymbolsAreDrawnAsWritten) {
    // Its popup draws an item with symbols on: an "@" name the toolkit
    // cannot look up gets its "@" doubled, one it reads safely is kept.
    const std::vector<String> names{"@\xC5\xAA", "a @\xC3\xBF", "@foo", "@->", "x@y"};
    const std::vector<String> items{"@@\xC5\xAA", "a @@\xC3\xBF", "@foo", "@->", "x@y"};
    std::unique_ptr<Fl_Choice> choice(add_choice(0, 0, 80, 30, "Type", names));
    for (size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(String(choice->text(static_cast<int>(i))), items[i]);
}

}  // namespace
