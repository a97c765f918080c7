// Routes the user messages of the lower layers to the toolkit's message box,
// but only when an X display can be opened (display_connection.h): without
// one the toolkit would end the process, so the text then goes to standard
// error and the run goes on.
#pragma once

namespace velmor {

// Installs the message sink: the toolkit's modal box (fl_show_Smessages)
// when display_available(), else the standard-error default. The display is
// probed at the first message, so a run that shows none never connects.
void install_message_box_sink();

}  // namespace velmor
