/*
 * Builds the dialog for one transition and runs it on a copy of that transition. The constructor
 * fits the form to the model kind: the kind menu appears only for Light Esterel and SyncCharts,
 * and Light Esterel greys out suspend. activation loads a local TransFields from in_chart and the
 * chart. Menu picks update that local copy and the button labels at once; OK then adds the
 * condition and actions, checks them with trans_problem, and applies everything to the copy and
 * the chart.
 */
#include "ofd_trans_form.h"

#include <FL/Fl_Menu_Button.H>

#include "form_building.h"
#include "formspp.h"
#include "layout_building.h"
#include "vlm_norm.h"

using namespace velmor;
using namespace velmor::forms_build;

namespace {

// Item index of the suspend kind in the kind menu, which lists the kinds in order.
constexpr int suspend_item = transition_suspend;

}  // namespace

OFD_trans_form::OFD_trans_form(Fl_Window* parent_window, const vlm_tpen_transition& edited, int mk)
    : dialog(parent_window), transition(edited) {
    namespace place = layouts::trans_form;
    const bool kinds = mk == model_light_esterel || mk == model_synccharts;
    // With the kind menu present, priority and condition sit on its row; without it they move up
    // to row_without_kinds.
    const int row = kinds ? place::priority_menu.y : place::row_without_kinds;
    dialog.form.reset(begin_dialog_form(place::form.w, place::form.h));
    actions_text = add_bold_text_at(place::actions_text, "Actions");
    priority_menu = add_menu_button_at(at_row(place::priority_menu, row), "Priority",
                                       transition_priority_items().c_str());
    condition_input = add_input_at(at_row(place::condition_input, row), "Condition");
    type_menu = add_menu_button_at(place::type_menu, "", transition_type_items().c_str());
    if (mk == model_light_esterel)
        type_menu->mode(suspend_item, type_menu->mode(suspend_item) | FL_MENU_INACTIVE);
    // The menu is only hidden, not left out, so activation can still set its label.
    if (!kinds) type_menu->hide();
    add_input_columns(place::action_inputs, action_inputs);
    dialog.ok_button = add_button_at(place::ok_button, FL_NORMAL_BUTTON, "Ok");
    dialog.cancel_button = add_button_at(place::cancel_button, FL_NORMAL_BUTTON, "Cancel");
    fl_end_form();
}

OFD_trans_form::~OFD_trans_form() = default;

int OFD_trans_form::activation(vlm_tpen_fichier& chart, const vlm_tpen_transition& in_chart) {
    TransFields fields = trans_fields(in_chart, chart);
    // The buttons show the values held here, so that a value outside the
    // menus (from a file) stays until the user picks another.
    type_menu->copy_label(transition_type_label(fields.kind).c_str());
    priority_menu->copy_label(transition_priority_label(fields.priority).c_str());
    fl_set_Sinput(condition_input, fields.condition);
    for (size_t k = 0; k < fields.actions.size(); ++k)
        fl_set_Sinput(action_inputs[k], fields.actions[k]);

    return dialog.run(
        [this, &fields](Fl_Widget* w) {
            // A negative value means no item was picked, so the kind stays as it was.
            if (w == type_menu && type_menu->value() >= 0) {
                // The kind is the item index, since the menu lists the kinds in order.
                fields.kind = type_menu->value();
                type_menu->copy_label(transition_type_label(fields.kind).c_str());
            } else if (w == priority_menu && priority_menu->value() >= 0) {
                // The priority comes from mapping the item index through priority_of_item, not
                // from the index itself.
                fields.priority = priority_of_item(priority_menu->value());
                priority_menu->copy_label(transition_priority_label(fields.priority).c_str());
            }
        },
        [this, &chart, &fields] {
            // Kind and priority are already in fields from the menu picks; only the text inputs
            // are read at OK.
            fields.condition = fl_get_input(condition_input);
            for (size_t k = 0; k < fields.actions.size(); ++k)
                fields.actions[k] = fl_get_input(action_inputs[k]);
            const String problem = trans_problem(fields);
            // Returning false keeps the dialog open, and the copy stays unchanged.
            if (!problem.empty()) {
                fl_show_Smessages(problem + "\nThe model file cannot hold it.");
                return false;
            }
            apply_trans_fields(transition, fields, chart);
            return true;
        });
}
