// What bounds a manager. Its node keys hold 4,096 variable ids and 2^20
// global ids; past them two nodes would share a key; a cover holds at most
// 1,000,000 products. A manager ends the process there, unless it was told
// to stop at its limits: it then throws bdd_limit_reached instead, and
// also when the memory it holds would pass a budget. What it built stays
// valid until the manager is destroyed, so the caller unwinds and frees it
// all at once.
//
// A manager given a poll calls it every bdd_poll_interval steps of its
// long loops (node making, the kernels, covers and printers): a poll that
// answers true stops the computation with bdd_stopped, unwound the same way.
//
// The memory is an account kept by the manager: the heap its nodes take
// (each with its support set and its table entry), its prime-implicant
// trees and the lists of handles of the covers being computed, estimated
// from the sizes of the blocks as the C library's allocator rounds them.
#pragma once

#include <cstddef>
#include <exception>

#include "heap_block.h"

class bddpp_manager;

inline constexpr long bdd_variable_limit = 4096;
inline constexpr long bdd_node_limit = 1L << 20;

inline constexpr unsigned bdd_poll_interval = 4096;

enum class bdd_limit { nodes, variables, memory, products };

class bdd_limit_reached : public std::exception {
public:
    explicit bdd_limit_reached(bdd_limit which) : limit(which) {}
    bdd_limit which() const { return limit; }
    const char* what() const noexcept override;

private:
    bdd_limit limit;
};

// Thrown when the manager's poll asks it to stop.
class bdd_stopped : public std::exception {
public:
    const char* what() const noexcept override;
};

// The heap an entry of a std::set or std::map holding `value` bytes takes:
// a colour and three links before the value.
constexpr std::size_t tree_entry(std::size_t value) {
    return heap_block(4 * sizeof(void*) + value);
}

// A part of a manager's account held for as long as the object lives: the
// lists of handles of a computation, or a text, set to their capacity as
// they grow.
class bdd_charge {
public:
    explicit bdd_charge(bddpp_manager& m) : manager(m) {}
    ~bdd_charge();
    bdd_charge(bdd_charge const&) = delete;
    bdd_charge& operator=(bdd_charge const&) = delete;

    // The charge becomes `handles` handles: what it grows by is charged
    // (bdd_limit_reached past the budget, the charge then unchanged), what
    // it shrinks by is released.
    void set_handles(std::size_t handles);
    // The same for a block of `bytes` bytes.
    void set_bytes(std::size_t bytes);

private:
    bddpp_manager& manager;
    std::size_t bytes = 0;
};
