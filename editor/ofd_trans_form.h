// The dialog that edits one transition: its kind, priority, condition and
// actions.
#pragma once

#include <array>

#include <FL/forms.H>

#include "dialog_loop.h"
#include "element_fields.h"
#include "vlm_tpen_transition.h"

class vlm_tpen_fichier;

class OFD_trans_form {
public:
    // Copies the transition and builds the form for the chart's model kind:
    // the kind menu only in Light Esterel (without suspend) and SyncCharts.
    OFD_trans_form(Fl_Window* parent, const vlm_tpen_transition& transition, int model_kind);
    ~OFD_trans_form();
    // Runs the dialog; the fields show `in_chart` (the transition in the
    // chart, equal to the copy), OK edits the copy and appends new action
    // texts to the chart's action table. 1 OK, 0 cancel or closed.
    int activation(vlm_tpen_fichier& chart, const vlm_tpen_transition& in_chart);
    vlm_tpen_transition value() const { return transition; }

private:
    velmor::DialogForm dialog;
    Fl_Menu_Button* priority_menu = nullptr;
    Fl_Widget* condition_input = nullptr;
    Fl_Menu_Button* type_menu = nullptr;
    Fl_Widget* actions_text = nullptr;
    std::array<Fl_Widget*, velmor::action_input_count> action_inputs{};
    vlm_tpen_transition transition;
};
