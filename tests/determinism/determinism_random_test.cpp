// The determinism report on seeded random charts, against truth tables
// computed here: for every state the completeness finding names exactly
// the input values no enabled transition covers, and the conflicts name
// exactly the values under which two enabled transitions of equal rank
// meet, in the order of the report.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "chart_builder.h"
#include "determinism_report.h"
#include "random_condition.h"
#include "truth_table.h"
#include "vlm_norm.h"

namespace {

using truth::Table;

const std::vector<String> input_names = {"a", "b", "c", "d"};
constexpr int nvars = 4;

struct Finding {
    std::string state;
    bool completeness;  // else a conflict
    Table values;
    bool operator==(const Finding& o) const {
        return state == o.state && completeness == o.completeness && values == o.values;
    }
};

std::ostream& operator<<(std::ostream& os, const Finding& f) {
    os << f.state << (f.completeness ? " uncovered " : " conflict ");
    for (unsigned m = 0; m < truth::assignments(nvars); ++m) os << (f.values[m] ? '1' : '0');
    return os;
}

// The function a product text of the report names: products joined by
// " or ", literals by " and ", "not x" for a negative literal, "0" and "1"
// for the constants. Any other text fails the test.
Table read_products(const std::string& text) {
    if (text == "0") return Table();
    Table result;
    std::string rest = text;
    for (;;) {
        const size_t or_at = rest.find(" or ");
        const std::string product = rest.substr(0, or_at);
        Table p = truth::all_ones(nvars);
        if (product != "1") {
            std::string lits = product;
            for (;;) {
                const size_t and_at = lits.find(" and ");
                std::string lit = lits.substr(0, and_at);
                const bool negative = lit.compare(0, 4, "not ") == 0;
                if (negative) lit = lit.substr(4);
                const auto at = std::find(input_names.begin(), input_names.end(), lit);
                if (at == input_names.end()) {
                    ADD_FAILURE() << "unexpected literal \"" << lit << "\" in \"" << text << "\"";
                    return Table();
                }
                const Table v = truth::var_table(static_cast<int>(at - input_names.begin()), nvars);
                p &= negative ? ~v : v;
                if (and_at == std::string::npos) break;
                lits = lits.substr(and_at + 5);
            }
        }
        result |= p;
        if (or_at == std::string::npos) break;
        rest = rest.substr(or_at + 4);
    }
    return result & truth::all_ones(nvars);
}

// The report read back as findings; every line must be one of its forms.
std::vector<Finding> read_report(const std::string& report) {
    std::vector<Finding> found;
    std::istringstream in(report);
    std::string line;
    const std::string head = velmor::determinism::heading_start;
    const std::string end = velmor::determinism::heading_end;
    const std::string uncovered = velmor::determinism::not_defined;
    const std::string conflict = velmor::determinism::several;
    while (std::getline(in, line)) {
        if (line.empty()) continue;  // the blank line after a conflict
        if (line.compare(0, head.size(), head) != 0 || line.size() < head.size() + end.size() ||
            line.compare(line.size() - end.size(), end.size(), end) != 0) {
            ADD_FAILURE() << "unexpected line \"" << line << "\"";
            break;
        }
        Finding f;
        f.state = line.substr(head.size(), line.size() - head.size() - end.size());
        if (!std::getline(in, line)) {
            ADD_FAILURE() << "a heading without finding";
            break;
        }
        if (line.compare(0, uncovered.size(), uncovered) == 0) {
            f.completeness = true;
            f.values = read_products(line.substr(uncovered.size()));
        } else if (line.compare(0, conflict.size(), conflict) == 0) {
            f.completeness = false;
            f.values = read_products(line.substr(conflict.size()));
        } else {
            ADD_FAILURE() << "unexpected finding \"" << line << "\"";
            break;
        }
        found.push_back(f);
    }
    return found;
}

struct Outgoing {
    Table condition;
    int priority;
};

// What the report must say about one state, from the truth tables alone.
void expected_findings(const std::string& state, const std::vector<Outgoing>& out, int kind,
                       std::vector<Finding>& expected) {
    if (out.empty()) return;
    int largest = 0;
    for (const Outgoing& o : out) largest = std::max(largest, o.priority);
    std::vector<int> rank;
    for (const Outgoing& o : out) rank.push_back(o.priority == -1 ? largest + 1 : o.priority);
    std::vector<Table> enabled;
    for (size_t k = 0; k < out.size(); ++k) {
        Table e = out[k].condition;
        for (size_t q = 0; q < out.size(); ++q)
            if (rank[q] < rank[k]) e &= ~out[q].condition;
        enabled.push_back(e);
    }
    if (kind == 0 || kind == 1) {
        Table covered;
        for (const Table& e : enabled) covered |= e;
        const Table uncovered = ~covered & truth::all_ones(nvars);
        if (uncovered.any()) expected.push_back({state, true, uncovered});
    }
    for (size_t k = 0; k < out.size(); ++k)
        for (size_t q = k + 1; q < out.size(); ++q) {
            const Table both = enabled[k] & enabled[q];
            if (both.any()) {
                // Two enabled transitions meet only when their ranks are equal.
                EXPECT_EQ(rank[k], rank[q]);
                expected.push_back({state, false, both});
            }
        }
}

TEST(DeterminismRandom, FindingsAreExactlyTheUncoveredAndConflictingValues) {
    const int priorities[] = {0, 0, 1, 2, 10, -1};
    int charts_with_findings = 0, charts_without = 0;
    for (unsigned seed = 1; seed <= 150; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 rng(seed);
        auto pick = [&rng](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
        truth::condition_generator conditions(seed, input_names);
        const int kind = pick(4);
        velmor_test::ChartBuilder build(kind);
        build.inputs(input_names);
        const int states = 1 + pick(4);
        for (int s = 0; s < states; ++s) build.state("S" + std::to_string(s));
        // Transitions in random source order: the report follows the states.
        std::vector<std::vector<Outgoing>> out(states);
        const int transitions = pick(4 * states + 1);
        for (int t = 0; t < transitions; ++t) {
            const int source = pick(states);
            const int priority = priorities[pick(6)];
            truth::random_condition c = conditions.next(pick(3));
            if (pick(12) == 0) c = {"", Table()};  // an empty condition is never enabled
            build.trans(source, pick(states), pick(4), priority, c.text);
            out[source].push_back({c.value, priority});
        }
        std::vector<Finding> expected;
        for (int s = 0; s < states; ++s)
            expected_findings("S" + std::to_string(s), out[s], kind, expected);

        String report = "left over";
        const int result = build->test_determinisme(report);
        EXPECT_EQ(read_report(report), expected) << report;
        EXPECT_EQ(result, expected.empty() ? 1 : 0);
        ++(expected.empty() ? charts_without : charts_with_findings);
    }
    // The seeds reach both outcomes.
    EXPECT_GT(charts_with_findings, 20);
    EXPECT_GT(charts_without, 10);
}

}  // namespace
