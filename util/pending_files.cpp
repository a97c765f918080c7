#include "pending_files.h"

#include <unistd.h>

#include <atomic>
#include <climits>
#include <cstring>

namespace velmor {

namespace {

// A run writes its exports one after the other; a few slots are plenty.
constexpr int slot_count = 16;

struct Slot {
    std::atomic<bool> taken{false};  // claimed by a writer
    std::atomic<bool> ready{false};  // path complete: a handler may unlink it
    char path[PATH_MAX + 1];
};

Slot slots[slot_count];

}  // namespace

bool remember_pending_file(const char* path) {
    const std::size_t n = std::strlen(path);
    if (n > PATH_MAX) return false;
    for (Slot& s : slots) {
        bool expected = false;
        if (!s.taken.compare_exchange_strong(expected, true)) continue;
        std::memcpy(s.path, path, n + 1);
        s.ready.store(true);
        return true;
    }
    return false;
}

void forget_pending_file(const char* path) {
    for (Slot& s : slots) {
        if (s.ready.load() && std::strcmp(s.path, path) == 0) {
            s.ready.store(false);
            s.taken.store(false);
            return;
        }
    }
}

void remove_pending_files() {
    for (Slot& s : slots)
        if (s.ready.load()) unlink(s.path);
}

}  // namespace velmor
