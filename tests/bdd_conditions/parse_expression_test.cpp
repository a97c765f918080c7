// The condition parser: precedence, early acceptance, priorities and the
// exact diagnostics, as tables of cases.
#include <gtest/gtest.h>

#include <functional>

#include "bdd_fixtures.h"

namespace {

// Short helpers that build the expected functions in the case tables from the fixture's variables
// a, b and c.
class ParseExpression : public AbcManager {
public:
    bdd AND(bdd x, bdd y) { return m.Bdd_and(x, y); }
    bdd OR(bdd x, bdd y) { return m.Bdd_or(x, y); }
    bdd NOT(bdd x) { return m.Bdd_not(x); }
    bdd XOR(bdd x, bdd y) { return m.Bdd_xor(x, y); }
    bdd XNOR(bdd x, bdd y) { return m.Bdd_xnor(x, y); }
};

// The expected value is a function of the fixture, since the BDDs only exist once the fixture's
// manager is built.
struct function_case {
    char const* text;
    std::function<bdd(ParseExpression&)> expected;
};

TEST_F(ParseExpression, PrecedenceSpellingsAndEarlyAcceptance) {
    using P = ParseExpression;
    // Precedence runs NOT, then AND, then OR; XOR and XNOR group left to right. Upper-case
    // keywords, symbols, '.', '+' and brackets are accepted spellings. The empty text gives 0.
    function_case const cases[] = {
        {"a or b and c", [](P& t) { return t.OR(t.a, t.AND(t.b, t.c)); }},
        {"not a and b", [](P& t) { return t.AND(t.NOT(t.a), t.b); }},
        {"a xor b xnor c", [](P& t) { return t.XNOR(t.XOR(t.a, t.b), t.c); }},
        {"!a&b|c", [](P& t) { return t.OR(t.AND(t.NOT(t.a), t.b), t.c); }},
        {"a.b+c", [](P& t) { return t.OR(t.AND(t.a, t.b), t.c); }},
        {"[a or b] and c", [](P& t) { return t.AND(t.OR(t.a, t.b), t.c); }},
        {"~ ( a OR b ) AND NOT c", [](P& t) { return t.AND(t.NOT(t.OR(t.a, t.b)), t.NOT(t.c)); }},
        {"a XOR b XNOR c", [](P& t) { return t.XNOR(t.XOR(t.a, t.b), t.c); }},
        {"0", [](P& t) { return t.m.Bdd_zero(); }},
        {"1", [](P& t) { return t.m.Bdd_one(); }},
        {"a and 0", [](P& t) { return t.m.Bdd_zero(); }},
        {"", [](P& t) { return t.m.Bdd_zero(); }},
        // The parse ends at the first token that cannot continue.
        {"a b", [](P& t) { return t.a; }},
        {"a > b", [](P& t) { return t.a; }},
        {"a -b", [](P& t) { return t.a; }},
        {"a ) ( b", [](P& t) { return t.a; }},
        {"a\tb", [](P& t) { return t.a; }},
        // A name after a complete expression is never looked at.
        {"a And b", [](P& t) { return t.a; }},
        {"a and b ", [](P& t) { return t.AND(t.a, t.b); }},
    };
    // Each valid case must give error code 0 and print nothing.
    for (function_case const& k : cases) {
        SCOPED_TRACE(k.text);
        int err = -1;
        ::testing::internal::CaptureStderr();
        bdd const f = m.Parse_expression(k.text, &err);
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
        EXPECT_EQ(err, 0);
        EXPECT_EQ(f, k.expected(*this));
    }
}

// The messages field is the whole expected stderr text.
struct error_case {
    char const* text;
    int err;
    char const* messages;
};

TEST_F(ParseExpression, InvalidConditionsGiveZeroAndTheirExactMessages) {
    // Every invalid text gives 0 and error code 1. "a and " fails because its trailing blank is
    // read as an unknown name, while "a and b " parses; "And" is a name, not a keyword, even
    // though "AND" is a keyword.
    error_case const cases[] = {
        {"a and", 1, "syntax error, unexpected $end\nPARSING ERROR about expression: \"a and\"\n"},
        {"and a", 1,
         "syntax error, unexpected TOKEN_AND\nPARSING ERROR about expression: \"and a\"\n"},
        {"( )", 1,
         "syntax error, unexpected TOKEN_PAR_FERMANTE\nPARSING ERROR about expression: \"( )\"\n"},
        {"[a", 1,
         "syntax error, unexpected $end, expecting TOKEN_OR or TOKEN_XOR or TOKEN_XNOR or "
         "TOKEN_PAR_FERMANTE\nPARSING ERROR about expression: \"[a\"\n"},
        {"(a", 1, "PARSING ERROR about expression: \"(a\": bad parenthesing!\n"},
        {"a )", 1, "PARSING ERROR about expression: \"a )\": bad parenthesing!\n"},
        {"a/b", 1, "PARSING ERROR about expression: \"a/b\": / char detection!\n"},
        {"a and ", 1,
         "parsing error in expression: name \" \" not identificated ...\n"
         "PARSING ERROR about expression: \"a and \"\n"},
        {" ", 1,
         "parsing error in expression: name \" \" not identificated ...\n"
         "PARSING ERROR about expression: \" \"\n"},
        {"And and b", 1,
         "parsing error in expression: name \"And\" not identificated ...\n"
         "PARSING ERROR about expression: \"And and b\"\n"},
        {"<2> a", 1, "PARSING ERROR about expression: \"<2> a\": unknown symbols '<' and '>' \n"},
        {"<0> a", 1,
         "parsing error in expression: \"0\" is not a correct priority value ...\n"
         "PARSING ERROR about expression: \"<0> a\"\n"},
        {"<x> a", 1,
         "parsing error in expression: name \"x\" is not a correct priority value ...\n"
         "PARSING ERROR about expression: \"<x> a\"\n"},
        {"<> a", 1,
         "syntax error, unexpected TOKEN_SUP, expecting TOKEN_STRING or TOKEN_ZERO or TOKEN_ONE\n"
         "PARSING ERROR about expression: \"<> a\"\n"},
        {"<3 a", 1,
         "syntax error, unexpected TOKEN_STRING, expecting TOKEN_SUP\n"
         "PARSING ERROR about expression: \"<3 a\"\n"},
        {"<1>", 1, "syntax error, unexpected $end\nPARSING ERROR about expression: \"<1>\"\n"},
    };
    // err starts at -1, so the test can see that the parser wrote it.
    for (error_case const& k : cases) {
        SCOPED_TRACE(k.text);
        int err = -1;
        ::testing::internal::CaptureStderr();
        bdd const f = m.Parse_expression(k.text, &err);
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), k.messages);
        EXPECT_EQ(err, k.err);
        EXPECT_EQ(f, m.Bdd_zero());
    }
}

// The prio field is the value the parser must write, whether or not the priority is accepted.
struct priority_case {
    char const* text;
    int prio;
    char const* rejection;  // null when the priority is accepted
};

TEST_F(ParseExpression, PriorityPrefixes) {
    // With no prefix the priority is 0; "other" and "default" give -1; numbers, leading zeros
    // included, give their value up to 2147483647. A refused prefix leaves the priority at 0 and
    // the function at 0.
    priority_case const cases[] = {
        {"a", 0, nullptr},
        {"<1> a", 1, nullptr},
        {"<2> a", 2, nullptr},
        {"<other> a", -1, nullptr},
        {"<default> a", -1, nullptr},
        {"<12> a", 12, nullptr},
        {"<007> a", 7, nullptr},
        {"<2147483647> a", 2147483647, nullptr},
        {"<0> a", 0, "parsing error in expression: \"0\" is not a correct priority value ...\n"},
        // A zero or an overflowing value is refused like "0".
        {"<00> a", 0, "parsing error in expression: \"00\" is not a correct priority value ...\n"},
        {"<2147483648> a", 0,
         "parsing error in expression: \"2147483648\" is not a correct priority value ...\n"},
        {"<99999999999999999999> a", 0,
         "parsing error in expression: \"99999999999999999999\" is not a correct priority value "
         "...\n"},
        {"<Default> a", 0,
         "parsing error in expression: name \"Default\" is not a correct priority value ...\n"},
    };
    for (priority_case const& k : cases) {
        SCOPED_TRACE(k.text);
        // Both outputs start at values the parser never gives, so each case shows that they were
        // written.
        int prio = 99;
        int err = -1;
        ::testing::internal::CaptureStderr();
        // This overload also writes the priority read from a "<...>" prefix.
        bdd const f = m.Parse_expression(k.text, &prio, &err);
        String const messages = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(prio, k.prio);
        if (k.rejection == nullptr) {
            EXPECT_EQ(messages, "");
            EXPECT_EQ(err, 0);
            EXPECT_EQ(f, a);
        } else {
            // Each refusal message is followed by the general parsing-error line, which repeats
            // the text.
            EXPECT_EQ(messages,
                      String(k.rejection) + "PARSING ERROR about expression: \"" + k.text + "\"\n");
            EXPECT_EQ(err, 1);
            EXPECT_EQ(f, m.Bdd_zero());
        }
    }
}

// Builds n "not " prefixes before a; an even n gives a back.
String nested_nots(int n) {
    String text;
    for (int i = 0; i < n; ++i) text += "not ";
    return text + "a";
}

// 10000 nested nots overflow the parser's stack; that is reported as "memory exhausted" with error
// code 2 and the value 0.
TEST_F(ParseExpression, TenThousandNestedNotsExhaustTheStack) {
    String const text = nested_nots(10000);
    int err = -1;
    ::testing::internal::CaptureStderr();
    bdd const f = m.Parse_expression(text, &err);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "memory exhausted\nPARSING ERROR about expression: \"" + text + "\"\n");
    EXPECT_EQ(err, 2);
    EXPECT_EQ(f, m.Bdd_zero());
}

TEST_F(ParseExpression, DeepNestingBelowTheLimitParses) {
    int err = -1;
    // 4000 nots is an even count, so the result is a itself.
    EXPECT_EQ(m.Parse_expression(nested_nots(4000), &err), a);
    EXPECT_EQ(err, 0);
}

// A call to Parse_expression leaves the global parser pointer null afterwards, while a parser
// object sets it to itself while it lives and keeps the priority and function of its last parse.
TEST_F(ParseExpression, EachParseTakesTheGlobalParserAndLeavesNoDanglingOne) {
    int err = -1;
    m.Parse_expression("a or b", &err);
    EXPECT_EQ(pexp_bdd_parser, nullptr);
    class_exp_bdd_parser p(&m);
    EXPECT_EQ(pexp_bdd_parser, &p);
    EXPECT_EQ(p.parse("<3> b and c"), 0);
    EXPECT_EQ(p.prio(), 3);
    EXPECT_EQ(p.bddexpression(), AND(b, c));
}

TEST_F(ParseExpression, LongConditionsAreScannedInLinearTime) {
    // The lexer once copied the rest of the text for every token: 40 KB took
    // seconds, these texts would outlast the test's time limit.
    String nested;
    // 200000 nested brackets overflow the stack as well.
    for (int i = 0; i < 200000; ++i) nested += "(";
    nested += "a";
    for (int i = 0; i < 200000; ++i) nested += ")";
    int err = -1;
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(m.Parse_expression(nested, &err), m.Bdd_zero());
    // Only the first 17 characters are compared, which are "memory exhausted" and its newline,
    // since the rest echoes the 400001-character text.
    EXPECT_EQ(::testing::internal::GetCapturedStderr().substr(0, 17), "memory exhausted\n");
    EXPECT_EQ(err, 2);

    String flat = "a";
    // Even i adds " and c" and odd i adds " or b", so the text is a AND c OR b AND c OR b and so
    // on; b AND c is absorbed into b, which leaves (a AND c) OR b before the final XOR.
    for (int i = 0; i < 100000; ++i) flat += i % 2 ? " or b" : " and c";
    EXPECT_EQ(m.Parse_expression(flat + " xor a", &err), XOR(OR(AND(a, c), b), a));
    EXPECT_EQ(err, 0);
}

}  // namespace
