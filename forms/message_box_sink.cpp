/*
 * Installs a message sink that asks display_available() at each message: with a display it calls
 * gate_labels() and then shows the modal message box, otherwise it writes the text to standard
 * error.
 */
#include "message_box_sink.h"

#include "display_connection.h"
#include "formspp.h"
#include "label_gate.h"
#include "message_sink.h"

namespace velmor {

void install_message_box_sink() {
    set_message_sink([](const std::string& text) {
        if (display_available()) {
            gate_labels();
            fl_show_Smessages(text);
        } else
            stderr_message_sink(text);
    });
}

}  // namespace velmor
