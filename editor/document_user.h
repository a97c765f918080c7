// What the document commands ask the user: the file chooser and the
// three-line message box. The editor installs the toolkit's; tests script
// the answers.
#pragma once

#include <functional>
#include <optional>

#include "Stringpp.h"

struct document_user {
    // Three texts shown one under the other; returns once dismissed.
    std::function<void(const String&, const String&, const String&)> message;
    // The file chooser with its title, pattern and proposed name; nothing
    // when it is cancelled.
    std::function<std::optional<String>(const String& title, const String& pattern,
                                        const String& proposed)>
        choose_file;
};

// The editor's three-line box and the toolkit's file chooser.
document_user toolkit_document_user();
