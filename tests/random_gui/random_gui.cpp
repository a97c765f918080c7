// The random GUI run of tools/random_gui.sh: the editor under the
// sanitizers in an X server of the run's own, sent random events until
// the time is up or the first fault. Replays a run given its seed.
//
//   random_gui --folder DIR [--seed N] [--seconds N] [--families +a,-b]
//              [--big-states N]
//
// The seed, seconds and families default to VELMOR_RANDOM_GUI_SEED (else
// the clock), VELMOR_RANDOM_GUI_SECONDS (else 60) and
// VELMOR_RANDOM_GUI_FAMILIES. The pastes served in pieces come from the
// selection owner VELMOR_RANDOM_GUI_INCR_OWNER names (else the tests'
// pieces_owner), run as
// `PROGRAM -selection clipboard|primary -piece BYTES -loops 0 FILE`.
// Exits 1 on a fault, 2 on bad arguments or when it cannot run.
#include <chrono>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>

#include "driver.h"
#include "own_server.h"

namespace {

std::string env(const char* name, const std::string& otherwise) {
    const char* v = std::getenv(name);
    return v && *v ? v : otherwise;
}

int usage(const std::string& why) {
    std::cerr << "random_gui: " << why
              << "\nusage: random_gui --folder DIR [--seed N] [--seconds N] [--families +a,-b]"
                 " [--big-states N]\nfamilies (* on by default):\n";
    for (const random_gui::Family& f : random_gui::families)
        std::cerr << "  " << (f.on ? "* " : "  ") << f.name << ": " << f.what
                  << (f.on ? "" : std::string(" (off: ") + f.reaches + ")") << "\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    random_gui::Options options;
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    std::string seed =
        env("VELMOR_RANDOM_GUI_SEED",
            std::to_string(std::chrono::duration_cast<std::chrono::microseconds>(now).count() %
                           1000000007));
    std::string seconds = env("VELMOR_RANDOM_GUI_SECONDS", "60");
    options.families = env("VELMOR_RANDOM_GUI_FAMILIES", "");
    options.pieces_owner = env("VELMOR_RANDOM_GUI_INCR_OWNER", VELMOR_PIECES_OWNER);
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (i + 1 >= argc) return usage("no value after " + a);
        const std::string v = argv[++i];
        if (a == "--folder")
            options.folder = v;
        else if (a == "--seed")
            seed = v;
        else if (a == "--seconds")
            seconds = v;
        else if (a == "--families")
            options.families = v;
        else if (a == "--big-states")
            options.big_states = std::atoi(v.c_str());
        else
            return usage("unknown option " + a);
    }
    if (options.folder.empty()) return usage("no --folder");
    try {
        options.seed = std::stoull(seed);
        options.seconds = std::stoi(seconds);
        random_gui::FamilySwitches check(options.families);
        (void)check;
    } catch (const std::exception& e) {
        return usage(e.what());
    }

    if (!OwnServer::available()) return usage("no Xvfb");
    OwnServer server("1280x1024x24");
    if (!server.ready()) return usage("the X server did not start");

    std::cout << "random_gui: seed " << options.seed << ", " << options.seconds << " s, families "
              << (options.families.empty() ? "by default" : options.families) << std::endl;
    try {
        random_gui::Driver driver(options);
        const std::optional<std::string> fault = driver.run();
        const random_gui::Figures& f = driver.figures();
        std::cout << "random_gui: " << f.events << " events, " << f.runs << " editor runs ("
                  << f.quits << " quit normally), " << f.saves_checked
                  << " saved charts loaded again, " << f.sequences
                  << " sequences compared at a person's pace and in a burst (" << f.set_aside
                  << " set aside)\n  events:";
        for (const auto& [kind, count] : f.by_kind) std::cout << " " << kind << " " << count << ";";
        std::cout << std::endl;
        if (!fault) {
            std::cout << "random_gui: no fault" << std::endl;
            return 0;
        }
        std::cout << "random_gui: FAULT (seed " << options.seed << ", editor run "
                  << driver.run_number() << ")\n"
                  << *fault << "\nlast events:\n";
        for (const std::string& line : driver.log().last()) std::cout << "  " << line << "\n";
        std::cout << "replay: VELMOR_RANDOM_GUI_SEED=" << options.seed
                  << " VELMOR_RANDOM_GUI_FAMILIES='" << options.families
                  << "' tools/random_gui.sh\nlog: " << options.folder << "/events.log" << std::endl;
        return 1;
    } catch (const std::exception& e) {
        std::cerr << "random_gui: cannot run: " << e.what() << std::endl;
        return 2;
    }
}
