// The paged message window: a long report shown 77 lines a page, with its
// table markup (see paged_markup.h), written on demand as "tmp.txt" or as a
// PDF, "tmp.pdf" or a private copy handed to a viewer. The labels are French
// (english == 0) or English.
#pragma once

#include <FL/forms.H>

#include <cstdint>
#include <list>
#include <memory>
#include <vector>

#include "paged_filters.h"
#include "paged_print.h"

class OFD_afficheur {
public:
    // Builds the window, hidden.
    OFD_afficheur(Fl_Window* parent, int english);
    ~OFD_afficheur();
    OFD_afficheur(const OFD_afficheur&) = delete;
    OFD_afficheur& operator=(const OFD_afficheur&) = delete;

    // Shows the report until "CANCEL" or until the window is closed; the
    // parent is inactive meanwhile. `viewer` is the PDF viewer program, ""
    // for none. The window keeps its own copy of the lines.
    void activation(const String* lines, int count, const String& title, const String& viewer);
    void activation(const std::list<String>& lines, const String& title, const String& viewer);

    void page_precedente();
    void page_suivante();
    // Page n (from 0); a number outside the pages leaves the page as it is.
    void page_numero(int64_t n);
    void visu_page();

    // "tmp.txt" in the current folder.
    void fichier_texte();
    // "tmp.pdf" in the current folder when there is no viewer; otherwise a
    // private copy shown with the viewer (imprime_tmp_pdf).
    void fichier_pdf();
    void imprime_tmp_pdf();
    // Shows "tmp.ps" with the PostScript viewer, then removes it.
    void imprime_tmp_ps();

private:
    void show_message(const String& text);
    // Runs the program and waits for it, the window inactive but drawn.
    bool run_viewer(const std::vector<std::string>& argv);
    int nb_pages() const { return display_filter ? display_filter->nb_pages() : 0; }

    int english;
    int page = 0;
    std::vector<String> lines;
    std::unique_ptr<OFD_afficheur_filtre_affichage> display_filter;
    std::unique_ptr<OFD_afficheur_filtre_impression> print_filter;
    std::unique_ptr<OFD_afficheur_filtre_texte> text_filter;
    String viewer;
    std::unique_ptr<Fl_Window> window;
    Fl_Window* parent;
    Fl_Widget* title_box = nullptr;
    Fl_Widget* page_box = nullptr;
    Fl_Widget* browser = nullptr;
    Fl_Widget* previous_button = nullptr;
    Fl_Widget* next_button = nullptr;
    Fl_Widget* cancel_button = nullptr;
    Fl_Widget* pdf_button = nullptr;
    Fl_Widget* text_button = nullptr;
    Fl_Widget* page_input = nullptr;
    Fl_Widget* go_button = nullptr;
};
