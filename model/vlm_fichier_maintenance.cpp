// Rebuilding the incoming and outgoing lists, sub-charts, diameters,
// self-loop layout and the boot state.
#include <cmath>
#include <cstdlib>
#include <deque>
#include <iostream>

#include "chart_kinds.h"
#include "vlm_norm.h"

void vlm_tpen_fichier::internal_raj_pre_post_transitions() {
    for (vlm_tpen_etat& e : table_etats) e.clear_pre_post_transitions();
    const int n = nbr_etats();
    for (int j = 0; j < nbr_transitions(); ++j) {
        const int s = table_transitions[j].ident_etat_amont;
        const int d = table_transitions[j].ident_etat_aval;
        if (s >= 0 && s < n) table_etats[s].transitions_post.push_back(j);
        if (d >= 0 && d < n) table_etats[d].transitions_pre.push_back(j);
    }
}

void vlm_tpen_fichier::raj_pre_post_transitions() { internal_raj_pre_post_transitions(); }

namespace {
// Neighbours of every state in transition order, in one flat array
// (compressed rows), built from the transition table itself so that the
// walk does not depend on the states' lists being up to date.
struct adjacency {
    std::vector<int> start;  // neighbours of v: [start[v], start[v+1])
    std::vector<int> neighbour;

    template <class Edge>
    adjacency(int n, const std::vector<vlm_tpen_transition>& ts, Edge edge) : start(n + 1, 0) {
        for (const vlm_tpen_transition& t : ts) {
            int from, to;
            if (edge(t, from, to)) ++start[from + 1];
        }
        for (int v = 0; v < n; ++v) start[v + 1] += start[v];
        neighbour.resize(start[n]);
        std::vector<int> fill(start.begin(), start.end() - 1);
        for (const vlm_tpen_transition& t : ts) {
            int from, to;
            if (edge(t, from, to)) neighbour[fill[from]++] = to;
        }
    }
};
}  // namespace

void vlm_tpen_fichier::update_simple_connexite() {
    if (!recomputes_subcharts()) return;
    const int n = nbr_etats();
    auto valid = [n](int s) { return s >= 0 && s < n; };
    // Sources of each state's incoming transitions, then targets of its
    // outgoing ones, each in transition order: the walk's visiting order.
    const adjacency sources(n, table_transitions,
                            [&](const vlm_tpen_transition& t, int& v, int& other) {
                                v = t.ident_etat_aval;
                                other = t.ident_etat_amont;
                                return valid(v) && valid(other);
                            });
    const adjacency targets(n, table_transitions,
                            [&](const vlm_tpen_transition& t, int& v, int& other) {
                                v = t.ident_etat_amont;
                                other = t.ident_etat_aval;
                                return valid(v) && valid(other);
                            });
    // A state once queued is either still queued or visited, so one flag
    // stands for "in the visited list or in the queue".
    std::vector<char> queued(n, 0);
    std::list<std::list<int>> result;
    std::deque<int> queue;
    for (int i = 0; i < n; ++i) {
        if (queued[i]) continue;
        std::list<int> component;
        queue.push_back(i);
        queued[i] = 1;
        while (!queue.empty()) {
            const int v = queue.front();
            queue.pop_front();
            component.push_back(v);
            for (const adjacency* a : {&sources, &targets})
                for (int k = a->start[v]; k < a->start[v + 1]; ++k) {
                    const int w = a->neighbour[k];
                    if (!queued[w]) {
                        queued[w] = 1;
                        queue.push_back(w);
                    }
                }
        }
        result.push_back(std::move(component));
    }
    composantes.swap(result);
}

void vlm_tpen_fichier::normalise_diametre_etats() {
    const bool by_run = modele == velmor::model_light_esterel || modele == velmor::model_synccharts;
    for (vlm_tpen_etat& e : table_etats) {
        if (!by_run) {
            e.diametre = 1;
            continue;
        }
        const int r = e.run.ident();
        if (r == velmor::no_run) continue;
        // A run index outside the module table names no module.
        double d = 1;
        if (r >= 0 && r < nbr_progs_externes())
            d = table_progs_externes[r].nom_module().size() / 3.4;
        e.diametre = d > 1 ? d : 1;
    }
}

void vlm_tpen_fichier::homogenise_boucles_etat(int s) {
    if (s < 0 || s >= nbr_etats()) return;
    std::vector<vlm_tpen_transition*> loops;
    for (vlm_tpen_transition& t : table_transitions)
        if (t.ident_etat_amont == s && t.ident_etat_aval == s) loops.push_back(&t);
    const int n = static_cast<int>(loops.size());
    if (n == 0) return;
    const vlm_tpen_etat& e = table_etats[s];
    const double X = e.posx, Y = e.posy, D = e.diametre;
    const double T = 6.283;  // the full turn of the layout, rounded
    if (n == 1) {
        loops[0]->modif_coords_point(0, X + D * std::cos(T / 8), Y + D * std::sin(T / 8));
        loops[0]->modif_coords_point(1, X + D * std::cos(-T / 8), Y + D * std::sin(-T / 8));
        loops[0]->modif_coords_condition(X + 1.2 * D, Y);
        return;
    }
    for (int i = 0; i < n; ++i) {
        const double a0 = T / n * (i - 0.2), a1 = T / n * (i + 0.2), al = T / n * i;
        loops[i]->modif_coords_point(0, X + D * std::cos(a0), Y + D * std::sin(a0));
        loops[i]->modif_coords_point(1, X + D * std::cos(a1), Y + D * std::sin(a1));
        loops[i]->modif_coords_condition(X + 1.2 * D * std::cos(al), Y + 1.2 * D * std::sin(al));
    }
}

void vlm_tpen_fichier::add_bootstate() {
    if (modele != velmor::model_basic_automaton) {
        std::cerr << "ERROR: adding a boot state is not implemented about this model ..."
                  << std::endl;
        std::exit(1);
    }
    vlm_tpen_etat boot;
    boot.replace_nom("bootstate");
    add_fin_etat(boot);
    const int b = nbr_etats() - 1;
    int last_target = velmor::no_state;
    bool found = false;
    for (vlm_tpen_transition& t : table_transitions) {
        if (t.ident_etat_amont != velmor::no_state) continue;
        found = true;
        last_target = t.ident_etat_aval;
        t.ident_etat_aval = b;
    }
    if (!found) {
        std::cerr << "ERROR: no initial state found !" << std::endl;
        std::exit(1);
    }
    // The retargeted transitions moved between incoming lists.
    internal_raj_pre_post_transitions();
    vlm_tpen_transition from_boot(b, last_target, 0, 0);
    from_boot.modif_receptivite("1");
    add_fin_transition(from_boot);
}
