#include "ofd_prog_form.h"

#include <FL/Fl_Browser.H>

#include <tuple>

#include <iostream>

#include "form_building.h"
#include "formspp.h"
#include "table_dialog.h"
#include "visu_document.h"
#include "visusynccharts.h"

using namespace velmor;
using namespace velmor::forms_build;

namespace {

// A module's model file read as the editor's Load reads it; null when it
// cannot be read or is rejected.
std::unique_ptr<visusynccharts> read_module_chart(const String& path) {
    return std::unique_ptr<visusynccharts>(parse_visusynccharts(path));
}

}  // namespace

OFD_PROG_form::OFD_PROG_form(Fl_Window* parent_window, const String& title,
                             const std::vector<vlm_declaration_progs>& table)
    : parent(parent_window) {
    form.reset(begin_dialog_form(660, 300));
    browser = add_table_browser(400, 20, 250, 270);
    std::tie(add_button, del_button) = add_line_buttons(100, 230, 160, "add run", "del run");
    browse_button = fl_add_button(FL_NORMAL_BUTTON, 340, 60, 50, 90, "browse");
    module_input = fl_add_input(FL_NORMAL_INPUT, 80, 60, 250, 30, "Module name");
    file_input = fl_add_input(FL_NORMAL_INPUT, 80, 90, 250, 30, "File name");
    path_input = fl_add_input(FL_NORMAL_INPUT, 80, 120, 250, 30, "Path");
    add_form_title(60, 25, 260, 30, title + " monitor");
    std::tie(ok_button, cancel_button) = add_ok_cancel(120, 240, 230);
    for (Fl_Widget* w :
         {add_button, del_button, browse_button, module_input, file_input, path_input})
        use_times_labels(w);
    fl_end_form();

    for (const auto& p : table)
        fl_add_browser_Sline(browser, prog_line(p.nom_module(), p.chemin(), p.nom_fichier()));
}

OFD_PROG_form::~OFD_PROG_form() = default;

void OFD_PROG_form::add() {
    if (!add_browser_line(browser, prog_add(fl_get_input(module_input), fl_get_input(file_input),
                                            fl_get_input(path_input))))
        return;
    for (Fl_Widget* input : {module_input, file_input, path_input}) fl_set_input(input, "");
}

void OFD_PROG_form::browse() {
    const char* chosen =
        fl_show_file_selector("vlm file selection", my_current_directory().c_str(), "*.vlm", "");
    if (!chosen || !*chosen) return;
    const BrowsedModule module = browsed_module(chosen, my_current_directory());
    fl_set_Sinput(path_input, module.path);
    fl_set_Sinput(file_input, module.file);
    const auto chart = read_module_chart(module.model_file);
    fl_set_Sinput(module_input, chart ? chart->mon_nom_module() : module.file);
}

bool OFD_PROG_form::accept() {
    // Lines numbered as the browser shows them; one that cannot be split
    // is skipped below, not refused here.
    const auto lines = accepted_lines(browser, [](const String& line) {
        const auto f = prog_fields(line);
        return f ? prog_problem(vlm_declaration_progs(f->path, f->file, f->module, {}, {}, {}))
                 : String();
    });
    if (!lines) return false;
    std::vector<ProgLine> fields;
    for (const String& line : *lines) {
        const auto f = prog_fields(line);
        if (!f) {
            // The dialog makes no such line; it must not end the editor.
            std::cerr << "error in \"OFD_PROG_form::activation()\"" << std::endl;
            fl_show_Smessages("\"" + line +
                              "\"\nhas no \" --> \" between module and path: skipped");
            continue;
        }
        fields.push_back(*f);
    }
    result.clear();
    for (const ProgLine& f : fields) {
        const String model_file = f.path + "/" + f.file + ".vlm";
        const auto chart = read_module_chart(model_file);
        if (!chart) {
            fl_show_Smessages("Parsing Error about file: " + model_file +
                              " !\n  cancelling in Run Table ...");
            continue;
        }
        const auto& in = chart->ma_table_inputs();
        const auto& out = chart->ma_table_outputs();
        result.emplace_back(f.path, f.file, f.module,
                            std::list<vlm_declaration_variables>(in.begin(), in.end()),
                            std::list<vlm_declaration_variables>(),
                            std::list<vlm_declaration_variables>(out.begin(), out.end()));
    }
    return true;
}

int OFD_PROG_form::activation() {
    result.clear();
    return run_table_dialog(
        form.get(), parent, {browser, add_button, del_button, ok_button, cancel_button},
        [this] { add(); }, [this] { return accept(); },
        [this](Fl_Widget* w) {
            if (w == browse_button) browse();
        });
}
