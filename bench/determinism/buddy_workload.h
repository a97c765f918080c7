/* The baseline: conditions parsed into BuDDy and covered by its disjoint
 * cubes (bdd_allsat). C, so that BuDDy's own "bdd" never meets ours. */
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

void buddy_start(int variables);
void buddy_stop(void);
/* Parses each condition (names i<k>, and, or, not, parentheses, 0, 1) and
 * counts the cubes of its cover; returns the total, -1 on a bad text. */
long buddy_parse_and_cover(char const* const* conditions, int count);

#ifdef __cplusplus
}
#endif
