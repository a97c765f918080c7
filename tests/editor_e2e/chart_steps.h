// Steps of a user's session that the end-to-end tests share: declaring a
// table's entries through its dialog, checking a saved file against its
// fixture and against the batch exports of the same file.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "editor_driver.h"

namespace e2e {

// One entry typed in a table dialog; `downs` Down keys pick its type in the
// dialog's choice (0 keeps the first); a constant's value.
struct Entry {
    Entry(std::string n, int d = 0, std::string v = "")
        : name(std::move(n)), downs(d), value(std::move(v)) {}
    std::string name;
    int downs = 0;
    std::string value;
};

// Opens the I/O menu's item (or the Types menu's when `button` is
// types_menu), adds the entries and presses OK.
void declare(const Editor& editor, MenuButton button, int item, const TableDialog& dialog,
             const std::vector<Entry>& entries, Point choice = io_type_choice);

// Opens the I/O menu's Functions (Methods) item and adds a function with
// one parameter: the return and the parameter type are `return_downs` and
// `param_downs` Down keys from the first type. The line is selected before
// the parameter is added to it.
void declare_function(const Editor& editor, const std::string& name, int return_downs,
                      int param_downs);

std::string fixture(const std::string& name);

// The saved file and the export beside it are the fixtures' texts, and the
// batch road re-exports the saved model file identically.
void expect_saved(const Editor& editor, const std::string& base, const std::string& fixture_base,
                  const std::string& export_extension);

// Waits until the file differs from `before` (it may not exist yet).
bool wait_written(const std::string& path, const std::string& before);

}  // namespace e2e
