// List templates: 1-based positions, zero values, array copies and printing.
#include "list_templates.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "Stringpp.h"

namespace {

// Renders a list through the library's operator<< so each test can compare against the exact text
// form, for example "(4, 8, 15)" for {4, 8, 15}.
template <class T>
String printed(const std::list<T>& l) {
    std::ostringstream os;
    os << l;
    return os.str();
}

// item_where gives the 1-based position of the first equal element and 0 when there is none; with
// {5, 7, 5}, looking for 5 gives 1, not 3.
TEST(ListTemplates, ItemWhereAndItemIn) {
    std::list<int> l{5, 7, 5};
    EXPECT_EQ(item_where(l, 5), 1);
    EXPECT_EQ(item_where(l, 7), 2);
    EXPECT_EQ(item_where(l, 9), 0);
    EXPECT_EQ(item_where(std::list<int>{}, 5), 0);
    EXPECT_TRUE(item_in(l, 7));
    EXPECT_FALSE(item_in(l, 9));
    std::list<String> s{"ab", "c"};
    EXPECT_EQ(item_where(s, String("c")), 2);
    EXPECT_FALSE(item_in(s, String("a")));
}

// Elements are compared as whole lists, so {1} does not match inside {1, 2}.
TEST(ListTemplates, ItemWhereOverListsOfLists) {
    std::list<std::list<int>> l{{1}, {1, 2}};
    EXPECT_EQ(item_where(l, std::list<int>{1, 2}), 2);
    EXPECT_EQ(item_where(std::list<std::list<int>>{{1, 2}}, std::list<int>{1}), 0);
}

// Positions outside 1..size give a value-initialised T: 0 for int, "" for String, 0L for long.
// Position 0 and negative positions are out of range too.
TEST(ListTemplates, ReadNumberGivesZeroOutsideTheList) {
    std::list<int> l{4, 8, 15};
    struct Case {
        int n;
        int expected;
    } cases[] = {{1, 4}, {2, 8}, {3, 15}, {0, 0}, {-2, 0}, {4, 0}};
    for (const auto& c : cases) EXPECT_EQ(read_number(l, c.n), c.expected) << c.n;
    std::list<String> s{"a"};
    EXPECT_EQ(read_number(s, 2), "");
    EXPECT_EQ(read_number(std::list<long>{}, 1), 0L);
}

// Each case starts from a fresh {4, 8, 15} because replace_number changes the list in place;
// positions outside 1..3 leave it as it was.
TEST(ListTemplates, ReplaceNumberChangesOnlyExistingPositions) {
    struct Case {
        int n;
        const char* expected;
    } cases[] = {{2, "(4, 1, 15)"}, {1, "(1, 8, 15)"}, {3, "(4, 8, 1)"},
                 {4, "(4, 8, 15)"}, {0, "(4, 8, 15)"}, {-1, "(4, 8, 15)"}};
    for (const auto& c : cases) {
        std::list<int> l{4, 8, 15};
        replace_number(l, c.n, 1);
        EXPECT_EQ(printed(l), c.expected) << c.n;
    }
}

// car gives the first element; on an empty list it writes a warning line on standard error and
// returns 0.
TEST(ListTemplates, CarWarnsOnlyOnAnEmptyList) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(car(std::list<int>{9, 3}), 9);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    testing::internal::CaptureStderr();
    EXPECT_EQ(car(std::list<int>{}), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Warning: abnormal use of car(list<T> &)\n");
}

// An empty list gives nullptr, and any other list gives a new[] array that the caller owns;
// unique_ptr<T[]> frees it with delete[].
TEST(ListTemplates, ArrayConvert) {
    EXPECT_EQ(array_convert(std::list<int>{}), nullptr);
    std::unique_ptr<int[]> a(array_convert(std::list<int>{4, 8, 15}));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a[0], 4);
    EXPECT_EQ(a[1], 8);
    EXPECT_EQ(a[2], 15);
    std::unique_ptr<String[]> s(array_convert(std::list<String>{"x", "yz"}));
    EXPECT_EQ(s[0], "x");
    EXPECT_EQ(s[1], "yz");
}

// Elements are separated by ", " inside parentheses, and nested lists are printed the same way, so
// an empty inner list shows as "()".
TEST(ListTemplates, Printing) {
    EXPECT_EQ(printed(std::list<int>{}), "()");
    EXPECT_EQ(printed(std::list<int>{4, 8, 15}), "(4, 8, 15)");
    EXPECT_EQ(printed(std::list<long>{-1L}), "(-1)");
    EXPECT_EQ(printed(std::list<String>{"ab", "c"}), "(ab, c)");
    EXPECT_EQ(printed(std::list<std::list<int>>{{1, 2}, {}}), "((1, 2), ())");
}

}  // namespace
