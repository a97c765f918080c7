// The dialog that edits the chart's type names.
#pragma once

#include <list>
#include <vector>

#include "Stringpp.h"
#include "table_dialog.h"

class OFD_TYPE_form {
public:
    OFD_TYPE_form(Fl_Window* parent, const std::vector<String>& types);
    int activation();  // 1 OK, 0 cancel
    const std::list<String>& value() const { return result; }

private:
    void add();

    velmor::TableDialog dialog;
    Fl_Widget* name_input = nullptr;
    std::list<String> result;
};
