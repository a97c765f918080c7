#include "paged_filters.h"

using namespace velmor::paged;

namespace {
// The browser's format prefix for a fixed-width font of size 12; the space
// ends the format codes, so the cells after it are shown literally.
const char display_prefix[] = "@f@S12 ";
}  // namespace

OFD_afficheur_filtre_affichage::OFD_afficheur_filtre_affichage(const String* lines, int count)
    : count_(lines && count > 0 ? count : 0), lines_(lines) {
    starts_ = page_starts(lines_, static_cast<size_t>(count_));
    // The columns in force at each page's start, so that a page reached by
    // number shows as it does when reached by paging forward.
    columns_at_start_.reserve(starts_.size());
    Columns in_force;
    size_t next = 0;
    for (size_t start : starts_) {
        for (; next < start; ++next)
            if (typeligne(lines_[next]) == column_line ||
                typeligne(lines_[next]) == page_column_line)
                read_columns(lines_[next], in_force);
        columns_at_start_.push_back(in_force);
    }
}

String OFD_afficheur_filtre_affichage::visu_page(int p) {
    page_text_.clear();
    if (p < 0 || p > nb_pages()) return page_text_;
    columns_ = columns_at_start_[static_cast<size_t>(p)];
    int taken = 0;
    for (size_t i = starts_[static_cast<size_t>(p)];
         i < static_cast<size_t>(count_) && taken < lines_per_page; ++i) {
        if (counted(typeligne(lines_[i]))) ++taken;
        page_text_ += visu_ligne(lines_[i]);
        page_text_ += '\n';
    }
    return page_text_;
}

String OFD_afficheur_filtre_affichage::visu_ligne(const String& line) {
    switch (typeligne(line)) {
        case column_line:
        case page_column_line: read_columns(line, columns_); return "";
        case rule_line: return String(122, '-');
        default: break;
    }
    String shown = display_prefix;
    size_t start = 0;
    // Cells beyond the 15th have no column: they are not shown.
    for (int k = 0; k < max_columns; ++k) {
        const size_t hash = line.find('#', start);
        const bool last = hash == String::npos;
        const size_t width = static_cast<size_t>(columns_.widths[static_cast<size_t>(k)]);
        String cell = line.substr(start, last ? String::npos : hash - start);
        if (cell.size() > width)
            cell.resize(width);
        else if (!last)
            cell.append(width - cell.size(), ' ');
        shown += cell;
        if (last) break;
        start = hash + 1;
    }
    return shown;
}

void OFD_afficheur_filtre_texte::imprime(std::ostream& out) const {
    for (int i = 0; i < count_; ++i) imprime_ligne(out, lines_[i]);
}

void OFD_afficheur_filtre_texte::imprime_ligne(std::ostream& out, const String& line) const {
    if (typeligne(line) == text_line)
        out << line << '\n';
    else
        out << String(55, '-') << '\n';
}
