// The choices of the dialogs list names literally, one item per name: the
// item the user picks is the name the dialog uses.
#include <gtest/gtest.h>

#include "declaration_lines.h"
#include "table_dialog.h"

using namespace velmor;

namespace {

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
