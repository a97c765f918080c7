// The dialog that edits the chart's type names.
#pragma once

#include <list>
#include <memory>
#include <vector>

#include <FL/forms.H>

#include "Stringpp.h"

class OFD_TYPE_form {
public:
    OFD_TYPE_form(Fl_Window* parent, const std::vector<String>& types);
    ~OFD_TYPE_form();
    int activation();  // 1 OK, 0 cancel
    const std::list<String>& value() const { return result; }

private:
    void add();

    std::unique_ptr<Fl_Window> form;
    Fl_Window* parent;
    Fl_Browser* browser = nullptr;
    Fl_Widget* add_button = nullptr;
    Fl_Widget* del_button = nullptr;
    Fl_Widget* name_input = nullptr;
    Fl_Widget* ok_button = nullptr;
    Fl_Widget* cancel_button = nullptr;
    std::list<String> result;
};
