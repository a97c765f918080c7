// What the file chooser makes of the keys typed into its name field, told
// without a display. The toolkit's chooser completed the name, changed its
// folder at each "/" and moved the cursor after every key, so the keys
// typed next landed elsewhere; here a key changes nothing but the name.
// Enter goes into a folder named so, or chooses the name; the name chosen
// is the one typed, its "~" and "$NAME" expanded and, when relative, made
// absolute, as the toolkit made it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "chooser_rewrite.h"

namespace velmor {

// What a change of the name field asks for.
enum class NameFieldChange {
    // Typed or pasted: the name is kept as it is.
    typed,
    // Enter: into the folder the name names, or the name is chosen.
    entered,
    // A click on the field's path buttons: the toolkit goes to that folder.
    clicked,
};

// The change that the toolkit's event `event` (its key `key`) made.
NameFieldChange name_field_change(int event, int key);

// The name chosen for what the field holds: expanded and made absolute as
// the toolkit made it (chooser_rewrite.h), or as typed when that would not
// fit `limit` bytes (then the file system judges it).
std::string chosen_name(std::string_view typed, const ChooserSurroundings& around,
                        std::size_t limit);

}  // namespace velmor
