// A small program that opens one Forms box or window, for the GUI tests to
// drive with xdotool:
//   forms_demo messages <text file> <width>   the "Messages" window
//   forms_demo input <question> <default>     the input box; prints "[answer]"
//   forms_demo box <kind> <text file>         the message, alert, question or
//                                             input box on the file's text;
//                                             prints "[answer]"
#include <cstdlib>
#include <iostream>

#include "files.h"
#include "formspp.h"

namespace {

// The answer of the box of that kind, "" for those that give none; false
// for an unknown kind.
bool show_box(const String& kind, const String& text, String& answer) {
    if (kind == "message")
        fl_show_Smessages(text);
    else if (kind == "alert")
        fl_show_Salert(text);
    else if (kind == "question")
        answer = std::to_string(fl_show_Squestion(text, 0));
    else if (kind == "input")
        answer = fl_show_Sinput(text, "dflt");
    else
        return false;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const String mode = argc > 1 ? argv[1] : "";
    if (mode == "messages" && argc == 4) {
        fl_show_Sbigmessages(read_file(argv[2]), std::atoi(argv[3]));
        return 0;
    }
    String answer;
    if (mode == "box" && argc == 4 && show_box(argv[2], read_file(argv[3]), answer)) {
        std::cout << "[" << answer << "]" << std::endl;
        return 0;
    }
    if (mode == "input" && argc == 4) {
        std::cout << "[" << fl_show_Sinput(argv[2], argv[3]) << "]" << std::endl;
        return 0;
    }
    std::cerr << "usage: forms_demo messages FILE WIDTH | input QUESTION DEFAULT | box KIND FILE\n";
    return 2;
}
