// Runs panels_demo in a scratch folder and reads what it prints: the
// windows it shows and the panels' answers. Every wait has a limit.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "scratch_dir.h"
#include "x_driver.h"

class PanelsRun {
public:
    // Starts panels_demo with the arguments, its current folder `dir`.
    PanelsRun(const std::vector<std::string>& args, const ScratchDir& dir);

    // The first shown window of that size (any size when width <= 0) not
    // listed in `except`; 0 after 10 s.
    unsigned long wait_window(int width, int height, const std::vector<unsigned long>& except = {});
    // The printed lines other than "window ...", once there are at least n
    // (fewer after 10 s).
    std::vector<std::string> answers(size_t n);
    // The n-th of those lines (from 1), or "(no answer)" when it never came.
    std::string answer(size_t n);
    int wait_exit() { return child_->wait(); }
    bool running() { return child_->running(); }
    long cpu_ticks() const { return ::cpu_ticks(child_->pid()); }

private:
    std::vector<std::string> lines();
    std::string out_;
    std::unique_ptr<Child> child_;
};
