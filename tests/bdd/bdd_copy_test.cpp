// Copies between managers: same truth table and size in the target, maps
// and names that move variables, and a source destroyed before the copy
// is used.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>

#include "bddpp.h"
#include "truth_table.h"

namespace {

constexpr int kVars = 5;

// New_var_before inserts at an order position, so ids and order indices differ here.
TEST(ManagerCopy, HasTheSameVariablesAndNoOtherNode) {
    bddpp_manager source;
    source.New_var_last("a");
    source.New_var_last("c");
    source.New_var_before(1L, "b");  // ids a 0, c 1, b 2; order a b c
    bdd f = source.Bdd_and(source.Bdd_var_by_name("a"), source.Bdd_var_by_name("c"));
    bddpp_manager copy(&source);
    EXPECT_EQ(copy.Nb_bdd_vars(), 3);
    // The copy holds only its variables' nodes, not f.
    EXPECT_EQ(copy.Bdd_total_size(), 5) << "terminal and three variable nodes";
    for (long i = 0; i < 3; ++i) {
        EXPECT_EQ(copy.Name_var_by_index(i), source.Name_var_by_index(i));
        EXPECT_EQ(copy.Name_var_by_id(i), source.Name_var_by_id(i));
        EXPECT_EQ(copy.Index_var_by_name(source.Name_var_by_id(i)), source.id_to_index[i]);
    }
    EXPECT_TRUE(copy.Bdd_is_var(copy.Bdd_var_by_name("b")));
}

TEST(ManagerCopy, CopiesKeepTruthTableAndSize) {
    std::mt19937 rng(7);
    bddpp_manager source;
    truth::declare(source, kVars);
    bddpp_manager same_order(&source);
    // Every third function is complemented, exercising complemented links.
    for (int r = 0; r < 30; ++r) {
        truth::Table t = truth::random_table(rng, kVars);
        bdd f = truth::function_of(source, t, kVars);
        if (r % 3 == 0) f = source.Bdd_not(f);
        bdd g = Bdd_isomorphe(&same_order, &source, f);
        EXPECT_EQ(g.manager_ref(), &same_order);
        EXPECT_EQ(truth::table_of(g, kVars), truth::table_of(f, kVars));
        EXPECT_EQ(same_order.Bdd_size(g), source.Bdd_size(f));
        // Rebuilding the same table in the target yields the same handle.
        EXPECT_EQ(g, truth::function_of(same_order, truth::table_of(f, kVars), kVars))
            << "canonical in the target";
    }
}

TEST(ManagerCopy, MappedCopiesMoveVariables) {
    std::mt19937 rng(11);
    bddpp_manager source;
    truth::declare(source, kVars);
    // map[k] is the target order index of source variable k. The maps are a reversal, a rotation,
    // and one that merges pairs of variables.
    std::vector<std::vector<long>> maps = {{4, 3, 2, 1, 0}, {1, 2, 3, 4, 0}, {0, 0, 1, 1, 2}};
    for (auto const& map : maps) {
        for (int r = 0; r < 10; ++r) {
            bddpp_manager target;
            truth::declare(target, kVars);
            bdd f = truth::function_of(source, truth::random_table(rng, kVars), kVars);
            // The node form gets f's link type added back to match the handle form.
            bdd by_node(&target, f.link_type(),
                        Bdd_isomorphe(&target, &source, f.node(), map.data()));
            bdd by_handle = Bdd_isomorphe(&target, &source, f, map.data());
            EXPECT_EQ(by_node, by_handle);
            // For each target assignment i, source variable k reads target bit map[k]. Example:
            // map {0,0,1,1,2} and i = 1 give a = 3.
            for (unsigned i = 0; i < (1u << kVars); ++i) {
                unsigned a = 0;
                for (int k = 0; k < kVars; ++k)
                    if ((i >> map[k]) & 1u) a |= 1u << k;
                ASSERT_EQ(truth::value(by_handle, i), truth::value(f, a));
            }
        }
    }
}

TEST(ManagerCopy, ByNameCopiesFollowTheNames) {
    std::mt19937 rng(13);
    bddpp_manager source;
    truth::declare(source, kVars);  // x0 .. x4
    for (int r = 0; r < 20; ++r) {
        bdd f = truth::function_of(source, truth::random_table(rng, kVars), kVars);
        // The target knows some names, in another order, and lacks the others.
        bddpp_manager target;
        target.New_var_last("x3");
        target.New_var_last("other");
        target.New_var_last("x0");
        target.New_var_last("x4");
        bdd g = Bdd_isomorphe_by_name(&target, &source, f);
        long where[kVars];
        for (int k = 0; k < kVars; ++k)
            where[k] = target.Index_var_by_name("x" + std::to_string(k));
        for (int k = 0; k < kVars; ++k)
            if (source.Bdd_depends_on(f, source.Bdd_var_by_index(k))) {
                // Every name f depends on must exist in the target after the copy.
                EXPECT_GE(where[k], 0);
            }
        unsigned const target_size = 1u << target.Nb_bdd_vars();
        // Walks all target variables, including "other", on which g must not depend.
        for (unsigned i = 0; i < target_size; ++i) {
            unsigned a = 0;
            for (int k = 0; k < kVars; ++k)
                if (where[k] >= 0 && ((i >> where[k]) & 1u)) a |= 1u << k;
            ASSERT_EQ(truth::value(g, i), truth::value(f, a)) << "round " << r;
        }
    }
}

TEST(ManagerCopy, TheSourceMayBeDestroyedBeforeTheCopyIsUsed) {
    auto source = std::make_unique<bddpp_manager>();
    truth::declare(*source, 3);
    auto target = std::make_unique<bddpp_manager>(source.get());
    bddpp_manager by_name;
    bdd kept, named;
    truth::Table expected;
    {
        bdd f = source->Bdd_or(
            source->Bdd_and(source->Bdd_var_by_index(0), source->Bdd_var_by_index(1)),
            source->Bdd_not(source->Bdd_var_by_index(2)));
        expected = truth::table_of(f, 3);
        kept = Bdd_isomorphe(target.get(), source.get(), f);
        named = Bdd_isomorphe_by_name(&by_name, source.get(), f);
    }
    source.reset();
    EXPECT_EQ(truth::table_of(kept, 3), expected);
    EXPECT_EQ(truth::table_of(named, 3), expected);
    bdd more = target->Bdd_and(kept, target->Bdd_var_by_index(0));
    // The copy stays usable in new operations after the source is gone.
    EXPECT_EQ(target->Bdd_is_correct(more), 1);
    kept = bdd();
    more = bdd();
}

// When a mapped copy cannot place a node directly it builds
// (x AND T) OR (NOT x AND E) in the target, and the handle form builds
// (NOT x AND E) OR (x AND T): the first product's node is made first.
TEST(ManagerCopy, FallbackProductsAreBuiltInOrder) {
    bddpp_manager source;
    bdd s[3];
    for (int i = 0; i < 3; ++i) s[i] = source.New_var_last("v" + std::to_string(i));
    bdd f = source.Bdd_ite(s[0], s[1], s[2]);  // v0 ? v1 : v2
    // Describes one expected fallback product in target order indices.
    struct Product {
        long x;  // target order index of x
        bool negated;
        long other;  // target order index of the copied child
    };
    struct Case {
        char const* what;
        long map[3];
        bool handle_form;
        Product first, second;
    } cases[] = {
        {"node form: x and T first", {2, 0, 1}, false, {2, false, 0}, {2, true, 1}},
        {"handle form: not x and E first", {0, 1, 2}, true, {0, true, 2}, {0, false, 1}},
    };
    for (auto const& c : cases) {
        bddpp_manager target;
        for (int i = 0; i < 3; ++i) target.New_var_last("v" + std::to_string(i));
        if (c.handle_form)
            Bdd_isomorphe(&target, &source, f, c.map);
        else
            Bdd_isomorphe(&target, &source, f.node(), c.map);
        // Rebuilding a product returns the node the copy already made, so its global_id shows
        // which was made first.
        auto id = [&](Product const& p) {
            bdd x = target.Bdd_var_by_index(p.x);
            bdd product =
                target.Bdd_and(p.negated ? target.Bdd_not(x) : x, target.Bdd_var_by_index(p.other));
            return product.node()->global_id;
        };
        EXPECT_LT(id(c.first), id(c.second)) << c.what;
    }
}

TEST(ManagerCopy, Cases) {
    bddpp_manager source;
    bdd x = source.New_var_last("x");
    bdd y = source.New_var_last("y");
    bddpp_manager copy(&source);
    long swap[] = {1, 0};
    bdd zero = source.Bdd_zero();
    bdd one = source.Bdd_one();
    bdd x_and_not_y = source.Bdd_and(x, source.Bdd_not(y));
    bdd cx = copy.Bdd_var_by_index(0), cy = copy.Bdd_var_by_index(1);
    struct Case {
        char const* what;
        bdd got, expected;
    } cases[] = {
        {"constant 0 keeps its link", Bdd_isomorphe(&copy, &source, zero), copy.Bdd_zero()},
        {"constant 1", Bdd_isomorphe(&copy, &source, one), copy.Bdd_one()},
        {"mapped constant 0", Bdd_isomorphe(&copy, &source, zero, swap), copy.Bdd_zero()},
        {"x and y", Bdd_isomorphe(&copy, &source, source.Bdd_and(x, y)), copy.Bdd_and(cx, cy)},
        {"swap map", Bdd_isomorphe(&copy, &source, x_and_not_y, swap),
         copy.Bdd_and(cy, copy.Bdd_not(cx))},
    };
    for (auto const& c : cases) EXPECT_EQ(c.got, c.expected) << c.what;
    // The node-level call maps the one terminal too.
    EXPECT_EQ(Bdd_isomorphe(&copy, &source, source.Bdd_node_one()), copy.Bdd_node_one());

    bddpp_manager empty;
    bdd a = source.New_var_last("a");
    bdd b = source.New_var_last("b");
    // Source order is x, y, a, b, but the walk meets a before b.
    bdd f = source.Bdd_or(source.Bdd_and(b, a), source.Bdd_not(a));  // walk meets a, then b
    bdd g = Bdd_isomorphe_by_name(&empty, &source, f);
    // The empty manager gets variables in the order the walk meets them.
    EXPECT_EQ(empty.Name_var_by_index(0), "a");
    EXPECT_EQ(empty.Name_var_by_index(1), "b");
    bdd ea = empty.Bdd_var_by_name("a"), eb = empty.Bdd_var_by_name("b");
    EXPECT_EQ(g, empty.Bdd_or(empty.Bdd_and(eb, ea), empty.Bdd_not(ea)));

    bdd nothing;
    ::testing::internal::CaptureStderr();
    // A handle with no function prints the error and yields the target's zero.
    bdd bad = Bdd_isomorphe(&copy, &source, nothing, swap);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "ERROR: Bad call of Bdd_isomorphe() !\n");
    EXPECT_EQ(bad, copy.Bdd_zero());
}

}  // namespace
