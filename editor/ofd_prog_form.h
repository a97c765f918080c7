// The dialog that edits the external modules that states may run. Each
// module's inputs and outputs are read from its own model file on OK.
#pragma once

#include <list>
#include <vector>

#include "Stringpp.h"
#include "editor_user.h"
#include "table_dialog.h"
#include "vlm_declarations.h"

class OFD_PROG_form {
public:
    // The browse button asks `user` for the module's model file.
    OFD_PROG_form(Fl_Window* parent, const String& title,
                  const std::vector<vlm_declaration_progs>& table, const editor_user& user);
    // 1 for OK (also when some modules were dropped), 0 for cancel.
    int activation();
    const std::list<vlm_declaration_progs>& value() const { return result; }

private:
    void add();
    void browse();
    bool accept();

    editor_user user;
    velmor::TableDialog dialog;
    Fl_Widget* browse_button = nullptr;
    Fl_Widget* module_input = nullptr;
    Fl_Widget* file_input = nullptr;
    Fl_Widget* path_input = nullptr;
    std::list<vlm_declaration_progs> result;
};
