// The dialog that edits the chart's constants.
#pragma once

#include <list>
#include <vector>

#include "Stringpp.h"
#include "table_dialog.h"
#include "vlm_declarations.h"

class OFD_CONSTANT_form {
public:
    // Without type names it shows "DEFINE TYPES FIRST!" and builds no form.
    OFD_CONSTANT_form(Fl_Window* parent, int model,
                      const std::vector<vlm_declaration_constants>& table,
                      const std::vector<String>& types);
    // 1 OK, 0 cancel; 0 at once when there is no form.
    int activation();
    const std::list<vlm_declaration_constants>& value() const { return result; }
    // The text of the Type choice's item i; "" when i is negative.
    String nom_type_signal(int i) const { return type.item(i); }

private:
    void add();

    velmor::TableDialog dialog;
    velmor::ItemChoice type;
    Fl_Widget* name_input = nullptr;
    Fl_Widget* value_input = nullptr;
    std::list<vlm_declaration_constants> result;
};
