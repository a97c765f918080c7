// The benchmark workloads on BuDDy, through its C interface.
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

void buddy_start(int nvars);
void buddy_stop(void);
// OR of the cubes (sum != 0) or AND of the clauses (sum == 0); returns the
// node count of the result.
int buddy_build(int const* lits, int count, int width, int sum);

#ifdef __cplusplus
}
#endif
