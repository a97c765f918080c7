// A name typed into a file chooser past what the chooser holds. The chooser
// copied its name on every change into buffers of 2,048 bytes, one of them
// without a bound, and a name ending with "/" longer than that ended the
// editor ("buffer overflow detected"). What goes past is taken back: the
// name that reaches Save is still too long for the file system, which Save
// reports, and the next Save writes its file.
#include <gtest/gtest.h>

#include <string>

#include "editor_driver.h"
#include "files.h"
#include "scratch_dir.h"

namespace {

TEST(EditorFileChooser, ANameTypedPastWhatTheChooserHoldsIsTakenBack) {
    if (!have_display()) GTEST_SKIP() << "no X display";
    const ScratchDir dir("velmor_chooser");
    dir.write("m.vlm",
              "Name: m : basic_model:;\n"
              "Type: ; Input: ; Sensor: ; Output: ; Local: ; Variable: ; Run: ;\n"
              "Function: ; Constant: ; Pre: ; Action: ;\nStar: ;\nTransition: ;\n");
    Editor editor(dir.path(), {"m.vlm"});
    ASSERT_NE(editor.window(), 0u);

    editor.menu(file_menu, save_item);
    const unsigned long chooser = editor.wait_window(std::string(save_chooser));
    ASSERT_NE(chooser, 0u);
    focus(chooser);
    // The proposed name made a full path with the cursor at its end, so that
    // what is typed next makes it longer.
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

}  // namespace
