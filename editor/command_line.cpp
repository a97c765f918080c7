/*
 * Turns argv into a CommandLine and builds the help, version and unknown-option texts, the export
 * options coming from the export_formats table. With three or more entries in argv (a file and at
 * least one option) the road is batch; with two, the argument is -h, -v or a file; with fewer, the
 * editor road with no file.
 */
#include "command_line.h"

namespace velmor {

const char* const version_text = "3.6.1";

CommandLine read_command_line(int argc, const char* const* argv) {
    CommandLine line;
    if (argc >= 3) {
        line.road = CommandLine::batch;
        line.file = argv[1];
        // Every option is checked before anything is read or written.
        for (int i = 2; i < argc; ++i) {
            const String option = argv[i];
            if (const ExportFormat* format = export_format_of_option(option)) {
                line.exports.insert(format);
            } else {
                line.road = CommandLine::bad_option;
                line.unknown = option;
                return line;
            }
        }
    } else if (argc == 2) {
        // With one argument only -h and -v are options; anything else, even a word starting with
        // '-', is taken as the file to open.
        const String argument = argv[1];
        if (argument == "-h")
            line.road = CommandLine::help;
        else if (argument == "-v")
            line.road = CommandLine::version;
        else
            line.file = argument;
    }
    return line;
}

String help_text() {
    String options;
    // Each format adds " [option]" to the syntax line and its help text after the fixed options,
    // both in table order.
    for (const ExportFormat& format : export_formats) options += String(" [") + format.option + "]";
    String text = String("\n") + "        VELMOR: SyncCharts editor\n" +
                  "        author velmor developers, version " + version_text + "\n" +
                  "\n"
                  "   syntax:\n"
                  "\n"
                  "         velmor <filename>" +
                  options +
                  "\n"
                  "\n"
                  "         or velmor -v\n"
                  "\n"
                  "         or velmor -h\n"
                  "\n"
                  "   options:\n"
                  "\n"
                  "      -h : this help\n"
                  "\n"
                  "      -v : version of editor\n"
                  "\n";
    for (const ExportFormat& format : export_formats) text += format.help;
    return text;
}

String version_line() {
    return String("  VELMOR: SyncCharts editor version ") + version_text + "\n\n";
}

String unknown_option_message(const String& argument) {
    return "`" + argument + "' option inconnue: tapez velmor -h pour en connaitre la liste\n\n";
}

}  // namespace velmor
