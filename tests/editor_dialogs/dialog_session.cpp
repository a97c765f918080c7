#include "dialog_session.h"

#include <sstream>

namespace {

// The shown top-level windows of the toolkit.
std::vector<unsigned long> toolkit_windows() {
    std::vector<unsigned long> windows;
    for (unsigned long w : shown_windows())
        if (window_class(w) == "FLTK") windows.push_back(w);
    return windows;
}

// The first toolkit window for which `found` holds; 0 after 20 s (a
// loaded machine may be slow to start the driver).
template <class Found>
unsigned long poll_window(Found found) {
    unsigned long window = 0;
    wait_until(
        [&] {
            for (unsigned long w : toolkit_windows())
                if (found(w)) {
                    window = w;
                    return true;
                }
            return false;
        },
        20000);
    return window;
}

}  // namespace

DialogSession::DialogSession(const ScratchDir& dir, const std::vector<std::string>& args)
    : dir_(dir) {
    std::vector<std::string> argv{DIALOGS_DRIVER};
    argv.insert(argv.end(), args.begin(), args.begin() + 1);
    argv.push_back(dir.file("in.vlm"));
    argv.push_back(dir.file("out.vlm"));
    argv.insert(argv.end(), args.begin() + 1, args.end());
    child_ = std::make_unique<Child>(argv, dir.file("driver.out"));
}

unsigned long DialogSession::dialog(int width, int height) {
    return poll_window([&](unsigned long w) {
        const WindowSize size = window_size(w);
        return size.width == width && size.height == height;
    });
}

unsigned long DialogSession::other_window(const std::set<unsigned long>& known) {
    return poll_window([&](unsigned long w) { return !known.count(w); });
}

bool DialogSession::gone(unsigned long window) {
    return wait_until([&] {
        for (unsigned long w : toolkit_windows())
            if (w == window) return false;
        return true;
    });
}

int DialogSession::pid() {
    std::istringstream out(read_text(dir_.file("driver.out")));
    std::string word;
    int pid = 0;
    out >> word >> pid;
    return word == "pid" ? pid : 0;
}

std::string DialogSession::finish() {
    if (child_->wait(10) != 0) return "";
    std::istringstream out(read_text(dir_.file("driver.out")));
    std::string line, last;
    while (std::getline(out, line))
        if (line.rfind("result ", 0) == 0) last = line;
    return last;
}

void press(unsigned long window, int x, int y) {
    xdotool({"mousemove", "--window", std::to_string(window), std::to_string(x), std::to_string(y),
             "sleep", "0.05", "click", "1"});
}

void type_into(unsigned long window, int x, int y, const std::string& text) {
    press(window, x, y);
    xdotool({"key", "ctrl+a"});
    xdotool({"type", "--delay", "20", text});
}

void keys(const std::vector<std::string>& names) {
    std::vector<std::string> args{"key", "--delay", "80"};
    args.insert(args.end(), names.begin(), names.end());
    xdotool(args);
}

int dark_pixels(const Image& image, int x, int y, int w, int h) {
    int n = 0;
    for (int j = y; j < y + h && j < image.height; ++j)
        for (int i = x; i < x + w && i < image.width; ++i)
            if (image.dark(i, j)) ++n;
    return n;
}

Image drawn_capture(unsigned long window, int x, int y) {
    // Drawn: the point shows the background and a second capture is the same.
    Image previous, image;
    const bool drawn = wait_until([&] {
        image = capture(window);
        const bool same = image.width > x && image.height > y && !image.dark(x, y) &&
                          image.width == previous.width && image.rgb == previous.rgb;
        if (!same) previous = std::move(image);
        return same;
    });
    return drawn ? image : Image{};
}
