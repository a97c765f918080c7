// The paged window's report markup, its pages and the display and text
// forms of its lines, without a display.
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "paged_filters.h"
#include "paged_markup.h"

using namespace velmor::paged;

namespace {

// Makes n copies of one line; with n of 0 it gives an empty vector.
std::vector<String> repeat(size_t n, const String& line) { return std::vector<String>(n, line); }

// Concatenates the parts in the order given, so the line indices in a case follow the parts from
// left to right.
std::vector<String> join(std::initializer_list<std::vector<String>> parts) {
    std::vector<String> all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

// Only a '#' at the very start followed by an upper-case T, C or P gives a type (3, 1 and 2 in
// turn); a lower-case letter, a leading space, a lone '#' or any other second character gives 0.
TEST(PagedMarkup, LineTypeFromTheFirstTwoCharacters) {
    struct Case {
        String line;
        int type;
    };
    const Case cases[] = {
        {"", 0},       {"#", 0},       {"#T", 3},     {"#T rest", 3}, {"#C", 1},
        {"#C 10 ", 1}, {"#P 3 ", 2},   {"#c 10 ", 0}, {"#x", 0},      {"##", 0},
        {"T#", 0},     {" #C 10 ", 0}, {"a#b", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(typeligne(c.line), c.type) << '"' << c.line << '"';
}

// Digits build a number that is stored as the next width only when a space follows it. A 'T' flags
// the column whose width is being read, so in "#C 5 T" it flags column 1 after 5 was stored in
// column 0. Other characters are skipped inside a number, and an overlong number is held at
// max_column_width.
TEST(PagedMarkup, ColumnLines) {
    struct Case {
        String line;
        std::vector<int> widths;
        std::vector<bool> rules;
    };
    const Case cases[] = {
        {"#C 10T 20 ", {10, 20}, {true}},
        {"#C 10T 20", {10}, {true}},  // a number without a space after it is not stored
        {"#C 0 5 ", {5}, {}},         // zero is not a width
        {"#P T5 T7 ", {5, 7}, {true, true}},
        {"#C 5 T", {5}, {false, true}},  // a flag for a column never given a width
        {"#C 1x2 ", {12}, {}},           // other characters are skipped, not separators
        {"#C 3  4 ", {3, 4}, {}},
        {"#C", {}, {}},
        {"#C 99999999999999999999 ", {max_column_width}, {}},
    };
    for (const Case& c : cases) {
        Columns columns;
        // Index 9 is set beforehand and expected back at zero, which shows that read_columns
        // clears every entry and not only the ones the line writes.
        columns.widths[9] = 9;  // what a column line replaces
        columns.rules[9] = true;
        read_columns(c.line, columns);
        Columns expected;
        for (size_t i = 0; i < c.widths.size(); ++i) expected.widths[i] = c.widths[i];
        for (size_t i = 0; i < c.rules.size(); ++i) expected.rules[i] = c.rules[i];
        EXPECT_EQ(columns, expected) << '"' << c.line << '"';
    }
}

// Seventeen widths 1 to 17, each flagged, then a stray 'T': only the first fifteen are kept, so
// the total is 1 + 2 + ... + 15 = 120.
TEST(PagedMarkup, WidthsAndFlagsBeyondFifteenColumnsAreIgnored) {
    String line = "#C";
    for (int i = 1; i <= 17; ++i) line += " T" + std::to_string(i);
    line += " T";
    Columns columns;
    read_columns(line, columns);
    for (int i = 0; i < max_columns; ++i) {
        EXPECT_EQ(columns.widths[i], i + 1);
        EXPECT_TRUE(columns.rules[i]);
    }
    EXPECT_EQ(columns.total(), 120);
}

// Text and rule lines count toward a page and column lines do not. A new page starts at the index
// just after the 77th counted line, so 155 lines start pages at 0, 77 and 154, and an empty report
// still has one start at 0.
TEST(PagedMarkup, PagesOfSeventySevenCountedLines) {
    struct Case {
        const char* what;
        std::vector<String> lines;
        std::vector<size_t> starts;
    };
    const Case cases[] = {
        {"empty", {}, {0}},
        {"77 text lines", repeat(77, "x"), {0}},
        {"78 text lines", repeat(78, "x"), {0, 77}},
        {"rule lines count", join({repeat(40, "#T"), repeat(38, "x")}), {0, 77}},
        {"column lines do not count",
         join({{"#C 5 "}, repeat(40, "x"), {"#P 5 "}, repeat(37, "x")}),
         {0}},
        {"a page starts right after its 77th counted line",
         join({repeat(77, "x"), {"#C 5 "}, {"x"}}),
         {0, 77}},
        {"155 lines", repeat(155, "x"), {0, 77, 154}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(page_starts(c.lines.data(), c.lines.size()), c.starts) << c.what;
}

// Each shown line is "@f@S12 " followed by the cells split on '#'. Each cell but the last is
// padded or cut to its column's width, and the last is only cut. For example, under "#C 10T 20 "
// the line "ab#cd" gives "ab", eight spaces, then "cd".
TEST(PagedDisplay, LinesAsShown) {
    String ten(10, ' ');
    struct Case {
        String columns;
        String line;
        String shown;
    };
    const Case cases[] = {
        {"#C 10T 20 ", "ab#cd", "@f@S12 ab        cd"},
        {"", "ab#cd", "@f@S12 "},                         // no column line read: widths 0
        {"#C 4 20 ", "abcdefgh#x", "@f@S12 abcdx"},       // cut to the width
        {"#C 4 3 ", "a#bcdef", "@f@S12 a   bcd"},         // the last cell cut, not padded
        {"#C 4 3 ", "a#b#", "@f@S12 a   b  "},            // an empty last cell
        {"#C 10 ", "(x) @b %d\\", "@f@S12 (x) @b %d\\"},  // text kept as it is
        {"#C 10 ", "#T", String(122, '-')},
        {"#C 10 ", "#C 3 ", ""},
        {"#C 10 ", "#P 3 ", ""},
        {"#C 10 ", "", "@f@S12 "},
        {"#C 2 2 ", "#x", "@f@S12   x"},  // '#' then any other character: text
    };
    for (const Case& c : cases) {
        std::vector<String> none;
        OFD_afficheur_filtre_affichage filter(none.data(), 0);
        // The filter keeps the widths from a column line it has shown, so the next visu_ligne call
        // uses them.
        if (!c.columns.empty()) filter.visu_ligne(c.columns);
        EXPECT_EQ(filter.visu_ligne(c.line), c.shown)
            << '"' << c.columns << "\" then \"" << c.line << '"';
    }
}

TEST(PagedDisplay, CellsBeyondFifteenColumnsAreNotShown) {
    std::vector<String> none;
    OFD_afficheur_filtre_affichage filter(none.data(), 0);
    filter.visu_ligne("#C 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 ");
    // Seventeen widths of 1 are given, but only fifteen columns exist, so the cells "p" and "q"
    // are dropped.
    EXPECT_EQ(filter.visu_ligne("a#b#c#d#e#f#g#h#i#j#k#l#m#n#o#p#q"), "@f@S12 abcdefghijklmno");
}

TEST(PagedDisplay, PageCountAndPageText) {
    // The 76 text lines plus the rule make 77 counted lines, which fills page 0. The column line
    // shows as an empty line, which gives the page its leading "\n". "last" alone is page 1, cut
    // to width 3.
    const std::vector<String> lines = join({{"#C 3 "}, repeat(76, "abcdef"), {"#T"}, {"last"}});
    OFD_afficheur_filtre_affichage filter(lines.data(), static_cast<int>(lines.size()));
    // nb_pages gives the highest page index: 1 here for two pages, and 0 for one full page, no
    // lines or a null array.
    EXPECT_EQ(filter.nb_pages(), 1);
    String first = "\n";
    for (int i = 0; i < 76; ++i) first += "@f@S12 abc\n";
    first += String(122, '-') + "\n";
    EXPECT_EQ(filter.visu_page(0), first);
    EXPECT_EQ(filter.visu_page(1), "@f@S12 las\n");
    EXPECT_EQ(filter.visu_page(2), "");
    EXPECT_EQ(filter.visu_page(-1), "");

    std::vector<String> none;
    EXPECT_EQ(OFD_afficheur_filtre_affichage(none.data(), 0).nb_pages(), 0);
    EXPECT_EQ(OFD_afficheur_filtre_affichage(nullptr, 5).nb_pages(), 0);
    const std::vector<String> full = repeat(77, "x");
    EXPECT_EQ(OFD_afficheur_filtre_affichage(full.data(), 77).nb_pages(), 0);
}

// The widths of a page are those in force at its start, whichever way the
// page is reached.
TEST(PagedDisplay, PageShowsTheColumnsInForceAtItsStart) {
    // There are 77 counted lines on page 0 and 77 on page 1: 10 lines under width 3, then "#C 5 ",
    // then 67 lines. Page 2 holds the last line, under width 5.
    const std::vector<String> lines = join({{"#C 3 "},
                                            repeat(77, "abcdef"),
                                            repeat(10, "abcdef"),
                                            {"#C 5 "},
                                            repeat(67, "abcdef"),
                                            {"abcdef"}});
    OFD_afficheur_filtre_affichage sequential(lines.data(), static_cast<int>(lines.size()));
    ASSERT_EQ(sequential.nb_pages(), 2);
    std::vector<String> in_order;
    for (int p = 0; p <= 2; ++p) in_order.push_back(sequential.visu_page(p));
    EXPECT_EQ(in_order[2], "@f@S12 abcde\n");

    OFD_afficheur_filtre_affichage by_number(lines.data(), static_cast<int>(lines.size()));
    EXPECT_EQ(by_number.visu_page(2), in_order[2]);
    EXPECT_EQ(by_number.visu_page(1), in_order[1]);
    // Reaching page 0 after page 1 must bring back width 3 rather than keep the 5 set partway
    // through page 1.
    EXPECT_EQ(by_number.visu_page(0), in_order[0]);  // back: widths of page 0, not of page 1's end
    EXPECT_EQ(by_number.visu_page(1).substr(0, 11), "@f@S12 abc\n");
}

TEST(PagedText, ColumnAndRuleLinesBecomeDashesTextLinesStayWhole) {
    // In the text form, column and rule lines become 55 dashes, while text lines, including
    // "ab#cd" and a lone "#", are written whole with no cell handling; a null array writes
    // nothing.
    const std::vector<String> lines = {"#C 10T 20 ", "ab#cd", "#T", "#P 3 ", "(x)#\\", "", "#"};
    std::ostringstream out;
    OFD_afficheur_filtre_texte(lines.data(), static_cast<int>(lines.size())).imprime(out);
    const String dashes(55, '-');
    EXPECT_EQ(out.str(), dashes + "\nab#cd\n" + dashes + "\n" + dashes + "\n(x)#\\\n\n#\n");

    std::ostringstream empty;
    OFD_afficheur_filtre_texte(nullptr, 3).imprime(empty);
    EXPECT_EQ(empty.str(), "");
}

}  // namespace
