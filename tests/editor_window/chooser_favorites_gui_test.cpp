// Favourite folders and a home folder too long for the file chooser's
// Favorites menu. The chooser copied each into a buffer of 1,024 bytes on
// the stack as it built the menu, and a favourite of about 2,000 bytes, in
// the toolkit's preferences file or added there by Add to Favorites, ended
// the editor ("stack smashing detected") when its first chooser was built.
// The chooser opens and its menu is drawn, the editor goes on, a Save
// writes the chart whole, and the preferences file keeps the favourite
// whole.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <functional>
#include <string>

#include "editor_driver.h"
#include "files.h"
#include "scratch_dir.h"

namespace {

// A chart as the editor saves it.
const std::string chart =
    "Name: m : basic_model:;\n\nType:\nbool\n;\n\nInput:\n;\n\nSensor:\n;\n\nOutput:\n;\n\n"
    "Local:\n;\n\nVariable:\n;\n\nRun:\n;\n\nFunction:\n;\n\nConstant:\n;\n\nPre:\n;\n\n"
    "Action:\n;\n\nStar:\nNS: \"S\" 2 2 : -1 :  \n;\n\nTransition:\n;\n";

const std::string prefs_head =
    "; FLTK preferences file format 1.0\n; vendor: fltk.org\n; application: filechooser\n\n"
    "[.]\n\npreview:0\n";

std::string prefs_file(const std::string& home) {
    return home + "/.fltk/fltk.org/filechooser.prefs";
}

// A folder of `bytes` bytes, `base` and parts under it the file system
// takes; "" when it cannot be made.
std::string deep_folder(const std::string& base, size_t bytes) {
    std::string deep = base;
    if (mkdir(deep.c_str(), 0700) != 0) return "";
    while (deep.size() < bytes) {
        deep += "/" + std::string(std::min<size_t>(200, bytes - deep.size()), 'd');
        if (mkdir(deep.c_str(), 0700) != 0) return "";
    }
    return deep;
}

// An entry as the toolkit writes it: 60 bytes, then lines of 80 that start
// with "+".
std::string prefs_entry(const std::string& key, const std::string& value) {
    std::string lines = key + ":" + value.substr(0, 60) + "\n";
    for (size_t at = 60; at < value.size(); at += 80) lines += "+" + value.substr(at, 80) + "\n";
    return lines;
}

// The chooser's Favorites menu, reached by keyboard from its name field,
// which has the focus when it opens: opened, `keys` sent there.
void favorites_menu(Editor& editor, unsigned long chooser, const std::vector<std::string>& keys) {
    const std::vector<unsigned long> before = editor.others();
    editor.keys(std::vector<std::string>(4, "shift+Tab"));
    editor.keys({"space"});
    const unsigned long menu = editor.wait_new_window(before);
    ASSERT_NE(menu, 0u) << "no Favorites menu";
    editor.keys(keys);
    editor.wait_gone(menu);
    focus(chooser);
}

// File > Load with the Favorites menu opened and closed, then Escape and a
// Save: the editor lives and saves the chart whole.
void load_then_save(Editor& editor, const std::string& dir,
                    const std::vector<std::string>& favorites_keys) {
    editor.menu(file_menu, load_item);
    const unsigned long chooser = editor.wait_window(std::string(load_chooser));
    ASSERT_NE(chooser, 0u) << read_file(dir + "/stderr.txt");
    focus(chooser);
    favorites_menu(editor, chooser, favorites_keys);
    editor.keys({"Escape"});
    editor.wait_gone(chooser);
    ASSERT_TRUE(editor.running()) << read_file(dir + "/stderr.txt");
    std::remove((dir + "/saved.vlm").c_str());
    editor.file_save("saved");
    ASSERT_TRUE(wait_until([&] { return !read_file(dir + "/saved.vlm").empty(); }))
        << read_file(dir + "/stderr.txt");
    EXPECT_EQ(read_file(dir + "/saved.vlm"), chart);
}

struct Case {
    const char* what;
    // The home folder's path; it makes the folders it needs.
    std::function<std::string(const ScratchDir&)> home;
};

TEST(EditorFileChooser, FavoritesTooLongForItsMenuLeaveTheEditorAndTheirFileWhole) {
    if (!have_display()) GTEST_SKIP() << "no X display";
    const Case cases[] = {
        {"a favourite of 2,100 bytes in the preferences",
         [](const ScratchDir& dir) {
             const std::string home = dir.file("home");
             for (const std::string& f : {home, home + "/.fltk", home + "/.fltk/fltk.org"})
                 mkdir(f.c_str(), 0700);
             std::string folder;
             while (folder.size() < 2100) folder += "/part" + std::to_string(folder.size());
             write_file(prefs_file(home), prefs_head + prefs_entry("favorite00", dir.path()) +
                                              prefs_entry("favorite01", folder));
             return home;
         }},
        {"a home folder of 1,500 bytes",
         [](const ScratchDir& dir) { return deep_folder(dir.file("home"), 1500); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ScratchDir dir("velmor_chooser_favorites");
        dir.write("m.vlm", chart);
        const std::string home = c.home(dir);
        ASSERT_FALSE(home.empty());
        const std::string prefs = read_file(prefs_file(home));
        Editor editor(dir.path(), {"m.vlm"}, {{"HOME", home}});
        ASSERT_NE(editor.window(), 0u);
        ASSERT_NO_FATAL_FAILURE(load_then_save(editor, dir.path(), {"Escape"}));
        if (!prefs.empty()) {
            EXPECT_EQ(read_file(prefs_file(home)), prefs);
        }
        EXPECT_EQ(editor.quit(), 0);
    }
}

// Add to Favorites stores the chooser's folder whole, however long; the
// next editor's chooser is built with it in the file.
TEST(EditorFileChooser, AFolderOf1900BytesAddedToFavoritesIsKeptAndTheNextChooserOpens) {
    if (!have_display()) GTEST_SKIP() << "no X display";
    const ScratchDir dir("velmor_chooser_favorites");
    const std::string deep = deep_folder(dir.file("work"), 1900);
    ASSERT_FALSE(deep.empty());
    write_file(deep + "/m.vlm", chart);
    const std::string home = dir.file("home");
    ASSERT_EQ(mkdir(home.c_str(), 0700), 0);
    {
        Editor editor(deep, {"m.vlm"}, {{"HOME", home}});
        ASSERT_NE(editor.window(), 0u);
        // Add to Favorites, the menu's first item.
        ASSERT_NO_FATAL_FAILURE(load_then_save(editor, deep, {"Down", "Return"}));
        std::string prefs = read_file(prefs_file(home));
        for (size_t at; (at = prefs.find("\n+")) != std::string::npos;) prefs.erase(at, 2);
        EXPECT_NE(prefs.find("\nfavorite00:" + deep + "\n"), std::string::npos) << prefs;
        EXPECT_EQ(editor.quit(), 0);
    }
    Editor editor(deep, {"m.vlm"}, {{"HOME", home}});
    ASSERT_NE(editor.window(), 0u);
    ASSERT_NO_FATAL_FAILURE(load_then_save(editor, deep, {"Escape"}));
    EXPECT_EQ(editor.quit(), 0);
}

}  // namespace

// Manage Favorites' OK builds the menu again, the home folder in it.
TEST(EditorFileChooser, ManageFavoritesOkUnderAHomeFolderTooLongForTheMenu) {
    if (!have_display()) GTEST_SKIP() << "no X display";
    const ScratchDir dir("velmor_chooser_favorites");
    dir.write("m.vlm", chart);
    const std::string home = deep_folder(dir.file("home"), 1500);
    ASSERT_FALSE(home.empty());
    ASSERT_EQ(mkdir((home + "/.fltk").c_str(), 0700), 0);
    ASSERT_EQ(mkdir((home + "/.fltk/fltk.org").c_str(), 0700), 0);
    const std::string prefs = prefs_head + "favorite00:" + dir.path() + "\nfavorite01:/\n";
    write_file(prefs_file(home), prefs);
    Editor editor(dir.path(), {"m.vlm"}, {{"HOME", home}});
    ASSERT_NE(editor.window(), 0u);
    editor.menu(file_menu, load_item);
    const unsigned long chooser = editor.wait_window(std::string(load_chooser));
    ASSERT_NE(chooser, 0u);
    focus(chooser);
    std::vector<unsigned long> before = editor.others();
    // Manage Favorites, the menu's second item.
    ASSERT_NO_FATAL_FAILURE(favorites_menu(editor, chooser, {"Down", "Down", "Return"}));
    const unsigned long manage = editor.wait_new_window(before);
    ASSERT_NE(manage, 0u) << "no Manage Favorites window";
    focus(manage);
    // A favourite selected and moved, then OK, which writes the list.
    editor.keys({"Down", "Tab", "Tab", "space", "Return"});
    EXPECT_TRUE(editor.wait_gone(manage));
    ASSERT_TRUE(editor.running()) << read_file(dir.file("stderr.txt"));
    EXPECT_TRUE(wait_until([&] { return read_file(prefs_file(home)) != prefs; }));
    focus(chooser);
    editor.keys({"Escape"});
    editor.wait_gone(chooser);
    EXPECT_EQ(editor.quit(), 0);
}
