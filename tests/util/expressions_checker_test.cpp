// Expression syntax checker: results, error positions and trace.
#include "Stringexp.h"

#include <gtest/gtest.h>

namespace {

// The fixture registers operands a and b, a two-operand "+", a one-operand "-" that stands before
// its operand, and the bracket pair "(" ")".
class ExpressionsChecker : public testing::Test {
protected:
    ExpressionsChecker() {
        checker.add_variable("a");
        checker.add_variable("b");
        checker.add_operator("+", 2);
        checker.add_operator("-", 1);
        checker.add_factor("(", ")");
    }
    // Result of check(), with its trace kept in `trace`.
    int run(const String& text) {
        // check() writes its trace to stderr. Capturing it lets tests compare the trace as a
        // string while run() still returns the result.
        testing::internal::CaptureStderr();
        int r = checker.check(text);
        trace = testing::internal::GetCapturedStderr();
        return r;
    }
    expressions_checker checker;
    String trace;
};

// A result of 0 means the text was accepted; any other value is the position the checker reports.
// For example, "a +" gives 6 and "a )" gives 3.
TEST_F(ExpressionsChecker, ResultsAndErrorPositions) {
    struct Case {
        const char* text;
        int expected;
    } cases[] = {
        {"a + b", 0}, {"a +", 6},   {"- a", 0},      {"( a )", 0},
        {"a b", 5},   {"( a", 5},   {"a )", 3},      {"", 2},
        {"+ a", 3},   {"a -", 5},   {"(a+b)+-a", 0}, {"( ( a ) + b )", 0},
        {"( + )", 5}, {"a ) b", 3}, {"c", 3},        {"a + ( b", 9},
    };
    // The text is printed in quotes so that a failing empty case still shows what was checked.
    for (const auto& c : cases) EXPECT_EQ(run(c.text), c.expected) << '"' << c.text << '"';
}

TEST_F(ExpressionsChecker, TraceOfAFlatExpression) {
    EXPECT_EQ(run("a + b"), 0);
    // There is one line per token, giving the state after it. An empty token closes the input with
    // state 3.
    EXPECT_EQ(trace, "tok=a state=2\ntok=+ state=1\ntok=b state=2\ntok= state=3\n");
}

TEST_F(ExpressionsChecker, TraceOfANestedLevel) {
    EXPECT_EQ(run("( a )"), 0);
    // The inner level's trace follows "tok=(" on the same line. " state=2" is written only once
    // that level returns.
    EXPECT_EQ(trace, "tok=(tok=a state=2\ntok=) state=3\n state=2\ntok= state=3\n");
    EXPECT_EQ(run("( +"), 5);
    EXPECT_EQ(trace, "tok=(tok=+ state=4\n state=4\n");
}

TEST_F(ExpressionsChecker, AcceptedNumbersTakeAnyTokenAsOperand) {
    checker.accept_numbers();
    EXPECT_EQ(run("3 + x"), 0);
    EXPECT_EQ(run("( a )"), 5);  // "(" is an operand, "a" stands where an operator goes
    EXPECT_EQ(run(""), 2);
}

TEST_F(ExpressionsChecker, FirstRegistrationGivesTheKind) {
    checker.add_operator("-", 2);  // ignored: "-" stays prefix
    EXPECT_EQ(run("a - b"), 5);
    checker.add_variable("+");  // an operand name wins where an operand is expected
    EXPECT_EQ(run("+ + a"), 0);
}

TEST_F(ExpressionsChecker, AnyCloserEndsALevel) {
    checker.add_factor("[", "]");
    EXPECT_EQ(run("( a ]"), 0);
    EXPECT_EQ(run("[ a )"), 0);
}

// Two hundred thousand nested brackets must be handled without exhausting the call stack. When
// they are left unclosed, the reported position is 2 * 200000 + 3 = 400003.
TEST_F(ExpressionsChecker, DeepNestingDoesNotExhaustTheStack) {
    const int depth = 200000;
    String text = String(depth, '(') + "a" + String(depth, ')');
    EXPECT_EQ(run(text), 0);
    EXPECT_EQ(run(String(depth, '(') + "a"), 2 * depth + 3);
}

// The expected result is 2 for both an empty and a non-empty string.
TEST_F(ExpressionsChecker, StringtypeIsAlwaysTwo) {
    EXPECT_EQ(Stringtype(""), 2);
    EXPECT_EQ(Stringtype("abc"), 2);
}

}  // namespace
