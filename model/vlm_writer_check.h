// What the model-file writer checks before it writes anything.
#pragma once

#include "Stringpp.h"

class vlm_tpen_fichier;

// The first element of the chart that a written file would not give back,
// as one line naming the element and the rule it breaks; "" when the chart
// can be written. Rules: a model kind from model_basic_automaton to
// model_synccharts; bare words (letters, digits, '_', not digits alone, not
// empty) for every name written unquoted, only a variable's type and a
// constant's name may be empty; no keyword text in front of ':'; no '"'
// inside a quoted text; finite positions; state kinds state_normal and
// state_final; transition ends, run and action indices inside their
// tables; an even number of control point coordinates.
String vlm_write_problem(const vlm_tpen_fichier& chart, const String& module_name);
