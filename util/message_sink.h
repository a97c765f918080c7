// The replaceable place through which the user message boxes go (the
// README's map states the rule and its one exception).
//
// Code below the toolkit layer (generators, model) reports warnings with
// show_user_message(); the Forms layer installs a sink that opens a modal
// box when a display is available. The default sink, and the one used
// without a display, writes the text and a line end on standard error so a
// batch run never waits and never reaches the toolkit. Tests install a
// recording sink.
#pragma once

#include <functional>
#include <string>

namespace velmor {

using MessageSink = std::function<void(const std::string& text)>;

// Shows `text` to the user through the current sink and returns when the
// user has dismissed it (or at once for a non-interactive sink).
void show_user_message(const std::string& text);

// Installs `sink` and returns the previous one; an empty sink restores the
// standard-error default.
MessageSink set_message_sink(MessageSink sink);

// The default sink: text, then a line end, on standard error.
void stderr_message_sink(const std::string& text);

}  // namespace velmor
