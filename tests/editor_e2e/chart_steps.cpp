/*
 * Drives the editor as a user would, through the Editor driver. declare and declare_function open
 * a menu's dialog, type each name, pick its type with Down keys, add the line and press OK.
 * expect_saved compares the saved model file and its export with the fixtures, after optionally
 * rewriting them. It then copies the saved file into a fresh directory and runs the batch
 * executable there, to check that it re-exports the same text. wait_written polls until a file's
 * content changes.
 */
#include "chart_steps.h"

#include <sys/stat.h>

#include <cstdlib>

#include "files.h"
#include "run_process.h"

namespace e2e {

namespace {

// Picks the item `downs` Down keys from the first of the choice (0 keeps it).
void pick(const Editor& editor, unsigned long dialog, Point choice, int downs) {
    // Zero or a negative count sends no key and keeps the first item; 2 sends Down, Down, Return.
    if (downs <= 0) return;
    std::vector<std::string> keys(static_cast<size_t>(downs), "Down");
    keys.push_back("Return");
    editor.popup(dialog, choice, keys);
}

// With VELMOR_WRITE_FIXTURES set (tools/update_golden.sh sets it), what the
// editor saves becomes the fixture before it is compared: after a
// deliberate change to what the editor saves or exports.
void write_fixture(const std::string& name, const std::string& text) {
    const char* writing = std::getenv("VELMOR_WRITE_FIXTURES");
    // An unset or empty variable leaves the fixtures alone, and an equal fixture is not rewritten.
    // Because writing comes before the comparisons, they pass whenever it happens.
    if (writing == nullptr || *writing == '\0' || fixture(name) == text) return;
    write_file(FIXTURE_DIR "/" + name, text);
}

}  // namespace

void declare(const Editor& editor, MenuButton button, int item, const TableDialog& dialog,
             const std::vector<Entry>& entries, Point choice) {
    const unsigned long d = editor.menu_dialog(button, item);
    // An ASSERT in a helper returns only from the helper; the calling test goes on.
    ASSERT_NE(d, 0u) << "no dialog for menu item " << item;
    for (const Entry& e : entries) {
        editor.click(d, dialog.name);
        editor.type(e.name);
        pick(editor, d, choice, e.downs);
        // Only entries with a value, the constants, touch the value field.
        if (!e.value.empty()) {
            editor.click(d, constant_value);
            editor.type(e.value);
        }
        editor.add_line(d, dialog.add, dialog.browser);
    }
    editor.end_dialog(d, dialog.ok);
}

void declare_function(const Editor& editor, const std::string& name, int return_downs,
                      int param_downs) {
    const unsigned long f = editor.menu_dialog(io_menu, functions_item);
    ASSERT_NE(f, 0u) << "no function dialog";
    const Box& browser = function_dialog.browser;
    editor.click(f, function_dialog.name);
    editor.type(name);
    pick(editor, f, function_return_choice, return_downs);
    editor.add_line(f, function_dialog.add, browser);
    // Selecting the first browser line before adding the parameter attaches the parameter to the
    // function just added.
    editor.add_line(f, function_dialog.first_line, browser);
    pick(editor, f, function_param_choice, param_downs);
    editor.add_line(f, function_add_param, browser);
    editor.end_dialog(f, function_dialog.ok);
}

std::string fixture(const std::string& name) { return read_file(FIXTURE_DIR "/" + name); }

bool wait_written(const std::string& path, const std::string& before) {
    return wait_until([&] {
        struct stat st;
        // A file that is still absent, or equal to `before`, keeps the wait going; with "" it
        // waits for any non-empty content.
        return stat(path.c_str(), &st) == 0 && read_file(path) != before;
    });
}

void expect_saved(const Editor& editor, const std::string& base, const std::string& fixture_base,
                  const std::string& export_extension) {
    const std::string dir = editor.dir();
    const std::string saved = read_file(dir + "/" + base + ".vlm");
    const std::string exported = read_file(dir + "/" + base + export_extension);
    write_fixture(fixture_base + ".vlm", saved);
    write_fixture(fixture_base + export_extension, exported);
    EXPECT_EQ(saved, fixture(fixture_base + ".vlm"));
    EXPECT_EQ(exported, fixture(fixture_base + export_extension));

    // The batch road reads the saved file and writes the same export.
    const std::string batch = dir + "/batch_" + fixture_base;
    // mkdir fails if the directory already exists, so each fixture_base can be checked only once
    // per editor directory.
    ASSERT_EQ(mkdir(batch.c_str(), 0755), 0);
    write_file(batch + "/" + base + ".vlm", saved);
    const ProcessResult run =
        run_process({VELMOR_EXE, base + ".vlm", "-le", "-esterel"}, batch, {}, 30);
    ASSERT_EQ(run.status, 0) << run.err;
    // The batch export is compared with the editor's export, not with the fixture.
    EXPECT_EQ(read_file(batch + "/" + base + export_extension), exported);
}

}  // namespace e2e
