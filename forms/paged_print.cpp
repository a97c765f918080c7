/*
 * Prints a paged report as PDF or PostScript. walk goes through the lines once, tracking the
 * column set, the current row and the row where the open column-rule segment began. It hands each
 * mark to a Marks backend: PdfMarks builds PDF objects and a cross-reference table as it writes,
 * and PostScriptMarks writes drawing operators straight to the stream. Both place row r at y = top
 * - 10r and count x in 5 units per character from left. escaped_string makes cell text fit inside
 * a parenthesised string.
 */
#include "paged_print.h"

#include <cstdio>
#include <string>
#include <vector>

using namespace velmor::paged;

namespace velmor::paged {
// Backslash and parentheses are preceded by a backslash. Control bytes and 0x7f become a
// three-digit octal escape, so a tab (9) becomes \011. Bytes from 0x80 up pass as they are.
String escaped_string(const String& text) {
    String out;
    out.reserve(text.size());
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\\' || c == '(' || c == ')') {
            out += '\\';
            out += c;
        } else if (byte < 0x20 || byte == 0x7f) {
            // Five bytes hold the backslash, up to three octal digits and the terminator; a byte
            // below 0x80 never needs more than three digits.
            char octal[5];
            std::snprintf(octal, sizeof octal, "\\%03o", byte);
            out += octal;
        } else {
            out += c;
        }
    }
    return out;
}
}  // namespace velmor::paged

namespace {
String num(long long value) { return std::to_string(value); }
}  // namespace

// The marks of one printed report; y values are given as rows.
struct OFD_afficheur_filtre_impression::Marks {
    virtual ~Marks() = default;
    virtual void cell(int x, int row, const String& text) = 0;
    virtual void horizontal_rule(int left, int x2, int row) = 0;
    virtual void column_rule(int x, int row, int segment_start, bool at_end) = 0;
    virtual void next_page(int k) = 0;
    virtual void end() = 0;
};

namespace {

using Marks = OFD_afficheur_filtre_impression::Marks;

// The PDF is written as it goes, counting its bytes, so that every offset
// and stream length is the real one; only the current page's content is
// held. Page j is object 10 + 2j, its content stream 11 + 2j.
class PdfMarks : public Marks {
public:
    // offsets_ has one slot per object number from 0 to 9 + 2·pages. For example, 3 pages give 16
    // slots, and the last content stream is object 15.
    PdfMarks(std::ostream& out, int pages, int top) : out_(out), pages_(pages), top_(top) {
        offsets_.assign(static_cast<size_t>(10 + 2 * pages), 0);
        begin_pdf();
    }

    // Each cell becomes a text block in font F1 at size 7, placed at x and top_ - 10·row.
    void cell(int x, int row, const String& text) override {
        content_ += "   BT\n     /F1 7 Tf\n     " + num(x) + " " + num(top_ - 10 * row) + " Td\n(" +
                    escaped_string(text) + ") Tj\n   ET\n";
    }
    void horizontal_rule(int left, int x2, int row) override {
        const String y = num(top_ - 10 * row);
        content_ +=
            "    " + num(left) + " " + y + " m\n    " + num(x2) + " " + y + " l\n       S\n";
    }
    // The rule runs at x from top_ + 10 - 10·row, the baseline of the row before, up to the same
    // point for the segment's first row. at_end only changes the indent.
    void column_rule(int x, int row, int segment_start, bool at_end) override {
        const char* indent = at_end ? "      " : "    ";
        content_ += indent + num(x) + " " + num(top_ + 10 - 10 * row) + " m\n" + indent + num(x) +
                    " " + num(top_ + 10 - 10 * segment_start) + " l\n       S\n";
    }
    // Closes the finished page's content stream and opens the next page object. The argument is
    // not used; pages_done_ numbers the pages instead.
    void next_page(int) override {
        end_stream();
        ++pages_done_;
        page_objects(pages_done_);
    }
    void end() override { end_pdf(); }

private:
    void emit(const std::string& text) {
        out_.write(text.data(), static_cast<std::streamsize>(text.size()));
        written_ += text.size();
    }
    // Records the byte offset where object n begins; the cross-reference table lists these offsets
    // later.
    void object(int n) {
        offsets_[static_cast<size_t>(n)] = written_;
        emit(num(n) + " 0 obj\n");
    }

    void begin_pdf() {
        emit("%PDF-1.4\n");
        object(1);
        emit("  << /Type /Catalog\n     /Outlines 2 0 R\n     /Pages 3 0 R\n  >>\nendobj\n\n");
        object(2);
        emit("  << /Type /Outlines\n     /Count 0\n  >>\nendobj\n\n");
        object(3);
        emit("  << /Type /Pages\n     /Kids [\n");
        // Every page object number follows from the page count, so the Kids list can be written
        // before any page.
        for (int j = 0; j < pages_; ++j) emit((j ? "         " : "") + num(10 + 2 * j) + " 0 R\n");
        emit("         ]\n     /Count " + num(pages_) + "\n  >>\nendobj\n\n");
        object(4);
        emit("   [/PDF /Text]\nendobj\n\n");
        object(5);
        emit(
            "  << /Type /Font\n     /Subtype /Type1\n     /Name /F1\n     /BaseFont /Times-Roman\n"
            "     /Encoding /WinAnsiEncoding\n  >>\nendobj\n\n");
        // The first page object is written at once; its drawing collects in content_ until the
        // next page or the end.
        page_objects(0);
    }

    void page_objects(int j) {
        object(10 + 2 * j);
        emit("  << /Type /Page\n     /Parent 3 0 R\n     /MediaBox [0 0 612 792]\n     /Contents " +
             num(11 + 2 * j) +
             " 0 R\n     /Resources << /ProcSet 4 0 R\n                   /Font << /F1 5 0 R >>\n"
             "                >>\n  >>\nendobj\n\n");
        content_.clear();
    }

    // The stream's last line end is the marker before "endstream", not
    // part of the data.
    void end_stream() {
        object(11 + 2 * pages_done_);
        // Example: a content of "a\nb\n" (4 bytes) gives /Length 3.
        const size_t length = content_.empty() ? 0 : content_.size() - 1;
        emit("  << /Length " + num(static_cast<long long>(length)) + " >>\nstream\n");
        emit(content_);
        emit("endstream\nendobj\n\n");
        content_.clear();
    }

    void end_pdf() {
        end_stream();
        // The table's own offset is written after startxref.
        const size_t xref = written_;
        const int size = static_cast<int>(offsets_.size());
        emit("xref\n0 " + num(size) + "\n");
        // Numbers 6 to 9 are not used: they stay on the free list.
        char entry[32];
        for (int n = 0; n < size; ++n) {
            if (n == 0 || (n >= 6 && n <= 9)) {
                // The free entries form the chain 0 → 6 → 7 → 8 → 9 → 0. Entry 0 has generation
                // 65535 and the others have 1.
                const int next_free = n == 0 ? 6 : (n == 9 ? 0 : n + 1);
                // Each entry is 20 bytes: ten digits, a space, five digits, a space, the letter, a
                // space and a line end.
                std::snprintf(entry, sizeof entry, "%010d %05d f \n", next_free,
                              n == 0 ? 65535 : 1);
            } else {
                std::snprintf(entry, sizeof entry, "%010llu 00000 n \n",
                              static_cast<unsigned long long>(offsets_[static_cast<size_t>(n)]));
            }
            emit(entry);
        }
        emit("\ntrailer\n  << /Size " + num(size) + "\n     /Root 1 0 R\n  >>\nstartxref\n" +
             num(static_cast<long long>(xref)) + "\n%%EOF\n");
    }

    std::ostream& out_;
    int pages_;
    int top_;
    int pages_done_ = 0;
    size_t written_ = 0;
    std::string content_;
    std::vector<size_t> offsets_;
};

// The font setup is also written after each showpage, so every page starts with the font set.
const char ps_font[] = "a4\n/Times-Roman findfont\n7 scalefont\nsetfont\n";

class PostScriptMarks : public Marks {
public:
    PostScriptMarks(std::ostream& out, int top) : out_(out), top_(top) { begin_postscript(); }

    void cell(int x, int row, const String& text) override {
        out_ << x << ' ' << top_ - 10 * row << " moveto (" << escaped_string(text) << ") show\n";
    }
    void horizontal_rule(int left, int x2, int row) override {
        const int y = top_ - 10 * row;
        out_ << "newpath " << left << ' ' << y << " moveto " << x2 << ' ' << y
             << " lineto stroke \n";
    }
    void column_rule(int x, int row, int segment_start, bool) override {
        out_ << "newpath " << x << ' ' << top_ + 10 - 10 * row << " moveto " << x << ' '
             << top_ + 10 - 10 * segment_start << " lineto stroke \n";
    }
    void next_page(int k) override {
        out_ << "showpage\n%%page : " << k << ' ' << k << '\n' << ps_font;
    }
    void end() override { out_ << "showpage\n"; }

private:
    void begin_postscript() {
        out_ << "%!PS-Adobe-2.0\n%%Creator: tarvinex\n%%Title: tmp.ps\n%%Pages: 1\n%%PageOrder: "
                "Ascend\n"
                "%%BoundingBox: 0 0 612 792\n%%DocumentPaperSizes: a4\n%%EndComments\n"
             << ps_font;
    }

    std::ostream& out_;
    int top_;
};

}  // namespace

// A null array or a count below 1 gives a report of no lines.
OFD_afficheur_filtre_impression::OFD_afficheur_filtre_impression(const String* lines_, int count_)
    : lines(lines_), count(lines_ && count_ > 0 ? count_ : 0) {}

void OFD_afficheur_filtre_impression::imprime_pdf(std::ostream& out) {
    // page_starts runs here only for the page count, which PdfMarks needs for the Kids list before
    // anything is drawn; walk computes the starts again.
    const auto pages = static_cast<int>(page_starts(lines, static_cast<size_t>(count)).size());
    PdfMarks marks(out, pages, pdf_top);
    walk(marks);
}

void OFD_afficheur_filtre_impression::imprime_postscript(std::ostream& out) {
    PostScriptMarks marks(out, ps_top);
    walk(marks);
}

void OFD_afficheur_filtre_impression::walk(Marks& marks) {
    const std::vector<size_t> starts = page_starts(lines, static_cast<size_t>(count));
    // The columns, row, segment start and page count are reset, so each print starts from the same
    // state.
    columns = Columns{};
    row = 1;
    segment_start = 1;
    pages_done = 0;
    // starts[0] is always 0, so the search for page breaks begins at the second start.
    size_t next_start = 1;
    for (size_t i = 0; i < static_cast<size_t>(count); ++i) {
        // Before a new page's first line, the open column rules are drawn down to the old page's
        // row. Then the page is turned, and the row and the segment both restart at 1.
        if (next_start < starts.size() && i == starts[next_start]) {
            column_rules(marks, false);
            marks.next_page(++pages_done);
            row = 1;
            segment_start = 1;
            ++next_start;
        }
        line(marks, lines[i]);
    }
    // After the last line, the rules still open are drawn with at_end set.
    column_rules(marks, true);
    marks.end();
}

void OFD_afficheur_filtre_impression::line(Marks& marks, const String& text) {
    switch (typeligne(text)) {
        case page_column_line:
            // Row goes to 0 without drawing rules, and segment_start keeps its value.
            row = 0;
            read_columns(text, columns);
            return;
        case column_line:
            // The rules of the old columns are drawn down to this row before a new segment starts
            // here and the new widths are read.
            column_rules(marks, false);
            segment_start = row;
            read_columns(text, columns);
            return;
        case rule_line:
            // The rule spans the whole table at 5 units per character; for example, widths 10 and
            // 20 give a rule from left to left + 150.
            marks.horizontal_rule(left, left + 5 * columns.total(), row);
            ++row;
            return;
        default: break;
    }
    // Cell k > 0 starts two characters after the '#' before it (reports
    // write "# " between cells); cells beyond the 15th are not printed.
    size_t start = 0;
    for (int k = 0; k < max_columns; ++k) {
        // A '#' as the text's last character makes hash + 2 one past the end; clamping keeps the
        // find and the substr in range.
        if (start > text.size()) start = text.size();
        const size_t hash = text.find('#', start);
        const size_t width = static_cast<size_t>(columns.widths[static_cast<size_t>(k)]);
        const size_t end = hash == String::npos ? text.size() : hash;
        // The cell is cut to its column's width, so a column of width 0 gives an empty cell.
        // Example: "ab# cd" with widths 1 and 5 gives "a" and "cd".
        const String cell = text.substr(start, std::min(end - start, width));
        // A cell that is a single space is not printed. x is left + 5 plus 5 for each character
        // before column k.
        if (cell != " ") marks.cell(left + 5 + 5 * columns.offset(k), row, cell);
        if (hash == String::npos) break;
        start = hash + 2;
    }
    ++row;
}

void OFD_afficheur_filtre_impression::column_rules(Marks& marks, bool at_end) {
    // Only flagged columns get a rule, at the column's left edge, reaching from segment_start to
    // the current row.
    for (int i = 0; i < max_columns; ++i)
        if (columns.rules[static_cast<size_t>(i)])
            marks.column_rule(left + 5 * columns.offset(i), row, segment_start, at_end);
}
