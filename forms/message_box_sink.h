// Routes the user messages of the lower layers to the toolkit's message box,
// but only when an X display can be opened: without one the toolkit would
// end the process, so the text then goes to standard error and the run
// goes on.
#pragma once

namespace velmor {

// True when the X display named by the environment can be opened. The
// first call opens it and hands that connection to the toolkit, which then
// opens none of its own; later calls give the same answer.
bool display_available();

// Installs the message sink: the toolkit's modal box (fl_show_Smessages)
// when display_available(), else the standard-error default. The display is
// probed at the first message, so a run that shows none never connects.
void install_message_box_sink();

}  // namespace velmor
