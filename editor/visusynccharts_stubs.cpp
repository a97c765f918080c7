// Operations still to be written.
#include "visusynccharts.h"

void visusynccharts::push(int, int) {}
void visusynccharts::release(int, int) {}
void visusynccharts::drag(int, int, int, int) {}
void visusynccharts::motion(int, int) {}
void visusynccharts::step_xforms_move(int, int, int) {}
void visusynccharts::trans_xforms_move(int, int, int) {}
void visusynccharts::cond_trans_xforms_move(int, int, int) {}
void visusynccharts::xforms_draw() {}
void visusynccharts::step_xforms_draw(int, unsigned int) {}
void visusynccharts::step_xforms_undraw(int) {}
void visusynccharts::actions_xforms_draw(int, unsigned int) {}
void visusynccharts::actions_xforms_undraw(int) {}
void visusynccharts::trans_xforms_draw(int, int, unsigned int) {}
void visusynccharts::trans_xforms_undraw(int, int) {}
void visusynccharts::cond_trans_xforms_draw(int, unsigned int) {}
void visusynccharts::cond_trans_xforms_undraw(int) {}
void visusynccharts::transp_xforms_draw(int, unsigned int) {}
int visusynccharts::step_xforms_highlight(int, int, int) { return 0; }
int visusynccharts::trans_xforms_highlight(int, int, int) { return 0; }
int visusynccharts::cond_trans_xforms_highlight(int, int, int) { return 0; }
void visusynccharts::xforms_unhighlight() {}
String visusynccharts::label_text(int) const { return String(); }
