// The document commands of the File and Check menus: New, Name, Load, Save,
// Export xfig, Change model, Determinism and About.
#include <FL/Fl_Window.H>

#include "check_command.h"
#include "file_commands.h"
#include "formspp.h"
#include "message_sink.h"
#include "ofd_editeur.h"
#include "visu_document.h"
#include "visusynccharts.h"
#include "zoom_scroll.h"

void OFD_editeur::replace_current(std::unique_ptr<visusynccharts> view, int scale) {
    // The canvas is relinked to the new view before the old one goes, so no
    // draw request or pointer event can reach a destroyed view.
    std::unique_ptr<visusynccharts> previous = std::move(current);
    current = std::move(view);
    add_visusynccharts(current.get(), scale);
    previous.reset();
}

void OFD_editeur::new_chart(int kind) {
    auto view = std::make_unique<visusynccharts>();
    view->select_modele(kind);
    fl_set_object_label(model_box, velmor::model_label(kind));
    zoom_index = velmor::initial_zoom_index;
    replace_current(std::move(view), velmor::initial_scale);
    change_menu_IO(kind);
}

void OFD_editeur::name() { velmor::name_command(current.get(), user); }

void OFD_editeur::load(const char* file, int scale) {
    velmor::LoadedDocument loaded = velmor::load_document(file, user);
    // A file not read or refused leaves the chart as it was, mode and zoom.
    if (!loaded.view) return;
    const int kind = loaded.view->mon_modele();
    zoom_index = loaded.zoom_index;
    replace_current(std::move(loaded.view), scale);
    show_model(kind);
    current->change_mode(loaded.mode);
    set_mode_buttons(loaded.mode);
    change_menu_IO(kind);
}

void OFD_editeur::save() { velmor::save_command(current.get(), user); }

void OFD_editeur::export_xfig() { velmor::export_xfig_command(current.get(), user); }

void OFD_editeur::change_model(int kind) {
    if (!current) return;
    current->select_modele(kind);
    fl_set_object_label(model_box, velmor::model_label(kind));
    change_menu_IO(kind);
}

void OFD_editeur::determinism() { velmor::determinism_command(*current, user); }

void OFD_editeur::about() {
    velmor::show_user_message(title +
                              "\n\nDraw states and transitions, declare the chart's interface,"
                              "\ncheck it for determinism, save it and export it.");
}
