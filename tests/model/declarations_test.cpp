/*
 * Tests the declaration value types for variables, constants, functions, external modules and
 * pres: their default fields, the order of constructor arguments, their comparison operators and
 * the text each one writes to a stream.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "vlm_declarations.h"

// Renders any declaration through its operator<< so the expected text can be compared as a string.
template <class T>
static std::string debug_form(const T& v) {
    std::ostringstream os;
    os << v;
    return os.str();
}

TEST(Declarations, DefaultsAreQuestionMarksExceptPres) {
    vlm_declaration_variables v;
    EXPECT_EQ(v.typev(), "?");
    EXPECT_EQ(v.nom(), "?");
    vlm_declaration_constants c;
    EXPECT_EQ(c.typev() + c.name() + c.value(), "???");
    vlm_declaration_functions f;
    EXPECT_EQ(f.name() + f.result(), "??");
    EXPECT_TRUE(f.arguments().empty());
    vlm_declaration_progs p;
    EXPECT_EQ(p.nom_module() + p.nom_fichier() + p.chemin(), "???");
    // Pres alone default to empty strings instead of "?".
    vlm_declaration_pres pr;
    EXPECT_EQ(pr.prename() + pr.actualname() + pr.initialname(), "");
}

TEST(Declarations, ConstructorArgumentOrders) {
    // The result type comes first, then the name, then the argument types.
    vlm_declaration_functions f(String("int"), String("f"), std::list<String>{"bool", "int"});
    EXPECT_EQ(f.name(), "f");
    EXPECT_EQ(f.result(), "int");
    EXPECT_EQ(f.arguments(), (std::list<String>{"bool", "int"}));

    const String path = "dir", file = "file", module = "mod";
    const std::list<vlm_declaration_variables> ins{{String("bool"), String("a")}}, none;
    // Pointer form: path, file and module name, then the input list and two more lists.
    vlm_declaration_progs p(&path, &file, &module, &ins, &none, &none);
    EXPECT_EQ(p.chemin(), "dir");
    EXPECT_EQ(p.nom_fichier(), "file");
    EXPECT_EQ(p.nom_module(), "mod");
    EXPECT_EQ(p.my_inputs_list(), ins);
    EXPECT_TRUE(p.my_outputs_list().empty());

    const String type = "int", name = "k";
    vlm_declaration_variables v(&type, &name);
    EXPECT_EQ(v.typev(), "int");
    EXPECT_EQ(v.nom(), "k");
    // The reader may hand a missing value: the field keeps its default.
    vlm_declaration_constants c(&type, nullptr, &name);
    EXPECT_EQ(c.name(), "?");
    EXPECT_EQ(c.value(), "k");
}

TEST(Declarations, ModulesCompareByPathFileAndNameOnly) {
    std::list<vlm_declaration_variables> a{{String("bool"), String("x")}}, b;
    vlm_declaration_progs p1(String("d"), String("f"), String("m"), a, b, b);
    vlm_declaration_progs p2(String("d"), String("f"), String("m"), b, a, a);
    // Equality ignores the variable lists: p1 and p2 differ only in lists and compare equal.
    EXPECT_TRUE(p1 == p2);
    EXPECT_FALSE(p1 != p2);
    vlm_declaration_progs p3(String("d"), String("f"), String("other"), a, b, b);
    EXPECT_TRUE(p1 != p3);
}

TEST(Declarations, VariablesOrderByNameThenType) {
    using V = vlm_declaration_variables;
    // With equal names, "bool" < "int" decides; the name decides first, so "a" sorts before "b"
    // whatever the types.
    EXPECT_TRUE(V(String("bool"), String("x")) < V(String("int"), String("x")));
    EXPECT_FALSE(V(String("int"), String("x")) < V(String("bool"), String("x")));
    EXPECT_TRUE(V(String("zzz"), String("a")) < V(String("aaa"), String("b")));
    EXPECT_TRUE(V(String("t"), String("n")) != V(String("u"), String("n")));
}

TEST(Declarations, OtherComparisonsUseEveryField) {
    using C = vlm_declaration_constants;
    EXPECT_TRUE(C(String("int"), String("k"), String("1")) ==
                C(String("int"), String("k"), String("1")));
    EXPECT_TRUE(C(String("int"), String("k"), String("1")) !=
                C(String("int"), String("k"), String("2")));
    using F = vlm_declaration_functions;
    // Argument lists compare in order, so {a, b} and {b, a} differ.
    EXPECT_TRUE(F(String("int"), String("f"), {"a", "b"}) !=
                F(String("int"), String("f"), {"b", "a"}));
    using P = vlm_declaration_pres;
    EXPECT_TRUE(P(String("p"), String("s"), String("0")) !=
                P(String("p"), String("s"), String("1")));
}

TEST(Declarations, DebugForms) {
    EXPECT_EQ(debug_form(vlm_declaration_constants(String("int"), String("k"), String("3"))),
              "int k= \"3\" ");
    EXPECT_EQ(debug_form(vlm_declaration_progs(String("d"), String("f"), String("m"), {}, {}, {})),
              "d: f: m");
    EXPECT_EQ(debug_form(vlm_declaration_variables(String("bool"), String("a"))), "a : bool");
    EXPECT_EQ(debug_form(vlm_declaration_pres(String("p"), String("s"), String("0"))), "p s 0 ");
}
