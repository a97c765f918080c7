// Texts the toolkit would take for symbol names with a byte above 127: a
// state named "@Ū" and one named "a @€", a state's actions and a
// transition's label starting with "@Ū" or ending with " @ÿ". Looked up
// as symbols, such names indexed outside the toolkit's table and ended
// the editor at its first drawing; they are drawn as written.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "chart_builder.h"
#include "editor_driver.h"
#include "files.h"
#include "scratch_dir.h"
#include "vlm_writer.h"

namespace {

const String u_macron = "\xC5\xAA", y_diaeresis = "\xC3\xBF", euro = "\xE2\x82\xAC";

// The states "@Ū" and "a @€" stand alone, U and V are joined by a
// transition whose label lies below its line: no line crosses the texts the
// test looks at.
std::string chart_file() {
    velmor_test::ChartBuilder b(0, "at");
    b.input("a");
    const int first = b.action("@" + u_macron), second = b.action("a @" + y_diaeresis);
    b.state("@" + u_macron, 2, 2, 1, {first, second});
    b.state("a @" + euro, 8, 2);
    const int u = b.state("U", 2, 7), v = b.state("V", 8, 7);
    b.trans(u, v, 0, 0, "@" + u_macron, {second}, {}, 3, 8);
    std::ostringstream file;
    vlm_write_chart(*b, file, "at");
    return file.str();
}

TEST(EditorSymbolNames, DrawnAsWritten) {
    if (!have_display()) GTEST_SKIP() << "no X display";
    const ScratchDir dir("velmor_symbols");
    dir.write("at.vlm", chart_file());

    Editor editor(dir.path(), {"at.vlm"});
    ASSERT_NE(editor.window(), 0u);
    editor.point(empty_canvas);
    const Frame f = editor.drawn(editor.window(), canvas_middle);
    ASSERT_TRUE(editor.running()) << read_file(dir.file("stderr.txt"));

    const int s = start_scale;
    // Each text in the box where it is drawn.
    struct Text {
        const char* what;
        Box box;
    };
    const Text texts[] = {
        {"the name @Ū", {canvas_x(1.5), canvas_y(0.8), s, s * 9 / 10}},
        {"the name a @€", {canvas_x(7.5), canvas_y(0.8), s, s * 9 / 10}},
        {"the first action of @Ū", {canvas_x(2.8), canvas_y(1.55), 2 * s, s * 4 / 10}},
        {"the transition's label", {canvas_x(3), canvas_y(8), 3 * s, s}},
    };
    for (const Text& t : texts) EXPECT_GT(dark_pixels(f, t.box), 0) << t.what;

    // Highlighted, the label is drawn again, in red.
    editor.point({canvas_x(3) + 5, canvas_y(8) + 5});
    EXPECT_TRUE(wait_until([&] { return editor.red_in(texts[3].box); }));
    editor.point(empty_canvas);
    EXPECT_EQ(editor.quit(), 0) << read_file(dir.file("stderr.txt"));
}

}  // namespace
