// The chart canvas: a toolkit widget with no logic of its own. Draw
// requests and pointer events go to the linked chart view; pointer events
// only while no command holds the chart (chart_hold.h). Pointer events read
// while a pick of the main window waits or is acted on wait their turn
// behind it (pick_queue.h).
#pragma once

#include <FL/Fl_Widget.H>

#include "chart_hold.h"
#include "pick_queue.h"

class visusynccharts;

class OFL_feuille : public Fl_Widget {
public:
    OFL_feuille(int x, int y, int w, int h, const char* label);
    // Unlinks the view, which may outlive its window.
    ~OFL_feuille() override;

    void draw() override;
    int handle(int event) override;
    // Stops handing pointer events to the view; draw requests still go on.
    void desactivate();
    // Pointer input handed to the view now, as when the toolkit reports it
    // with nothing waiting: what `order` kept comes back here in its turn.
    void act(const velmor::Pick& input);

    int active = 1;
    int x0, y0;                        // the constructor's x and y
    int last_x, last_y;                // window position of the previous event, for drag deltas
    visusynccharts* editor = nullptr;  // not owned
    // Where pointer input waits its turn; none: it acts at once. Not owned.
    velmor::PickQueue* order = nullptr;

private:
    velmor::PointerGate gate;
};

// The private event number that asks the canvas for a full redraw.
constexpr int OFL_REDRAW_EVENT = 100;
