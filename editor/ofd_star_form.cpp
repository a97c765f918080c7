/*
 * Builds the dialog for one state and runs it on a copy of that state. activation fills the
 * widgets from star_fields of the copy and the chart, and it shows or hides the run inputs as
 * those fields say. On OK, typed_fields reads the widgets back and star_problem checks them; a
 * problem keeps the dialog open, otherwise apply_star_fields edits the copy and the chart.
 * shown_kind, set by activation, keeps the kind when neither radio button is on.
 */
#include "ofd_star_form.h"

#include "form_building.h"
#include "formspp.h"
#include "layout_building.h"
#include "vlm_norm.h"

using namespace velmor;
using namespace velmor::forms_build;

OFD_star_form::OFD_star_form(Fl_Window* parent_window, const vlm_tpen_etat& edited)
    : dialog(parent_window), state(edited) {
    namespace place = layouts::star_form;
    dialog.form.reset(begin_dialog_form(place::form.w, place::form.h));
    type_text = add_bold_text_at(place::type_text, "Type");
    label_input = add_bold_input_at(place::label_input, "Label");
    run_input = add_bold_input_at(place::run_input, "Run");
    run_parameters_input = add_bold_input_at(place::run_parameters_input, "Run parameters");
    // Grouping the N and F radio buttons makes them exclusive of each other.
    fl_bgn_group();
    normal_button = add_button_at(place::normal_button, FL_RADIO_BUTTON, "N");
    final_button = add_button_at(place::final_button, FL_RADIO_BUTTON, "F");
    fl_end_group();
    actions_text = add_bold_text_at(place::actions_text, "Actions");
    add_input_columns(place::action_inputs, action_inputs);
    dialog.ok_button = add_button_at(place::ok_button, FL_NORMAL_BUTTON, "Ok");
    dialog.cancel_button = add_button_at(place::cancel_button, FL_NORMAL_BUTTON, "Cancel");
    fl_end_form();
}

OFD_star_form::~OFD_star_form() = default;

StarFields OFD_star_form::typed_fields() const {
    StarFields f;
    // If the shown kind was neither normal nor final, both buttons are off, and the kind stays
    // shown_kind unless the user presses one.
    f.kind = fl_get_button(normal_button)  ? state_normal
             : fl_get_button(final_button) ? state_final
                                           : shown_kind;
    f.label = fl_get_input(label_input);
    // The run inputs' visibility, which activation sets from shown.run_shown, is passed on
    // together with their text.
    f.run_shown = run_input->visible();
    f.run = fl_get_input(run_input);
    f.run_parameters = fl_get_input(run_parameters_input);
    for (size_t k = 0; k < f.actions.size(); ++k) f.actions[k] = fl_get_input(action_inputs[k]);
    return f;
}

int OFD_star_form::activation(vlm_tpen_fichier& chart) {
    const StarFields shown = star_fields(state, chart);
    // This must be set before the dialog runs, because typed_fields reads it on OK.
    shown_kind = shown.kind;
    fl_set_Sinput(label_input, shown.label);
    fl_set_button(normal_button, shown.kind == state_normal);
    fl_set_button(final_button, shown.kind == state_final);
    fl_set_Sinput(run_input, shown.run);
    fl_set_Sinput(run_parameters_input, shown.run_parameters);
    // The run input and its parameters are always shown or hidden together.
    for (Fl_Widget* input : {run_input, run_parameters_input}) {
        if (shown.run_shown)
            input->show();
        else
            input->hide();
    }
    for (size_t k = 0; k < shown.actions.size(); ++k)
        fl_set_Sinput(action_inputs[k], shown.actions[k]);

    // No widget other than OK and Cancel has any effect in this dialog.
    return dialog.run([](Fl_Widget*) {},
                      [this, &chart] {
                          const StarFields typed = typed_fields();
                          const String problem = star_problem(typed);
                          // Returning false keeps the dialog open with the typed values still in
                          // the widgets.
                          if (!problem.empty()) {
                              fl_show_Smessages(problem + "\nThe model file cannot hold it.");
                              return false;
                          }
                          const String message = apply_star_fields(state, typed, chart);
                          // This message is informational only: OK still succeeds.
                          if (!message.empty()) fl_show_Smessages(message);
                          return true;
                      });
}
