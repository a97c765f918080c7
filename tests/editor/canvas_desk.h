// A chart view on the canvas of a window that is never shown, with a
// scripted user: the display-free tests hand the canvas the toolkit's
// pointer events as the editor's window would.
#pragma once

#include <FL/Fl.H>
#include <FL/Fl_Window.H>

#include <sstream>
#include <string>

#include "OFL_feuille.h"
#include "canvas_places.h"
#include "document_fixture.h"
#include "vlm_writer.h"

// Where the model point (u, v) is on the canvas at the starting scale.
constexpr Point at(double u, double v) { return {canvas_x(u), canvas_y(v)}; }

// The model file text of the chart: what an edit would change.
inline std::string model_text(vlm_tpen_fichier& chart) {
    std::ostringstream os;
    vlm_write_chart(chart, os, chart.mon_nom_module());
    return os.str();
}

struct Desk {
    Fl_Window window{1000, 600};
    ScratchDir dir{"velmor_hold"};
    visusynccharts view;
    OFL_feuille* canvas;
    document_test::ScriptedUser scripted;

    Desk(int kind, const String& module, int mode) {
        window.end();
        canvas = view.fl_add_visusynccharts(&window, canvas_box.x, canvas_box.y, canvas_box.w,
                                            canvas_box.h, 50, start_scale);
        view.select_modele(kind);
        view.def_nom_module(module);
        view.change_mode(mode);
        view.user = scripted.user();
    }
    void event(int kind, Point p) {
        Fl::e_x = p.x;
        Fl::e_y = p.y;
        canvas->handle(kind);
    }
    void click(Point p) {
        event(FL_ENTER, p);
        event(FL_PUSH, p);
        event(FL_RELEASE, p);
    }
};
