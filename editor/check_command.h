// The Check > Determinism command without the window: the check of the
// chart, watched by the user while it runs (editor_user::watch_check), then
// the box that says nothing was found, the report in the "Messages" window,
// the box that says the chart is too large to check and why, or the box
// that says the user stopped it. A check that stops leaves the editor as
// it was: it built nothing that outlives it and changed nothing in the
// chart.
#pragma once

#include "editor_user.h"

class vlm_tpen_fichier;

namespace velmor {

void determinism_command(const vlm_tpen_fichier& chart, const editor_user& user);

}  // namespace velmor
