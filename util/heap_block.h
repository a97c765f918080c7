// The heap the C library's allocator takes for a block, as the memory
// accounts of the program estimate it.
#pragma once

#include <cstddef>

// The heap a block of `size` bytes takes: its size and a header of one
// word, rounded up to 16 bytes, 32 at least.
constexpr std::size_t heap_block(std::size_t size) {
    std::size_t const rounded = (size + sizeof(std::size_t) + 15) / 16 * 16;
    return rounded < 32 ? 32 : rounded;
}
