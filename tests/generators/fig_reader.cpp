/*
 * Runs the fig2dev converter on a .fig file and lines up its circles against a chart. fig2dev_svg
 * writes svg and eps copies beside the file and returns the svg text. svg_circles pulls each
 * circle's "cx cy r" from that text, and chart_circles derives the same triples from the chart's
 * states. Both lists are sorted, so a test can compare them as whole lists.
 */
#include "fig_reader.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <regex>

#include "chart_fixture.h"
#include "files.h"
#include "run_process.h"

namespace gentest {

namespace {
// The process helper runs a path, not a command name.
std::string fig2dev_path() {
    // With PATH unset only /usr/bin is searched; when no directory holds an executable fig2dev,
    // the bare name is returned.
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "/usr/bin");
    for (std::string dir; std::getline(dirs, dir, ':');)
        if (access((dir + "/fig2dev").c_str(), X_OK) == 0) return dir + "/fig2dev";
    return "fig2dev";
}
}  // namespace

std::string fig2dev_svg(const std::string& fig_path) {
    // Static, so PATH is searched once, on the first call.
    static const std::string fig2dev = fig2dev_path();
    for (const char* lang : {"svg", "eps"}) {
        ProcessResult r = run_process({fig2dev, "-L", lang, fig_path, fig_path + "." + lang});
        EXPECT_EQ(r.status, 0) << "fig2dev -L " << lang << " " << fig_path << ": " << r.err;
    }
    return read_file(fig_path + ".svg");
}

std::vector<std::string> svg_circles(const std::string& svg) {
    std::vector<std::string> out;
    static const std::regex circle(R"re(<circle cx="(-?\d+)" cy="(-?\d+)" r="(\d+)")re");
    for (std::sregex_iterator it(svg.begin(), svg.end(), circle), end; it != end; ++it)
        out.push_back((*it)[1].str() + " " + (*it)[2].str() + " " + (*it)[3].str());
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<std::string> chart_circles(const vlm_tpen_fichier& chart) {
    std::vector<std::string> out;
    for (const vlm_tpen_etat& e : chart.table_etats) {
        // Coordinates are scaled by 1000 and cut toward zero, and the diameter by 500 to give a
        // radius in the same units: posx 1.5 and diameter 2 give "1500 ... 1000". A final state
        // adds an inner ring 100 smaller, radius 900.
        std::string centre = std::to_string(static_cast<int>(e.ma_posx() * 1000)) + " " +
                             std::to_string(static_cast<int>(e.ma_posy() * 1000)) + " ";
        out.push_back(centre + std::to_string(static_cast<int>(e.mon_diametre() * 500)));
        if (e.mon_type() == velmor::state_final)
            out.push_back(centre + std::to_string(static_cast<int>(e.mon_diametre() * 500 - 100)));
    }
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace gentest
