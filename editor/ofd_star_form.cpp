#include "ofd_star_form.h"

#include "form_building.h"
#include "formspp.h"
#include "vlm_norm.h"

using namespace velmor;
using namespace velmor::forms_build;

OFD_star_form::OFD_star_form(Fl_Window* parent_window, const vlm_tpen_etat& edited)
    : dialog(parent_window), state(edited) {
    dialog.form.reset(begin_dialog_form(300, 570));
    type_text = add_bold_text(70, 25, 50, 20, "Type");
    label_input = add_bold_input(130, 70, 150, 30, "Label");
    run_input = add_bold_input(130, 110, 150, 30, "Run");
    run_parameters_input = add_bold_input(130, 140, 150, 30, "Run parameters");
    fl_bgn_group();
    normal_button = fl_add_button(FL_RADIO_BUTTON, 130, 20, 30, 30, "N");
    final_button = fl_add_button(FL_RADIO_BUTTON, 170, 20, 30, 30, "F");
    fl_end_group();
    actions_text = add_bold_text(100, 190, 80, 20, "Actions");
    for (int k = 0; k < action_input_count; ++k)
        action_inputs[static_cast<size_t>(k)] =
            fl_add_input(FL_NORMAL_INPUT, 20, 210 + 20 * k, 260, 20, "");
    dialog.ok_button = fl_add_button(FL_NORMAL_BUTTON, 70, 510, 50, 40, "Ok");
    dialog.cancel_button = fl_add_button(FL_NORMAL_BUTTON, 150, 510, 80, 40, "Cancel");
    fl_end_form();
}

OFD_star_form::~OFD_star_form() = default;

StarFields OFD_star_form::typed_fields() const {
    StarFields f;
    f.kind = fl_get_button(normal_button)  ? state_normal
             : fl_get_button(final_button) ? state_final
                                           : shown_kind;
    f.label = fl_get_input(label_input);
    f.run_shown = run_input->visible();
    f.run = fl_get_input(run_input);
    f.run_parameters = fl_get_input(run_parameters_input);
    for (size_t k = 0; k < f.actions.size(); ++k) f.actions[k] = fl_get_input(action_inputs[k]);
    return f;
}

int OFD_star_form::activation(vlm_tpen_fichier& chart) {
    const StarFields shown = star_fields(state, chart);
    shown_kind = shown.kind;
    fl_set_Sinput(label_input, shown.label);
    fl_set_button(normal_button, shown.kind == state_normal);
    fl_set_button(final_button, shown.kind == state_final);
    fl_set_Sinput(run_input, shown.run);
    fl_set_Sinput(run_parameters_input, shown.run_parameters);
    for (Fl_Widget* input : {run_input, run_parameters_input}) {
        if (shown.run_shown)
            input->show();
        else
            input->hide();
    }
    for (size_t k = 0; k < shown.actions.size(); ++k)
        fl_set_Sinput(action_inputs[k], shown.actions[k]);

    return dialog.run([](Fl_Widget*) {},
                      [this, &chart] {
                          const StarFields typed = typed_fields();
                          const String problem = star_problem(typed);
                          if (!problem.empty()) {
                              fl_show_Smessages(problem + "\nThe model file cannot hold it.");
                              return false;
                          }
                          const String message = apply_star_fields(state, typed, chart);
                          if (!message.empty()) fl_show_Smessages(message);
                          return true;
                      });
}
