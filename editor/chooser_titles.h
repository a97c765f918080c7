// The editor's file choosers, each one's title and pattern: written once for
// the commands that open them and the GUI tests that answer them. Plain data,
// without the toolkit; an export's pattern is made from its format's row.
#pragma once

#include "Stringpp.h"
#include "export_formats.h"

namespace velmor {

// What a file chooser is opened with: its title and the pattern of the
// names it lists.
struct ChooserTitleAndPattern {
    const char* title;
    const char* pattern;
};

// Load, and the Runs dialog's browse for a module file.
inline constexpr ChooserTitleAndPattern model_file_chooser{"vlm file selection", "*.vlm"};
inline constexpr ChooserTitleAndPattern save_file_chooser{"save vlm file", "*.vlm"};
// Export xfig lists the files of its format's extension.
inline const String xfig_pattern =
    String("*") + export_format(&vlm_tpen_fichier::put_xfig).extension;
inline const ChooserTitleAndPattern xfig_file_chooser{"save xfig file", xfig_pattern.c_str()};

}  // namespace velmor
