// The editor's file choosers, each one's title and pattern: written once for
// the commands that open them and the GUI tests that answer them. Plain data,
// without the toolkit; an export's pattern is made from its format's row.
#pragma once

#include "export_formats.h"

namespace velmor {

// What a file chooser is opened with: its title and the pattern of the
// names it lists.
struct ChooserTitleAndPattern {
    const char* title;
    const char* pattern;
};

// "*" and an extension. An extension too long for the text stops the
// compilation (a write out of bounds is no constant).
struct ExtensionPattern {
    char text[16] = {};
};
constexpr ExtensionPattern extension_pattern(const char* extension) {
    ExtensionPattern pattern;
    pattern.text[0] = '*';
    for (int i = 0;; ++i) {
        pattern.text[i + 1] = extension[i];
        if (!extension[i]) break;
    }
    return pattern;
}
inline constexpr ExtensionPattern xfig_pattern =
    extension_pattern(export_format(&vlm_tpen_fichier::put_xfig).extension);

// Load, and the Runs dialog's browse for a module file.
inline constexpr ChooserTitleAndPattern model_file_chooser{"vlm file selection", "*.vlm"};
inline constexpr ChooserTitleAndPattern save_file_chooser{"save vlm file", "*.vlm"};
inline constexpr ChooserTitleAndPattern xfig_file_chooser{"save xfig file", xfig_pattern.text};

}  // namespace velmor
