// Process entry: help, version, batch generation or the editor.
#include <cstdlib>
#include <iostream>

#include "batch_generation.h"
#include "command_line.h"
#include "message_box_sink.h"
#include "ofd_editeur.h"
#include "process_guard.h"

int main(int argc, char** argv) {
    velmor::guard_process();
    // Generator warnings open a box only when a display can be opened.
    velmor::install_message_box_sink();

    const velmor::CommandLine line = velmor::read_command_line(argc, argv);
    switch (line.road) {
        case velmor::CommandLine::help:
            std::cout << velmor::help_text() << std::flush;
            std::exit(0);
        case velmor::CommandLine::version:
            std::cout << velmor::version_line() << std::flush;
            return 0;
        case velmor::CommandLine::bad_option:
            std::cerr << velmor::unknown_option_message(line.unknown) << std::flush;
            std::exit(1);
        case velmor::CommandLine::batch: return velmor::run_batch(line);
        case velmor::CommandLine::editor: break;
    }
    return velmor::run_editor(argc, argv, velmor::version_text);
}
