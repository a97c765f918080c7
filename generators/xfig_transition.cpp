// The xfig objects of a transition: a polyline with a forward arrow from
// the border of its source to the border of its target, and its label.
#include <ostream>
#include <utility>

#include "chart_kinds.h"
#include "chart_lookup.h"
#include "vlm_tpen_etat.h"
#include "vlm_tpen_transition.h"
#include "xfig_format.h"

namespace {

using point = std::pair<double, double>;

// The centre of the state moved onto its circle toward p.
point border_toward(const vlm_tpen_etat& e, point p) {
    double x = e.ma_posx(), y = e.ma_posy();
    frontieres_corrections(p.first, p.second, e.mon_diametre() / 2, &x, &y);
    return {x, y};
}

point centre(const vlm_tpen_etat& e) { return {e.ma_posx(), e.ma_posy()}; }

}  // namespace

std::ostream& vlm_tpen_transition::put_xfig(std::ostream& os,
                                            const std::vector<vlm_tpen_etat>& states,
                                            const std::vector<String>& table_actions) const {
    using velmor::xfig_int;
    const vlm_tpen_etat* source = velmor::entry_at(states, ident_etat_amont);
    const vlm_tpen_etat* target = velmor::entry_at(states, ident_etat_aval);

    std::vector<point> controls;
    for (auto it = positions.begin(); it != positions.end(); ++it) {
        double x = *it;
        if (++it == positions.end()) break;  // an odd coordinate makes no point
        controls.emplace_back(x, *it);
    }

    std::vector<point> pts;
    if (source) {
        if (!controls.empty())
            pts.push_back(border_toward(*source, controls.front()));
        else if (target)
            pts.push_back(border_toward(*source, centre(*target)));
        else
            pts.push_back(centre(*source));  // alone: never drawn as a line
    }
    pts.insert(pts.end(), controls.begin(), controls.end());
    if (target && !pts.empty())
        pts.push_back(border_toward(*target, pts.back()));
    else if (target)
        pts.push_back(centre(*target));  // alone: never drawn as a line

    if (pts.empty()) return os;
    // A single point cannot make a polyline: only the label is drawn.
    if (pts.size() >= 2) {
        os << "2 1 0 1 0 7 50 -1 -1 0.000 0 0 -1 1 0 " << pts.size() << "\n";
        os << "        1 1 1.00 120.00 240.00\n";
        os << "         ";
        for (const point& p : pts)
            os << xfig_int(p.first * 1000) << " " << xfig_int(p.second * 1000) << " ";
        os << "\n";
    }
    os << velmor::xfig_text_left << xfig_int(x_receptivite * 1000) << " "
       << xfig_int((y_receptivite + 0.5) * 1000) << " ";
    if (priorite == velmor::priority_default)
        os << "<other> ";
    else if (priorite != velmor::priority_none)
        os << "<" << priorite << "> ";
    os << velmor::xfig_text(receptivite);
    const char* sep = "/";
    for (int a : actions) {
        os << sep << velmor::xfig_text(velmor::action_text(table_actions, a));
        sep = ",";
    }
    return os << "\\001";
}
