// The toolkit's file chooser keeps its favorite folders in its preferences
// file under HOME ("favorite00:PATH", a long value going on in lines that
// start with "+"). The run reads how many it shows, and keeps out those
// that reach a fault still open.
#pragma once

#include <string>
#include <vector>

namespace random_gui {

// The favorites the chooser shows: favorite00, favorite01 ... up to the
// first one missing or empty.
std::vector<std::string> favorites(const std::string& prefs);

// The preferences without the favorites longer than `max_bytes`, the others
// numbered again from favorite00.
std::string without_long_favorites(const std::string& prefs, size_t max_bytes);

}  // namespace random_gui
