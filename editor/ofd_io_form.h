// The dialog that edits one signal or variable table: inputs, outputs,
// locals, variables or sensors.
#pragma once

#include <list>
#include <memory>
#include <vector>

#include <FL/forms.H>

#include "Stringpp.h"
#include "vlm_declarations.h"

class OFD_IO_form {
public:
    // `title` is the table's name ("INPUTS", ...); the Type choice offers
    // "pure" first in Light Esterel and SyncCharts charts, then the types.
    OFD_IO_form(Fl_Window* parent, int model, const String& title,
                const std::vector<vlm_declaration_variables>& table,
                const std::vector<String>& types);
    ~OFD_IO_form();
    // 1 for OK, 0 for cancel or a closed window.
    int activation();
    // The records of the lines on OK.
    const std::list<vlm_declaration_variables>& value() const { return result; }
    // The text of the Type choice's item i; "" when i is negative.
    String nom_type_signal(int i) const;

private:
    void add();

    std::unique_ptr<Fl_Window> form;
    Fl_Window* parent;
    Fl_Browser* browser = nullptr;
    Fl_Widget* add_button = nullptr;
    Fl_Widget* del_button = nullptr;
    Fl_Widget* name_input = nullptr;
    Fl_Choice* type_choice = nullptr;
    Fl_Widget* ok_button = nullptr;
    Fl_Widget* cancel_button = nullptr;
    std::vector<String> type_items;
    std::list<vlm_declaration_variables> result;
};
