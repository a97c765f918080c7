// The chart canvas hands everything to its chart view.
#include "OFL_feuille.h"

#include <FL/Fl.H>

#include <iostream>

#include "visusynccharts.h"

OFL_feuille::OFL_feuille(int x, int y, int w, int h, const char* label)
    : Fl_Widget(x, y, w, h, label), x0(x), y0(y), last_x(Fl::event_x()), last_y(Fl::event_y()) {}

OFL_feuille::~OFL_feuille() {
    if (editor && editor->feuille == this) {
        editor->feuille = nullptr;
        editor->window = nullptr;
    }
}

void OFL_feuille::draw() {
    if (editor) editor->xforms_draw();
}

void OFL_feuille::desactivate() {
    active = 0;
    last_x = 0;
    last_y = 0;
}

int OFL_feuille::handle(int event) {
    if (!active) {
        if (editor && event == OFL_REDRAW_EVENT) editor->xforms_draw();
        return 0;
    }
    if (!editor) {
        std::cerr << "ERROR in OFL_circuit::handle(): no editor linked !" << std::endl;
        return 0;
    }
    const int x = Fl::event_x();
    const int y = Fl::event_y();
    int result = 0;
    // The view holds the chart while it handles an event: a press may wait
    // in a box or an Edit dialog, and an event read there is not handled
    // inside it.
    const auto hand_over = [this](velmor::PointerEvent kind, auto&& act) {
        if (!gate.admits(kind)) return;
        const velmor::ChartHold hold;
        act();
    };
    switch (event) {
        case FL_PUSH:
            hand_over(velmor::PointerEvent::press, [&] { editor->push(x, y); });
            // Taken even when dropped, so that the rest of the gesture comes
            // here and is dropped too.
            result = 1;
            break;
        case FL_RELEASE:
            hand_over(velmor::PointerEvent::release, [&] { editor->release(x, y); });
            break;
        case FL_ENTER:
            // Refused, so that the toolkit sends it again at every movement.
            hand_over(velmor::PointerEvent::motion, [&] { editor->motion(x, y); });
            break;
        case FL_DRAG:
            hand_over(velmor::PointerEvent::drag,
                      [&] { editor->drag(x, y, x - last_x, y - last_y); });
            break;
        case OFL_REDRAW_EVENT: editor->xforms_draw(); break;
        default: break;
    }
    last_x = x;
    last_y = y;
    return result;
}
