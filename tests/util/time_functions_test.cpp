// Time functions: pause length, clocks, calendar arithmetic, names.
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>

#include "g_time.h"

namespace {

// Independent day count (civil calendar), shifted so 1970-01-01 is 719526.
int oracle_day_number(int y, int m, int d) {
    // Counting the year from March puts the leap day last; era is a 400-year block of 146097 days,
    // with floor division for negative years. Example, 1 Jan 1970: y=1969, era=4, yoe=369,
    // doy=306, doe=135080, so 584388+135080-719468 = 0, shifted to 719526.
    y -= m <= 2;
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yoe = y - era * 400;
    const int doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468 + 719526;
}

// Each case expects at least us/1000 + 1 ms: 2500 µs gives 2+1 = 3 ms, and even 0 µs waits 1 ms.
TEST(TimeFunctions, UsleepPausesAtLeastTheGivenMilliseconds) {
    struct Case {
        int us;
        int min_ms;
    } cases[] = {{1000, 2}, {2500, 3}, {0, 1}};
    for (const auto& c : cases) {
        auto t0 = std::chrono::steady_clock::now();
        velmor::usleep(c.us);
        auto spent = std::chrono::steady_clock::now() - t0;
        EXPECT_GE(spent, std::chrono::milliseconds(c.min_ms)) << c.us;
    }
    auto t0 = std::chrono::steady_clock::now();
    velmor::usleep(-5000000);  // a negative pause returns at once
    EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(1));
}

// The seconds must be within 2 of std::time, and the microseconds must stay in [0, 1000000). A
// null pointer must be accepted.
TEST(TimeFunctions, GettimeofdayFollowsTheSystemClock) {
    velmor::time_value tv;
    velmor::gettimeofday(&tv);
    std::time_t now = std::time(nullptr);
    EXPECT_LE(std::abs(static_cast<long long>(now) - tv.tv_sec), 2);
    EXPECT_GE(tv.tv_usec, 0);
    EXPECT_LT(tv.tv_usec, 1000000);
    velmor::gettimeofday(nullptr);  // nothing to fill, no crash
}

// The fields of g_date_aujourdhui must match UTC shifted by one hour, whatever the local time
// zone.
TEST(TimeFunctions, DateTodayIsUtcPlusOneHour) {
    int s, mi, h, d, mo, y;
    // The fine wall clock brackets the reading: std::time may read the
    // coarse clock, a second behind just after a second begins.
    const auto wall_seconds = [] {
        timespec ts{};
        clock_gettime(CLOCK_REALTIME, &ts);
        return ts.tv_sec;
    };
    std::time_t before, after;
    // The loop repeats until both fine readings fall in the same second, so the expected fields
    // come from the second in which the call ran.
    do {
        before = wall_seconds();
        g_date_aujourdhui(&s, &mi, &h, &d, &mo, &y);
        after = wall_seconds();
    } while (before != after);
    std::time_t shifted = before + 3600;
    std::tm tm{};
    gmtime_r(&shifted, &tm);
    EXPECT_EQ(y, tm.tm_year + 1900);
    EXPECT_EQ(mo, tm.tm_mon + 1);
    EXPECT_EQ(d, tm.tm_mday);
    EXPECT_EQ(h, tm.tm_hour);
    EXPECT_EQ(mi, tm.tm_min);
    EXPECT_EQ(s, tm.tm_sec);
}

// A chrono that was never started measures 0 and adds nothing to its total.
TEST(TimeFunctions, StopwatchMeasuresCpuTime) {
    g_chrono idle;
    EXPECT_EQ(idle.Stop(), 0u);  // never started: nothing measured
    idle.StopAndAdd();
    EXPECT_EQ(idle.CumulGet(), 0u);
    EXPECT_EQ(idle.resolution(), 1000u);

    // The busy loop burns CPU time until Get reaches 20. The 20-second wall limit keeps the test
    // from hanging if the CPU clock does not advance, and the volatile sink keeps the work from
    // being removed.
    g_chrono c;
    c.Go();
    volatile unsigned sink = 0;
    auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (c.Get() < 20 && std::chrono::steady_clock::now() < limit)
        for (int i = 0; i < 100000; ++i) sink = sink + i;
    uint32_t got = c.Stop();
    EXPECT_GE(got, 20u);
    EXPECT_LT(got, 60000u);
    // Each StopAndAdd adds at least the measured time, so two calls give at least twice got.
    c.StopAndAdd();
    c.StopAndAdd();
    EXPECT_GE(c.CumulGet(), 2 * got);
}

TEST(TimeFunctions, LeapYears) {
    // The Gregorian rule: every fourth year, except centuries not divisible by 400.
    for (int y : {2000, 2024, 4, 400}) EXPECT_EQ(g_annee_bissextile(y), 1) << y;
    for (int y : {1900, 2023, 1, 100}) EXPECT_EQ(g_annee_bissextile(y), 0) << y;
}

// Day 0 or 32, month 0 or 13, and year 0 or below give -1. 1 Jan of year 1 is 364, and 1970-01-01
// is 719526.
TEST(TimeFunctions, DayNumbers) {
    struct Case {
        int d, m, y, expected;
    } cases[] = {
        {1, 1, 1970, 719526}, {31, 12, 1969, 719525}, {1, 1, 1, 364},
        {0, 1, 2000, -1},     {32, 1, 2000, -1},      {1, 13, 2000, -1},
        {1, 0, 2000, -1},     {1, 1, 0, -1},          {1, 1, -5, -1},
    };
    for (const auto& c : cases) EXPECT_EQ(g_nb_jours(c.d, c.m, c.y), c.expected);
    // The day is not checked against the month length, so 29 Feb 2001 counts as 1 Mar 2001.
    EXPECT_EQ(g_nb_jours(29, 2, 2001), g_nb_jours(1, 3, 2001));
    // The day within its year is 0-based: 1 March is 31+28 = 59 in 2001 and 60 in leap 2004.
    EXPECT_EQ(g_nb_jours_annee_courante(1, 1, 2001), 0);
    EXPECT_EQ(g_nb_jours_annee_courante(1, 3, 2001), 59);
    EXPECT_EQ(g_nb_jours_annee_courante(1, 3, 2004), 60);
    EXPECT_EQ(g_nb_jours_annee_courante(31, 12, 2004), 365);
}

// Every date is stepped by hand from 3 Jan of year 1 to 30 Dec 5284 and checked against the oracle
// and the round trip. ASSERT stops at the first mismatch rather than flooding millions of
// failures.
TEST(TimeFunctions, DayNumbersMatchTheCivilCalendarOverTheWholeRange) {
    // Every date of the documented range, and back through g_datecomplete.
    const int first = g_nb_jours(3, 1, 1), last = g_nb_jours(30, 12, 5284);
    int y = 1, m = 1, d = 3;
    const int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int n = first; n <= last; ++n) {
        ASSERT_EQ(n, oracle_day_number(y, m, d)) << d << "/" << m << "/" << y;
        ASSERT_EQ(g_nb_jours(d, m, y), n);
        int gd = 0, gm = 0, gy = 0;
        g_datecomplete(n, &gd, &gm, &gy);
        ASSERT_EQ(gd, d) << n;
        ASSERT_EQ(gm, m) << n;
        ASSERT_EQ(gy, y) << n;
        if (++d > lengths[m - 1] + (m == 2 ? g_annee_bissextile(y) : 0)) {
            d = 1;
            if (++m > 12) {
                m = 1;
                ++y;
            }
        }
    }
}

// Even far outside the range, g_datecomplete must return a month in 1..12.
TEST(TimeFunctions, DatecompleteOutsideItsRangeStaysBounded) {
    for (int n : {0, -1, -2000000000, 2000000000}) {
        int d = 0, m = 0, y = 0;
        g_datecomplete(n, &d, &m, &y);
        EXPECT_GE(m, 1);
        EXPECT_LE(m, 12);
    }
}

// Week 1 starts on the year's first Monday, and days before it are week 0. The last days of 2020
// and 2024 fall in the next year's first week and are reported as 53.
TEST(TimeFunctions, WeekNumbers) {
    EXPECT_EQ(g_numero_semaine(g_nb_jours(1, 1, 2021)), 0);  // a Friday
    EXPECT_EQ(g_numero_semaine(g_nb_jours(3, 1, 2021)), 0);
    EXPECT_EQ(g_numero_semaine(g_nb_jours(4, 1, 2021)), 1);  // a Monday
    EXPECT_EQ(g_numero_semaine(g_nb_jours(1, 1, 2024)), 1);  // a Monday
    EXPECT_EQ(g_numero_semaine(g_nb_jours(31, 12, 2020)), 53);
    EXPECT_EQ(g_numero_semaine(g_nb_jours(30, 12, 2024)), 53);
}

// A day number converts to a UTC time_t by subtracting 719526 (1970-01-01) and multiplying by
// 86400 seconds. strftime's %G and %V then give the ISO year and week to compare against.
TEST(TimeFunctions, WeekNumbersAgreeWithIsoWeeksWithinTheYear) {
    for (int y = 1990; y <= 2040; ++y) {
        for (int n = g_nb_jours(1, 1, y); n < g_nb_jours(1, 1, y + 1); ++n) {
            std::time_t t = static_cast<std::time_t>(n - 719526) * 86400;
            std::tm tm{};
            gmtime_r(&t, &tm);
            char iso_year[8], iso_week[4];
            std::strftime(iso_year, sizeof iso_year, "%G", &tm);
            std::strftime(iso_week, sizeof iso_week, "%V", &tm);
            int g = std::atoi(iso_year), v = std::atoi(iso_week);
            // Days before the first ISO week are week 0; days in the next year's
            // first ISO week are week 53.
            int expected = g == y ? v : (g < y ? 0 : 53);
            ASSERT_EQ(g_numero_semaine(n), expected) << "day " << n << " of " << y;
        }
    }
}

// Names are indexed from 0, Monday for days and January for months; any index outside the range
// gives "".
TEST(TimeFunctions, DayAndMonthNames) {
    const char* days[] = {"Lundi", "Mardi", "Mercredi", "Jeudi", "Vendredi", "Samedi", "Dimanche"};
    const char* months[] = {"Janvier", "Fevrier", "Mars",      "Avril",   "Mai",      "Juin",
                            "Juillet", "Aout",    "Septembre", "Octobre", "Novembre", "Decembre"};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(g_time_jour(i), days[i]);
    for (int i = 0; i < 12; ++i) EXPECT_EQ(g_time_mois(i), months[i]);
    EXPECT_EQ(g_time_jour(7), "");
    EXPECT_EQ(g_time_jour(-1), "");
    EXPECT_EQ(g_time_mois(12), "");
    EXPECT_EQ(g_time_mois(-1), "");
}

}  // namespace
