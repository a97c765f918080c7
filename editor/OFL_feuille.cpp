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
    velmor::Pick input;
    input.x = Fl::event_x();
    input.y = Fl::event_y();
    input.dx = input.x - last_x;
    input.dy = input.y - last_y;
    last_x = input.x;
    last_y = input.y;
    int result = 0;
    switch (event) {
        case FL_PUSH:
            input.control = velmor::Control::canvas_press;
            // Taken even when dropped or kept for later, so that the rest of
            // the gesture comes here too.
            result = 1;
            break;
        case FL_RELEASE: input.control = velmor::Control::canvas_release; break;
        // Refused, so that the toolkit sends it again at every movement.
        case FL_ENTER: input.control = velmor::Control::canvas_motion; break;
        case FL_DRAG: input.control = velmor::Control::canvas_drag; break;
        case OFL_REDRAW_EVENT: editor->xforms_draw(); return 0;
        default: return 0;
    }
    if (!order || !order->defer(input)) act(input);
    return result;
}

void OFL_feuille::act(const velmor::Pick& input) {
    if (!active || !editor) return;
    using velmor::Control;
    using velmor::PointerEvent;
    const PointerEvent kind = input.control == Control::canvas_press     ? PointerEvent::press
                              : input.control == Control::canvas_release ? PointerEvent::release
                              : input.control == Control::canvas_drag    ? PointerEvent::drag
                                                                         : PointerEvent::motion;
    if (!gate.admits(kind)) return;
    // The view holds the chart while it handles an event: a press may wait
    // in a box or an Edit dialog, and an event read there is not handled
    // inside it.
    const velmor::ChartHold hold;
    switch (kind) {
        case PointerEvent::press: editor->push(input.x, input.y); break;
        case PointerEvent::release: editor->release(input.x, input.y); break;
        case PointerEvent::drag: editor->drag(input.x, input.y, input.dx, input.dy); break;
        case PointerEvent::motion: editor->motion(input.x, input.y); break;
    }
}
