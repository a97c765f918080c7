// The semantic actions of the condition grammar, one function per action.
// Expression values are heap handles owned by the parse stack: each
// operator takes its operands over, frees them and returns a new handle.
#pragma once

class bdd;

void exp_bdd_accept(bdd* f);
bdd* exp_bdd_with_priority(int priority, bdd* f);

// Both write their diagnostic; the parse then fails.
void exp_bdd_reject_zero_priority();
// false (after a diagnostic) when the token is not a priority value.
bool exp_bdd_priority_value(int* value);

bdd* exp_bdd_or(bdd* f, bdd* g);
bdd* exp_bdd_xor(bdd* f, bdd* g);
bdd* exp_bdd_xnor(bdd* f, bdd* g);
bdd* exp_bdd_and(bdd* f, bdd* g);
bdd* exp_bdd_reduce(bdd* f, bdd* g);
bdd* exp_bdd_not(bdd* f);
bdd* exp_bdd_zero();
bdd* exp_bdd_one();
// Null (after a diagnostic) when the token names no variable.
bdd* exp_bdd_variable();

void exp_bdd_release(bdd* f);
