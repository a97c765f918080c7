// The dialog that edits the chart's functions (methods in Light Esterel).
#pragma once

#include <list>
#include <vector>

#include "Stringpp.h"
#include "table_dialog.h"
#include "vlm_declarations.h"

class OFD_FUNCTION_form {
public:
    // Without type names it shows "DEFINE TYPES FIRST!" and builds no form.
    OFD_FUNCTION_form(Fl_Window* parent, int model,
                      const std::vector<vlm_declaration_functions>& table,
                      const std::vector<String>& types);
    // 1 OK, 0 cancel; 0 at once when there is no form.
    int activation();
    const std::list<vlm_declaration_functions>& value() const { return result; }
    // The text of the Return type choice's item i; "" when i is negative.
    String nom_type_signal(int i) const { return type.item(i); }

private:
    void add();
    void change_param(bool add_one);

    velmor::TableDialog dialog;
    // The Return type choice; the Param type choice lists the same items.
    velmor::ItemChoice type;
    Fl_Widget* name_input = nullptr;
    Fl_Choice* param_type_choice = nullptr;
    Fl_Widget* add_param_button = nullptr;
    Fl_Widget* del_param_button = nullptr;
    std::list<vlm_declaration_functions> result;
};
