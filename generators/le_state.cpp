// One state line of the Light Esterel automaton.
#include <ostream>

#include "chart_kinds.h"
#include "chart_lookup.h"
#include "le_generator.h"
#include "vlm_tpen_etat.h"

std::ostream& vlm_tpen_etat::put_le(std::ostream& os,
                                    const std::vector<vlm_declaration_progs>& progs,
                                    const std::vector<String>& table_actions) const {
    os << "state: " << un_nom();
    if (type == velmor::state_final) os << " final";
    if (run.ident() != velmor::no_run) {
        os << " run " << velmor::module_name_at(progs, run.ident());
        if (!run.renomage().empty()) os << "[" << run.renomage() << "]";
    }
    const char* sep = " / ";
    for (int a : actions) {
        os << sep << velmor::action_text(table_actions, a);
        sep = ",";
    }
    // The diameter is not part of the format: "1.0" is fixed text.
    return os << " geometry: <" << velmor::le_state_coordinate(posx) << ","
              << velmor::le_state_coordinate(posy) << "> 1.0;";
}
