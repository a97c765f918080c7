/*
 * Builds the literal list deterministically from the seed with mt19937. Each cube reshuffles every
 * variable and takes the first width, so width must not exceed nvars.
 */
#include "cube_workloads.h"

#include <algorithm>
#include <numeric>
#include <random>

std::vector<int> random_cubes(int nvars, int count, int width, unsigned seed) {
    std::mt19937 rng(seed);
    std::vector<int> vars(nvars);
    std::vector<int> lits;
    for (int c = 0; c < count; ++c) {
        std::iota(vars.begin(), vars.end(), 0);
        std::shuffle(vars.begin(), vars.end(), rng);
        // A random bit picks the sign: variable 4 becomes 5 or -5.
        for (int k = 0; k < width; ++k) lits.push_back(rng() % 2 ? vars[k] + 1 : -(vars[k] + 1));
    }
    return lits;
}
