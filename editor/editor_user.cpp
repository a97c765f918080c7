// The real boxes, file chooser and element dialogs of the editor.
#include "editor_user.h"

#include "check_watch.h"
#include "editor_boxes.h"
#include "element_dialogs.h"
#include "file_chooser.h"
#include "formspp.h"

editor_user toolkit_editor_user() {
    editor_user u;
    // The editor's boxes all go through the one message sink.
    u.message = velmor::three_line_box;
    u.input = fl_show_Sinput;
    u.choose_file = velmor::choose_file;
    u.choose_in_directory = [](const String& title, const String& directory,
                               const String& pattern) {
        return velmor::select_file(title, directory, pattern, "");
    };
    u.show_report = [](const String& report) { fl_show_Sbigmessages(report, 80); };
    u.watch_check = velmor::watch_check;
    u.edit_state = velmor::open_star_dialog;
    u.edit_transition = velmor::open_trans_dialog;
    return u;
}
