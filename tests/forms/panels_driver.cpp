#include "panels_driver.h"

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

namespace {
constexpr auto limit = std::chrono::seconds(10);
void short_pause() { std::this_thread::sleep_for(std::chrono::milliseconds(20)); }
}  // namespace

PanelsRun::PanelsRun(const std::vector<std::string>& args, const ScratchDir& dir)
    : out_(dir.file("driver.out")) {
    std::vector<std::string> argv{PANELS_DEMO};
    argv.insert(argv.end(), args.begin(), args.end());
    char here[4096];
    if (!getcwd(here, sizeof here)) here[0] = '\0';
    if (chdir(dir.path().c_str()) != 0) return;
    child_ = std::make_unique<Child>(argv, out_);
    if (here[0] && chdir(here) != 0) return;
}

std::vector<std::string> PanelsRun::lines() {
    std::ifstream in(out_);
    std::vector<std::string> all;
    for (std::string line; std::getline(in, line);) all.push_back(line);
    return all;
}

unsigned long PanelsRun::wait_window(int width, int height,
                                     const std::vector<unsigned long>& except) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    do {
        for (const std::string& line : lines()) {
            std::istringstream in(line);
            std::string word;
            unsigned long id = 0;
            int w = 0, h = 0;
            if (!(in >> word >> id >> w >> h) || word != "window") continue;
            if (width > 0 && (w != width || h != height)) continue;
            bool excluded = false;
            for (unsigned long e : except) excluded = excluded || e == id;
            if (!excluded) return id;
        }
        short_pause();
    } while (std::chrono::steady_clock::now() < deadline);
    return 0;
}

std::vector<std::string> PanelsRun::answers(size_t n) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    std::vector<std::string> found;
    do {
        found.clear();
        for (const std::string& line : lines())
            if (line.rfind("window ", 0) != 0) found.push_back(line);
        if (found.size() >= n) break;
        short_pause();
    } while (std::chrono::steady_clock::now() < deadline);
    return found;
}

Image wait_image(unsigned long window, const std::function<bool(const Image&)>& ok) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    Image image;
    do {
        image = capture(window);
        if (image.width > 0 && ok(image)) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    } while (std::chrono::steady_clock::now() < deadline);
    return image;
}

Rgb pixel(const Image& image, int x, int y) {
    if (x < 0 || y < 0 || x >= image.width || y >= image.height) return {-1, -1, -1};
    const size_t at =
        (static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(x)) * 3;
    return {image.rgb[at], image.rgb[at + 1], image.rgb[at + 2]};
}
