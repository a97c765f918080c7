// A name typed into a file chooser past what the chooser holds. The chooser
// copied its name on every change into buffers of 2,048 bytes, one of them
// without a bound, and a name ending with "/" longer than that ended the
// editor ("buffer overflow detected"). What goes past is taken back: the
// name that reaches Save is still too long for the file system, which Save
// reports, and the next Save writes its file.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>

#include "editor_driver.h"
#include "files.h"
#include "scratch_dir.h"

namespace {

const char* const empty_chart =
    "Name: m : basic_model:;\n"
    "Type: ; Input: ; Sensor: ; Output: ; Local: ; Variable: ; Run: ;\n"
    "Function: ; Constant: ; Pre: ; Action: ;\nStar: ;\nTransition: ;\n";

TEST(EditorFileChooser, ANameTypedPastWhatTheChooserHoldsIsTakenBack) {
    if (!have_display()) GTEST_SKIP() << "no X display";
    const ScratchDir dir("velmor_chooser");
    dir.write("m.vlm", empty_chart);
    Editor editor(dir.path(), {"m.vlm"});
    ASSERT_NE(editor.window(), 0u);

    editor.menu(file_menu, save_item);
    const unsigned long chooser = editor.wait_window(std::string(save_chooser));
    ASSERT_NE(chooser, 0u);
    focus(chooser);
    // The proposed name replaced, the field emptied for the name.
    editor.keys({"underscore", "End", "BackSpace"});
    // 3,495 bytes, a "/" near the end: the characters outside the keyboard's
    // map at the driver's pace, the letters in one burst.
    std::string e_acutes;
    for (int i = 0; i < 50; ++i) e_acutes += "\xc3\xa9";
    editor.type(e_acutes);
    xdotool({"type", "--delay", "0", std::string(3391, 'a') + "/bcd"});
    editor.keys({"Return"});
    ASSERT_TRUE(editor.wait_gone(chooser));

    EXPECT_TRUE(editor.dismiss_box()) << "no box for a name too long for the file system";
    ASSERT_TRUE(editor.running()) << read_file(dir.file("stderr.txt"));
    editor.file_save("saved");
    EXPECT_TRUE(wait_until([&] { return !read_file(dir.file("saved.vlm")).empty(); }));
    EXPECT_TRUE(editor.running());
}

// A paste arrives in the name field at once. The chooser expanded "~" and
// "$NAME" in the pasted name in place, in a buffer of 2,048 bytes: a home
// folder longer than the "~" or "$HOME" it replaces wrote past it. What
// would go past is taken back, the editor goes on, and the next Save
// writes the chart as a Save before the paste did.
TEST(EditorFileChooser, APasteThatWouldExpandPastTheChoosersBufferIsCut) {
    if (!have_display()) GTEST_SKIP() << "no X display";
    const std::string pastes[] = {
        std::string(1000, 'x') + "/~/" + std::string(1037, 'y'),
        std::string(2041, 'a') + "/$HOME",
    };
    for (const std::string& paste : pastes) {
        SCOPED_TRACE(paste.substr(paste.size() - 8));
        const ScratchDir dir("velmor_chooser");
        dir.write("m.vlm", empty_chart);
        // A home folder longer than the name that stands for it.
        const std::string home = dir.file("home");
        ASSERT_EQ(mkdir(home.c_str(), 0700), 0);
        Editor editor(dir.path(), {"m.vlm"}, {{"HOME", home}});
        ASSERT_NE(editor.window(), 0u);
        editor.file_save("before");
        ASSERT_TRUE(wait_until([&] { return !read_file(dir.file("before.vlm")).empty(); }));

        editor.menu(file_menu, save_item);
        const unsigned long chooser = editor.wait_window(std::string(save_chooser));
        ASSERT_NE(chooser, 0u);
        focus(chooser);
        // Whole, after the name the chooser proposes; on its way to the
        // editor before the keys that follow.
        ASSERT_EQ(editor.paste(dir.path(), paste, {"ctrl+v"}), "");
        editor.keys({"Escape"});
        ASSERT_TRUE(editor.wait_gone(chooser));
        ASSERT_TRUE(editor.running()) << read_file(dir.file("stderr.txt"));

        editor.file_save("saved");
        EXPECT_TRUE(wait_until(
            [&] { return read_file(dir.file("saved.vlm")) == read_file(dir.file("before.vlm")); }));
        EXPECT_TRUE(editor.running());
    }
}

// The chooser makes a relative name absolute against the current folder
// in a buffer of 2,048 bytes; when that folder's path filled it, the
// name was copied past it, as soon as Save opened the chooser on the
// proposed name. The chooser opens, and a name under another folder saves
// the chart.
TEST(EditorFileChooser, OpensUnderACurrentFolderThatFillsItsBuffer) {
    if (!have_display()) GTEST_SKIP() << "no X display";
    const ScratchDir dir("velmor_chooser");
    std::string deep = dir.path();
    while (deep.size() < 2047) {
        // Parts of a name the file system takes, the last at least a byte.
        const size_t room = 2047 - deep.size() - 1;
        deep += "/" + std::string(room <= 200 ? room : room - 200 < 2 ? 150 : 200, 'd');
        ASSERT_EQ(mkdir(deep.c_str(), 0700), 0) << deep.size();
    }
    write_file(deep + "/m.vlm", empty_chart);
    Editor editor(deep, {"m.vlm"}, {{"HOME", dir.path()}});
    ASSERT_NE(editor.window(), 0u);

    editor.menu(file_menu, save_item);
    const unsigned long chooser = editor.wait_window(std::string(save_chooser));
    ASSERT_NE(chooser, 0u) << read_file(deep + "/stderr.txt");
    focus(chooser);
    // No relative name fits under that folder: "~" stands for a short
    // one. It replaces the proposed name, and End goes past it.
    editor.keys({"asciitilde", "End"});
    editor.type("/saved.vlm");
    editor.keys({"Return"});
    ASSERT_TRUE(editor.wait_gone(chooser));
    EXPECT_TRUE(wait_until([&] { return !read_file(dir.file("saved.vlm")).empty(); }));
    EXPECT_TRUE(editor.running()) << read_file(deep + "/stderr.txt");
}

}  // namespace
