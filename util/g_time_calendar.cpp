// Calendar arithmetic on day numbers and the French names.
#include "g_time.h"

#include <array>

namespace {

// Index 0 is Monday: 1 January 1970, a Thursday, is day 719526, and 719526 % 7 = 3.
const std::array<String, 7> internal_g_time_jour = {"Lundi",    "Mardi",  "Mercredi", "Jeudi",
                                                    "Vendredi", "Samedi", "Dimanche"};
const std::array<String, 12> internal_g_time_mois = {
    "Janvier", "Fevrier", "Mars",      "Avril",   "Mai",      "Juin",
    "Juillet", "Aout",    "Septembre", "Octobre", "Novembre", "Decembre"};

// Out-of-range arguments wrap to 32 bits instead of overflowing.
int wrap(int64_t v) { return static_cast<int>(static_cast<uint32_t>(v)); }

}  // namespace

int g_annee_bissextile(int year) {
    return ((year % 4 == 0 && year % 100 != 0) || year % 400 == 0) ? 1 : 0;
}

int g_nb_jours_annee_courante(int day, int month, int year) {
    int64_t m = month;
    // Days before the month with February counted as 30 days; the second return takes those 2 days
    // back off and adds the leap day. March gives 93 - 1 - 31 = 61, so 1 March of a common year is
    // 61 + 1 - 3 = 59.
    int64_t d = m > 7 ? 31 * m - ((m - 8) >> 1) - 34 : 31 * m - ((m - 1) >> 1) - 31;
    if (m < 3) return wrap(d + day - 1);
    return wrap(d + day - 3 + g_annee_bissextile(year));
}

int g_nb_jours(int day, int month, int year) {
    if (month < 1 || month > 12 || year <= 0 || day < 1 || day > 31) return -1;
    int64_t y = year;
    // y/4 - y/100 + y/400 already counts year y when it is a leap year, so only a common year gets
    // the +1. For 1 January 1970: 719050 + 492 - 19 + 4 + 1 - 2 = 719526.
    return wrap(365 * y + y / 4 - y / 100 + y / 400 + (g_annee_bissextile(year) ? 0 : 1) +
                g_nb_jours_annee_courante(day, month, year) - 2);
}

void g_datecomplete(int n, int* day, int* month, int* year) {
    // The estimate can be a year short: n = 719526 gives 1969 and day 366, which the next step
    // moves to 1 January 1970.
    int y = static_cast<int>(n / 365.242191);
    int d = wrap(int64_t{n} - g_nb_jours(1, 1, y) + 1);
    int leap = g_annee_bissextile(y);
    if (d > 365 + leap) {
        d -= 365 + leap;
        ++y;
    }
    const int lengths[12] = {31, 28 + g_annee_bissextile(y), 31, 30, 31, 30, 31, 31, 30, 31, 30,
                             31};
    int m = 1;
    while (d > lengths[m - 1] && m < 12) {
        d -= lengths[m - 1];
        ++m;
    }
    if (day) *day = d;
    if (month) *month = m;
    if (year) *year = y;
}

int g_numero_semaine(int n) {
    int year = 0;
    g_datecomplete(n, nullptr, nullptr, &year);
    int j = g_nb_jours(1, 1, year);
    // c is 0 when 1 January is a Monday; a year that starts Monday to Thursday (c <= 3) has that
    // first week as week 1.
    int c = j % 7;
    return wrap((int64_t{n} - j + c) / 7 + (c <= 3 ? 1 : 0));
}

void g_date_aujourdhui(int* second, int* minute, int* hour, int* day, int* month, int* year) {
    velmor::time_value tv;
    velmor::gettimeofday(&tv);
    // Subtracting 23 hours and then adding one day back below (719527, not 719526) shifts the time
    // one hour ahead, to UTC+1.
    int64_t t = int64_t{tv.tv_sec} - 82800;
    g_datecomplete(static_cast<int>(t / 86400 + 719527), day, month, year);
    int64_t s = t % 86400;
    if (second) *second = static_cast<int>(s % 60);
    if (minute) *minute = static_cast<int>((s / 60) % 60);
    if (hour) *hour = static_cast<int>(s / 3600);
}

String g_time_jour(int index) {
    unsigned i = static_cast<unsigned>(index);
    return i < internal_g_time_jour.size() ? internal_g_time_jour[i] : String();
}

String g_time_mois(int index) {
    unsigned i = static_cast<unsigned>(index);
    return i < internal_g_time_mois.size() ? internal_g_time_mois[i] : String();
}
