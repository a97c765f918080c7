// The editor's file choosers, each one's title and pattern: written once for
// the commands that open them and the GUI tests that answer them. Plain data,
// without the toolkit.
#pragma once

namespace velmor {

struct FileChooser {
    const char* title;
    const char* pattern;
};

// Load, and the Runs dialog's browse for a module file.
inline constexpr FileChooser model_file_chooser{"vlm file selection", "*.vlm"};
inline constexpr FileChooser save_file_chooser{"save vlm file", "*.vlm"};
inline constexpr FileChooser xfig_file_chooser{"save xfig file", "*.fig"};

}  // namespace velmor
