// A declaration longer than a browser line can be: an input named by
// 400,000 letters, a word the model file takes. The Inputs dialog gave the
// line whole to its browser, whose drawing request the X server refused,
// and the editor ended. The browser shows the start of the line; OK gives
// the declaration back whole.
#include <gtest/gtest.h>

#include <string>

#include "editor_driver.h"
#include "files.h"
#include "scratch_dir.h"

namespace {

TEST(EditorLongDeclaration, InputsDialogShowsItsStartAndOkKeepsItWhole) {
    if (!have_display()) GTEST_SKIP() << "no X display";
    const ScratchDir dir("velmor_long_input");
    const std::string name(400000, 'i');
    dir.write("long.vlm",
              "Name: long : synccharts_model:;\n"
              "Type: ; Input: " +
                  name +
                  ": pure ; Sensor: ; Output: ; Local: ; Variable: ; Run: ;\n"
                  "Function: ; Constant: ; Pre: ; Action: ;\nStar: ;\n"
                  "Transition: ;\n");
    Editor editor(dir.path(), {"long.vlm"});
    ASSERT_NE(editor.window(), 0u);

    const unsigned long dialog = editor.menu_dialog(io_menu, inputs_item);
    ASSERT_NE(dialog, 0u) << "no Inputs dialog";
    const Box line{io_dialog.browser.x + 2, io_dialog.browser.y + 2, io_dialog.browser.w - 20, 14};
    EXPECT_GT(dark_pixels(editor.drawn(dialog, {5, 5}), line), 0) << "the line is blank";
    ASSERT_TRUE(editor.running()) << read_file(dir.file("stderr.txt"));
    editor.end_dialog(dialog, io_dialog.ok);

    editor.file_save("saved");
    ASSERT_TRUE(wait_until([&] { return !read_file(dir.file("saved.strl")).empty(); }));
    EXPECT_NE(read_file(dir.file("saved.vlm")).find("\n" + name + ": pure"), std::string::npos)
        << "the input is not saved whole";
    EXPECT_TRUE(editor.running());
}

}  // namespace
