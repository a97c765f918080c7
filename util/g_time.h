// Time functions: the millisecond pause of the polling loops, a wall-clock
// reading, a stopwatch of the process's user CPU time, calendar arithmetic
// on day numbers (1 January 1970 is day 719526) and French day and month
// names.
#pragma once

#include <cstdint>

#include "Stringpp.h"

namespace velmor {

// Kept out of the global namespace so that no caller silently gets the
// POSIX functions of the same names.

struct time_value {
    int32_t tv_sec = 0;   // seconds since 1 January 1970 00:00 UTC
    int32_t tv_usec = 0;  // microseconds within the second
};

// Sleeps us / 1000 + 1 milliseconds (usleep(1000) sleeps 2 ms); a negative
// argument does not sleep.
void usleep(int us);

// Fills *tv with the current time; the time-zone argument is ignored.
void gettimeofday(time_value* tv, void* tz = nullptr);

}  // namespace velmor

// Stopwatch of the process's user CPU time, in milliseconds. Before Go()
// nothing is measured: Stop() and Get() give 0 and StopAndAdd() adds 0.
class g_chrono {
public:
    g_chrono() = default;
    void Go();          // starts measuring from now
    uint32_t Stop();    // ms since Go; changes nothing
    void StopAndAdd();  // adds the ms since Go to the total
    uint32_t Get();     // as Stop
    uint32_t CumulGet() const { return cumul_ms; }
    uint32_t resolution() const { return 1000; }  // units per second

private:
    uint32_t elapsed() const;
    bool process = false;  // set by Go: the process (ourselves) is known
    uint32_t start_ms = 0;
    uint32_t cumul_ms = 0;
};

// 1 for a Gregorian leap year, else 0.
int g_annee_bissextile(int year);
// 0-based day of the year (the day is not checked against the month).
int g_nb_jours_annee_courante(int day, int month, int year);
// Day number of a date; -1 for a month outside 1..12, a year <= 0 or a day
// outside 1..31.
int g_nb_jours(int day, int month, int year);
// Date of a day number; exact from 3 January of year 1 to 30 December 5284.
// Null out-pointers are skipped.
void g_datecomplete(int n, int* day, int* month, int* year);
// Week number within its year: weeks start on Monday, week 1 holds the
// year's first Thursday, days before it are in week 0.
int g_numero_semaine(int n);
// Current date and time of day at UTC+1 (no daylight saving).
void g_date_aujourdhui(int* second, int* minute, int* hour, int* day, int* month, int* year);
// French name of day 0 (Lundi) to 6, of month 0 (Janvier) to 11; "" outside.
String g_time_jour(int index);
String g_time_mois(int index);
