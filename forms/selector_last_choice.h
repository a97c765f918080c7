// What the Forms file selector keeps from one call to the next: the folder,
// the pattern and the file name of the last choice. A call's non-empty
// folder, pattern or name replaces the one kept, and the chooser opens on
// the kept folder and name. No toolkit here.
#pragma once

#include "Stringpp.h"

namespace velmor {

struct SelectorLastChoice {
    String directory;
    String pattern;
    String name;

    // Keeps the call's non-empty arguments; the name the chooser is opened
    // on: the folder, a '/' when the folder does not end with one, the name
    // (the name alone when there is no folder).
    String open(const String& call_directory, const String& call_pattern, const String& call_name);
    // Keeps the folder ("/" for a file of the root, "" without one) and the
    // file name of a chosen path.
    void chosen(const String& path);
};

}  // namespace velmor
