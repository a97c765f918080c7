// Declarations longer than a browser line or a label can be, words the
// model file takes: an input named by 400,000 letters, and a type of
// 400,000 letters in each dialog that has a type choice. The browser was
// given the line whole and the choice its item whole, in drawing requests
// the X server refused, and the editor ended: the Inputs dialog at once for
// the input, at a click on the Type choice for the type, the Constants
// dialog as it opened. The browser and the choices show the start of the
// text; what the dialog makes of it and the saved file keep it whole.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "editor_driver.h"
#include "files.h"
#include "scratch_dir.h"

namespace {

// A SyncCharts chart with these types and inputs sections.
std::string chart(const std::string& types, const std::string& inputs) {
    return "Name: long : synccharts_model:;\n"
           "Type: " +
           types + " ; Input: " + inputs +
           " ; Sensor: ; Output: ; Local: ; Variable: ; Run: ;\n"
           "Function: ; Constant: ; Pre: ; Action: ;\nStar: ;\nTransition: ;\n";
}

// Saves the chart; what was saved.
std::string saved(Editor& editor, const ScratchDir& dir) {
    editor.file_save("saved");
    EXPECT_TRUE(wait_until([&] { return !read_file(dir.file("saved.strl")).empty(); }));
    return read_file(dir.file("saved.vlm"));
}

TEST(EditorLongDeclaration, InputsDialogShowsItsStartAndOkKeepsItWhole) {
    if (!have_display()) GTEST_SKIP() << "no X display";
    const ScratchDir dir("velmor_long_input");
    const std::string name(400000, 'i');
    dir.write("long.vlm", chart("", name + ": pure"));
    Editor editor(dir.path(), {"long.vlm"});
    ASSERT_NE(editor.window(), 0u);

    const unsigned long dialog = editor.menu_dialog(io_menu, inputs_item);
    ASSERT_NE(dialog, 0u) << "no Inputs dialog";
    const Box line{io_dialog.browser.x + 2, io_dialog.browser.y + 2, io_dialog.browser.w - 20, 14};
    EXPECT_GT(dark_pixels(editor.drawn(dialog, {5, 5}), line), 0) << "the line is blank";
    ASSERT_TRUE(editor.running()) << read_file(dir.file("stderr.txt"));
    editor.end_dialog(dialog, io_dialog.ok);

    EXPECT_NE(saved(editor, dir).find("\n" + name + ": pure"), std::string::npos)
        << "the input is not saved whole";
    EXPECT_TRUE(editor.running());
}

TEST(EditorLongDeclaration, ALongTypeIsPickedWholeInEveryTypeChoice) {
    if (!have_display()) GTEST_SKIP() << "no X display";
    const std::string type(400000, 't');
    struct Case {
        const char* what;
        int item;
        TableDialog dialog;
        // Fills the dialog's inputs and picks the type in its choices.
        std::function<void(const Editor&, unsigned long)> declare;
        std::string line;  // what the saved file holds
    };
    const Case cases[] = {
        {"an input, of a choice that lists pure first", inputs_item, io_dialog,
         [](const Editor& e, unsigned long d) {
             e.click(d, io_dialog.name);
             e.type("sig");
             e.popup(d, io_type_choice, {"Down", "Return"});
             e.add_line(d, io_dialog.add, io_dialog.browser);
         },
         "\nsig: " + type + "\n"},
        {"a function returning the type and taking it", functions_item, function_dialog,
         [](const Editor& e, unsigned long d) {
             const Box& browser = function_dialog.browser;
             e.click(d, function_dialog.name);
             e.type("fun");
             e.popup(d, function_return_choice, {"Return"});
             e.add_line(d, function_dialog.add, browser);
             e.add_line(d, function_dialog.first_line, browser);  // selected
             e.popup(d, function_param_choice, {"Return"});
             // The line changes past what its browser shows.
             e.click(d, function_add_param);
         },
         "\n" + type + " fun(" + type + ")\n"},
        {"a constant", constants_item, constant_dialog,
         [](const Editor& e, unsigned long d) {
             e.click(d, constant_dialog.name);
             e.type("k");
             e.popup(d, constant_type_choice, {"Return"});
             e.click(d, constant_value);
             e.type("1");
             e.add_line(d, constant_dialog.add, constant_dialog.browser);
         },
         "\n" + type + " k \"1\"\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ScratchDir dir("velmor_long_type");
        dir.write("long.vlm", chart(type, ""));
        Editor editor(dir.path(), {"long.vlm"});
        ASSERT_NE(editor.window(), 0u);

        const unsigned long dialog = editor.menu_dialog(io_menu, c.item);
        if (dialog) c.declare(editor, dialog);
        const bool running = dialog && editor.running();
        EXPECT_TRUE(running) << (dialog ? "" : "no dialog\n") << read_file(dir.file("stderr.txt"));
        if (!running) continue;
        editor.end_dialog(dialog, c.dialog.ok);

        EXPECT_NE(saved(editor, dir).find(c.line), std::string::npos) << "not saved whole";
        EXPECT_EQ(editor.quit(), 0);
    }
}

}  // namespace
