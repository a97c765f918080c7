// The dialog that edits the chart's functions (methods in Light Esterel).
#pragma once

#include <list>
#include <memory>
#include <vector>

#include <FL/forms.H>

#include "Stringpp.h"
#include "vlm_declarations.h"

class OFD_FUNCTION_form {
public:
    // Without type names it shows "DEFINE TYPES FIRST!" and builds no form.
    OFD_FUNCTION_form(Fl_Window* parent, int model,
                      const std::vector<vlm_declaration_functions>& table,
                      const std::vector<String>& types);
    ~OFD_FUNCTION_form();
    // 1 OK, 0 cancel; 0 at once when there is no form.
    int activation();
    const std::list<vlm_declaration_functions>& value() const { return result; }
    // The text of the Return type choice's item i; "" when i is negative.
    String nom_type_signal(int i) const;

private:
    void add();
    void change_param(bool add_one);

    std::unique_ptr<Fl_Window> form;
    Fl_Window* parent;
    Fl_Browser* browser = nullptr;
    Fl_Widget* add_button = nullptr;
    Fl_Widget* del_button = nullptr;
    Fl_Widget* name_input = nullptr;
    Fl_Choice* type_choice = nullptr;
    Fl_Choice* param_type_choice = nullptr;
    Fl_Widget* add_param_button = nullptr;
    Fl_Widget* del_param_button = nullptr;
    Fl_Widget* ok_button = nullptr;
    Fl_Widget* cancel_button = nullptr;
    std::vector<String> type_items;
    std::list<vlm_declaration_functions> result;
};
