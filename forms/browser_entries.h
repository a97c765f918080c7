// The whole entries behind a browser's lines. A browser is given each line
// cut to what it can draw (browser_line, forms_text.h), so a dialog whose
// lines are the working copies of its records keeps each entry here, in
// line order, and reads it back whole. No toolkit here: the caller changes
// the browser's lines alongside, with the same 1-based line numbers.
#pragma once

#include <vector>

#include "Stringpp.h"

namespace velmor {

class BrowserEntries {
public:
    // Appends the entry as the last line.
    void add(const String& entry) { entries_.push_back(entry); }
    // Replaces or removes the entry of a line; false when there is no such
    // line, which changes nothing.
    bool replace(int line, const String& entry);
    bool remove(int line);
    // The entry of a line; "" when there is no such line.
    String at(int line) const;
    // Every entry, first line first.
    const std::vector<String>& all() const { return entries_; }

private:
    bool holds(int line) const { return line >= 1 && static_cast<size_t>(line) <= entries_.size(); }

    std::vector<String> entries_;
};

}  // namespace velmor
