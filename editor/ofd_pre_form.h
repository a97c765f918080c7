// The dialog that edits the chart's pres: the previous values of signals,
// each with the constant it starts from.
#pragma once

#include <list>
#include <vector>

#include "Stringpp.h"
#include "table_dialog.h"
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
    int activation();  // 1 OK, 0 cancel
    const std::list<vlm_declaration_pres>& value() const { return result; }
    // The texts of the choices' item i; "" when i is negative.
    String nom_signal_select(int i) const { return signal.item(i); }
    String nom_constant_select(int i) const { return constant.item(i); }

private:
    void add();
    bool accept();

    velmor::TableDialog dialog;
    velmor::ItemChoice signal;
    velmor::ItemChoice constant;
    Fl_Widget* name_input = nullptr;
    std::list<vlm_declaration_pres> result;
};
