/*
 * PanelsRun starts panels_demo in a scratch folder with its output going to driver.out there. It
 * reads the panels' answers back by rereading that whole file until enough lines have appeared.
 */
#include "panels_driver.h"

#include <sstream>

#include "files.h"

PanelsRun::PanelsRun(const std::vector<std::string>& args, const ScratchDir& dir)
    : GuiProgram(command_line(PANELS_DEMO, args), ChildIo{dir.path(), dir.file("driver.out")}),
      out_(dir.file("driver.out")) {}

std::vector<std::string> PanelsRun::answers(size_t n) const {
    std::vector<std::string> found;
    // The file is reread from its start on each try because the program may still be adding lines.
    // When wait_until gives up, whatever was found is returned, which may be fewer than n lines.
    wait_until([&] {
        found.clear();
        std::istringstream printed(read_file(out_));
        for (std::string line; std::getline(printed, line);) found.push_back(line);
        return found.size() >= n;
    });
    return found;
}

std::string PanelsRun::answer(size_t n) const {
    const std::vector<std::string> found = answers(n);
    // n counts from 1, so an n of 2 returns found[1].
    return found.size() >= n ? found[n - 1] : "(no answer)";
}
