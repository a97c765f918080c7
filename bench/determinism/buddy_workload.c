/*
 * Parses blank-separated condition texts by recursive descent straight into BuDDy diagrams and
 * counts the cubes that bdd_allsat gives for each. expression handles or, term handles and, and
 * factor handles not, parentheses, the constants 0 and 1, and i<k> variables, so and binds tighter
 * than or. Each parsing function returns a diagram holding one reference that its caller must
 * release, and combine takes over the references of both operands. buddy_start must come before
 * any parsing and buddy_stop after it.
 */
#include "buddy_workload.h"

#include <bdd.h>
#include <stdlib.h>
#include <string.h>

/* Recursive descent over blank-separated words. */
struct scanner {
    char const* p;
    char word[32];
    int bad;
};

/* A word longer than 31 bytes is cut there, and its remainder is read as the next word. */
static void next_word(struct scanner* s) {
    size_t n = 0;
    while (*s->p == ' ') ++s->p;
    while (*s->p != '\0' && *s->p != ' ' && n + 1 < sizeof s->word) s->word[n++] = *s->p++;
    s->word[n] = '\0';
}

static BDD expression(struct scanner* s);

static BDD factor(struct scanner* s) {
    BDD r;
    if (strcmp(s->word, "not") == 0) {
        next_word(s);
        BDD f = factor(s);
        r = bdd_addref(bdd_not(f));
        bdd_delref(f);
        return r;
    }
    if (strcmp(s->word, "(") == 0) {
        next_word(s);
        r = expression(s);
        next_word(s); /* ")" */
        return r;
    }
    if (strcmp(s->word, "0") == 0)
        r = bdd_false();
    else if (strcmp(s->word, "1") == 0)
        r = bdd_true();
    else if (s->word[0] == 'i')
        r = bdd_ithvar(atoi(s->word + 1));
    else {
        s->bad = 1;
        r = bdd_false();
    }
    next_word(s);
    return bdd_addref(r);
}

static BDD combine(BDD f, BDD g, int op) {
    BDD r = bdd_addref(bdd_apply(f, g, op));
    bdd_delref(f);
    bdd_delref(g);
    return r;
}

static BDD term(struct scanner* s) {
    BDD r = factor(s);
    while (strcmp(s->word, "and") == 0) {
        next_word(s);
        r = combine(r, factor(s), bddop_and);
    }
    return r;
}

static BDD expression(struct scanner* s) {
    BDD r = term(s);
    while (strcmp(s->word, "or") == 0) {
        next_word(s);
        r = combine(r, term(s), bddop_or);
    }
    return r;
}

static long cubes;

/* bdd_allsat calls this once per cube. The count lives in a static that each buddy_parse_and_cover
   resets. */
static void count_cube(char* values, int size) {
    (void)values;
    (void)size;
    ++cubes;
}

void buddy_start(int variables) {
    bdd_init(100000, 10000);
    bdd_setvarnum(variables);
    bdd_gbc_hook(NULL); /* no line per garbage collection */
}

void buddy_stop(void) { bdd_done(); }

long buddy_parse_and_cover(char const* const* conditions, int count) {
    cubes = 0;
    for (int k = 0; k < count; ++k) {
        struct scanner s = {conditions[k], "", 0};
        next_word(&s);
        BDD f = expression(&s);
        if (s.bad) return -1;
        bdd_allsat(f, count_cube);
        bdd_delref(f);
    }
    return cubes;
}
