// The choices of the dialogs list names literally, one item per name: the
// item the user picks is the name the dialog uses.
#include <gtest/gtest.h>

#include <FL/Fl_Choice.H>

#include <memory>

#include "dialog_loop.h"
#include "declaration_lines.h"
#include "table_dialog.h"

using namespace velmor;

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

TEST(ChoiceItems, AnIndexOutsideTheItemsReadsAsEmpty) {
    const std::vector<String> items{"pure", "integer"};
    struct Case {
        int index;
        String text;
    };
    // -1 is what a choice with no item chosen gives.
    for (const Case& c : std::vector<Case>{{0, "pure"}, {1, "integer"}, {-1, ""}, {2, ""}}) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(choice_item(items, c.index), c.text);
    }
    EXPECT_EQ(choice_item({}, 0), "");
}

using V = vlm_declaration_variables;

TEST(ChoiceItems, SignalTypesOfferPureOnlyWithSignalKinds) {
    struct Case {
        int model;
        std::vector<String> types, items;
    };
    for (const Case& c : std::vector<Case>{{3, {"integer", "float"}, {"pure", "integer", "float"}},
                                           {2, {}, {"pure"}},
                                           {2, {"pure", "integer"}, {"pure", "pure", "integer"}},
                                           {0, {"bool"}, {"bool"}},
                                           {1, {"bool", "integer"}, {"bool", "integer"}},
                                           {0, {}, {}}}) {
        SCOPED_TRACE(c.model);
        EXPECT_EQ(io_type_items(c.model, c.types), c.items);
    }
}

TEST(ChoiceItems, PreSignalsAreInputsThenOutputsThenLocals) {
    EXPECT_EQ(
        pre_signal_items({V("pure", "i1"), V("pure", "i2")}, {V("bool", "o1")}, {V("pure", "l1")}),
        (std::vector<String>{"i1", "i2", "o1", "l1"}));
    EXPECT_EQ(pre_signal_items({V("pure", "s")}, {V("pure", "s")}, {}),
              (std::vector<String>{"s", "s"}));
}

}  // namespace
