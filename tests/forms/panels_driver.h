// panels_demo under test on the common GUI driver: started in a scratch
// folder, its windows found as any program's, and the panels' answers read
// back from what it prints. Every wait has a limit.
#pragma once

#include <string>
#include <vector>

#include "gui_program.h"
#include "scratch_dir.h"

class PanelsRun : public GuiProgram {
public:
    // Starts panels_demo with the arguments, its current folder `dir`.
    PanelsRun(const std::vector<std::string>& args, const ScratchDir& dir);

    // The printed lines, once there are at least n (fewer after 10 s).
    std::vector<std::string> answers(size_t n) const;
    // The n-th of those lines (from 1), or "(no answer)" when it never came.
    std::string answer(size_t n) const;

private:
    std::string out_;
};
