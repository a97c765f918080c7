// The printed form of a paged report, as a PDF file or as PostScript:
// cells at 5 points a character, rows of 10 points from the top of a
// 612 by 792 page, horizontal rules for "#T" lines and vertical column rules
// for the flagged columns of each column set. Refers to the caller's lines,
// which must outlive it, and copies none.
#pragma once

#include <ostream>

#include "paged_markup.h"

class OFD_afficheur_filtre_impression {
public:
    OFD_afficheur_filtre_impression(const String* lines, int count);

    // A complete PDF file: one page object and one content stream per
    // page, with its real stream lengths, cross-reference table and
    // trailer.
    void imprime_pdf(std::ostream& out);
    // The same pages in PostScript.
    void imprime_postscript(std::ostream& out);

    // Where the marks of the walk go; PDF and PostScript implement it.
    struct Marks;

private:
    void walk(Marks& marks);
    void line(Marks& marks, const String& text);
    void column_rules(Marks& marks, bool at_end);

    const String* lines;
    int count;
    int ps_top = 800;
    int pdf_top = 780;
    int pages_done = 0;
    int left = 40;
    velmor::paged::Columns columns;
    int row = 1;
    int segment_start = 1;
};

namespace velmor::paged {
// The text as the body of a PDF or PostScript string: backslashes and
// parentheses escaped, control characters as octal escapes.
String escaped_string(const String& text);
}  // namespace velmor::paged
