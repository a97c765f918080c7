// The structural check of Light Esterel programs catches the faults it is
// there for.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "chart_fixture.h"
#include "le_structure.h"

using namespace gentest;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

// The unchanged program must pass. Each case then changes the first occurrence of one piece of it
// and expects at least one fault message holding the given phrase.
TEST(LeStructure, CatchesUnpairedBlocksUnknownStatesAndUndeclaredSignals) {
    const std::string good = lines({"data:",
                                    "Method:",
                                    "  boolean f(integer);",
                                    "end data",
                                    "",
                                    "module M : ",
                                    "Input:",
                                    "i",
                                    ";",
                                    "Output:",
                                    "o",
                                    ";",
                                    "automaton",
                                    "state: A / o geometry: <0.0,0.0> 1.0; ",
                                    "",
                                    "transition:",
                                    "initial->  []  strong-> A geometry: <0,0>; ",
                                    "A  [i and f(i)] / o weak-> A geometry: <0,0>; ",
                                    "end",
                                    ""});
    EXPECT_THAT(le_structure_faults(good), IsEmpty());
    auto with = [&](const std::string& from, const std::string& to) {
        std::string text = good;
        // from must occur in good, since find would return npos and replace would then throw.
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    // "\nA  [i" reaches the transition line, not the state line. Two runs with no "||" between
    // them break the alternation. A single run of an undefined module is caught by the final check
    // of run targets.
    struct Case {
        std::string text;
        const char* fault;
    } cases[] = {
        {with("end data\n", ""), "without \"end data\""},
        {with("i\n;\n", "i\n"), "block without \";\""},
        {with("[i and", "[j and"), "\"j\" is tested"},
        {with("/ o weak", "/ p weak"), "\"p\" is emitted"},
        {with("state: A / o", "state: A / i"), "\"i\" is emitted"},
        {with("weak-> A", "weak-> B"), "transition into \"B\""},
        {with("\nA  [i", "\nC  [i"), "transition from \"C\""},
        {with("<0,0>; \nend\n", "<0,0>; \n"), "without \"end\""},
        {with("automaton\n", "run M_run0\nrun M_run1\nend\n"), "where \"||\" belongs"},
        {with("automaton\n", "run M_run0\nend\n"), "run of \"M_run0\", which is not defined"},
    };
    // The text is printed on failure to show which case broke.
    for (const auto& c : cases)
        EXPECT_THAT(le_structure_faults(c.text), Contains(HasSubstr(c.fault))) << c.text;
}
