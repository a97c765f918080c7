// What keeps the pointer off a chart that a command is using. A command of
// the main window, or the canvas's own handling of a press, may wait in a
// box or a dialog while it walks the chart; the toolkit goes on reading
// events there, and a box that closes hands the rest of the events read
// with its answer to the main window. Those must not edit the chart under
// the command.
#pragma once

namespace velmor {

// While one lives, the chart is held. Holds nest.
class ChartHold {
public:
    ChartHold();
    ~ChartHold();
    ChartHold(const ChartHold&) = delete;
    ChartHold& operator=(const ChartHold&) = delete;

    static bool held();
};

// The canvas's pointer events, as the gate sees them.
enum class PointerEvent { press, release, drag, motion };

// Decides which pointer events reach the chart view. What arrives while
// the chart is held is dropped, not replayed later: a click made while a
// box was up was meant for what the screen showed then. (What the main
// window's canvas reads while a pick waits or is acted on is kept and
// handed over after that pick instead, in its order.) A gesture whose
// press was dropped is dropped whole, its drags and its release too, even
// once the hold has ended, so that no half gesture edits the chart.
class PointerGate {
public:
    bool admits(PointerEvent event);

private:
    bool dropping_gesture = false;
};

}  // namespace velmor
