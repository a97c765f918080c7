// The random draws of the run, all from one seeded generator: a run given
// the same seed draws the same events.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace random_gui {

class Dice {
public:
    explicit Dice(uint64_t seed) : g_(seed) {}
    int between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(g_); }
    bool chance(double p) { return std::bernoulli_distribution(p)(g_); }
    template <class T>
    const T& pick(const std::vector<T>& items) {
        return items[static_cast<size_t>(between(0, static_cast<int>(items.size()) - 1))];
    }

private:
    std::mt19937_64 g_;
};

}  // namespace random_gui
