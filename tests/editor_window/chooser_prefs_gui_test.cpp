// The toolkit's preferences file, which every program built on the toolkit
// shares. Opening and cancelling a file chooser turned its preview off
// there, for them all, and made the file when it was missing: the chooser
// wrote the preview's state there as it was built. The file is left as it
// was, byte for byte, or missing.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <optional>
#include <string>

#include "editor_driver.h"
#include "files.h"
#include "scratch_dir.h"

namespace {

const char* const empty_chart =
    "Name: m : basic_model:;\n"
    "Type: ; Input: ; Sensor: ; Output: ; Local: ; Variable: ; Run: ;\n"
    "Function: ; Constant: ; Pre: ; Action: ;\nStar: ;\nTransition: ;\n";

std::optional<std::string> file_if_any(const std::string& path) {
    if (access(path.c_str(), F_OK) != 0) return std::nullopt;
    return read_file(path);
}

TEST(EditorFileChooser, OpenedAndCancelledLeavesTheToolkitsPreferencesAsTheyWere) {
    if (!have_display()) GTEST_SKIP() << "no X display";
    const std::optional<std::string> held[] = {
        "; FLTK preferences file format 1.0\n; vendor: fltk.org\n"
        "; application: filechooser\n\n[.]\n\npreview:1\n",
        std::nullopt,
    };
    for (const std::optional<std::string>& prefs : held) {
        SCOPED_TRACE(prefs ? "preview:1" : "missing");
        const ScratchDir dir("velmor_chooser_prefs");
        dir.write("m.vlm", empty_chart);
        const std::string home = dir.file("home");
        const std::string file = home + "/.fltk/fltk.org/filechooser.prefs";
        ASSERT_EQ(mkdir(home.c_str(), 0700), 0);
        if (prefs) {
            ASSERT_EQ(mkdir((home + "/.fltk").c_str(), 0700), 0);
            ASSERT_EQ(mkdir((home + "/.fltk/fltk.org").c_str(), 0700), 0);
            write_file(file, *prefs);
        }
        Editor editor(dir.path(), {"m.vlm"}, {{"HOME", home}});
        ASSERT_NE(editor.window(), 0u);
        // The chooser is built at the first, and opened again at the second.
        editor.file_load_cancelled();
        editor.menu(file_menu, save_item);
        ASSERT_TRUE(editor.cancel_chooser(save_chooser));
        EXPECT_EQ(editor.quit(), 0) << read_file(dir.file("stderr.txt"));
        EXPECT_EQ(file_if_any(file), prefs);
    }
}

}  // namespace
