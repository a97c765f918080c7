// A paste that ends inside a character: a lone Latin-1 "é" (0xE9, which
// announces a character of three bytes) at the end of the text an X
// client offers. The toolkit's input copied the bytes the character
// announced, past the end of the paste (a heap-buffer-overflow under the
// sanitizers). The broken end arrives as the character the toolkit shows
// for it, "é" in UTF-8, in the Name box as in a file chooser's name, and
// the editor goes on.
#include <gtest/gtest.h>

#include <string>

#include "editor_driver.h"
#include "files.h"
#include "run_process.h"
#include "scratch_dir.h"

namespace {

const char* const empty_chart =
    "Name: m : basic_model:;\n"
    "Type: ; Input: ; Sensor: ; Output: ; Local: ; Variable: ; Run: ;\n"
    "Function: ; Constant: ; Pre: ; Action: ;\nStar: ;\nTransition: ;\n";

const std::string e_acute = "\xc3\xa9";

// Pastes `text` over what the focused input holds.
void paste(const ScratchDir& dir, Editor& editor, const std::string& text) {
    ASSERT_EQ(editor.paste(dir.path(), text, {"ctrl+a", "ctrl+v"}), "");
}

// File > Save, its chooser answered with `text` pasted, or with the name
// it proposes, the module's, when there is none.
void save_with(const ScratchDir& dir, Editor& editor, const std::string& text) {
    editor.menu(file_menu, save_item);
    const unsigned long chooser = editor.wait_window(std::string(save_chooser));
    ASSERT_NE(chooser, 0u);
    focus(chooser);
    if (!text.empty()) {
        ASSERT_NO_FATAL_FAILURE(paste(dir, editor, text));
    }
    editor.keys({"Return"});
    editor.wait_gone(chooser);
}

// The file chooser's name field: the broken end is part of the file name.
TEST(EditorPaste, AChooserNameEndingInsideACharacterNamesTheFileAsShown) {
    if (!have_display()) GTEST_SKIP() << "no X display";
    const ScratchDir dir("velmor_paste");
    dir.write("m.vlm", empty_chart);
    Editor editor(dir.path(), {"m.vlm"});
    ASSERT_NE(editor.window(), 0u);
    ASSERT_NO_FATAL_FAILURE(save_with(dir, editor, "saved\xe9"));
    const std::string saved = dir.file("saved" + e_acute + ".vlm");
    ASSERT_TRUE(wait_until([&] { return !read_file(saved).empty(); }))
        << read_file(dir.file("stderr.txt"));
    EXPECT_EQ(read_file(saved).rfind("Name: m :", 0), 0u) << read_file(saved);
    EXPECT_EQ(editor.quit(), 0);
}

// The Name box, the toolkit's input box: the name it then holds, copied
// from it to the clipboard, ends with "é".
TEST(EditorPaste, ANameEndingInsideACharacterEndsWithThatCharacterShown) {
    if (!have_display()) GTEST_SKIP() << "no X display";
    const ScratchDir dir("velmor_paste");
    dir.write("m.vlm", empty_chart);
    Editor editor(dir.path(), {"m.vlm"});
    ASSERT_NE(editor.window(), 0u);
    unsigned long box = editor.menu_dialog(file_menu, name_item);
    ASSERT_NE(box, 0u);
    focus(box);
    ASSERT_NO_FATAL_FAILURE(paste(dir, editor, "named\xe9"));
    editor.keys({"Return"});
    ASSERT_TRUE(editor.wait_gone(box));
    ASSERT_TRUE(editor.running()) << read_file(dir.file("stderr.txt"));

    box = editor.menu_dialog(file_menu, name_item);
    ASSERT_NE(box, 0u);
    focus(box);
    editor.keys({"ctrl+a", "ctrl+c"});
    EXPECT_TRUE(wait_until([&] {
        return run_process({"/usr/bin/xclip", "-selection", "clipboard", "-o"}, "", {}, 5).out ==
               "named" + e_acute;
    }));
    editor.keys({"Escape"});
    editor.wait_gone(box);
    EXPECT_EQ(editor.quit(), 0);
}

}  // namespace
