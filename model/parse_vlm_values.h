// Semantic values of the model-file grammar: every list or element the
// grammar builds is a heap object owned by exactly one parse-stack entry
// until a rule consumes it (or the parser discards it after an error).
#pragma once

#include <list>
#include <vector>

#include "Stringpp.h"
#include "vlm_declarations.h"
#include "vlm_run_instance.h"
#include "vlm_tpen_etat.h"
#include "vlm_tpen_transition.h"

using vlm_texts = std::list<String>;
using vlm_variables = std::list<vlm_declaration_variables>;
using vlm_progs = std::list<vlm_declaration_progs>;
using vlm_functions = std::list<vlm_declaration_functions>;
using vlm_constants = std::list<vlm_declaration_constants>;
using vlm_pres = std::list<vlm_declaration_pres>;
// States and transitions are built in place in the vector that becomes the
// chart's table, so a large file never holds two copies of them.
using vlm_states = std::vector<vlm_tpen_etat>;
using vlm_transitions = std::vector<vlm_tpen_transition>;
using vlm_ints = std::list<int>;
using vlm_doubles = std::list<double>;
