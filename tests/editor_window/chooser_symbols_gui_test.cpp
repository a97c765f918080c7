// Names with a byte above 127 after an "@" in the file chooser's own
// menus, which the toolkit draws as labels with symbols on: a favourite
// folder "@Ū" kept in the toolkit's preferences, a home folder so named
// (the Favorites menu lists it) and a custom filter typed so (the Show
// choice then shows it). Looked up as symbols, they ended the editor at
// the first drawing of the menu or the choice; they are drawn as written,
// and a Save afterwards writes the chart whole.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <functional>
#include <string>

#include "editor_driver.h"
#include "files.h"
#include "scratch_dir.h"

namespace {

const std::string at_u_macron = "@\xC5\xAA";

// A chart as the editor saves it.
const std::string chart =
    "Name: m : basic_model:;\n\nType:\nbool\n;\n\nInput:\n;\n\nSensor:\n;\n\nOutput:\n;\n\n"
    "Local:\n;\n\nVariable:\n;\n\nRun:\n;\n\nFunction:\n;\n\nConstant:\n;\n\nPre:\n;\n\n"
    "Action:\n;\n\nStar:\nNS: \"S\" 2 2 : -1 :  \n;\n\nTransition:\n;\n";

void make_folder(const std::string& path) { ASSERT_EQ(mkdir(path.c_str(), 0700), 0) << path; }

// The chooser's Favorites menu and Show choice, reached by keyboard from
// its name field, which has the focus when it opens.
const std::vector<std::string> to_favorites(4, "shift+Tab");
const std::vector<std::string> to_show(5, "shift+Tab");

struct Case {
    const char* what;
    // Makes the home folder in the scratch folder; its path.
    std::function<std::string(const ScratchDir&)> home;
    // Shows the name in the open chooser.
    std::function<void(Editor&, unsigned long chooser)> show;
};

// Opens the Favorites menu and closes it once drawn.
void open_favorites(Editor& editor, unsigned long chooser) {
    const std::vector<unsigned long> before = editor.others();
    editor.keys(to_favorites);
    editor.keys({"space"});
    const unsigned long menu = editor.wait_new_window(before);
    ASSERT_NE(menu, 0u) << "no Favorites menu";
    editor.keys({"Escape"});
    editor.wait_gone(menu);
    focus(chooser);
}

// Show > Custom Filter, answered with "@Ū".
void type_filter(Editor& editor, unsigned long chooser) {
    std::vector<unsigned long> before = editor.others();
    editor.keys(to_show);
    editor.keys({"space"});
    const unsigned long menu = editor.wait_new_window(before);
    ASSERT_NE(menu, 0u) << "no Show menu";
    // Its items: the pattern, all files, the custom filter.
    editor.keys({"Down", "Down", "Return"});
    editor.wait_gone(menu);
    const unsigned long box = editor.wait_new_window(before);
    ASSERT_NE(box, 0u) << "no box for the filter";
    focus(box);
    editor.keys({"ctrl+a"});
    editor.type(at_u_macron);
    editor.keys({"Return"});
    editor.wait_gone(box);
    focus(chooser);
}

TEST(EditorFileChooser, SymbolNamesInItsMenusAreDrawnAsWritten) {
    if (!have_display()) GTEST_SKIP() << "no X display";
    const Case cases[] = {
        {"a favourite folder",
         [](const ScratchDir& dir) {
             const std::string home = dir.file("home");
             make_folder(home);
             make_folder(home + "/.fltk");
             make_folder(home + "/.fltk/fltk.org");
             make_folder(dir.file(at_u_macron));
             // As the toolkit writes it: bytes above 127 in octal.
             write_file(home + "/.fltk/fltk.org/filechooser.prefs",
                        "; FLTK preferences file format 1.0\n; vendor: fltk.org\n"
                        "; application: filechooser\n\n[.]\n\nfavorite00:" +
                            dir.path() + "/@\\305\\252\n");
             return home;
         },
         open_favorites},
        {"a home folder",
         [](const ScratchDir& dir) {
             make_folder(dir.file(at_u_macron));
             return dir.file(at_u_macron);
         },
         open_favorites},
        {"a custom filter",
         [](const ScratchDir& dir) {
             make_folder(dir.file("home"));
             return dir.file("home");
         },
         type_filter},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ScratchDir dir("velmor_chooser_symbols");
        dir.write("m.vlm", chart);
        Editor editor(dir.path(), {"m.vlm"}, {{"HOME", c.home(dir)}});
        ASSERT_NE(editor.window(), 0u);

        editor.menu(file_menu, load_item);
        const unsigned long chooser = editor.wait_window(std::string(load_chooser));
        ASSERT_NE(chooser, 0u);
        focus(chooser);
        c.show(editor, chooser);
        // The chooser takes Escape after it has drawn what changed.
        editor.keys({"Escape"});
        editor.wait_gone(chooser);
        const bool running = editor.running();
        EXPECT_TRUE(running) << read_file(dir.file("stderr.txt"));
        if (!running) continue;

        editor.file_save("saved");
        ASSERT_TRUE(wait_until([&] { return !read_file(dir.file("saved.vlm")).empty(); }))
            << read_file(dir.file("stderr.txt"));
        EXPECT_EQ(read_file(dir.file("saved.vlm")), chart);
        EXPECT_EQ(editor.quit(), 0);
    }
}

// The favourites of the chooser's Favorites menu, and its Show choice
// once a custom filter is typed, as they are drawn.
struct ChooserPixels {
    Frame favorites;
    Frame show;
};

// What `grab_now` gives once it changed from `before` and two grabs in a
// row are alike.
Frame settled(const std::function<Frame()>& grab_now, const Frame& before = {}) {
    Frame last, now;
    wait_until([&] {
        now = grab_now();
        const bool done = !(now == before) && now == last;
        last = now;
        return done;
    });
    return now;
}

ChooserPixels chooser_pixels(const GuiProgram& program, unsigned long chooser,
                             const std::string& filter) {
    ChooserPixels shown;
    focus(chooser);
    std::vector<unsigned long> before = program.windows();
    program.keys(to_favorites);
    program.keys({"space"});
    const unsigned long menu = program.wait_new_window(before);
    if (!menu) {
        ADD_FAILURE() << "no Favorites menu";
        return shown;
    }
    // Its last two items, the favourites (the frame's and the divider's
    // colours are the editor's own).
    const WindowSize items = window_size(menu);
    shown.favorites =
        settled([&] { return grab(menu, 3, items.height - 45, items.width - 6, 42); });
    program.keys({"Escape"});
    program.wait_gone(menu);
    focus(chooser);

    // The text of the Show choice, inside its frame.
    const auto show_text = [&] { return grab(chooser, 68, 13, 180, 19); };
    const Frame unfiltered = settled(show_text);
    before = program.windows();
    // The Show choice is the widget before the Favorites menu.
    program.keys({"shift+Tab", "space"});
    const unsigned long show = program.wait_new_window(before);
    if (!show) {
        ADD_FAILURE() << "no Show menu";
        return shown;
    }
    // Its items: the pattern, all files, the custom filter.
    program.keys({"Down", "Down", "Return"});
    program.wait_gone(show);
    const unsigned long box = program.wait_new_window(before);
    if (!box) {
        ADD_FAILURE() << "no box for the filter";
        return shown;
    }
    focus(box);
    program.keys({"ctrl+a"});
    program.type(filter);
    program.keys({"Return"});
    program.wait_gone(box);
    shown.show = settled(show_text, unfiltered);
    return shown;
}

// ASCII names after an "@" that the toolkit would read as symbols: a
// favourite ".../odd/@S999999" (drawn as ".../odd/", like the favourite
// beside it) and a custom filter "@@" (drawn as "@"). They are drawn as the
// toolkit's own chooser draws them with symbols off, pixel for pixel.
TEST(EditorFileChooser, AsciiSymbolNamesTheUserGaveAreDrawnAsWritten) {
    if (!have_display()) GTEST_SKIP() << "no X display";
    const ScratchDir dir("velmor_chooser_symbols");
    dir.write("m.vlm", chart);
    const std::string home = dir.file("home");
    make_folder(home);
    make_folder(home + "/.fltk");
    make_folder(home + "/.fltk/fltk.org");
    make_folder(dir.file("odd"));
    make_folder(dir.file("odd/@S999999"));
    write_file(home + "/.fltk/fltk.org/filechooser.prefs",
               "; FLTK preferences file format 1.0\n; vendor: fltk.org\n"
               "; application: filechooser\n\n[.]\n\npreview:0\nfavorite00:" +
                   dir.path() + "/odd/\nfavorite01:" + dir.path() + "/odd/@S999999\n");
    const std::string filter = "@@";

    ChooserPixels drawn;
    {
        Editor editor(dir.path(), {"m.vlm"}, {{"HOME", home}});
        ASSERT_NE(editor.window(), 0u);
        editor.menu(file_menu, load_item);
        const unsigned long chooser = editor.wait_window(std::string(load_chooser));
        ASSERT_NE(chooser, 0u);
        drawn = chooser_pixels(editor, chooser, filter);
        focus(chooser);
        editor.keys({"Escape"});
        ASSERT_TRUE(editor.wait_gone(chooser));
        EXPECT_EQ(editor.quit(), 0) << read_file(dir.file("stderr.txt"));
    }
    GuiProgram reference(command_line(FORMS_DEMO, {"chooser"}),
                         ChildIo{dir.path(), "", "", {}, {{"HOME", home}}});
    const unsigned long chooser = reference.wait_window(std::string("reference chooser"));
    ASSERT_NE(chooser, 0u);
    const ChooserPixels written = chooser_pixels(reference, chooser, filter);
    EXPECT_TRUE(drawn.favorites == written.favorites) << "the Favorites menu";
    EXPECT_TRUE(drawn.show == written.show) << "the Show choice";
    focus(chooser);
    reference.keys({"Escape"});
    EXPECT_EQ(reference.wait(), 0);
}

}  // namespace
