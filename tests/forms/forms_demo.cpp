// A small program that opens one Forms box or window, for the GUI tests to
// drive with xdotool:
//   forms_demo messages <text file> <width>   the "Messages" window
//   forms_demo input <question> <default>     the input box; prints "[answer]"
#include <cstdlib>
#include <iostream>

#include "files.h"
#include "formspp.h"

int main(int argc, char** argv) {
    const String mode = argc > 1 ? argv[1] : "";
    if (mode == "messages" && argc == 4) {
        fl_show_Sbigmessages(read_file(argv[2]), std::atoi(argv[3]));
        return 0;
    }
    if (mode == "input" && argc == 4) {
        std::cout << "[" << fl_show_Sinput(argv[2], argv[3]) << "]" << std::endl;
        return 0;
    }
    std::cerr << "usage: forms_demo messages FILE WIDTH | input QUESTION DEFAULT\n";
    return 2;
}
