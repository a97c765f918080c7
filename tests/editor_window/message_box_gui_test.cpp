// The box of a Save that cannot write its file, for a module name of
// thousands of characters: it lies on the screen, its button closes it, and
// both its file line and its reason line are drawn. The box took its size
// from its text: for 4,000 characters it was tens of thousands of pixels
// wide, its button off the screen.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "editor_driver.h"
#include "scratch_dir.h"
#include "toolkit_box.h"

namespace {

std::string chart_named(const std::string& name) {
    return "Name: " + name +
           " : basic_model:;\n"
           "Type: ; Input: ; Sensor: ; Output: ; Local: ; Variable: ; Run: ;\n"
           "Function: ; Constant: ; Pre: ; Action: ;\nStar: ;\nTransition: ;\n";
}

struct LongName {
    int length;  // of the x's after "b"
    // File > Name puts "a " before the loaded name: a name that is no word,
    // which the model file refuses. The name box holds 32,767 characters at
    // most: a longer name stays as loaded, and the file name proposed from
    // it is too long for the file system.
    bool renamed;
};

void PrintTo(const LongName& name, std::ostream* os) {
    *os << (name.renamed ? "a b" : "b") << " and " << name.length << " x's";
}

class MessageBoxGui : public ::testing::TestWithParam<LongName> {};

TEST_P(MessageBoxGui, NotWrittenBoxOfALongNameFitsTheScreen) {
    if (!have_display()) GTEST_SKIP() << "no X display";
    const ScratchDir dir("velmor_box");
    const size_t length = static_cast<size_t>(GetParam().length);
    dir.write("long.vlm", chart_named("b" + std::string(length, 'x')));
    Editor editor(dir.path(), {"long.vlm"});
    ASSERT_NE(editor.window(), 0u);

    if (GetParam().renamed) editor.file_name_keys({"Home", "a", "space", "Return"});
    const std::vector<unsigned long> before = editor.others();
    editor.menu(file_menu, save_item);
    const unsigned long chooser = editor.wait_window(std::string(save_chooser));
    ASSERT_NE(chooser, 0u);
    editor.dismiss(chooser);  // Return: the proposed name
    const unsigned long box = editor.wait_new_window(before);
    ASSERT_NE(box, 0u) << "no NOT WRITTEN box";

    const WindowSize screen = screen_size();
    const WindowPlace place = window_place(box);
    EXPECT_GE(place.x, 0);
    EXPECT_GE(place.y, 0);
    EXPECT_LE(place.x + place.width, screen.width) << "box " << place.width << " wide";
    EXPECT_LE(place.y + place.height, screen.height) << "box " << place.height << " high";

    const ToolkitBox layout{place.width, place.height};
    const Frame frame = editor.drawn(box, {place.width - 5, 5});
    EXPECT_EQ(dark_pixels(frame, layout.line(0)), 0) << "the first line is empty";
    EXPECT_GT(dark_pixels(frame, layout.line(1)), 0) << "the file line is drawn";
    EXPECT_GT(dark_pixels(frame, layout.line(2)), 0) << "the reason line is drawn";

    editor.click(box, layout.right_button());
    EXPECT_TRUE(editor.wait_gone(box)) << "the button did not close the box";
    EXPECT_TRUE(editor.running());
}

INSTANTIATE_TEST_SUITE_P(NameLength, MessageBoxGui,
                         ::testing::Values(LongName{4000, true}, LongName{300000, false}),
                         [](const ::testing::TestParamInfo<LongName>& info) {
                             return std::to_string(info.param.length);
                         });

}  // namespace
