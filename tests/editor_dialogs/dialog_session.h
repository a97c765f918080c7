// One run of the dialogs driver on a chart in a scratch directory: it
// opens one dialog of the editor over a window of its own; the tests drive
// the dialog at the places of editor_places.h and read back the chart the
// driver wrote.
#pragma once

#include <string>
#include <vector>

#include "editor_places.h"
#include "gui_program.h"
#include "scratch_dir.h"

class DialogSession : public GuiProgram {
public:
    // Runs the driver on dir/in.vlm, writing dir/out.vlm; `args` is the
    // dialog's name and, for star and trans, the element's index.
    DialogSession(const ScratchDir& dir, const std::vector<std::string>& args);
    // The driver's own window, the dialog's parent; 0 after the limit.
    unsigned long parent() const { return wait_window("dialogs driver"); }
    // Waits for a box besides the dialog (0: no dialog) and the driver's
    // window, and dismisses it with Return; true once it is gone.
    bool dismiss_box(unsigned long dialog = 0) const;
    // Waits for the driver's end: "result 0" or "result 1" (the dialog's
    // answer), "" when it did not end cleanly.
    std::string finish();

private:
    const ScratchDir& dir_;
};
