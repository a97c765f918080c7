// The names typed or pasted into the file choosers and the texts typed
// into the dialogs. Every name stays in the run's scratch folder: relative
// to a folder of it, absolute inside it, or from "~" or "$HOME", which
// point into it.
#pragma once

#include <string>
#include <vector>

#include "dice.h"

namespace random_gui {

struct ScratchPlaces {
    std::string root;  // the scratch folder
    std::string home;  // HOME, inside it
    std::string work;  // the editor's current folder, inside HOME
};

struct NameRules {
    bool long_home = false;          // "~" and "$HOME" names past 2,048 bytes once expanded
    bool at_high_folders = false;    // the folders named "@" and a byte above 127
    bool fifo = false;               // the FIFO
    std::vector<std::string> files;  // names of files there, relative to the current folder
};

// The folders under the current folder that the names go into; the last
// ones only when NameRules::at_high_folders holds.
inline const std::vector<std::string> plain_folders{"sub", "deep/er"};
inline const std::vector<std::string> at_high_folders{"@\xc3\xa9t\xc3\xa9", "@\xe9"};
inline constexpr char fifo_name[] = "fifo.vlm";

// A name for a file chooser; `extension` (".txt") is appended when the
// name would otherwise end with ".vlm" (a report must not pass for a
// chart).
std::string chooser_name(Dice& dice, const ScratchPlaces& places, const NameRules& rules,
                         const std::string& avoid_vlm_extension = "");

// A text for a dialog's input, at most `max_bytes` long.
std::string dialog_text(Dice& dice, size_t max_bytes);

// The text without the bytes that begin no well-formed UTF-8 character: a
// paste of anything else reads past the toolkit's buffer (see families.h).
std::string utf8_only(const std::string& text);

// The name as the chooser expands it ("~/" and "$HOME" at its start),
// made absolute from the current folder; "" when it names no place the
// run owns: a "..", a "~" or "$" elsewhere than "~/" or "$HOME" at the
// start, or an absolute name outside the scratch folder.
std::string resolved(const std::string& name, const ScratchPlaces& places);

}  // namespace random_gui
