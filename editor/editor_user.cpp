// The real boxes, file chooser and element dialogs of the editor.
#include "editor_user.h"

#include <FL/Fl_File_Chooser.H>

#include "editor_boxes.h"
#include "element_dialogs.h"
#include "formspp.h"

editor_user toolkit_editor_user() {
    editor_user u;
    // The editor's boxes all go through the one message sink.
    u.message = velmor::three_line_box;
    u.input = fl_show_Sinput;
    u.choose_file = [](const String& title, const String& pattern,
                       const String& proposed) -> std::optional<String> {
        const char* chosen = fl_file_chooser(title.c_str(), pattern.c_str(), proposed.c_str(), 0);
        if (!chosen) return std::nullopt;
        return String(chosen);
    };
    u.show_report = [](const String& report) { fl_show_Sbigmessages(report, 80); };
    u.edit_state = velmor::open_star_dialog;
    u.edit_transition = velmor::open_trans_dialog;
    return u;
}
