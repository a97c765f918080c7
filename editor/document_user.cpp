// The real message box and file chooser of the document commands.
#include "document_user.h"

#include <FL/Fl_File_Chooser.H>

#include "editor_boxes.h"

document_user toolkit_document_user() {
    document_user u;
    u.message = velmor::three_line_box;
    u.choose_file = [](const String& title, const String& pattern,
                       const String& proposed) -> std::optional<String> {
        const char* chosen = fl_file_chooser(title.c_str(), pattern.c_str(), proposed.c_str(), 0);
        if (!chosen) return std::nullopt;
        return String(chosen);
    };
    return u;
}
