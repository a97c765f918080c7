// The kinds a chart, a state and a transition carry, the two special
// transition priorities, and the index that names no state or no external
// module. The model, the model files and the dialogs keep them as plain
// ints; these names are for the code that tests them.
#pragma once

namespace velmor {

// Model kinds of a chart.
constexpr int model_none = -1;
constexpr int model_basic_automaton = 0;
constexpr int model_parallel_automata = 1;
constexpr int model_light_esterel = 2;
constexpr int model_synccharts = 3;

// State kinds.
constexpr int state_normal = 1;
constexpr int state_final = 2;

// Transition kinds.
constexpr int transition_weak = 0;
constexpr int transition_strong = 1;
constexpr int transition_suspend = 2;
constexpr int transition_termination = 3;

// Transition priorities: none ranks first, 1 to 10 next, default last.
constexpr int priority_none = 0;
constexpr int priority_default = -1;

// Elements refer to each other by index. A transition's source or target
// that names no state (a transition without source is an initial one), or a
// state looked up and not found.
constexpr int no_state = -1;
// A state's run that names no external module: the state runs nothing.
constexpr int no_run = -1;

}  // namespace velmor
