// A manager told to stop at its limits throws where another ends the
// process, keeps what it built valid, and keeps an account of the memory
// it holds that every tree and cover gives back.
#include "bdd_test_support.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "bdd_limits.h"
#include "bdd_tdd.h"

namespace {

// The heap of every node the manager holds, read off its table.
std::size_t nodes_bytes(bddpp_manager& m) {
    std::size_t bytes = m.Bdd_node_one()->heap_bytes();
    for (auto const& entry : *m.node_map) bytes += entry.second->heap_bytes();
    return bytes;
}

// a, b, c and d, with a budget of what the manager then holds and `spare`
// bytes more.
struct stopping_manager {
    bddpp_manager m;
    bdd a = m.New_var_last("a");
    bdd b = m.New_var_last("b");
    bdd c = m.New_var_last("c");
    bdd d = m.New_var_last("d");
    explicit stopping_manager(std::size_t spare) { m.Stop_at_limits(m.Held_bytes() + spare); }
};

TEST(BddLimits, AStoppingManagerThrowsWhereTheOtherEndsTheProcess) {
    struct limit_case {
        const char* what;
        std::function<void(stopping_manager&)> reach;
        bdd_limit limit;
    };
    const limit_case cases[] = {
        {"the 4097th variable",
         [](stopping_manager& s) {
             for (int i = 4; i <= 4096; ++i) s.m.New_var_last("v" + std::to_string(i));
         },
         bdd_limit::variables},
        {"a child whose global id the keys cannot hold",
         [](stopping_manager& s) {
             s.m.next_global_id = bdd_node_limit - 1;
             bdd const bc = s.m.Bdd_and(s.b, s.c);  // 2^20 - 1: still a valid key
             bdd const abc = s.m.Bdd_and(s.a, bc);  // 2^20, itself filed
             s.m.Bdd_and(s.d, abc);
         },
         bdd_limit::nodes},
        {"a node past the budget", [](stopping_manager& s) { s.m.Bdd_or(s.a, s.b); },
         bdd_limit::memory},
        {"a tree past the budget", [](stopping_manager& s) { Tdd tree(&s.m, s.a); },
         bdd_limit::memory},
        // A million earlier implicants, none implying the new one.
        {"an implicant past the product limit",
         [](stopping_manager& s) {
             Tdd tree(&s.m, s.a);
             std::vector<bdd> primes(bddpp_manager::Max_number_of_terms(), s.b);
             tree.Bdd_implicants_loc(s.m.Bdd_one(), primes);
         },
         bdd_limit::products},
        {"a parse past the budget",
         [](stopping_manager& s) {
             int err = 0;
             s.m.Parse_expression("a and (b or not c)", &err);
         },
         bdd_limit::memory},
    };
    for (const limit_case& c : cases) {
        SCOPED_TRACE(c.what);
        // Room for the nodes of the global-id case, not for a tree node.
        stopping_manager s(c.limit == bdd_limit::memory ? 16 : 1u << 20);
        testing::internal::CaptureStderr();
        try {
            c.reach(s);
            ADD_FAILURE() << "no limit reached";
        } catch (bdd_limit_reached const& reached) {
            EXPECT_EQ(reached.which(), c.limit);
        }
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        // Every node built stays valid, and the next parse finds no parser
        // left behind.
        for (auto const& entry : *s.m.node_map) EXPECT_EQ(entry.second->is_correct(), 1);
        EXPECT_EQ(pexp_bdd_parser, nullptr);
        bddpp_manager other;
        bdd const x = other.New_var_last("x");
        int err = -1;
        EXPECT_EQ(other.Parse_expression("not x", &err), other.Bdd_not(x));
        EXPECT_EQ(err, 0);
    }
}

// A poll that asks to stop ends the computation at once, in any manager,
// and leaves what was built valid.
TEST(BddLimits, APollThatAsksToStopEndsTheComputation) {
    bddpp_manager m;
    bdd f = m.Bdd_zero();
    for (int i = 0; i < 16; ++i) f = m.Bdd_xor(f, m.New_var_last("x" + std::to_string(i)));
    int polls = 0;
    m.Set_poll([&] { return ++polls == 2; });
    std::vector<bdd> products;
    EXPECT_THROW(m.Bdd_sop(f, products, 2), bdd_stopped);
    EXPECT_EQ(polls, 2);
    for (auto const& entry : *m.node_map) EXPECT_EQ(entry.second->is_correct(), 1);
    m.Set_poll(nullptr);
    EXPECT_EQ(m.Bdd_sop(m.Bdd_var_by_id(3), products, 2), 1);
}

// (x0 and x3) or (x1 and x4) or (x2 and x5): the cover of its complement
// has eight products.
bdd pairs(bddpp_manager& m) {
    bdd f = m.Bdd_zero();
    for (int i = 0; i < 6; ++i) m.New_var_last("x" + std::to_string(i));
    for (int i = 0; i < 3; ++i)
        f = m.Bdd_or(f, m.Bdd_and(m.Bdd_var_by_id(i), m.Bdd_var_by_id(i + 3)));
    return f;
}

// After a cover, and after a cover stopped anywhere on its way, the
// account holds the nodes and nothing else.
TEST(BddLimits, TreesAndCoversGiveTheirChargeBack) {
    bddpp_manager m;
    bdd const f = pairs(m);
    std::size_t const start = m.Held_bytes();
    std::size_t needed = 0;  // the tree and the nodes it makes
    {
        Tdd tree(&m, m.Bdd_not(f));
        needed = m.Held_bytes() - start;
    }
    std::vector<bdd> products;
    EXPECT_EQ(m.Bdd_sop(m.Bdd_not(f), products, 2), 8);
    EXPECT_EQ(m.Held_bytes(), nodes_bytes(m));

    for (std::size_t budget = 0; budget < needed; budget += needed / 8 + 1) {
        SCOPED_TRACE(budget);
        bddpp_manager s;
        bdd const g = pairs(s);
        s.Stop_at_limits(s.Held_bytes() + budget);
        std::vector<bdd> cover;
        EXPECT_THROW(s.Bdd_sop(s.Bdd_not(g), cover, 2), bdd_limit_reached);
        EXPECT_EQ(s.Held_bytes(), nodes_bytes(s));
    }
}

}  // namespace
