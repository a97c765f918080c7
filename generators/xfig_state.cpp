// The xfig objects of a state: its circle (two for a final state), its
// label, its run and its actions.
#include <ostream>

#include "chart_kinds.h"
#include "chart_lookup.h"
#include "vlm_declarations.h"
#include "vlm_tpen_etat.h"
#include "xfig_format.h"

std::ostream& vlm_tpen_etat::put_xfig(std::ostream& os,
                                      const std::vector<vlm_declaration_progs>& progs,
                                      const std::vector<String>& table_actions) const {
    using velmor::xfig_int;
    using velmor::xfig_text;
    using velmor::xfig_text_centered;
    using velmor::xfig_text_left;
    // Chart units are scaled by 1000, so posx 1.5 gives X = 1500. E is the circle's rightmost
    // point, since diametre * 500 is the radius in drawing units.
    const int X = xfig_int(posx * 1000);
    const int Y = xfig_int(posy * 1000);
    const int E = xfig_int(posx * 1000 + diametre * 500);
    auto circle = [&](int r) {
        // An xfig circle given by its radius: centre, equal radii, then the start point (the
        // centre) and the end point (E on the right).
        os << " 1 3 0 1 0 7 50 -1 -1 0.000 1 0.0000 " << X << " " << Y << " " << r << " " << r
           << " " << X << " " << Y << " " << E << " " << Y << "\n";
    };
    circle(xfig_int(diametre * 500));
    // A final state gets a second circle 100 units inside the first.
    if (type == velmor::state_final) circle(xfig_int(diametre * 500 - 100));
    // The name sits 80 units above the top of the circle. For example, posy 2 and diametre 0.6
    // give 2000 - 300 - 80 = 1620.
    os << xfig_text_centered << X << " " << xfig_int(posy * 1000 - diametre * 500 - 80) << " "
       << xfig_text(nom) << "\\001\n";
    // The run's module name is centred 100 units below the state's centre.
    if (run.ident() != velmor::no_run)
        os << xfig_text_centered << X << " " << xfig_int((posy + 0.1) * 1000) << " "
           << xfig_text(velmor::module_name_at(progs, run.ident())) << "\\001\n";
    int i = 0;
    // Action i goes 900 units right of the centre at (posy + 0.1 + 0.3i) * 1000, so the lines are
    // 300 units apart.
    for (int a : actions) {
        os << xfig_text_left << xfig_int((posx + 0.9) * 1000) << " "
           << xfig_int((posy + 0.1 + 0.3 * i) * 1000) << " "
           << xfig_text(velmor::action_text(table_actions, a)) << "\\001\n";
        ++i;
    }
    return os;
}
