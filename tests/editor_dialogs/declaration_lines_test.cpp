// Browser lines of the table dialogs: the line of a record, the record of a
// line, and what the add buttons make of typed fields.
#include <gtest/gtest.h>

#include "declaration_lines.h"

using namespace velmor;

namespace {

using Args = std::list<String>;

// A signal line is "type: name", so an empty type gives ": x"; io_record reads the line back into
// the same record.
TEST(DeclarationLines, SignalLinesGiveTheirRecordsBack) {
    struct Case {
        String type, name, line;
    };
    for (const Case& c : std::vector<Case>{{"pure", "sig", "pure: sig"},
                                           {"integer", "_count2", "integer: _count2"},
                                           {"", "x", ": x"}}) {
        SCOPED_TRACE(c.line);
        const vlm_declaration_variables v(c.type, c.name);
        EXPECT_EQ(io_line(v), c.line);
        EXPECT_EQ(io_record(c.line), v);
    }
}

// Fields are stripped of outer blanks, and a field that is left empty gives no line and no
// message. A bad name gives a message and no line. A run with empty fields defaults the path to
// "." and the file to the module, and inner blanks in the file become "_". A pre with a blank name
// is refused with a message rather than ignored.
TEST(DeclarationLines, AddButtonsStripCheckAndBuildTheLine) {
    struct Case {
        const char* what;
        LineAdd got;
        String line, message;
    };
    const std::vector<Case> cases{
        {"io", io_add("pure", "  sig "), "pure: sig", ""},
        {"io blanks", io_add("pure", "   "), "", ""},
        {"io rejected", io_add("bool", "a_"), "", "\"a_\"\n is not a correct variable name"},
        {"type", type_add(" t1 "), "t1", ""},
        {"type blanks", type_add("   "), "", ""},
        {"type rejected", type_add("x y"), "", "\"x y\"\n is not a correct type name"},
        {"run defaults", prog_add("m", "", ""), "m --> .:m", ""},
        {"run file blanks", prog_add(" m ", " my file ", " lib "), "m --> lib:my_file", ""},
        {"run no module", prog_add("  ", "f", "p"), "", ""},
        {"run rejected", prog_add("1m", "", ""), "", "\"1m\"\n is not a correct RUN name"},
        {"function", function_add("t", " f "), "t f()", ""},
        {"function blanks", function_add("t", "  "), "", ""},
        {"function rejected", function_add("t", "f-g"), "",
         "\"f-g\"\n is not a correct function name"},
        {"constant", constant_add("t", " c ", " 3 "), "t c=3", ""},
        {"constant no value", constant_add("t", "c", ""), "t c", ""},
        {"constant no name", constant_add("t", "", "7"), "t =7", ""},
        {"constant nothing", constant_add("t", " ", " "), "", ""},
        {"constant rejected", constant_add("t", "9c", "1"), "",
         "\"9c\"\n is not a correct variable name for a constant"},
        {"pre", pre_add(" p ", "sig", "c0"), "p : sig $ c0", ""},
        {"pre no constant", pre_add("p", "sig", ""), "p : sig $ ", ""},
        {"pre empty name", pre_add("   ", "sig", "c0"), "", "\"\"\n is not a correct name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.got.line, c.line);
        EXPECT_EQ(c.got.message, c.message);
    }
}

// The module ends at the first " --> ", and the path ends at the last colon, so "/mnt/c:/x:f"
// keeps its inner colon in the path and "a --> b:f" keeps its arrow. With no colon, the path is
// "." when written back. "->" is no arrow, so no fields are returned.
TEST(DeclarationLines, RunLinesSplitAtTheArrowAndTheLastColon) {
    struct Case {
        String line;
        String module, path, file, back;
    };
    for (const Case& c : std::vector<Case>{
             {"m --> .:m", "m", ".", "m", "m --> .:m"},
             {"m --> ../lib:counter", "m", "../lib", "counter", "m --> ../lib:counter"},
             {"m --> /mnt/c:/x:f", "m", "/mnt/c:/x", "f", "m --> /mnt/c:/x:f"},
             {"m --> a --> b:f", "m", "a --> b", "f", "m --> a --> b:f"},
             {"m --> f", "m", ".", "f", "m --> .:f"}}) {
        SCOPED_TRACE(c.line);
        const auto f = prog_fields(c.line);
        ASSERT_TRUE(f);
        EXPECT_EQ(f->module, c.module);
        EXPECT_EQ(f->path, c.path);
        EXPECT_EQ(f->file, c.file);
        EXPECT_EQ(prog_line(f->module, f->path, f->file), c.back);
    }
    EXPECT_FALSE(prog_fields("m -> .:m"));
}

// The path is the chosen file's directory relative to cwd: "" when they are the same, and ".."
// steps when it lies outside, as with "/top.vlm" from "/home/u", which gives "../..". The file
// name loses only its final ".vlm", and model_file stays the chosen path.
TEST(DeclarationLines, BrowsedModelFileGivesRelativePathAndFile) {
    struct Case {
        String chosen, cwd;
        String path, file, model;
    };
    for (const Case& c : std::vector<Case>{{"/home/u/work/lib/counter.vlm", "/home/u/work", "lib",
                                            "counter", "/home/u/work/lib/counter.vlm"},
                                           {"/home/u/work/counter.vlm", "/home/u/work", "",
                                            "counter", "/home/u/work/counter.vlm"},
                                           {"/home/u/other/a.vlm.d/c.vlm", "/home/u/work",
                                            "../other/a.vlm.d", "c", "/home/u/other/a.vlm.d/c.vlm"},
                                           {"/top.vlm", "/home/u", "../..", "top", "/top.vlm"}}) {
        SCOPED_TRACE(c.chosen);
        const BrowsedModule b = browsed_module(c.chosen, c.cwd);
        EXPECT_EQ(b.path, c.path);
        EXPECT_EQ(b.file, c.file);
        EXPECT_EQ(b.model_file, c.model);
    }
}

// The arguments are written comma-separated with no blanks. Adding appends even a repeated type.
// Deleting drops the last argument and does nothing on "t f()". Adding to a line with no
// parentheses returns it unchanged.
TEST(DeclarationLines, FunctionLinesAndParameters) {
    struct Case {
        String line;
        String result, name;
        Args args;
    };
    for (const Case& c : std::vector<Case>{
             {"t f()", "t", "f", {}},
             {"t f(u)", "t", "f", {"u"}},
             {"integer add(integer,float)", "integer", "add", {"integer", "float"}}}) {
        SCOPED_TRACE(c.line);
        const vlm_declaration_functions f(c.result, c.name, c.args);
        EXPECT_EQ(function_line(f), c.line);
        EXPECT_EQ(function_record(c.line), f);
    }
    String line = "t f()";
    line = function_add_param(line, "u");
    EXPECT_EQ(line, "t f(u)");
    line = function_add_param(line, "u");
    EXPECT_EQ(line, "t f(u,u)");
    EXPECT_EQ(function_record(line), vlm_declaration_functions("t", "f", {"u", "u"}));
    line = function_del_param(line);
    EXPECT_EQ(line, "t f(u)");
    line = function_del_param(line);
    EXPECT_EQ(line, "t f()");
    EXPECT_EQ(function_del_param(line), "t f()");
    EXPECT_EQ(function_add_param("broken", "u"), "broken");
}

// "=value" is left out when the value is empty. The line splits at the first '=', so the value
// "a=b c" comes back whole.
TEST(DeclarationLines, ConstantLinesGiveTheirRecordsBack) {
    struct Case {
        String type, name, value, line;
    };
    for (const Case& c : std::vector<Case>{{"t", "c", "3", "t c=3"},
                                           {"t", "c", "", "t c"},
                                           {"t", "", "7", "t =7"},
                                           {"string", "s", "a=b c", "string s=a=b c"}}) {
        SCOPED_TRACE(c.line);
        const vlm_declaration_constants k(c.type, c.name, c.value);
        EXPECT_EQ(constant_line(k), c.line);
        EXPECT_EQ(constant_record(c.line), k);
    }
}

// Lines are "name : signal $ constant", and a record with an empty signal or constant round-trips
// with the error left empty.
TEST(DeclarationLines, PreLinesAndTheirInternalErrors) {
    for (const vlm_declaration_pres& p :
         {vlm_declaration_pres("p", "sig", "c0"), vlm_declaration_pres("p", "sig", ""),
          vlm_declaration_pres("p", "", "c0")}) {
        String error;
        const auto back = pre_record(pre_line(p), &error);
        ASSERT_TRUE(back) << pre_line(p);
        EXPECT_EQ(*back, p);
        EXPECT_EQ(error, "");
    }
    EXPECT_EQ(pre_line(vlm_declaration_pres("p", "sig", "")), "p : sig $ ");
    struct Case {
        String line, error;
    };
    // A line with no ':' gives internal error 1, and a line with no '$' gives internal error 2;
    // both return no record.
    for (const Case& c :
         std::vector<Case>{{"p sig $ c", "internal error 1 in \"OFD_PRE_form::activation()\""},
                           {"p : sig c", "internal error 2 in \"OFD_PRE_form::activation()\""}}) {
        String error;
        EXPECT_FALSE(pre_record(c.line, &error));
        EXPECT_EQ(error, c.error);
    }
}

}  // namespace
