// The random GUI run's logic without a display: which event families are
// on, and the names it types into the file choosers, which must never
// leave its scratch folder (the run saves and loads there as root), the
// sequences it sends at a person's pace and in a burst, and what a paste
// inside a text must leave.
#include <gtest/gtest.h>

#include <stdexcept>

#include "families.h"
#include "fault_signs.h"
#include "favorites.h"
#include "names.h"
#include "paste_result.h"
#include "sequence.h"

namespace random_gui {
namespace {

TEST(RandomGuiFamilies, SwitchesChangeTheDefaults) {
    const FamilySwitches defaults;
    for (const Family& f : families) EXPECT_EQ(defaults.on(f.name), f.on) << f.name;
    const FamilySwitches changed("-menus,+fifo_writes");
    EXPECT_FALSE(changed.on("menus"));
    EXPECT_TRUE(changed.on("fifo_writes"));
    EXPECT_TRUE(changed.on("keys"));
    EXPECT_FALSE(FamilySwitches("-fifo_writes").on("fifo_writes"));
    EXPECT_TRUE(FamilySwitches("+all").on("long_favorites"));
    EXPECT_TRUE(FamilySwitches("-all,+keys").enabled() == std::vector<std::string>{"keys"});
    for (const char* bad : {"fifo", "+nothing", "-"})
        EXPECT_THROW(FamilySwitches{bad}, std::invalid_argument) << bad;
}

TEST(RandomGuiFamilies, EveryFamilyOffNamesTheFaultItReaches) {
    for (const Family& f : families) EXPECT_EQ(f.on, std::string(f.reaches).empty()) << f.name;
}

// What a paste offers when texts that are not UTF-8 are off: every
// well-formed character, none of the stray bytes.
TEST(RandomGuiNames, PastesKeepOnlyWellFormedUtf8) {
    const struct {
        const char* text;
        const char* kept;
    } cases[] = {
        {"a@\xc3\xa9\xe2\x80\xa6\xf0\x9f\x98\x80", "a@\xc3\xa9\xe2\x80\xa6\xf0\x9f\x98\x80"},
        {"a@\xe9", "a@"},                  // Latin-1
        {"\xe9x\xc3", "x"},                // a lone lead byte, a cut character
        {"\x80\xbf\xc0\xaf\xc1\xbf", ""},  // continuations alone, overlong forms
        {"\xe0\x80\xaf\xed\xa0\x80", ""},  // overlong, a surrogate
        {"\xf4\x90\x80\x80\xf5\x80", ""},  // past U+10FFFF
    };
    for (const auto& c : cases) EXPECT_EQ(utf8_only(c.text), c.kept) << c.text;
}

// The signs of a fault in the editor's standard error, and the charts' own
// texts echoed there, which are none.
TEST(RandomGuiFaults, OnlyAReportOrAnXErrorLineIsAFault) {
    const std::string parse_echo = "PARSING ERROR about expression: \"\x9c&X_: Bad\"\n";
    const struct {
        std::string err;
        size_t at;
    } cases[] = {
        {"ouverture de a.vlm\n" + parse_echo, std::string::npos},
        {parse_echo + "X_PolyText8: BadLength (poly request too large) 0x0\n", parse_echo.size()},
        {"X_ as a line of its own is no error\n", std::string::npos},
        {parse_echo + "==1==ERROR: AddressSanitizer: heap-buffer-overflow", parse_echo.size() + 5},
        {"m.cpp:3:7: runtime error: signed integer overflow", 11},
        {"*** buffer overflow detected ***: terminated", 4},
    };
    for (const auto& c : cases) EXPECT_EQ(fault_sign_at(c.err), c.at) << c.err;
}

const ScratchPlaces places{"/s/run", "/s/run/home", "/s/run/home/work"};

TEST(RandomGuiNames, ResolvedNamesStayInTheScratchFolder) {
    struct Case {
        const char* name;
        const char* path;  // "" outside
    };
    const Case cases[] = {
        {"a.vlm", "/s/run/home/work/a.vlm"},
        {"~/x", "/s/run/home/x"},
        {"$HOME/work/x", "/s/run/home/work/x"},
        {"/s/run/home/y", "/s/run/home/y"},
        {"/s/runaway/y", ""},
        {"/etc/passwd", ""},
        {"sub/../../../x", ""},
        {"sub/~/x", ""},
        {"sub/$HOME/x", ""},
        {"~root/x", ""},
        {"$PWD/x", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(resolved(c.name, places), c.path) << c.name;
}

TEST(RandomGuiNames, EveryDrawnNameStaysInside) {
    NameRules rules;
    rules.files = {"charts/big.vlm"};
    for (bool long_home : {false, true}) {
        rules.long_home = long_home;
        Dice dice(long_home ? 7 : 8);
        bool past = false;
        for (int i = 0; i < 5000; ++i) {
            const std::string name = chooser_name(dice, places, rules, ".txt");
            const std::string path = resolved(name, places);
            ASSERT_NE(path, "") << name;
            EXPECT_FALSE(path.size() >= 4 && path.compare(path.size() - 4, 4, ".vlm") == 0)
                << "a report named as a chart: " << name;
            const bool from_home = name[0] == '~' || name[0] == '$';
            if (from_home && path.size() > 2048) past = true;
        }
        // Only the family of long home names goes past what the chooser
        // holds once "~" or "$HOME" is expanded.
        EXPECT_EQ(past, long_home);
    }
}

TEST(RandomGuiNames, DialogTextsKeepTheirBound) {
    Dice dice(3);
    for (int i = 0; i < 2000; ++i) EXPECT_LE(dialog_text(dice, 200).size(), 200u);
}

// The chooser's preferences as the toolkit writes them: a long value goes
// on in lines that start with "+".
const std::string prefs =
    "; FLTK preferences file format 1.0\n[.]\n\npreview:0\nfavorite00:/s/run/home/work\n"
    "favorite01:/s/run/home/work/a/\n+bbbbbbbbbb\n+cccccccccc\nfavorite02:/s/run/home/\n"
    "favorite04:/s/run/lost/\n";

TEST(RandomGuiFavorites, ReadAsTheChooserShowsThem) {
    EXPECT_EQ(favorites(prefs),
              (std::vector<std::string>{
                  "/s/run/home/work", "/s/run/home/work/a/bbbbbbbbbbcccccccccc", "/s/run/home/"}));
}

TEST(RandomGuiFavorites, LongOnesAreDroppedAndTheOthersNumberedAgain) {
    const std::string kept = without_long_favorites(prefs, 20);
    EXPECT_EQ(kept,
              "; FLTK preferences file format 1.0\n[.]\n\npreview:0\nfavorite00:/s/run/home/work\n"
              "favorite01:/s/run/home/\nfavorite02:/s/run/lost/\n");
    // Nothing long: every favorite kept, the one after the gap shown too.
    EXPECT_EQ(
        favorites(without_long_favorites(prefs, 1000)),
        (std::vector<std::string>{"/s/run/home/work", "/s/run/home/work/a/bbbbbbbbbbcccccccccc",
                                  "/s/run/home/", "/s/run/lost/"}));
}

// A sequence must open no window at a person's pace (else there is no
// burst to compare it with) and leave the button up at its end (else the
// Save after it is a drag): in the mode it has set, no canvas press in
// Edit, only clicks in Ins, and every drag straight from press to release.
TEST(RandomGuiSequences, OpenNoWindowInTheModeTheySet) {
    const Box canvas{10, 60, 950, 500};
    const MainPlaces main{
        {{725, 35}, {755, 35}, {785, 35}, {815, 35}}, {395, 35}, {435, 35},
        {{10, 560, 950, 20}, {960, 60, 20, 500}},     canvas,    {{50, 100}, {959, 559}}};
    auto on_canvas = [&](Point p) {
        return p.x >= canvas.x && p.x < canvas.x + canvas.w && p.y >= canvas.y &&
               p.y < canvas.y + canvas.h;
    };
    for (const Mode start : {Mode::ins, Mode::edit, Mode::mov, Mode::del})
        for (uint64_t seed = 1; seed <= 300; ++seed) {
            Dice dice(seed);
            Mode mode = start;
            for (const Step& step : draw_sequence(dice, main, start, 1, 12, seed % 2 == 0)) {
                const std::vector<Input>& in = step.inputs;
                size_t press = in.size(), release = in.size();
                for (size_t i = 0; i < in.size(); ++i) {
                    if (in[i].kind == Input::press) press = press == in.size() ? i : in.size() + 1;
                    if (in[i].kind == Input::release) release = i;
                }
                if (press == in.size()) {
                    EXPECT_EQ(release, in.size()) << step.what;
                    continue;
                }
                ASSERT_LT(press, release) << "one press, then its release: " << step.what;
                for (int m = 0; m < 4; ++m)
                    if (in[press].at.x == main.modes[m].x && in[press].at.y == main.modes[m].y)
                        mode = static_cast<Mode>(m);
                if (!on_canvas(in[press].at)) continue;
                EXPECT_NE(mode, Mode::edit) << seed << ": " << step.what;
                const size_t moves = release - press - 1;
                EXPECT_LE(moves, mode == Mode::ins ? 0u : 1u) << seed << ": " << step.what;
                if (moves == 1) {
                    EXPECT_EQ(in[press + 1].at.x, in[release].at.x) << step.what;
                }
            }
        }
}

// "ab" + 0xF0 pasted after the "a" of itself: the paste cut at its whole
// characters, completed, or its cut byte shown as a character, with the
// text after the cursor kept.
TEST(RandomGuiPastes, APasteEndingInsideACharacterIsCutOrCompletedInPlace) {
    const std::string field = "ab\xf0";
    const struct {
        std::string pasted;  // as it arrived
        bool right;
    } cases[] = {
        {"ab", true},                              // cut
        {"ab\xf0\x9f\x98\x80", true},              // completed
        {"ab\xc3\xb0", true},                      // the cut byte as a character
        {"ab\xf0", false},                         // as it came, cut inside
        {"ab\xf0\x9f\x98\x80\x80", false},         // more than the character
        {"ab\xc3\xb0\xc3\xb0", false},             // two characters for one byte
        {std::string("ab\xf0\0\xa6U", 6), false},  // bytes past the end
    };
    for (const auto& c : cases)
        EXPECT_EQ(pasted_in_place(field, 1, field, "a" + c.pasted + "b\xf0"), c.right) << c.pasted;
    EXPECT_FALSE(pasted_in_place(field, 1, field, "aab\xf0")) << "the text after the cursor lost";
    EXPECT_FALSE(pasted_in_place(field, 1, field, field)) << "nothing pasted";
    EXPECT_EQ(without_cut_end("n\xc3\xa9\xf0\x9f\x98"), "n\xc3\xa9");
    EXPECT_EQ(without_cut_end("x\xe2\x82\xac"), "x\xe2\x82\xac");
}

}  // namespace
}  // namespace random_gui
