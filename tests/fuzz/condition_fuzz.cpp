// Any bytes as transition conditions: each line is the condition of one
// outgoing transition of a state (the first byte of the input picks the
// priorities), and the whole input is also parsed on its own. The condition
// parser and the determinism check must end cleanly, whatever the text.
#include <cstdint>
#include <iostream>
#include <sstream>
#include <string>

#include "bddpp_manager.h"
#include "vlm_norm.h"

namespace {

vlm_tpen_fichier chart_over(const std::string& text, uint8_t priorities) {
    vlm_tpen_fichier chart;
    chart.def_nom_module("m");
    chart.select_modele(velmor::model_synccharts);
    for (const char* name : {"a", "b", "c"})
        chart.add_fin_input(vlm_declaration_variables(String("bool"), String(name)));
    chart.add_fin_local(vlm_declaration_variables(String("bool"), String("l")));
    chart.add_fin_pre(vlm_declaration_pres(String("pre_o"), String("o"), String("0")));
    const String label("S");
    chart.add_fin_etat(
        vlm_tpen_etat(velmor::state_normal, &label, 0.0, 0.0, vlm_run_instance(), nullptr));
    std::istringstream lines(text);
    std::string line;
    for (int k = 0; k < 8 && std::getline(lines, line); ++k) {
        const int priority = static_cast<int>((priorities >> k) & 1u) ? -1 + k % 3 : 0;
        chart.add_fin_transition(
            vlm_tpen_transition(0, 0, 0, 0.0, 0.0, priority, String(line), {}));
    }
    return chart;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    std::ostringstream silence;
    std::streambuf* err = std::cerr.rdbuf(silence.rdbuf());
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    {
        bddpp_manager m;
        for (const char* name : {"a", "b", "c"}) m.New_var_last(name);
        int error = -1, prio = -1;
        m.Parse_expression(text, &error);
        m.Parse_expression(text, &prio, &error);
    }
    String report;
    chart_over(text, data[0]).test_determinisme(report);
    std::cerr.rdbuf(err);
    return 0;
}
