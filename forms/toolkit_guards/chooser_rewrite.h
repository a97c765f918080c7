// What the toolkit's file chooser makes of the name in its name field on
// every change of it, told without the toolkit. A name that holds "~" or
// "$" first has its "~", "~user" and "$NAME" parts expanded in place, in a
// buffer of FL_PATH_MAX bytes, each value read again from where it was put
// (a value that starts with "~" or "$" is expanded in turn, and one that
// starts with '/' drops what came before it from the result, though not
// from the buffer). A name still relative is then made absolute against
// the current folder in another such buffer. Neither step checks its
// room: an expansion that grows past the buffer writes past it, and a
// current folder that fills the buffer makes the relative part be copied
// past it. These functions tell whether a name stays within the buffers.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace velmor {

// What the chooser reads besides the name.
struct ChooserSurroundings {
    using Lookup = std::function<std::optional<std::string>(const std::string&)>;
    // An environment variable ("HOME" for "~" alone); nothing when unset
    // (an empty function finds nothing).
    Lookup variable;
    // A user's home folder ("~user"); nothing when there is no such user.
    Lookup user_home;
    // The current folder as the toolkit reads it, into the limit's bytes and
    // a NUL; nothing when it does not fit there (the toolkit then leaves a
    // relative name relative).
    std::optional<std::string> current_folder;
    // Whether the chooser shows a folder: without one it leaves a name
    // without "~" or "$" relative (though it makes the folder it goes to
    // absolute).
    bool has_folder = true;
};

// The current folder read into `limit` bytes and a NUL, as the toolkit
// reads it; nothing when it does not fit.
std::optional<std::string> current_folder(std::size_t limit);

// What the chooser reads, from this process: its environment, the users'
// home folders and its current folder (read into `limit` bytes).
ChooserSurroundings system_surroundings(std::size_t limit, bool has_folder);

// The toolkit's absolute form of `name` against the current folder, cut at
// `limit` bytes as the toolkit cuts it (where the toolkit would write past
// its buffer, what it would have kept). A name that starts with '/' or '|',
// or any name when the current folder is unknown, stays as it is.
std::string absolute_name(std::string_view name, const std::optional<std::string>& current_folder,
                          std::size_t limit);

// The name the chooser makes of `name` (read up to its first NUL, as the
// toolkit reads it): expanded, then made absolute. Nothing when a step
// would not fit `limit` bytes (the toolkit writes past its buffer or cuts
// the name) or would never end (a value that leads back to itself). A
// name left relative fits when the folders the chooser may go to with it
// (its folder part, or itself) fit once made absolute.
std::optional<std::string> rewritten_name(std::string_view name, const ChooserSurroundings& around,
                                          std::size_t limit);

}  // namespace velmor
