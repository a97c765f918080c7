// The dialog that edits the chart's pres: the previous values of signals,
// each with the constant it starts from.
#pragma once

#include <list>
#include <memory>
#include <vector>

#include <FL/forms.H>

#include "Stringpp.h"
#include "vlm_declarations.h"

class OFD_PRE_form {
public:
    // The signal choice lists the inputs, then the outputs, then the
    // locals; the constant choice lists the constants' names. Both start
    // at their first item.
    OFD_PRE_form(Fl_Window* parent, const std::vector<vlm_declaration_pres>& pres,
                 const std::vector<vlm_declaration_variables>& inputs,
                 const std::vector<vlm_declaration_variables>& outputs,
                 const std::vector<vlm_declaration_variables>& locals,
                 const std::vector<vlm_declaration_constants>& constants);
    ~OFD_PRE_form();
    int activation();  // 1 OK, 0 cancel
    const std::list<vlm_declaration_pres>& value() const { return result; }
    // The texts of the choices' item i; "" when i is negative.
    String nom_signal_select(int i) const;
    String nom_constant_select(int i) const;

private:
    void add();
    bool accept();

    std::unique_ptr<Fl_Window> form;
    Fl_Window* parent;
    Fl_Browser* browser = nullptr;
    Fl_Widget* add_button = nullptr;
    Fl_Widget* del_button = nullptr;
    Fl_Widget* name_input = nullptr;
    Fl_Choice* signal_choice = nullptr;
    Fl_Choice* constant_choice = nullptr;
    Fl_Widget* ok_button = nullptr;
    Fl_Widget* cancel_button = nullptr;
    std::vector<String> signal_items;
    std::vector<String> constant_items;
    std::list<vlm_declaration_pres> result;
};
