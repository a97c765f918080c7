// When the watch of a long check shows its window, reads the events and
// hides the window.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "check_watch.h"

namespace {

using velmor::CheckPace;
using Act = CheckPace::Act;
using std::chrono::milliseconds;

TEST(CheckPace, ShowsTheWindowAfterAMomentThenReadsEventsEveryFewHundredths) {
    const CheckPace::clock::time_point start{};
    CheckPace pace(start);
    const struct {
        int at_ms;
        Act act;
    } turns[] = {
        {0, Act::none},   {499, Act::none},   {500, Act::show}, {501, Act::none},
        {519, Act::none}, {520, Act::events}, {530, Act::none}, {700, Act::events},
        {701, Act::none}, {900, Act::events}, {900, Act::none},
    };
    for (const auto& turn : turns)
        EXPECT_EQ(pace.at(start + milliseconds(turn.at_ms)), turn.act) << turn.at_ms << " ms";
}

// A wait window that records what the watch does with it; the read
// numbered `stop_at_read` (none when 0) finds Stop pressed.
struct Recording {
    int stop_at_read = 0;
    int reads = 0;
    std::vector<std::string> log;
};

struct RecordedWindow : velmor::StopWindow {
    Recording& r;
    explicit RecordedWindow(Recording& r) : r(r) { r.log.push_back("shown"); }
    ~RecordedWindow() override { r.log.push_back("hidden"); }
    bool stop_asked() override {
        r.log.push_back("read");
        return ++r.reads == r.stop_at_read;
    }
};

// The check polls at these times; a stop read hides the window before the
// poll answers, while the check still holds all it built, and the polls of
// its wind-down show nothing again.
TEST(CheckWatch, AStopHidesTheWindowAtOnceOtherwiseItGoesWithThePoll) {
    using Log = std::vector<std::string>;
    const int at_ms[] = {0, 500, 520, 540, 560, 2000};
    const struct {
        const char* what;
        int stop_at_read;
        std::vector<bool> answers;  // at each time
        Log before_end;             // the log when the check ends
        Log after_end;              // once the poll is destroyed
    } cases[] = {
        {"stopped at the second read",
         2,
         {false, false, false, true, true, true},
         {"shown", "read", "read", "hidden"},
         {"shown", "read", "read", "hidden"}},
        {"never stopped",
         0,
         {false, false, false, false, false, false},
         {"shown", "read", "read", "read", "read"},
         {"shown", "read", "read", "read", "read", "hidden"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Recording r;
        r.stop_at_read = c.stop_at_read;
        CheckPace::clock::time_point now{};
        std::function<bool()> poll = velmor::watch_window(
            [&r] { return std::make_unique<RecordedWindow>(r); }, [&now] { return now; });
        std::vector<bool> answers;
        for (int ms : at_ms) {
            now = CheckPace::clock::time_point{} + milliseconds(ms);
            answers.push_back(poll());
        }
        EXPECT_EQ(answers, c.answers);
        EXPECT_EQ(r.log, c.before_end);
        poll = nullptr;
        EXPECT_EQ(r.log, c.after_end);
    }
}

}  // namespace
