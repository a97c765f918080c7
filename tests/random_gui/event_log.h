// What the run has sent: every event in a file as it goes, the last ones
// kept for the report of a fault.
#pragma once

#include <chrono>
#include <cstdio>
#include <deque>
#include <fstream>
#include <string>

namespace random_gui {

class EventLog {
public:
    explicit EventLog(const std::string& path) : file_(path) {}
    void add(const std::string& line) {
        ++count_;
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
        char at[32];
        std::snprintf(at, sizeof at, "%.1fs ", seconds);
        const std::string entry = "#" + std::to_string(count_) + " " + at + line;
        file_ << entry << std::endl;
        last_.push_back(entry);
        if (last_.size() > kept) last_.pop_front();
    }
    long count() const { return count_; }
    const std::deque<std::string>& last() const { return last_; }

private:
    static constexpr size_t kept = 40;
    std::ofstream file_;
    std::deque<std::string> last_;
    long count_ = 0;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

// A text shortened for the log: its start and its length.
inline std::string shown(const std::string& text) {
    std::string s;
    for (char c : text.substr(0, 60)) s += static_cast<unsigned char>(c) < 0x20 ? '?' : c;
    if (text.size() > 60) s += "...(" + std::to_string(text.size()) + " bytes)";
    return "\"" + s + "\"";
}

}  // namespace random_gui
