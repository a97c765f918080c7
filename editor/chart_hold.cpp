/*
 * Counts the live holds in one counter and filters the canvas's pointer events against it; each
 * gate remembers whether its gesture's press was dropped, so that gesture's drags and release
 * follow the press.
 */
#include "chart_hold.h"

namespace velmor {

namespace {
int depth = 0;  // the editor runs on one thread
}  // namespace

ChartHold::ChartHold() { ++depth; }
ChartHold::~ChartHold() { --depth; }
bool ChartHold::held() { return depth > 0; }

bool PointerGate::admits(PointerEvent event) {
    const bool held = ChartHold::held();
    switch (event) {
        // The press decides for the whole gesture: if it came while held, the flag stays set until
        // the release, even when the hold ends in between.
        case PointerEvent::press: dropping_gesture = held; return !held;
        case PointerEvent::release: {
            const bool dropped = dropping_gesture;
            dropping_gesture = false;
            return !held && !dropped;
        }
        case PointerEvent::drag: return !held && !dropping_gesture;
        case PointerEvent::motion: return !held;
    }
    return false;
}

}  // namespace velmor
