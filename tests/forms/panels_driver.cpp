#include "panels_driver.h"

#include <fstream>
#include <sstream>

PanelsRun::PanelsRun(const std::vector<std::string>& args, const ScratchDir& dir)
    : out_(dir.file("driver.out")) {
    child_ =
        std::make_unique<Child>(command_line(PANELS_DEMO, args), ChildIo{dir.path(), out_, ""});
}

std::vector<std::string> PanelsRun::lines() {
    std::ifstream in(out_);
    std::vector<std::string> all;
    for (std::string line; std::getline(in, line);) all.push_back(line);
    return all;
}

unsigned long PanelsRun::wait_window(int width, int height,
                                     const std::vector<unsigned long>& except) {
    unsigned long found = 0;
    wait_until([&] {
        for (const std::string& line : lines()) {
            std::istringstream in(line);
            std::string word;
            unsigned long id = 0;
            int w = 0, h = 0;
            if (!(in >> word >> id >> w >> h) || word != "window") continue;
            if (width > 0 && (w != width || h != height)) continue;
            bool excluded = false;
            for (unsigned long e : except) excluded = excluded || e == id;
            if (!excluded) {
                found = id;
                return true;
            }
        }
        return false;
    });
    return found;
}

std::vector<std::string> PanelsRun::answers(size_t n) {
    std::vector<std::string> found;
    wait_until([&] {
        found.clear();
        for (const std::string& line : lines())
            if (line.rfind("window ", 0) != 0) found.push_back(line);
        return found.size() >= n;
    });
    return found;
}

std::string PanelsRun::answer(size_t n) {
    const std::vector<std::string> found = answers(n);
    return found.size() >= n ? found[n - 1] : "(no answer)";
}
