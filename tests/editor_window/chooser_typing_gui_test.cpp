// Names typed into Save's file chooser at a person's pace. The chooser
// completed the name after each key, changed its folder at each "/" and
// put the cursor where that left it, so the next keys landed elsewhere: an
// absolute name came out after the current folder, or shuffled, and under
// a current folder longer than its buffers each key put the cursor back at
// the start. The file is saved at exactly the name typed.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>

#include <string>
#include <vector>

#include "editor_driver.h"
#include "files.h"
#include "scratch_dir.h"

namespace {

const char* const empty_chart =
    "Name: m : basic_model:;\n"
    "Type: ; Input: ; Sensor: ; Output: ; Local: ; Variable: ; Run: ;\n"
    "Function: ; Constant: ; Pre: ; Action: ;\nStar: ;\nTransition: ;\n";

bool make_folders(const std::string& base, const std::vector<std::string>& parts) {
    std::string path = base;
    for (const std::string& part : parts) {
        path += "/" + part;
        if (mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) return false;
    }
    return true;
}

// A folder of `bytes` bytes under `base`, in parts the file system takes;
// "" when it cannot be made.
std::string deep_folder(const std::string& base, size_t bytes) {
    std::string deep = base;
    while (deep.size() < bytes) {
        deep += "/" + std::string(std::min<size_t>(200, bytes - deep.size() - 1), 'd');
        if (mkdir(deep.c_str(), 0700) != 0) return "";
    }
    return deep;
}

struct Case {
    const char* what;
    // The editor's folder, under the scratch folder ("" for a folder of
    // 3,015 bytes).
    const char* folder;
    // Sent to the chooser before the name: nothing types over the proposed
    // name, which the chooser opens selected.
    std::vector<std::string> before;
    // The name typed, with "@" for the scratch folder.
    const char* typed;
    // Milliseconds between keys.
    int pace;
};

std::string with_root(const std::string& text, const std::string& root) {
    const size_t at = text.find('@');
    return at == std::string::npos ? text : text.substr(0, at) + root + text.substr(at + 1);
}

TEST(EditorFileChooser, ANameTypedAtAPersonsPaceIsTheNameChosen) {
    if (!have_display()) GTEST_SKIP() << "no X display";
    const std::vector<std::string> cleared{"ctrl+a", "BackSpace"};
    const Case cases[] = {
        {"absolute, into the cleared field", "a/d/e", cleared, "@/a/b/c/o.vlm", 150},
        {"absolute, over the proposed name", "a/d/e", {}, "@/a/b/c/o.vlm", 250},
        {"relative, into the cleared field", "a/d/e", cleared, "f/o.vlm", 450},
        {"relative, over the proposed name", "a/d/e", {}, "f/p.vlm", 200},
        {"relative, under a folder of 3,015 bytes", "", cleared, "zz.vlm", 300},
        // Keys for longer than xdotool is given by default.
        {"absolute and long, into the cleared field", "a/d/e", cleared,
         "@/a/b/c/the-chart-saved-at-a-persons-pace-1650.vlm", 376},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A short root: the absolute names are typed whole.
        const ScratchDir dir("v");
        ASSERT_TRUE(make_folders(dir.path(), {"a", "b", "c"}));
        ASSERT_TRUE(make_folders(dir.path(), {"a", "d", "e", "f"}));
        ASSERT_TRUE(make_folders(dir.path(), {"home"}));
        const std::string folder =
            *c.folder ? dir.file(c.folder) : deep_folder(dir.file("a/d"), 3015);
        ASSERT_FALSE(folder.empty());
        write_file(folder + "/m.vlm", empty_chart);
        Editor editor(folder, {"m.vlm"}, {{"HOME", dir.file("home")}});
        ASSERT_NE(editor.window(), 0u);

        editor.menu(file_menu, save_item);
        const unsigned long chooser = editor.wait_window(std::string(save_chooser));
        ASSERT_NE(chooser, 0u) << read_file(folder + "/stderr.txt");
        focus(chooser);
        editor.keys(c.before);
        const std::string typed = with_root(c.typed, dir.path());
        xdotool_type(typed, c.pace);
        editor.keys({"Return"});
        if (!editor.wait_gone(chooser)) {
            // Enter went into a folder: the name was changed into one.
            ADD_FAILURE() << "the chooser stayed open";
            editor.keys({"Escape"});
            ASSERT_TRUE(editor.wait_gone(chooser));
        }
        const std::string expected = typed[0] == '/' ? typed : folder + "/" + typed;
        EXPECT_TRUE(wait_until([&] { return !read_file(expected).empty(); }))
            << "no file named " << typed;
        EXPECT_EQ(editor.quit(), 0);
    }
}

}  // namespace
