/*
 * Writes the chart files the random GUI run opens: seeded random charts free of writer faults,
 * some given odd labels, long conditions or far positions, an optional parity chart, and two fixed
 * small charts. Every chart goes through save, which writes it under its own module name and
 * throws with the writer's reason when refused.
 */
#include "charts.h"

#include <stdexcept>

#include "chart_builder.h"
#include "chart_kinds.h"
#include "random_chart.h"

namespace random_gui {

namespace {

// Labels the toolkit could take for symbols, or too long for the canvas.
const char* const odd_labels[] = {
    "@->", "@circle", "@", "@0", "x@", "@\xc3\xa9", "@\xe9x", "a@\xc3\xa9", "\xc3\xa9t\xc3\xa9@"};

// Repeats word until the length reaches bytes, so the result can overshoot by up to one word
// length less a byte.
String long_text(size_t bytes, const String& word) {
    String s;
    while (s.size() < bytes) s += word;
    return s;
}

void save(vlm_tpen_fichier& chart, const std::string& path) {
    String why;
    if (!chart.put_vlm(path, chart.mon_nom_module(), &why))
        throw std::runtime_error("cannot write " + path + ": " + why);
}

// A random chart without the faults the writer refuses.
std::unique_ptr<vlm_tpen_fichier> chart(uint32_t seed, int states, int transitions) {
    return random_chart(seed, {states, transitions, 3, false});
}

// Every state's label one of the odd ones or thousands of bytes long;
// conditions of "@" texts now and then.
void odd_texts(vlm_tpen_fichier& c) {
    // Labels cycle through odd_labels, except every state with i % 3 == 2, which gets a text of at
    // least 1000 + 1500 * (i % 4) bytes: 4000 for state 2, 2500 for 5, 1000 for 8 and 5500 for 11.
    const size_t n = sizeof odd_labels / sizeof odd_labels[0];
    for (size_t i = 0; i < c.table_etats.size(); ++i)
        c.table_etats[i].replace_nom(i % 3 == 2 ? long_text(1000 + 1500 * (i % 4), "@\xc3\xa9")
                                                : String(odd_labels[i % n]));
    // Only even transitions change: those at multiples of 4 get a condition of 3000 bytes or more,
    // the others "@->".
    for (size_t j = 0; j < c.table_transitions.size(); j += 2)
        c.table_transitions[j].modif_receptivite(j % 4 ? "@->" : long_text(3000, "a or "));
}

// States thousands and millions of units away, and one near the origin.
void far_states(vlm_tpen_fichier& c) {
    const double far[] = {0.5, 2e3, 7e4, 3e6, 1e9, 4e12};
    for (size_t i = 0; i < c.table_etats.size(); ++i) {
        // y takes the entry two places after x's, so state 0 sits at (0.5, 7e4) and state 4 at
        // (1e9, 0.5).
        c.table_etats[i].change_ma_posx(far[i % 6]);
        c.table_etats[i].change_ma_posy(far[(i + 2) % 6]);
    }
}

// Two transitions out of one state on the parity of 18 inputs: they clash
// wherever it holds, which the check's report spells out.
std::unique_ptr<vlm_tpen_fichier> parity_chart() {
    auto built = std::make_unique<vlm_tpen_fichier>();
    built->def_nom_module("parity");
    built->select_modele(velmor::model_basic_automaton);
    velmor_test::ChartBuilder b(*built);
    String parity;
    // The condition becomes "i0 xor i1 xor ... xor i17", with each input declared as it is named.
    for (int i = 0; i < 18; ++i) {
        b.input("i" + std::to_string(i));
        parity += (i ? " xor i" : "i") + std::to_string(i);
    }
    const int s0 = b.state("s0", 2, 2);
    const int s1 = b.state("s1", 6, 2);
    b.trans(velmor::no_state, s0, 1, 0, "", {}, {1, 1}, 1, 0.5);
    b.trans(s0, s1, 1, 0, parity, {}, {}, 4, 1.5);
    // Same source, target and condition as the line above; only the last argument differs.
    b.trans(s0, s1, 1, 0, parity, {}, {}, 4, 3);
    return built;
}

}  // namespace

void write_one_state_chart(const std::string& path, const std::string& label) {
    auto chart = std::make_unique<vlm_tpen_fichier>();
    chart->def_nom_module("one");
    chart->select_modele(velmor::model_basic_automaton);
    velmor_test::ChartBuilder b(*chart);
    b.state(label, 3, 3);
    save(*chart, path);
}

std::vector<std::pair<double, double>> write_row_chart(const std::string& path) {
    auto chart = std::make_unique<vlm_tpen_fichier>();
    chart->def_nom_module("row");
    chart->select_modele(velmor::model_basic_automaton);
    velmor_test::ChartBuilder b(*chart);
    b.input("a");
    b.input("b");
    std::vector<std::pair<double, double>> points;
    int states[3];
    for (int i = 0; i < 3; ++i) {
        const double x = 2 + 3 * i;
        states[i] = b.state("s" + std::to_string(i), x, 2);
        points.push_back({x, 2});
    }
    b.trans(velmor::no_state, states[0], 1, 0, "", {}, {1, 1}, 1, 0.5);
    points.push_back({1, 0.5});
    // For i = 0, x = 3.5: the a and b transitions between s0 and s1 add (3.5, 1), (3.5, 0.5),
    // (3.5, 3) and (3.5, 3.5), so the returned list ends with 12 points.
    for (int i = 0; i < 2; ++i) {
        const double x = 3.5 + 3 * i;
        b.trans(states[i], states[i + 1], 1, 0, "a", {}, {x, 1}, x, 0.5);
        b.trans(states[i + 1], states[i], 1, 0, "b", {}, {x, 3}, x, 3.5);
        points.insert(points.end(), {{x, 1}, {x, 0.5}, {x, 3}, {x, 3.5}});
    }
    save(*chart, path);
    return points;
}

std::vector<std::string> write_charts(const std::string& folder, uint32_t seed,
                                      const ChartOptions& options) {
    std::vector<std::string> names;
    auto keep = [&](vlm_tpen_fichier& c, const std::string& name) {
        save(c, folder + "/" + name);
        names.push_back(name);
    };
    // Seeds seed to seed + 3 give four different random charts; far.vlm gets both far positions
    // and odd texts.
    auto small = chart(seed, 6, 10);
    keep(*small, "small.vlm");
    auto texts = chart(seed + 1, 12, 16);
    odd_texts(*texts);
    keep(*texts, "texts.vlm");
    auto far = chart(seed + 2, 12, 16);
    far_states(*far);
    odd_texts(*far);
    keep(*far, "far.vlm");
    auto big = chart(seed + 3, options.big_states, options.big_states);
    keep(*big, "big.vlm");
    if (options.parity) {
        auto p = parity_chart();
        keep(*p, "parity.vlm");
    }
    return names;
}

}  // namespace random_gui
