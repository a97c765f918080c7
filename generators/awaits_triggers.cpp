// Awaited inputs analysis: what each state's leaving transitions expect of
// every input, the prime implicants of their conditions, and the awaited
// inputs the state may also see, with the opposite value, while it stays.
#include <iostream>
#include <vector>

#include "bddpp.h"
#include "vlm_norm.h"

namespace {

// The literal codes of a prime implicant over the inputs: n true, or
// (number of inputs + n) false; inputs outside the manager take no part.
std::set<int> literal_codes(bddpp_manager& m, bdd const& prime, long const* input_index,
                            int inputs) {
    std::vector<int> literals;
    m.Bdd_to_literals(prime, literals);
    std::set<int> codes;
    for (int n = 0; n < inputs; ++n) {
        long const i = input_index[n];
        if (i < 0 || i >= static_cast<long>(literals.size())) continue;
        if (literals[i] == 1) codes.insert(n);
        if (literals[i] == 0) codes.insert(inputs + n);
    }
    return codes;
}

// Adds the prime implicants of one leaving condition. Constants are not
// cubes of literals: 1 needs nothing (one empty set), 0 adds nothing.
void add_implicants(bddpp_manager& m, bdd const& condition, long const* input_index, int inputs,
                    std::set<std::set<int>>& implicants) {
    if (m.Bdd_is_zero_tautologic(condition)) return;
    if (m.Bdd_is_one_tautologic(condition)) {
        implicants.insert(std::set<int>());
        return;
    }
    std::vector<bdd> primes;
    int const count = m.Bdd_prime_implicants(condition, primes);
    if (count > 1000) std::cerr << "ERREUR trop d'implicants ..." << std::endl;
    for (int k = 0; k < count; ++k)
        implicants.insert(literal_codes(m, primes[k], input_index, inputs));
}

bool has_action(vlm_tpen_fichier const& chart, int s) {
    if (!chart.table_etats[s].mes_actions().empty()) return true;
    for (int t : chart.table_etats[s].mes_transitions_post())
        if (t >= 0 && t < chart.nbr_transitions() &&
            !chart.table_transitions[t].mes_actions().empty())
            return true;
    return false;
}

}  // namespace

void vlm_tpen_fichier::construction_awaits_triggers(
    bddpp_manager* m, bdd const* conditions, long const* input_index, std::set<int>* awaited_true,
    std::set<int>* awaited_false, std::set<std::set<int>>* implicants,
    std::set<int>* true_may_be_false, std::set<int>* false_may_be_true, int* action_flags) const {
    int const states = nbr_etats();
    for (int s = 0; s < states; ++s) {
        awaited_true[s].clear();
        awaited_false[s].clear();
        implicants[s].clear();
        true_may_be_false[s].clear();
        false_may_be_true[s].clear();
        action_flags[s] = 0;
    }
    int const inputs = nbr_inputs();
    if (inputs == 0) return;
    for (int s = 0; s < states; ++s) {
        bdd leave = m->Bdd_zero();
        std::vector<char> true_mark(inputs, 0), false_mark(inputs, 0);
        for (int t : table_etats[s].mes_transitions_post()) {
            if (t < 0 || t >= nbr_transitions()) continue;
            if (table_transitions[t].mon_ident_etat_aval() == s) continue;  // self-loops stay
            bdd const& condition = conditions[t];
            leave = m->Bdd_or(leave, condition);
            add_implicants(*m, condition, input_index, inputs, implicants[s]);
            for (int n = 0; n < inputs; ++n) {
                if (m->Variable_true_awaited(condition, input_index[n])) {
                    true_mark[n] = 1;
                    awaited_true[s].insert(n);
                }
                if (m->Variable_false_awaited(condition, input_index[n])) {
                    false_mark[n] = 1;
                    awaited_false[s].insert(n);
                }
            }
        }
        bdd const stay = m->Bdd_not(leave);
        bool added = false;
        for (int n = 0; n < inputs; ++n) {
            if (false_mark[n] && m->Variable_true_awaited(stay, input_index[n])) {
                false_may_be_true[s].insert(n);
                added = true;
            }
            if (true_mark[n] && m->Variable_false_awaited(stay, input_index[n])) {
                true_may_be_false[s].insert(n);
                added = true;
            }
        }
        if (!added && has_action(*this, s)) action_flags[s] = 1;
    }
}
