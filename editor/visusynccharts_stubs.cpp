// Operations still to be written.
#include "visusynccharts.h"

// Each of these members leaves its arguments unnamed and returns at once, so a call changes
// nothing in the view.
void visusynccharts::push(int, int) {}
void visusynccharts::release(int, int) {}
void visusynccharts::drag(int, int, int, int) {}
void visusynccharts::step_xforms_move(int, int, int) {}
void visusynccharts::trans_xforms_move(int, int, int) {}
void visusynccharts::cond_trans_xforms_move(int, int, int) {}
