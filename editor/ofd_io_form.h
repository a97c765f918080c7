// The dialog that edits one signal or variable table: inputs, outputs,
// locals, variables or sensors.
#pragma once

#include <list>
#include <vector>

#include "Stringpp.h"
#include "table_dialog.h"
#include "vlm_declarations.h"

class OFD_IO_form {
public:
    // `title` is the table's name ("INPUTS", ...); the Type choice offers
    // "pure" first in Light Esterel and SyncCharts charts, then the types.
    OFD_IO_form(Fl_Window* parent, int model, const String& title,
                const std::vector<vlm_declaration_variables>& table,
                const std::vector<String>& types);
    // 1 for OK, 0 for cancel or a closed window.
    int activation();
    // The records of the lines on OK.
    const std::list<vlm_declaration_variables>& value() const { return result; }
    // The text of the Type choice's item i; "" when i is negative.
    String nom_type_signal(int i) const { return type.item(i); }

private:
    void add();

    velmor::TableDialog dialog;
    velmor::ItemChoice type;
    Fl_Widget* name_input = nullptr;
    std::list<vlm_declaration_variables> result;
};
