/*
 * Builds the driver's command line from the scratch directory and the dialog arguments, then
 * starts it with its standard output sent to driver.out in that directory. While the dialog is
 * open, dismiss_box finds a window other than the dialog and the driver's own and dismisses it.
 * Once the tests are done with the dialog, finish waits for the driver to end and reads its
 * verdict from driver.out.
 */
#include "dialog_session.h"

#include <sstream>

#include "files.h"

namespace {

std::vector<std::string> driver_command(const ScratchDir& dir,
                                        const std::vector<std::string>& args) {
    std::vector<std::string> argv{DIALOGS_DRIVER};
    // args must hold at least the dialog name, which goes before the two chart files, with any
    // index after them: {"star", "2"} gives driver star in.vlm out.vlm 2.
    argv.insert(argv.end(), args.begin(), args.begin() + 1);
    argv.push_back(dir.file("in.vlm"));
    argv.push_back(dir.file("out.vlm"));
    argv.insert(argv.end(), args.begin() + 1, args.end());
    return argv;
}

}  // namespace

DialogSession::DialogSession(const ScratchDir& dir, const std::vector<std::string>& args)
    : GuiProgram(driver_command(dir, args), ChildIo{"", dir.file("driver.out"), ""}), dir_(dir) {}

bool DialogSession::dismiss_box(unsigned long dialog) const {
    // The new window must be neither the dialog nor the driver's own; 0 means none came.
    const unsigned long box = wait_new_window({dialog, parent()});
    return box && dismiss(box);
}

std::string DialogSession::finish() {
    // A nonzero result from wait gives "".
    if (wait(10) != 0) return "";
    std::istringstream out(read_file(dir_.file("driver.out")));
    std::string line, last;
    while (std::getline(out, line))
        if (line.rfind("result ", 0) == 0) last = line;
    return last;
}
