// The dialog that edits one state: its kind, label, run and actions.
#pragma once

#include <array>

#include <FL/forms.H>

#include "dialog_loop.h"
#include "element_fields.h"
#include "vlm_tpen_etat.h"

class vlm_tpen_fichier;

class OFD_star_form {
public:
    // Copies the state and builds the form.
    OFD_star_form(Fl_Window* parent, const vlm_tpen_etat& state);
    ~OFD_star_form();
    // Runs the dialog on the chart (the chart view) the state belongs to;
    // on OK the copy is edited and new action texts are appended to the
    // chart's action table. 1 for OK, 0 for cancel or a closed window.
    int activation(vlm_tpen_fichier& chart);
    // The edited copy.
    vlm_tpen_etat value() const { return state; }

private:
    velmor::StarFields typed_fields() const;

    velmor::DialogForm dialog;
    Fl_Widget* actions_text = nullptr;
    Fl_Widget* label_input = nullptr;
    Fl_Widget* run_input = nullptr;
    Fl_Widget* run_parameters_input = nullptr;
    Fl_Widget* type_text = nullptr;
    Fl_Widget* normal_button = nullptr;
    Fl_Widget* final_button = nullptr;
    std::array<Fl_Widget*, velmor::action_input_count> action_inputs{};
    vlm_tpen_etat state;
    int shown_kind = velmor::state_normal;
};
