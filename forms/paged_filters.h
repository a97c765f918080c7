// Two views of a paged report: the pages the window shows (display filter)
// and the plain-text file (text filter). Both refer to the caller's lines,
// which must outlive them, and copy none.
#pragma once

#include <ostream>
#include <vector>

#include "paged_markup.h"

// The pages shown in the window's browser.
class OFD_afficheur_filtre_affichage {
public:
    OFD_afficheur_filtre_affichage(const String* lines, int count);

    // Index of the last page: the page count minus one.
    int nb_pages() const { return static_cast<int>(starts_.size()) - 1; }
    // The browser lines of page p, each followed by "\n"; "" outside the
    // pages. The columns in force are those at the page's start, however
    // the page is reached.
    String visu_page(int p);
    // One line as shown: a column line is read and shows as an empty line,
    // a rule line as 122 dashes, a text line as the fixed-font prefix
    // followed by its cells, each cut to its column's width and padded to it
    // but the last.
    String visu_ligne(const String& line);

private:
    String page_text_;
    velmor::paged::Columns columns_;
    int count_;
    const String* lines_;
    std::vector<size_t> starts_;
    std::vector<velmor::paged::Columns> columns_at_start_;
};

// The plain-text output: column and rule lines become 55 dashes, text lines
// are copied whole.
class OFD_afficheur_filtre_texte {
public:
    OFD_afficheur_filtre_texte(const String* lines, int count)
        : count_(lines && count > 0 ? count : 0), lines_(lines) {}

    void imprime(std::ostream& out) const;
    void imprime_ligne(std::ostream& out, const String& line) const;

private:
    int count_;
    const String* lines_;
};
