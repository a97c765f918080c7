// The chart view's declaration commands: the table dialogs on its chart,
// parented to its window.
#include "declaration_tables.h"
#include "visusynccharts.h"

void visusynccharts::inputs_handling() { velmor::inputs_handling(*this, window); }
void visusynccharts::outputs_handling() { velmor::outputs_handling(*this, window); }
void visusynccharts::locals_handling() { velmor::locals_handling(*this, window); }
void visusynccharts::variables_handling() { velmor::variables_handling(*this, window); }
void visusynccharts::sensors_handling() { velmor::sensors_handling(*this, window); }
void visusynccharts::progs_handling() { velmor::progs_handling(*this, window); }
void visusynccharts::functions_handling() { velmor::functions_handling(*this, window); }
void visusynccharts::constants_handling() { velmor::constants_handling(*this, window); }
void visusynccharts::pres_handling() { velmor::pres_handling(*this, window); }
void visusynccharts::types_handling() { velmor::types_handling(*this, window); }
