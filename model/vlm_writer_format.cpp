#include "vlm_writer_format.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

const char* const mots_cles[] = {"Name",
                                 "Type",
                                 "Input",
                                 "Sensor",
                                 "Output",
                                 "Local",
                                 "Variable",
                                 "Run",
                                 "Function",
                                 "Constant",
                                 "Pre",
                                 "Action",
                                 "Star",
                                 "Transition",
                                 "Encapsulation",
                                 "To",
                                 "From",
                                 "By",
                                 "NS",
                                 "FS",
                                 "basic_model",
                                 "par_automata_model",
                                 "light_esterel_model",
                                 "synccharts_model"};

// "%g" text with an exponent ("-1.23457e+06") rewritten without it.
String grand_en_clair(const String& g) {
    const size_t e = g.find('e');
    const int exposant = std::atoi(g.c_str() + e + 1);
    String chiffres;
    String signe;
    for (size_t i = 0; i < e; ++i) {
        if (g[i] == '-')
            signe = "-";
        else if (g[i] != '.')
            chiffres += g[i];
    }
    chiffres.append(static_cast<size_t>(exposant + 1) - chiffres.size(), '0');
    const bool hors_int =
        chiffres.size() > 10 || (chiffres.size() == 10 && chiffres > "2147483647");
    return signe + chiffres + (hors_int ? ".0" : "");
}

String petit_en_clair(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.9f", v);
    String s(buf);
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    if (s == "-0" || s == "0") return "0";
    return s;
}

}  // namespace

String vlm_texte_reel(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%g", v);
    const String g(buf);
    if (!std::isfinite(v) || g.find('e') == String::npos) return g;
    return std::fabs(v) >= 1 ? grand_en_clair(g) : petit_en_clair(v);
}

bool vlm_est_mot(const String& s) {
    bool chiffres_seuls = true;
    for (char c : s) {
        const bool chiffre = c >= '0' && c <= '9';
        const bool lettre = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
        if (!chiffre && !lettre) return false;
        if (!chiffre) chiffres_seuls = false;
    }
    return !s.empty() && !chiffres_seuls;
}

bool vlm_est_mot_cle(const String& s) {
    for (const char* m : mots_cles)
        if (s == m) return true;
    return false;
}
