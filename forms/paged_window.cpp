/*
 * Builds its widgets once, hidden, then each activation copies the report into the window's own
 * vector, makes the display, print and text filters over that copy, shows page 0 and polls the
 * window until CANCEL or a close. Each button read from the loop dispatches to a page move, which
 * redraws through visu_page, or to a file writer that uses the text or print filter. Without a
 * viewer the PDF is written as "tmp.pdf"; with one it goes to a private folder and the viewer runs
 * while the window is inactive. The parent form stays inactive for the whole activation.
 */
#include "paged_window.h"

#include <FL/Fl.H>

#include <cstdio>

#include "form_building.h"
#include "forms_layouts.h"
#include "formspp.h"
#include "paged_outputs.h"
#include "polling_loop.h"
#include "viewer_process.h"

using namespace velmor::paged;

using velmor::forms_build::add_button;

namespace place = velmor::layouts::paged_window;

OFD_afficheur::OFD_afficheur(Fl_Window* parent_window, int english_labels)
    : english(english_labels), parent(parent_window) {
    velmor::forms_build::Building top(nullptr);
    window.reset(fl_bgn_form(FL_NO_BOX, place::form.w, place::form.h));
    fl_add_box(FL_UP_BOX, 0, 0, place::form.w, place::form.h, "");
    browser = fl_add_browser(FL_HOLD_BROWSER, place::browser.x, place::browser.y, place::browser.w,
                             place::browser.h, "");
    browser->box(FL_DOWN_BOX);
    browser->color(49);
    browser->labelfont(8);
    title_box = fl_add_text(FL_NO_BOX, place::title_box.x, place::title_box.y, place::title_box.w,
                            place::title_box.h, "");
    title_box->labelsize(14);
    title_box->labelfont(1);
    title_box->align(FL_ALIGN_INSIDE);
    page_box = fl_add_text(FL_NO_BOX, place::page_box.x, place::page_box.y, place::page_box.w,
                           place::page_box.h, "");
    page_box->align(FL_ALIGN_LEFT);
    next_button = add_button(place::next_button, english ? "next page" : "page suivante");
    previous_button =
        add_button(place::previous_button, english ? "previous page" : "page precedente");
    cancel_button = add_button(place::cancel_button, english ? "CANCEL" : "ANNULER");
    pdf_button = add_button(place::pdf_button, english ? "pdf file" : "fichier pdf");
    text_button = add_button(place::text_button, english ? "text file" : "fichier texte");
    page_input = fl_add_input(FL_NORMAL_INPUT, place::page_input.x, place::page_input.y,
                              place::page_input.w, place::page_input.h, "");
    go_button = add_button(place::go_button, "");
    window->end();  // coordinates are top-down: not flipped as fl_end_form would
}

OFD_afficheur::~OFD_afficheur() = default;

void OFD_afficheur::activation(const std::list<String>& report, const String& title,
                               const String& viewer_program) {
    // The list is first laid out contiguously so that the pointer overload can take it; that
    // overload then makes the window's own copy.
    const std::vector<String> copy(report.begin(), report.end());
    activation(copy.data(), static_cast<int>(copy.size()), title, viewer_program);
}

void OFD_afficheur::activation(const String* report, int count, const String& title,
                               const String& viewer_program) {
    // The parent is deactivated even for an empty report; the activation below runs on both paths,
    // so an empty or null report leaves the parent as it was.
    if (parent) fl_deactivate_form(parent);
    // With no lines nothing is shown, and the filters of the previous activation stay in place.
    if (report && count > 0) {
        viewer = viewer_program;
        page = 0;
        // The filters refer to the window's own copy, which lives until the
        // next activation: the caller may free its lines at once.
        lines.assign(report, report + count);
        display_filter = std::make_unique<OFD_afficheur_filtre_affichage>(lines.data(), count);
        print_filter = std::make_unique<OFD_afficheur_filtre_impression>(lines.data(), count);
        text_filter = std::make_unique<OFD_afficheur_filtre_texte>(lines.data(), count);
        visu_page();
        fl_set_object_Slabel(title_box, title, 81);
        fl_show_form(window.get(), FL_PLACE_MOUSE, FL_TRANSIENT, nullptr);
        velmor::poll_window(*window, [this](Fl_Widget* changed) {
            // The typed number is 1-based: "3" asks page_numero for page 2, and a number outside
            // the pages changes nothing.
            if (changed == previous_button)
                page_precedente();
            else if (changed == next_button)
                page_suivante();
            else if (changed == pdf_button)
                fichier_pdf();
            else if (changed == text_button)
                fichier_texte();
            else if (changed == go_button)
                page_numero(int64_t{Stol(fl_get_input(page_input))} - 1);
            // Only CANCEL ends the loop from here; closing the window ends it through the loop's
            // own check that the window is still shown.
            return changed != cancel_button;
        });
        fl_hide_form(window.get());
    }
    if (parent) fl_activate_form(parent);
}

void OFD_afficheur::page_precedente() {
    if (page > 0) {
        --page;
        visu_page();
    }
}

void OFD_afficheur::page_suivante() {
    // nb_pages() is the index of the last page, not a count, so the page may reach it: with
    // nb_pages() == 2 the pages are 0, 1 and 2, labelled "1 / 3" to "3 / 3".
    if (page < nb_pages()) {
        ++page;
        visu_page();
    }
}

void OFD_afficheur::page_numero(int64_t n) {
    // Same inclusive bound as page_suivante.
    if (n >= 0 && n <= nb_pages()) {
        page = static_cast<int>(n);
        visu_page();
    }
}

void OFD_afficheur::visu_page() {
    // Before any activation there is no filter and the browser is just emptied.
    const String text = display_filter ? display_filter->visu_page(page) : String();
    fl_clear_browser(browser);
    size_t start = 0;
    // One browser line per '\n'-ended piece; the remainder is added only when non-empty, so
    // "a\nb\n" gives two lines, not three.
    for (size_t end; (end = text.find('\n', start)) != String::npos; start = end + 1)
        fl_add_browser_Sline(browser, text.substr(start, end - start));
    if (start < text.size()) fl_add_browser_Sline(browser, text.substr(start));
    fl_show_object(browser);
    const String label = "page " + unslong2S(static_cast<uint32_t>(page + 1)) + " / " +
                         unslong2S(static_cast<uint32_t>(nb_pages() + 1)) + "    ";
    fl_set_object_Slabel(page_box, label, 25);
    // The input is reset to the shown page, so a refused number is replaced by the current one.
    fl_set_Sinput(page_input, unslong2S(static_cast<uint32_t>(page + 1)));
}

void OFD_afficheur::show_message(const String& text) { fl_show_Smessages(text); }

void OFD_afficheur::fichier_texte() {
    String error;
    if (write_text_file("tmp.txt", *text_filter, error))
        show_message(generation_message(english, "tmp.txt"));
    else
        show_message(write_failure_message(english, "tmp.txt", error));
}

void OFD_afficheur::fichier_pdf() {
    // With a viewer no "tmp.pdf" is left in the current folder.
    if (!viewer.empty()) {
        imprime_tmp_pdf();
        return;
    }
    String error;
    if (write_pdf_file("tmp.pdf", *print_filter, error))
        show_message(generation_message(english, "tmp.pdf"));
    else
        show_message(write_failure_message(english, "tmp.pdf", error));
}

void OFD_afficheur::imprime_tmp_pdf() {
    // The copy for the viewer lives in a folder of its own, gone afterwards.
    velmor::PrivateFolder folder;
    // A folder that cannot be made is reported as a failure to write "tmp.pdf".
    if (!folder.made()) {
        show_message(write_failure_message(english, "tmp.pdf", folder.error()));
        return;
    }
    const String path = folder.path() + "/tmp.pdf";
    String error;
    if (!write_pdf_file(path, *print_filter, error)) {
        show_message(write_failure_message(english, "tmp.pdf", error));
        return;
    }
    // A viewer that fails to start has already been reported by run_viewer.
    run_viewer({viewer, path});
}

void OFD_afficheur::imprime_tmp_ps() {
    // The file is removed whether or not the viewer started.
    run_viewer({"ghostview", "tmp.ps"});
    std::remove("tmp.ps");
}

bool OFD_afficheur::run_viewer(const std::vector<std::string>& argv) {
    velmor::ChildProgram program;
    if (!program.start(argv)) {
        show_message(viewer_failure_message(english, argv[0], program.error()));
        return false;
    }
    // The window keeps being drawn while the viewer runs, but takes no
    // command until it ends.
    window->deactivate();
    while (!program.finished()) Fl::wait(0.05);
    window->activate();
    return true;
}
