// Seeded random workloads shared by both packages of the benchmark.
#pragma once

#include <vector>

// Literals of cubes (or clauses): +(v + 1) for variable v, -(v + 1) for its
// complement; `width` distinct variables per cube, `count` cubes.
std::vector<int> random_cubes(int nvars, int count, int width, unsigned seed);
