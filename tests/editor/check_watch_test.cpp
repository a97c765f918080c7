// When the watch of a long check shows its window and reads the events.
#include <gtest/gtest.h>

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

}  // namespace
