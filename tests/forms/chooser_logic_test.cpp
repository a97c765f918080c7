// What the file chooser keeps: its name within the bytes its buffers hold,
// and, on the Forms selector's road, the folder and name of the last choice.
#include <gtest/gtest.h>

#include <FL/Enumerations.H>
#include <FL/filename.H>

#include <cstdlib>
#include <map>
#include <optional>
#include <string>

#include "chooser_name_limit.h"
#include "chooser_rewrite.h"
#include "chooser_typing.h"
#include "selector_last_choice.h"

namespace {

using velmor::ChooserSurroundings;
using velmor::name_overflow;

TEST(ChooserName, HoldsWhatTheToolkitsPathBuffersHoldWhole) {
    // The name limit leaves one byte of the toolkit's FL_PATH_MAX buffers free for the NUL that
    // ends a C string.
    EXPECT_EQ(velmor::chooser_name_bytes + 1, static_cast<size_t>(FL_PATH_MAX));
}

// A lookup of a few names.
ChooserSurroundings::Lookup lookup(std::map<std::string, std::string> entries) {
    // The map is captured by value, so the lookup outlives its argument; a key not in it gives
    // nullopt, which the cases use for an unset variable ($UNSET) and an unknown user (~nobody).
    return [entries](const std::string& key) -> std::optional<std::string> {
        const auto found = entries.find(key);
        if (found == entries.end()) return std::nullopt;
        return found->second;
    };
}

// An environment with values of every kind, a user, and a current folder
// (none: the toolkit could not read it, and leaves names relative).
ChooserSurroundings made_up(std::optional<std::string> folder = "/cwd") {
    ChooserSurroundings around;
    // LOOP names itself and PING and PONG name each other, giving the expansions that never end;
    // EMPTY, SLASH and TRAIL give values that are empty, only "/" or end in "/".
    around.variable = lookup({{"HOME", "/h/me"},
                              {"X", "/x/val"},
                              {"REL", "rel/dir"},
                              {"EMPTY", ""},
                              {"SLASH", "/"},
                              {"TRAIL", "/t/"},
                              {"TILDE", "~/in"},
                              {"LOOP", "$LOOP"},
                              {"PING", "$PONG/a"},
                              {"PONG", "$PING"}});
    // Only ann has a home, so "~nobody/f" stays as written and is only made absolute.
    around.user_home = lookup({{"ann", "/users/ann"}});
    // A nullopt folder stands for one the toolkit could not read: relative names are then left
    // relative, as "zz.vlm" is below.
    around.current_folder = std::move(folder);
    return around;
}

TEST(ChooserName, WhatGoesPastTheLimitIsTakenBackBeforeTheCursor) {
    const std::string e_acute = "\xc3\xa9", smile = "\xf0\x9f\x98\x80";
    // Default surroundings rewrite nothing, so a name is measured by its own bytes: "abcd" at
    // limit 3 loses the "d" just before the cursor at 4.
    const ChooserSurroundings nothing_rewritten;
    // No current folder here, so only ~ and $ change a name's length; relative names are not made
    // absolute.
    const ChooserSurroundings expanding = made_up(std::nullopt);
    struct Case {
        const char* what;
        std::string name;
        size_t cursor;
        size_t limit;
        // A reference, bound to the two locals above, which outlive the table.
        const ChooserSurroundings& around;
        std::optional<std::string> kept;  // nothing: the name fits
    };
    // Bytes over the limit are taken just before the cursor: "aXYZb" with cursor 4 and limit 3 is
    // two over, so "YZ" goes, leaving "aXb". With "abcdef", cursor 1 and limit 4, only one byte
    // lies before the cursor, so the two at the end go instead.
    const Case cases[] = {
        {"a name that fits", "abc", 3, 3, nothing_rewritten, std::nullopt},
        {"a letter typed at the end", "abcd", 4, 3, nothing_rewritten, "abc"},
        {"a letter typed in the middle", "abXcd", 3, 4, nothing_rewritten, "abcd"},
        {"the end of a paste", "aXYZb", 4, 3, nothing_rewritten, "aXb"},
        {"a character across the limit goes whole", "ab" + e_acute, 4, 3, nothing_rewritten, "ab"},
        {"a four-byte character typed in the middle", "a" + smile + "b", 5, 3, nothing_rewritten,
         "ab"},
        {"less than the excess before the cursor: the end goes", "abcdef", 1, 4, nothing_rewritten,
         "abcd"},
        {"a cursor past the end", "abcdef", 99, 4, nothing_rewritten, "abcd"},
        // "abcdef//h/me" in the toolkit's buffer.
        {"a ~ whose home fits", "abcdef/~", 8, 12, expanding, std::nullopt},
        {"a ~ whose home would not fit", "abcdefg/~", 9, 12, expanding, "abcdefg/"},
        // "/a//h/me/bcdefghij" is 18 bytes.
        {"a paste cut until its expansion fits", "/a/~/bcdefghij", 14, 16, expanding,
         "/a/~/bcdefgh"},
        {"the end of a paste in the middle", "/a/~/bcXYZdef", 10, 16, expanding, "/a/~/bcXYdef"},
        {"a character across the expanded limit goes whole", "/~/abcd" + e_acute, 9, 12, expanding,
         "/~/abcd"},
        {"a letter that names a value leading back to itself", "/$LOOP", 6, 64, expanding, "/$LOO"},
        {"the text after the cursor never ends: the end goes", "/$LOOP", 0, 64, expanding, "/$LOO"},
        {"an expansion that shrinks a name at the limit", "$EMPTY/abcde", 12, 12, expanding,
         std::nullopt},
    };
    for (const Case& c : cases) {
        // The result is a range [from, to) to erase, or nothing when the name fits.
        const auto cut = name_overflow(c.name, c.cursor, c.around, c.limit);
        if (!c.kept) {
            EXPECT_FALSE(cut) << c.what;
            continue;
        }
        // An ASSERT, so cut is never dereferenced when it is empty.
        ASSERT_TRUE(cut) << c.what;
        std::string kept = c.name;
        // The cut is applied as the field would apply it, then compared with what should remain.
        kept.erase(cut->from, cut->to - cut->from);
        EXPECT_EQ(kept, *c.kept) << c.what;
    }
}

TEST(ChooserRewrite, ExpandsThenMakesAbsoluteWithinTheLimit) {
    struct Case {
        const char* what;
        std::string name;
        // Nothing is expected when the result passes the limit or expanding never ends.
        std::optional<std::string> made;  // nothing: past the limit, or never ending
        // Defaults of limit 64, folder "/cwd" and a shown folder let most cases give only a name
        // and a result.
        size_t limit = 64;
        std::optional<std::string> folder = "/cwd";
        bool has_folder = true;
    };
    // The buffer must hold the expansion before the result is taken from where the home starts:
    // "abc/~/gh" becomes "abc//h/me/gh", 12 bytes, which fits 12, giving "/h/me/gh"; "abcd/~/gh"
    // needs 13, so nothing. The name as typed must fit too: "$EMPTY/abcde" is 12 bytes and shrinks
    // to "/abcde", but "$EMPTY/abcdef" is 13 and fails.
    const Case cases[] = {
        {"a relative name", "plain", "/cwd/plain"},
        {"an absolute name", "/abs/name", "/abs/name"},
        {"~ alone", "~", "/h/me"},
        {"~ before a name", "~/f", "/h/me/f"},
        {"a value starting with / drops what came before", "a/~/f", "/h/me/f"},
        {"~user", "~ann/f", "/users/ann/f"},
        {"~ of no user", "~nobody/f", "/cwd/~nobody/f"},
        {"$NAME", "$X/f", "/x/val/f"},
        {"$UNSET", "$UNSET/f", "/cwd/$UNSET/f"},
        {"a relative value", "$REL/f", "/cwd/rel/dir/f"},
        {"an empty value", "$EMPTY/f", "/f"},
        {"an empty result", "$EMPTY", ""},
        {"one / at the end of a value goes", "$TRAIL/f", "/t/f"},
        {"a value of /", "$SLASH/f", "/f"},
        {"$ inside a part", "x$X", "/cwd/x$X"},
        {"a later value starting with /", "~/$X", "/x/val"},
        {"a value expanded in turn", "$TILDE/f", "/h/me/in/f"},
        {"a value that leads back to itself", "$LOOP", std::nullopt},
        {"two values that lead to each other", "$PING", std::nullopt},
        {"./", "./a", "/cwd/a"},
        {"../", "../a", "/a"},
        {"../ past the root", "../../a", "/../a"},
        {"a lone .", ".", "/cwd/"},
        {"a pipe", "|cmd", "|cmd"},
        {"an empty name", "", ""},
        {"a name read up to its NUL", std::string("a\0/$LOOP", 8), "/cwd/a"},
        // The buffer holds "abc//h/me/gh" before the result is taken from
        // where the home folder starts.
        {"an expansion at the limit", "abc/~/gh", "/h/me/gh", 12},
        {"an expansion past the limit, its result short", "abcd/~/gh", std::nullopt, 12},
        {"an expansion that shrinks a name at the limit", "$EMPTY/abcde", "/abcde", 12},
        {"a name past the limit that would shrink", "$EMPTY/abcdef", std::nullopt, 12},
        {"an absolute form at the limit", "abcdefg", "/cwd/abcdefg", 12},
        {"an absolute form past the limit", "abcdefgh", std::nullopt, 12},
        {"a current folder that fills the buffer", "a", std::nullopt, 12, "/abcdefghijk"},
        {"a current folder too long to read", "abcdefgh", "abcdefgh", 12, std::nullopt},
        {"no folder shown: a plain name stays relative", "plain", "plain", 64, "/cwd", false},
        {"no folder shown: made absolute at the limit", "abcde/g", "abcde/g", 12, "/cwd", false},
        {"no folder shown: made absolute past the limit", "abcdef/g", std::nullopt, 12, "/cwd",
         false},
        // "/.." as a whole, but the chooser goes to ".." first: "/cwd/..".
        {"no folder shown: its folder part made absolute past the limit", "../..", std::nullopt, 6,
         "/cwd", false},
        {"no folder shown: a current folder that fills the buffer", "a", std::nullopt, 12,
         "/abcdefghijk", false},
        {"no folder shown: an expanded name is made absolute", "$REL/f", "/cwd/rel/dir/f", 64,
         "/cwd", false},
    };
    for (const Case& c : cases) {
        // made_up takes no has_folder, so it is set after building.
        ChooserSurroundings around = made_up(c.folder);
        around.has_folder = c.has_folder;
        EXPECT_EQ(velmor::rewritten_name(c.name, around, c.limit), c.made) << c.what;
    }
}

// The toolkit's own functions, as its chooser calls them on a name, give
// what the rewriting says wherever it says the name fits. Names at the
// real limit included: the toolkit is called only on those.
TEST(ChooserRewrite, AgreesWithTheToolkitOnNamesThatFit) {
    // HOME's length enters the sizes of the names at the limit below.
    const std::string home = "/tmp/a/home/folder/longer/than/the/usual";
    // Set in the real environment, because the toolkit's functions read it and not the lookups of
    // made_up.
    const std::map<std::string, std::string> values = {
        {"HOME", home},       {"VELMOR_X", "/x/val"},  {"VELMOR_REL", "rel/dir"},
        {"VELMOR_EMPTY", ""}, {"VELMOR_TRAIL", "/t/"}, {"VELMOR_TILDE", "~/in"}};
    std::map<std::string, std::optional<std::string>> saved;
    for (const auto& [name, value] : values) {
        const char* old = std::getenv(name.c_str());
        // An unset variable is kept as nullopt, so the loop at the end unsets it again rather than
        // leaving it empty.
        saved[name] = old ? std::optional<std::string>(old) : std::nullopt;
        // The final 1 overwrites any value already set.
        setenv(name.c_str(), value.c_str(), 1);
    }
    const size_t limit = velmor::chooser_name_bytes;
    // The last three names reach the limit exactly. In the first, ~ becomes the home after its
    // "/", so 1000 x's, "/", the home, "/" and limit − 1002 − home y's come to limit bytes. In the
    // second, 1 + (limit − 2 − home) + 1 + home is limit. The third is "$VELMOR_EMPTY/" (14 bytes)
    // plus limit − 14 z's as typed, and shrinks when expanded.
    const std::string names[] = {
        "plain",
        "~",
        "~/f",
        "a/~/f",
        "~root/f",
        "~velmor_no_such_user/f",
        "$VELMOR_X/f",
        "$VELMOR_REL/f",
        "$VELMOR_EMPTY/f",
        "$VELMOR_TRAIL/f",
        "$VELMOR_UNSET/f",
        "x$VELMOR_X",
        "~/$VELMOR_X",
        "$VELMOR_TILDE/f",
        "./a",
        "../a",
        ".",
        "|cmd",
        // At the limit in the toolkit's buffer, before and after the result
        // is taken from the home folder on.
        std::string(1000, 'x') + "/~/" + std::string(limit - 1002 - home.size(), 'y'),
        "/" + std::string(limit - 2 - home.size(), 'a') + "/$HOME",
        "$VELMOR_EMPTY/" + std::string(limit - 14, 'z'),
    };
    // The surroundings read from the running system at the real limit, the same the chooser's
    // rewrite is given.
    const ChooserSurroundings around = velmor::system_surroundings(limit, true);
    for (const std::string& name : names) {
        const std::optional<std::string> made = velmor::rewritten_name(name, around, limit);
        ASSERT_TRUE(made) << name;
        // FL_PATH_MAX bytes: limit plus one, as the first test checks.
        char buffer[FL_PATH_MAX];
        std::string toolkit = name;
        // Expansion runs only on names holding ~ or $, and the absolute form only on a non-empty
        // name not starting with '/'; the rewrite must match the toolkit's result byte for byte.
        if (name.find_first_of("~$") != std::string::npos) {
            fl_filename_expand(buffer, sizeof buffer, name.c_str());
            toolkit = buffer;
        }
        if (!toolkit.empty() && toolkit[0] != '/') {
            fl_filename_absolute(buffer, sizeof buffer, toolkit.c_str());
            toolkit = buffer;
        }
        EXPECT_EQ(*made, toolkit) << name;
    }
    // Puts each variable back as it was, or unsets it, so later tests see the environment
    // unchanged.
    for (const auto& [name, value] : saved)
        value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
}

// The two pastes that wrote past the toolkit's buffer, at the real limit:
// the end of each goes until the rewritten name fits.
TEST(ChooserName, PastesThatWouldExpandPastTheBufferAreCut) {
    const std::string folder = "/tmp/velmor_chooser_abcdef";
    ChooserSurroundings around;
    // Only HOME has a value, so "$HOM" below has none and stays as written.
    around.variable = lookup({{"HOME", folder + "/home"}});
    around.current_folder = folder;
    const size_t limit = velmor::chooser_name_bytes;
    struct Case {
        std::string pasted;
        std::string kept;
    };
    // In the second case the kept a's are limit − folder − 1, the 1 for the "/" joining folder and
    // name, and the whole "/$HOME" goes. The third name is absolute, so only expansion counts:
    // cutting the final "E" leaves "$HOM", which has no value and fits as written.
    const Case cases[] = {
        // "x"s, the home folder and the "y"s fill the buffer.
        {std::string(1000, 'x') + "/~/" + std::string(1037, 'y'),
         std::string(1000, 'x') + "/~/" +
             std::string(limit - 1002 - around.variable("HOME")->size(), 'y')},
        // A relative name: its absolute form must fit.
        {std::string(2041, 'a') + "/$HOME", std::string(limit - folder.size() - 1, 'a')},
        {"/" + std::string(2040, 'a') + "/$HOME", "/" + std::string(2040, 'a') + "/$HOM"},
    };
    for (const Case& c : cases) {
        // The cursor at the name's end, where a paste leaves it.
        const auto cut = name_overflow(c.pasted, c.pasted.size(), around);
        ASSERT_TRUE(cut) << c.pasted.substr(0, 20);
        std::string kept = c.pasted;
        kept.erase(cut->from, cut->to - cut->from);
        EXPECT_EQ(kept, c.kept) << c.pasted.substr(0, 20);
    }
}

// Only Enter acts on a typed name, and only a click on the field's path
// buttons hands it to the toolkit, which goes to that folder.
TEST(ChooserTyping, OnlyEnterAndClicksActOnTheName) {
    using velmor::NameFieldChange;
    struct Case {
        int event;
        int key;
        NameFieldChange change;
    };
    // Enter acts only as a key press (FL_KEYBOARD): pasted or on unfocus it counts as typed. A
    // push, drag or release is a click whatever the key.
    const Case cases[] = {
        {FL_KEYBOARD, 'a', NameFieldChange::typed},
        {FL_KEYBOARD, '/', NameFieldChange::typed},
        {FL_KEYBOARD, FL_BackSpace, NameFieldChange::typed},
        {FL_KEYBOARD, FL_Tab, NameFieldChange::typed},
        {FL_PASTE, FL_Enter, NameFieldChange::typed},
        {FL_UNFOCUS, FL_Enter, NameFieldChange::typed},
        {FL_KEYBOARD, FL_Enter, NameFieldChange::entered},
        {FL_KEYBOARD, FL_KP_Enter, NameFieldChange::entered},
        {FL_PUSH, 0, NameFieldChange::clicked},
        {FL_DRAG, 0, NameFieldChange::clicked},
        {FL_RELEASE, FL_Enter, NameFieldChange::clicked},
    };
    for (const Case& c : cases)
        EXPECT_EQ(velmor::name_field_change(c.event, c.key), c.change) << c.event << " " << c.key;
}

// The name chosen is the name typed, expanded and made absolute as the
// toolkit made it; as typed when that does not fit, or under a current
// folder the toolkit cannot read.
TEST(ChooserTyping, TheNameChosenIsTheNameTyped) {
    struct Case {
        const char* typed;
        std::optional<std::string> folder;
        std::string chosen;
    };
    // With a limit of 100, "$LOOP/o.vlm" never ends, so it is chosen as typed; a nullopt folder
    // leaves "zz.vlm" relative.
    const Case cases[] = {
        {"/a/b/c/out.vlm", "/a/d/e", "/a/b/c/out.vlm"}, {"f/o.vlm", "/a/d/e", "/a/d/e/f/o.vlm"},
        {"../o.vlm", "/a/d/e", "/a/d/o.vlm"},           {"~/o.vlm", "/a/d/e", "/h/me/o.vlm"},
        {"$X/o.vlm", "/a/d/e", "/x/val/o.vlm"},         {"zz.vlm", std::nullopt, "zz.vlm"},
        {"$LOOP/o.vlm", "/cwd", "$LOOP/o.vlm"},         {"", "/cwd", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(velmor::chosen_name(c.typed, made_up(c.folder), 100), c.chosen) << c.typed;
    // "/a/long/folder/o.vlm" is 20 bytes, over the limit of 10, so the name is chosen as typed.
    EXPECT_EQ(velmor::chosen_name("o.vlm", made_up("/a/long/folder"), 10), "o.vlm");
}

TEST(SelectorLastChoice, OpensOnTheLastFolderAndNameUnlessTheCallNamesThem) {
    velmor::SelectorLastChoice memory;
    EXPECT_EQ(memory.open("", "*.txt", ""), "");  // nothing kept yet
    EXPECT_EQ(memory.pattern, "*.txt");
    // A named folder comes back with a "/" after it; 948 shows that one already ending in "/" gets
    // no second.
    EXPECT_EQ(memory.open("/w/run", "*.vlm", ""), "/w/run/");
    EXPECT_EQ(memory.pattern, "*.vlm");
    memory.chosen("/w/lib/timer.vlm");
    // After a choice, a call naming nothing opens on its full path, and the pattern is still taken
    // from each call.
    EXPECT_EQ(memory.open("", "*.txt", ""), "/w/lib/timer.vlm");
    EXPECT_EQ(memory.open("/w/run/", "*.vlm", ""), "/w/run/timer.vlm");
    // The folder named at 948 replaced the chosen one, so the new name opens under /w/run.
    EXPECT_EQ(memory.open("", "", "report.txt"), "/w/run/report.txt");
}

TEST(SelectorLastChoice, KeepsTheFolderAndTheNameOfAChoice) {
    struct Case {
        const char* path;
        const char* directory;
        const char* name;
    };
    // The path is split at its last '/': under the root the folder is "/", with no '/' it is
    // empty, and a final '/' leaves an empty name.
    const Case cases[] = {
        {"/w/lib/timer.vlm", "/w/lib", "timer.vlm"},
        {"/top.vlm", "/", "top.vlm"},
        {"plain.vlm", "", "plain.vlm"},
        {"/w/lib/", "/w/lib", ""},
    };
    for (const Case& c : cases) {
        velmor::SelectorLastChoice memory;
        memory.chosen(c.path);
        EXPECT_EQ(memory.directory, c.directory) << c.path;
        EXPECT_EQ(memory.name, c.name) << c.path;
    }
}

}  // namespace
