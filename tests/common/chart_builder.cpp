/*
 * Each builder call hands one state, transition, action or declaration to the chart's own append,
 * then runs appended(), which passes the whole chart to after_each. The returned index is the
 * chart's count after the append minus one, so it names the item just added.
 */
#include "chart_builder.h"

namespace velmor_test {

// owned_ is declared before chart_, so it is built first and get() already yields the fresh chart.
ChartBuilder::ChartBuilder(int model_kind, const String& module)
    : owned_(std::make_unique<vlm_tpen_fichier>()), chart_(owned_.get()) {
    chart_->def_nom_module(module);
    chart_->select_modele(model_kind);
}

// Borrows the chart: owned_ stays empty, so this builder does not delete it.
ChartBuilder::ChartBuilder(vlm_tpen_fichier& chart) : chart_(&chart) {}

void ChartBuilder::appended() {
    // An unset after_each (an empty std::function) is skipped.
    if (after_each) after_each(*chart_);
}

int ChartBuilder::state(const String& label, double x, double y, int kind, std::list<int> actions,
                        vlm_run_instance run) {
    chart_->add_fin_etat(vlm_tpen_etat(kind, &label, x, y, run, &actions));
    appended();
    // With two states already in the chart, the new one gets index 2.
    return chart_->nbr_etats() - 1;
}

int ChartBuilder::trans(int source, int target, int kind, int priority, const String& condition,
                        std::list<int> actions, std::list<double> points, double label_x,
                        double label_y) {
    chart_->add_fin_transition(vlm_tpen_transition(source, target, kind, &points, &label_x,
                                                   &label_y, priority, &condition, &actions));
    appended();
    return chart_->nbr_transitions() - 1;
}

int ChartBuilder::action(const String& text) {
    chart_->add_fin_action(text);
    appended();
    return chart_->nbr_actions() - 1;
}

void ChartBuilder::input(const String& name, const String& type) {
    chart_->add_fin_input(vlm_declaration_variables(type, name));
    appended();
}

// Each name goes through input(), so after_each runs once per name; the default type here is bool,
// while input's is pure.
void ChartBuilder::inputs(const std::vector<String>& names, const String& type) {
    for (const String& name : names) input(name, type);
}

void ChartBuilder::output(const String& name, const String& type) {
    chart_->add_fin_output(vlm_declaration_variables(type, name));
    appended();
}

void ChartBuilder::local(const String& name, const String& type) {
    chart_->add_fin_local(vlm_declaration_variables(type, name));
    appended();
}

}  // namespace velmor_test
