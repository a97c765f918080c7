// A manager with the variables a, b, c and x, in that order.
#pragma once

#include "bdd_fixtures.h"

class FourVariables : public AbcManager {
protected:
    bdd x = m.New_var_last("x");
    bdd AND(bdd p, bdd q) { return m.Bdd_and(p, q); }
    bdd NOT(bdd p) { return m.Bdd_not(p); }
};
