// Sum-of-products covers and prime implicants.
#include <iostream>

#include <memory>

#include "bdd_diagnostics.h"
#include "bdd_scratch.h"
#include "bdd_tdd.h"
#include "bddpp_manager.h"

namespace {

// Appends a product, refusing to store past the product limit.
void append_product(bddpp_manager& m, std::vector<bdd>& products, bdd const& p) {
    if (static_cast<int>(products.size()) >= bddpp_manager::Max_number_of_terms()) {
        m.Stop_at_product_limit();
        std::cerr << "ERREUR: number of products exceeds limit of "
                  << bddpp_manager::Max_number_of_terms() << bdd_line_end;
        std::cerr << "process aborted !" << bdd_line_end;
        bdd_internal_error_exit();
    }
    products.push_back(p);
}

}  // namespace

int bddpp_manager::Bdd_sop(bdd f, std::vector<bdd>& products, int sop_method) {
    Check_manager(f, "Bdd_sop");
    switch (sop_method) {
        case 1: return Bdd_sop_1(f, products);
        case 2: return Bdd_sop_2(f, products);
        case 3: return Bdd_sop_3(f, products);
        default: return Bdd_sop_0(f, products);
    }
}

int bddpp_manager::Bdd_sop_0(bdd f, std::vector<bdd>& products) {
    products.clear();
    if (Bdd_is_one_tautologic(f)) {
        products.push_back(f);
        return 1;
    }
    bdd g = f;
    while (!Bdd_is_zero_tautologic(g)) {
        bdd c = Bdd_satisfy(g);
        g = Bdd_and(g, Bdd_not(c));
        append_product(*this, products, c);
    }
    return static_cast<int>(products.size());
}

int bddpp_manager::Bdd_sop_1(bdd f, std::vector<bdd>& products) {
    if (Bdd_is_tautology(f)) {
        products.assign(1, f);
        return 1;
    }
    Bdd_sop_0(f, products);
    int const n = static_cast<int>(products.size());

    // Expansion: drop every literal whose removal keeps the product in f.
    std::vector<int> literals;
    for (bdd& p : products) {
        Bdd_to_literals(p, literals);
        for (long i = 0; i < nb_bdd_vars; ++i) {
            if (literals[i] == 2) continue;
            bdd d = Bdd_exist(p, Bdd_var_by_index(i));
            if (Bdd_is_one_tautologic(Bdd_reduce(f, d))) p = d;
        }
    }

    // Irredundancy: a product the others already cover goes.
    for (int j = 0; j < n; ++j) {
        bdd others = Bdd_zero();
        for (int k = 0; k < n; ++k)
            if (k != j) others = Bdd_or(others, products[k]);
        if (Bdd_equiv(others, f)) products[j] = Bdd_zero();
    }

    std::vector<bdd> kept;
    for (bdd const& p : products)
        if (!Bdd_is_zero_tautologic(p)) kept.push_back(p);
    products.swap(kept);
    return static_cast<int>(products.size());
}

int bddpp_manager::Bdd_sop_2(bdd f, std::vector<bdd>& products) {
    std::vector<bdd> essential;
    std::vector<bdd> redundant;
    Bdd_essential_implicants(f, essential, redundant);

    products.clear();
    bdd_charge lists(*this);
    auto const append = [&](bdd const& p) {
        products.push_back(p);
        lists.set_handles(essential.capacity() + redundant.capacity() + products.capacity());
    };
    bdd b = Bdd_zero();
    for (bdd const& e : essential) {
        append(e);
        b = Bdd_or(b, e);
    }

    // First the redundant primes disjoint from what is covered so far. A
    // function has one handle: b covers f when it is f's.
    bool reached = false;
    while (!(reached = b == f)) {
        bdd const* disjoint = nullptr;
        for (bdd const& r : redundant) {
            if (Disjoint(b, r)) {
                disjoint = &r;
                break;
            }
        }
        if (disjoint == nullptr) break;
        append(*disjoint);
        b = Bdd_or(b, *disjoint);
    }

    // Then any redundant prime that still adds something.
    if (!reached) {
        for (bdd const& r : redundant) {
            if (b == f) break;
            bdd c = Bdd_or(b, r);
            if (c != b) {
                append(r);
                b = c;
            }
        }
    }
    return static_cast<int>(products.size());
}

// The swap heuristic needs Bdd_swap_vars, which is not written: with the
// placeholder every swapped cover would be empty, so method 3 keeps the
// disjoint-cube cover it starts from.
int bddpp_manager::Bdd_sop_3(bdd f, std::vector<bdd>& products) { return Bdd_sop_0(f, products); }

int bddpp_manager::Bdd_prime_implicants(bdd f, std::vector<bdd>& primes) {
    if (Bdd_is_tautology(f)) {
        primes.assign(1, f);
        return 1;
    }
    // The tree holds only variables and constants: the functions of its
    // nodes go once it is built.
    std::unique_ptr<Tdd> tree;
    {
        bdd_scratch functions(*this);
        tree = std::make_unique<Tdd>(this, f);
    }
    return tree->Bdd_prime_implicants(primes);
}

void bddpp_manager::Bdd_essential_implicants(bdd f, std::vector<bdd>& essential,
                                             std::vector<bdd>& redundant) {
    std::vector<bdd> primes;
    Bdd_prime_implicants(f, primes);
    essential.clear();
    redundant.clear();
    bdd_charge lists(*this);
    lists.set_handles(primes.capacity());
    // Prime k is redundant when the others sum to f. Their sum is within f,
    // the sum of all primes, when that is f (otherwise no sum of some of
    // them is); and it is f when it covers prime k, that is when the parts
    // of prime k in the other primes sum to prime k. Those sums are made
    // only to be compared (a function has one handle).
    bool all_cover = false;
    {
        bdd_scratch sum(*this);
        bdd all = Bdd_zero();
        for (bdd const& p : primes) all = Bdd_or(all, p);
        all_cover = all == f;
    }
    for (std::size_t k = 0; k < primes.size(); ++k) {
        bool covered = false;
        if (all_cover) {
            bdd_scratch sum(*this);
            bdd parts = Bdd_zero();
            for (std::size_t q = 0; q < primes.size(); ++q)
                if (q != k && !Disjoint(primes[q], primes[k]))
                    parts = Bdd_or(parts, Bdd_and(primes[q], primes[k]));
            covered = parts == primes[k];
        }
        if (covered)
            redundant.push_back(primes[k]);
        else
            essential.push_back(primes[k]);
        lists.set_handles(primes.capacity() + essential.capacity() + redundant.capacity());
    }
}
