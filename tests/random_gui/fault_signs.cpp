#include "fault_signs.h"

#include <algorithm>

namespace random_gui {

std::size_t fault_sign_at(const std::string& err) {
    std::size_t first = std::string::npos;
    for (const char* sign : {"ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:",
                             "AddressSanitizer:DEADLYSIGNAL", "buffer overflow detected"})
        first = std::min(first, err.find(sign));
    // An X error: a line that starts with the request's name and goes on
    // with the error's.
    for (std::size_t line = 0; line < first && line < err.size();) {
        const std::size_t end = std::min(err.find('\n', line), err.size());
        if (err.compare(line, 2, "X_") == 0) {
            const std::size_t bad = err.find(": Bad", line);
            if (bad < end) first = std::min(first, line);
        }
        line = end + 1;
    }
    return first;
}

}  // namespace random_gui
