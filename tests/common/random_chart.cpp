/*
 * Builds a random chart from a seed. Tirage wraps a Mersenne Twister and draws integers, coin
 * tosses, names, texts and reals, and random_chart fills each table of a new vlm_tpen_fichier from
 * those draws. The declarations come first. States and transitions follow, and their program and
 * action indices are drawn from counts read back once the declarations are in. With faults on, a
 * drawer now and then returns a name or text of a form that no ordinary draw produces.
 */
#include "random_chart.h"

#include <random>

namespace {

class Tirage {
public:
    Tirage(uint32_t seed, bool fautes) : g_(seed), fautes_(fautes) {}

    int entier(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(g_); }
    bool pile(double p) { return std::bernoulli_distribution(p)(g_); }

    String mot() {
        static const char lettres[] =
            "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ_0123456789";
        // With faults on, one call in 500 gives a fixed name instead, one of them starting with a
        // digit, unlike any drawn name.
        if (fautes_ && pile(0.002)) return pile(0.5) ? "Input" : "12";
        String s(1, lettres[entier(0, 52)]);  // never starts with a digit
        // Then 0 to 7 more characters from all 63, digits included, so drawn names have 1 to 8
        // characters.
        for (int n = entier(0, 7); n > 0; --n) s += lettres[entier(0, 62)];
        return s;
    }

    String texte() {
        // This is the only text with a double quote: drawn texts turn it into a new line, and they
        // never hold a NUL because codes start at 1.
        if (fautes_ && pile(0.002)) return "a\"b";
        String s;
        for (int n = entier(0, 12); n > 0; --n) {
            char c = static_cast<char>(entier(1, 255));
            s += c == '"' ? '\n' : c;
        }
        return s;
    }

    double reel() {
        // Six kinds, equally likely: small integers, quarter steps (entier 7 gives 7 / 4.0 =
        // 1.75), plain reals, tiny reals, huge reals, and zero.
        switch (entier(0, 5)) {
            case 0: return entier(-50, 50);
            case 1: return entier(-400, 400) / 4.0;
            case 2: return std::uniform_real_distribution<double>(-1000, 1000)(g_);
            case 3: return std::uniform_real_distribution<double>(-1e-4, 1e-4)(g_);
            case 4: return std::uniform_real_distribution<double>(-1e10, 1e10)(g_);
            default: return 0;
        }
    }

    vlm_declaration_variables variable() {
        // One variable in five gets an empty first argument.
        return vlm_declaration_variables(pile(0.2) ? String() : mot(), mot());
    }

    std::list<vlm_declaration_variables> variables(int n) {
        std::list<vlm_declaration_variables> l;
        for (int i = entier(0, n); i > 0; --i) l.push_back(variable());
        return l;
    }

    std::list<int> indices(int nombre) {
        std::list<int> l;
        // With nothing to point at, the range 0 to nombre - 1 would be empty, so no draw is made.
        if (nombre == 0) return l;
        for (int i = entier(0, 3); i > 0; --i) l.push_back(entier(0, nombre - 1));
        return l;
    }

private:
    std::mt19937 g_;
    bool fautes_;
};

}  // namespace

std::unique_ptr<vlm_tpen_fichier> random_chart(uint32_t seed, const RandomChartShape& shape) {
    Tirage t(seed, shape.with_faults);
    auto c = std::make_unique<vlm_tpen_fichier>();
    c->select_modele(t.entier(0, 3));
    c->def_nom_module(t.mot());
    const int d = shape.declarations;
    for (int i = t.entier(0, d); i > 0; --i) c->add_type(t.mot());
    // Each of the five variable tables draws its own count from 0 to d.
    for (auto* table : {&c->table_inputs, &c->table_sensors, &c->table_outputs, &c->table_locals,
                        &c->table_variables})
        for (int i = t.entier(0, d); i > 0; --i) table->push_back(t.variable());
    for (int i = t.entier(0, d); i > 0; --i) {
        // The middle list of each external program stays empty; the other two hold up to d
        // variables each.
        const std::list<vlm_declaration_variables> aucun;
        c->table_progs_externes.push_back(vlm_declaration_progs(
            t.texte(), t.mot(), t.mot(), t.variables(d), aucun, t.variables(d)));
    }
    for (int i = t.entier(0, d); i > 0; --i) {
        std::list<String> args;
        for (int n = t.entier(0, 3); n > 0; --n) args.push_back(t.mot());
        c->table_fonctions.push_back(vlm_declaration_functions(t.mot(), t.mot(), args));
    }
    for (int i = t.entier(0, d); i > 0; --i)
        c->table_constantes.push_back(
            vlm_declaration_constants(t.mot(), t.pile(0.3) ? String() : t.mot(), t.texte()));
    for (int i = t.entier(0, d); i > 0; --i)
        c->table_pres.push_back(vlm_declaration_pres(t.mot(), t.mot(), t.mot()));
    // End actions go up to d + 2 rather than d.
    for (int i = t.entier(0, d + 2); i > 0; --i) c->add_fin_action(t.texte());

    // Counted after the declarations, so the run and action indices drawn below stay within what
    // exists.
    const int nb_progs = c->nbr_progs_externes();
    const int nb_actions = c->nbr_actions();
    std::vector<vlm_tpen_etat> etats;
    for (int i = 0; i < shape.states; ++i) {
        const String label = t.texte();
        // A state runs a program only if there is at least one, and then in two states out of
        // five; otherwise it gets velmor::no_run.
        const int run = nb_progs && t.pile(0.4) ? t.entier(0, nb_progs - 1) : velmor::no_run;
        const std::list<int> actions = t.indices(nb_actions);
        vlm_tpen_etat e(1, &label, t.reel(), t.reel(), vlm_run_instance(run, t.texte()), &actions);
        if (t.pile(0.3)) e.final();
        c->table_etats.push_back(e);
    }
    for (int j = 0; j < shape.transitions; ++j) {
        std::list<double> points;
        // Zero to two points, each pushed as an x and then a y.
        for (int n = t.entier(0, 2); n > 0; --n) {
            points.push_back(t.reel());
            points.push_back(t.reel());
        }
        const double x = t.reel();
        const double y = t.reel();
        const String condition = t.texte();
        const std::list<int> actions = t.indices(nb_actions);
        // Source and target are drawn from velmor::no_state up to the last state's index, so
        // either end may be velmor::no_state.
        c->table_transitions.push_back(
            vlm_tpen_transition(t.entier(velmor::no_state, shape.states - 1),
                                t.entier(velmor::no_state, shape.states - 1), t.entier(0, 3),
                                &points, &x, &y, t.entier(-1, 10), &condition, &actions));
    }
    // Never below 8, even with fewer transitions.
    c->capacite_transitions = std::max(8, shape.transitions);
    return c;
}
