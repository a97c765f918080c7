// One run of the dialogs driver on a chart in a scratch directory: start
// it, find its dialog, drive it, collect what it wrote. Every wait has a
// limit.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "scratch_dir.h"
#include "x_driver.h"

class DialogSession {
public:
    // Runs the driver on dir/in.vlm, writing dir/out.vlm; `args` is the
    // dialog's name and, for star and trans, the element's index.
    DialogSession(const ScratchDir& dir, const std::vector<std::string>& args);
    // The shown toolkit window of that size, 0 after 20 s.
    unsigned long dialog(int width, int height);
    // A shown toolkit window that is not one of `known`, 0 after 20 s.
    unsigned long other_window(const std::set<unsigned long>& known);
    // True once the window is no longer shown (false after 10 s).
    static bool gone(unsigned long window);
    // The driver's process id, from its first output line.
    int pid();
    // Waits for the driver's end: "result 0" or "result 1" (the dialog's
    // answer), "" when it did not end cleanly.
    std::string finish();

private:
    const ScratchDir& dir_;
    std::unique_ptr<Child> child_;
};

// Clicks at x, y in the window.
void press(unsigned long window, int x, int y);
// Clicks the input at x, y, selects its text and types `text` over it.
void type_into(unsigned long window, int x, int y, const std::string& text);
// Sends keys to the focused window, one after the other.
void keys(const std::vector<std::string>& names);
// A capture of the window once it is drawn (its point x, y no longer dark
// and two captures alike); an empty image after 10 s.
Image drawn_capture(unsigned long window, int x, int y);
// Dark pixels in the box x, y, w, h of a capture.
int dark_pixels(const Image& image, int x, int y, int w, int h);
