// A chart view drawing on a recording target in the main window's canvas
// at scale 30, with helpers to build small charts and read back what was
// drawn.
#pragma once

#include <gtest/gtest.h>

#include <list>
#include <vector>

#include "canvas_box.h"
#include "visusynccharts.h"

class ViewTest : public ::testing::Test {
protected:
    using K = OFL_drawn::Kind;
    OFL_recording_drawing rec;
    visusynccharts v;
    std::vector<std::vector<String>> messages;

    explicit ViewTest(int model_kind = 3) {
        draw_in_canvas(v, rec);
        v.select_modele(model_kind);
        v.def_nom_module("m");
        v.user.message = [this](const String& a, const String& b, const String& c) {
            messages.push_back({a, b, c});
        };
    }

    int state(double x, double y, const String& label = "", int kind = 1) {
        vlm_tpen_etat e(kind, &label, x, y, vlm_run_instance(), nullptr);
        v.add_fin_etat(e);
        return v.nbr_etats() - 1;
    }
    int transition(int src, int tgt, int kind = 1, std::list<double> points = {}, double lx = 0,
                   double ly = 0) {
        v.add_fin_transition(vlm_tpen_transition(src, tgt, kind, points, lx, ly));
        return v.nbr_transitions() - 1;
    }
    // Calls of one kind in one colour.
    std::vector<OFL_drawn> drawn(K kind, unsigned colour) const {
        std::vector<OFL_drawn> out;
        for (const OFL_drawn& d : rec.calls)
            if (d.kind == kind && d.colour == colour) out.push_back(d);
        return out;
    }
    std::vector<std::vector<int>> args(K kind, unsigned colour) const {
        std::vector<std::vector<int>> out;
        for (const OFL_drawn& d : drawn(kind, colour)) out.push_back(d.args());
        return out;
    }
    std::vector<String> texts() const {
        std::vector<String> out;
        for (const OFL_drawn& d : rec.of_kind(K::text)) out.push_back(d.str);
        return out;
    }
};
