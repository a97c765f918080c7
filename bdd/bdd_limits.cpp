// The limits of a manager and its memory account.
#include "bdd_limits.h"

#include "bdd_handle.h"
#include "bddpp_manager.h"

// Gives one fixed message per limit, and a general one for any other value.
const char* bdd_limit_reached::what() const noexcept {
    switch (limit) {
        case bdd_limit::nodes: return "decision diagrams: the node keys' 2^20 nodes reached";
        case bdd_limit::variables:
            return "decision diagrams: the node keys' 4096 variables reached";
        case bdd_limit::memory: return "decision diagrams: memory budget reached";
        case bdd_limit::products: return "decision diagrams: a cover's 1000000 products reached";
    }
    return "decision diagrams: limit reached";
}

const char* bdd_stopped::what() const noexcept { return "decision diagrams: stopped"; }

bdd_charge::~bdd_charge() { manager.Release(bytes); }

// The charge is sized as handles times sizeof(bdd).
void bdd_charge::set_handles(std::size_t handles) { set_bytes(handles * sizeof(bdd)); }

// Charges only the growth, or releases the shrink. bytes is updated last, so when Charge throws,
// the old amount stays recorded and the destructor releases exactly that.
void bdd_charge::set_bytes(std::size_t wanted) {
    if (wanted > bytes)
        manager.Charge(wanted - bytes);
    else
        manager.Release(bytes - wanted);
    bytes = wanted;
}

void bddpp_manager::Stop_at_limits(std::size_t budget) {
    stops_at_limits = true;
    memory_budget = budget;
}

// Compares against the room left rather than adding, so a large request cannot wrap around. For
// example, budget 100, held 90 and bytes 20 is over. Without stopping at limits, the bytes are
// added anyway.
void bddpp_manager::Charge(std::size_t bytes) {
    bool const over = held_bytes > memory_budget || bytes > memory_budget - held_bytes;
    if (stops_at_limits && over) throw bdd_limit_reached(bdd_limit::memory);
    held_bytes += bytes;
}

// Throws only when the held bytes already exceed the budget.
void bddpp_manager::Check_budget() {
    if (stops_at_limits && held_bytes > memory_budget) throw bdd_limit_reached(bdd_limit::memory);
}

void bddpp_manager::Stop_at_product_limit() {
    if (stops_at_limits) throw bdd_limit_reached(bdd_limit::products);
}

void bddpp_manager::Set_poll(std::function<bool()> poll) {
    poll_ = std::move(poll);
    steps = 0;
}

// Resets the step counter, then throws bdd_stopped when a poll is set and it returns true.
void bddpp_manager::Poll_now() {
    steps = 0;
    if (poll_ && poll_()) throw bdd_stopped();
}
