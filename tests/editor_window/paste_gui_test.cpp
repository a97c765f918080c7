// A paste that ends inside a character: a lone Latin-1 "é" (0xE9, which
// announces a character of three bytes) or a lead byte 0xF0 (four) at the
// end of the text pasted. The toolkit's input copied the bytes the
// character announced, past the end of the paste (a heap-buffer-overflow
// under the sanitizers, stray bytes and a lost end of the field without).
// The broken end arrives as the character the toolkit shows for it ("é",
// "ð" in UTF-8), the text after the cursor stays, and the editor goes on,
// whatever road the paste takes: from another program in one piece or in
// pieces, or the editor's own copy by keys, the middle button or a drop.
#include <gtest/gtest.h>
#include <unistd.h>

#include <functional>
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

const std::string e_acute = "\xc3\xa9", eth = "\xc3\xb0";

// How a text comes from another program: whole, or in pieces of a byte.
struct Serving {
    const char* what;
    std::string text;   // ends inside a character
    std::string shown;  // as it arrives
    std::function<std::string(const Editor&, const ScratchDir&, const std::string&)> paste;
};

const Serving servings[] = {
    {"whole", "saved\xe9", "saved" + e_acute,
     [](const Editor& e, const ScratchDir& dir, const std::string& text) {
         return e.paste(dir.path(), text, {"ctrl+a", "ctrl+v"});
     }},
    {"in pieces", "tu\xf0", "tu" + eth,
     [](const Editor& e, const ScratchDir& dir, const std::string& text) {
         return e.paste_in_pieces(dir.path(), text, {"-piece", "1"}, {"ctrl+a", "ctrl+v"});
     }},
};

// What the focused input holds, copied from it to the clipboard.
bool holds(const Editor& editor, const std::string& text) {
    editor.keys({"ctrl+a", "ctrl+c"});
    return wait_until([&] {
        return run_process({"/usr/bin/xclip", "-selection", "clipboard", "-o"}, "", {}, 5).out ==
               text;
    });
}

// The file chooser's name field: the broken end is part of the file name.
TEST(EditorPaste, AChooserNameEndingInsideACharacterNamesTheFileAsShown) {
    if (!have_display()) GTEST_SKIP() << "no X display";
    const ScratchDir dir("velmor_paste");
    dir.write("m.vlm", empty_chart);
    Editor editor(dir.path(), {"m.vlm"});
    ASSERT_NE(editor.window(), 0u);
    for (const Serving& s : servings) {
        SCOPED_TRACE(s.what);
        editor.menu(file_menu, save_item);
        const unsigned long chooser = editor.wait_window(std::string(save_chooser));
        ASSERT_NE(chooser, 0u);
        focus(chooser);
        ASSERT_EQ(s.paste(editor, dir, s.text), "");
        editor.keys({"Return"});
        editor.wait_gone(chooser);
        const std::string saved = dir.file(s.shown + ".vlm");
        ASSERT_TRUE(wait_until([&] { return !read_file(saved).empty(); }))
            << read_file(dir.file("stderr.txt"));
        EXPECT_EQ(read_file(saved).rfind("Name: m :", 0), 0u) << read_file(saved);
    }
    EXPECT_EQ(editor.quit(), 0);
}

// The Name box, the toolkit's input box, and the name input of the I/O
// dialog's Inputs: what they then hold ends with the character shown.
TEST(EditorPaste, AnInputGivenATextEndingInsideACharacterHoldsItAsShown) {
    if (!have_display()) GTEST_SKIP() << "no X display";
    const ScratchDir dir("velmor_paste");
    dir.write("m.vlm", empty_chart);
    Editor editor(dir.path(), {"m.vlm"});
    ASSERT_NE(editor.window(), 0u);
    for (const Serving& s : servings) {
        SCOPED_TRACE(s.what);
        const unsigned long box = editor.menu_dialog(file_menu, name_item);
        ASSERT_NE(box, 0u);
        focus(box);
        ASSERT_EQ(s.paste(editor, dir, s.text), "");
        EXPECT_TRUE(holds(editor, s.shown)) << read_file(dir.file("stderr.txt"));
        editor.keys({"Escape"});
        ASSERT_TRUE(editor.wait_gone(box));

        const unsigned long io = editor.menu_dialog(io_menu, inputs_item);
        ASSERT_NE(io, 0u);
        editor.click(io, io_dialog.name);
        ASSERT_EQ(s.paste(editor, dir, s.text), "");
        EXPECT_TRUE(holds(editor, s.shown)) << read_file(dir.file("stderr.txt"));
        editor.end_dialog(io, io_dialog.cancel);
        ASSERT_TRUE(editor.running()) << read_file(dir.file("stderr.txt"));
    }
    EXPECT_EQ(editor.quit(), 0);
}

// An owner that stops serving after its first piece: the editor waits for
// the rest a few seconds, without a busy loop, pastes nothing and goes on.
TEST(EditorPaste, APasteWhoseOwnerStopsServingLeavesTheInputAsItWas) {
    if (!have_display()) GTEST_SKIP() << "no X display";
    const ScratchDir dir("velmor_paste");
    dir.write("m.vlm", empty_chart);
    Editor editor(dir.path(), {"m.vlm"});
    ASSERT_NE(editor.window(), 0u);
    const unsigned long box = editor.menu_dialog(file_menu, name_item);
    ASSERT_NE(box, 0u);
    focus(box);
    const long ticks = editor.cpu_ticks();
    EXPECT_NE(editor.paste_in_pieces(dir.path(), "tu\xf0", {"-piece", "1", "-stall", "1"},
                                     {"ctrl+a", "ctrl+v"}),
              "");
    EXPECT_TRUE(holds(editor, "m")) << read_file(dir.file("stderr.txt"));
    EXPECT_LT(editor.cpu_ticks() - ticks, sysconf(_SC_CLK_TCK)) << "a busy wait";
    editor.keys({"Escape"});
    ASSERT_TRUE(editor.wait_gone(box));
    EXPECT_EQ(editor.quit(), 0);
}

// A chart of one state whose label ends inside a character (a quoted name
// holds any bytes) and whose action is `action`, as Save writes it.
std::string labelled_chart(const std::string& action) {
    return "Name: m : basic_model:;\n\nType:\nbool\n;\n\nInput:\n;\n\nSensor:\n;\n\n"
           "Output:\n;\n\nLocal:\n;\n\nVariable:\n;\n\nRun:\n;\n\nFunction:\n;\n\n"
           "Constant:\n;\n\nPre:\n;\n\nAction:\n\"" +
           action + "\"\n;\n\nStar:\nNS: \"ab\xf0\" 3 3 : -1 : 0  \n;\n\nTransition:\n;\n";
}
constexpr Point labelled_state{canvas_x(3), canvas_y(3)};

std::string num(int v) { return std::to_string(v); }

// Button `button` pressed at `from` of the window and released at `to`,
// moved by steps so that the toolkit sees a drag.
void drag(unsigned long window, Point from, Point to, int button) {
    const std::string w = std::to_string(window), b = num(button);
    xdotool({"mousemove", "--window", w, num(from.x), num(from.y), "mousedown", b});
    for (int step = 1; step <= 4; ++step)
        xdotool({"mousemove", "--window", w, num(from.x + (to.x - from.x) * step / 4),
                 num(from.y + (to.y - from.y) * step / 4 + (step == 1))});
    xdotool({"mousemove", "--window", w, num(to.x), num(to.y), "mouseup", b});
}

// The state dialog's label field, its text from the left end of the field
// to past its end, and the end of the action field's text.
constexpr Point label_start{star_place::label_input.x + 3, centre(star_place::label_input).y};
constexpr Point label_past_end{star_place::label_input.x + star_place::label_input.w - 3,
                               label_start.y};
constexpr Point label_text{star_place::label_input.x + 8, label_start.y};
constexpr Point action_end{
    star_place::action_inputs.box(0).x + star_place::action_inputs.box(0).w - 5,
    centre(star_place::action_inputs.box(0)).y};

// The label's text copied by the editor itself and pasted into the action,
// with no X server between. Other programs are still offered the text as
// it was copied.
struct OwnPaste {
    const char* what;
    std::function<void(const Editor&, unsigned long)> copy_and_paste;
    std::string action;     // as saved
    const char* selection;  // the one the copy went to
};

const OwnPaste own_pastes[] = {
    {"keys, after the action's first letter",
     [](const Editor& e, unsigned long d) {
         e.click(d, star_dialog.label);
         e.keys({"ctrl+a", "ctrl+c"});
         e.click(d, star_dialog.action(0));
         e.keys({"Home", "Right", "ctrl+v"});
     },
     "rab" + eth + "ed", "clipboard"},
    {"the middle button, past the action's end",
     [](const Editor&, unsigned long d) {
         drag(d, label_start, label_past_end, 1);
         xdotool({"mousemove", "--window", std::to_string(d), num(action_end.x), num(action_end.y),
                  "click", "2"});
     },
     "redab" + eth, "primary"},
    {"a drop past the action's end",
     [](const Editor&, unsigned long d) {
         drag(d, label_start, label_past_end, 1);
         drag(d, label_text, action_end, 1);
     },
     "redab" + eth, "primary"},
};

TEST(EditorPaste, TheEditorsOwnCopyEndingInsideACharacterArrivesAsShown) {
    if (!have_display()) GTEST_SKIP() << "no X display";
    for (const OwnPaste& p : own_pastes) {
        SCOPED_TRACE(p.what);
        const ScratchDir dir("velmor_paste");
        dir.write("m.vlm", labelled_chart("red"));
        Editor editor(dir.path(), {"m.vlm"});
        ASSERT_NE(editor.window(), 0u);
        editor.mode(edit_mode);
        const unsigned long d = editor.canvas_dialog(labelled_state, lit(labelled_state));
        ASSERT_NE(d, 0u);
        p.copy_and_paste(editor, d);
        EXPECT_EQ(run_process({"/usr/bin/xclip", "-selection", p.selection, "-o"}, "", {}, 5).out,
                  "ab\xf0");
        editor.end_dialog(d, star_dialog.ok);
        editor.file_save("after.vlm");
        ASSERT_TRUE(wait_until([&] { return !read_file(dir.file("after.vlm")).empty(); }))
            << read_file(dir.file("stderr.txt"));
        EXPECT_EQ(read_file(dir.file("after.vlm")), labelled_chart(p.action))
            << read_file(dir.file("stderr.txt"));
        EXPECT_EQ(editor.quit(), 0);
    }
}

}  // namespace
