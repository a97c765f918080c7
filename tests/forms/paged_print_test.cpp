// The paged window's PDF and PostScript forms: exact texts for small
// reports, and real readers (qpdf, pdfinfo, pdftotext, ghostscript) on
// larger ones.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <vector>

#include "files.h"
#include "paged_outputs.h"
#include "paged_print.h"
#include "run_process.h"
#include "scratch_dir.h"

using velmor::paged::escaped_string;

namespace {

// Builds a print filter over `lines` and writes its PDF form into a string. The filter is a
// temporary that lasts only for this statement, and it reads the vector through its data pointer
// and an int count.
String pdf_of(const std::vector<String>& lines) {
    std::ostringstream out;
    OFD_afficheur_filtre_impression(lines.data(), static_cast<int>(lines.size())).imprime_pdf(out);
    return out.str();
}

// Same as pdf_of, but for the PostScript form; both helpers take the same line syntax.
String ps_of(const std::vector<String>& lines) {
    std::ostringstream out;
    OFD_afficheur_filtre_impression(lines.data(), static_cast<int>(lines.size()))
        .imprime_postscript(out);
    return out.str();
}

// The content stream of the single page of a PDF.
String only_stream(const String& pdf) {
    // The 7 skips the "stream\n" marker itself. Both searches take the first match, so with
    // several streams this returns only the first.
    const size_t begin = pdf.find("stream\n") + 7;
    return pdf.substr(begin, pdf.find("endstream") - begin);
}

// The fixed prologue every PostScript output starts with, so each case below spells out only the
// page body that follows it.
const char ps_header[] =
    "%!PS-Adobe-2.0\n%%Creator: tarvinex\n%%Title: tmp.ps\n%%Pages: 1\n%%PageOrder: Ascend\n"
    "%%BoundingBox: 0 0 612 792\n%%DocumentPaperSizes: a4\n%%EndComments\n"
    "a4\n/Times-Roman findfont\n7 scalefont\nsetfont\n";

// Positions follow a grid. Each character of a column width moves x by 5: with "#C 10T 20 " the
// first cell is at 45 and the second at 45 + 10*5 = 95. Each row moves y down by 10 from 790, as
// the second case shows with 790, 780, 770.
TEST(PagedPrint, PostScriptOfATable) {
    struct Case {
        const char* what;
        std::vector<String> lines;
        String body;
    };
    const Case cases[] = {
        {"cells two characters after each '#', column rule at the end",
         {"#C 10T 20 ", "ab#cd"},
         "45 790 moveto (ab) show\n95 790 moveto (d) show\n"
         "newpath 40 790 moveto 40 800 lineto stroke \nshowpage\n"},
        {"horizontal rule over every width, one-space cells skipped, empty cells written",
         {"#C 4 6 ", "#T", " # x", "#"},
         "newpath 40 790 moveto 90 790 lineto stroke \n"
         "65 780 moveto (x) show\n45 770 moveto () show\n65 770 moveto () show\nshowpage\n"},
        {"a column line writes the rules of the set before it",
         {"#C T3 ", "a", "#C 7 ", "b"},
         "45 790 moveto (a) show\nnewpath 40 790 moveto 40 800 lineto stroke \n"
         "45 780 moveto (b) show\nshowpage\n"},
        {"#P starts again at row 0",
         {"x", "#P 4 ", "yy"},
         "45 790 moveto () show\n45 800 moveto (yy) show\nshowpage\n"},
        {"cut to the width before escaping",
         {"#C 4 ", "(a)\\b"},
         "45 790 moveto (\\(a\\)\\\\) show\nshowpage\n"},
    };
    // The whole output is compared, so any change to the prologue or to the spacing inside a
    // command fails every case.
    for (const Case& c : cases) EXPECT_EQ(ps_of(c.lines), ps_header + c.body) << c.what;
}

// The same table as the first PostScript case: the x positions match, but PDF rows start at 770
// rather than 790.
TEST(PagedPrint, PdfPageContent) {
    const String pdf = pdf_of({"#C 10T 20 ", "ab#cd"});
    EXPECT_EQ(only_stream(pdf),
              "   BT\n     /F1 7 Tf\n     45 770 Td\n(ab) Tj\n   ET\n"
              "   BT\n     /F1 7 Tf\n     95 770 Td\n(d) Tj\n   ET\n"
              "      40 770 m\n      40 780 l\n       S\n");
    EXPECT_EQ(pdf.substr(0, 9), "%PDF-1.4\n");
    // Pins the object numbers. The single page is object 10 and its content stream is object 11,
    // with the /Length given in that object's header.
    EXPECT_NE(pdf.find("     /Kids [\n10 0 R\n         ]\n     /Count 1\n"), String::npos);
    EXPECT_NE(pdf.find("\n11 0 obj\n  << /Length 135 >>\nstream\n"), String::npos);

    // Rules inside the page begin with four spaces, at the end with six.
    EXPECT_EQ(only_stream(pdf_of({"#C 4 6 ", "#T", "#C T2 ", "#C 1 "})),
              "    40 770 m\n    90 770 l\n       S\n    40 770 m\n    40 770 l\n       S\n");
}

TEST(PagedPrint, PdfSecondPageObjects) {
    // 78 lines are one more than a page holds (77), so a second page appears as objects 12 and 13.
    // /Size is then 14, one more than the highest object number, as the PDF cross-reference table
    // requires.
    const String pdf = pdf_of(std::vector<String>(78, "x"));
    EXPECT_NE(pdf.find("     /Kids [\n10 0 R\n         12 0 R\n         ]\n     /Count 2\n"),
              String::npos);
    EXPECT_NE(pdf.find("\n12 0 obj\n  << /Type /Page\n"), String::npos);
    EXPECT_NE(pdf.find("\n13 0 obj\n"), String::npos);
    EXPECT_NE(pdf.find("  << /Size 14\n"), String::npos);
}

// Parentheses and backslashes get a backslash. Control bytes and 0x7f become three-digit octal, so
// '\n' becomes \012. Bytes above 0x7f pass through unchanged.
TEST(PagedPrint, StringEscapes) {
    struct Case {
        String text;
        String escaped;
    };
    const Case cases[] = {
        {"plain", "plain"},
        {"(a)", "\\(a\\)"},
        {"a\\b", "a\\\\b"},
        {")(", "\\)\\("},
        {String("a\nb\r\t", 5), "a\\012b\\015\\011"},
        {String("\0", 1), "\\000"},
        {"\x7f", "\\177"},
        {"\xe9t\xe9", "\xe9t\xe9"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(escaped_string(c.text), c.escaped);
}

// ---- real readers --------------------------------------------------------

class PagedPrintTools : public ::testing::Test {
protected:
    // Every call writes the same tmp.pdf in the scratch directory, overwriting the last one. The
    // path is returned even when writing failed, and the failure shows up only as the EXPECT with
    // the error text.
    String write_pdf(const std::vector<String>& lines) {
        const String path = dir.file("tmp.pdf");
        String error;
        OFD_afficheur_filtre_impression filter(lines.data(), static_cast<int>(lines.size()));
        EXPECT_TRUE(velmor::paged::write_pdf_file(path, filter, error)) << error;
        return path;
    }
    static ProcessResult run(const std::vector<std::string>& argv) {
        return run_process(argv, "", {}, 60);
    }
    // Checks US letter media on every call. It then reads the number after the 6-character
    // "Pages:", where stoi skips the padding spaces, and returns -1 when pdfinfo prints no such
    // field.
    static int pdf_pages(const String& path) {
        const ProcessResult info = run({"/usr/bin/pdfinfo", path});
        EXPECT_EQ(info.status, 0) << info.err;
        EXPECT_NE(info.out.find("Page size:       612 x 792 pts"), String::npos) << info.out;
        const size_t at = info.out.find("Pages:");
        return at == String::npos ? -1 : std::stoi(info.out.substr(at + 6));
    }
    // -layout keeps text at its horizontal place, so character columns in the result reflect the
    // cell positions. Lines made only of spaces or form feeds are dropped, so indices count text
    // lines only.
    static std::vector<String> page_text(const String& path, int page) {
        const ProcessResult text = run({"/usr/bin/pdftotext", "-layout", "-f", std::to_string(page),
                                        "-l", std::to_string(page), path, "-"});
        EXPECT_EQ(text.status, 0) << text.err;
        std::vector<String> lines;
        std::istringstream in(text.out);
        for (String line; std::getline(in, line);)
            if (line.find_first_not_of(" \f") != String::npos) lines.push_back(line);
        return lines;
    }
    // Both the exit status and qpdf's success sentence must hold.
    static void expect_valid(const String& path) {
        const ProcessResult check = run({"/usr/bin/qpdf", "--check", path});
        EXPECT_EQ(check.status, 0) << check.out << check.err;
        EXPECT_NE(check.out.find("No syntax or stream encoding errors found"), String::npos)
            << check.out;
    }
    ScratchDir dir{"velmor_paged_print"};
};

TEST_F(PagedPrintTools, EscapedTextReadsBackAsWritten) {
    // Two columns of 30. The first text line gives cells "back\slash" and "(paren) (", since the
    // '#' and the space after it are skipped, so unbalanced parentheses and backslashes must
    // survive escaping.
    const String path = write_pdf({"#C 30 30 ", "back\\slash# (paren) (", "one) \\ # a\\(b\\)"});
    expect_valid(path);
    EXPECT_EQ(pdf_pages(path), 1);
    const std::vector<String> text = page_text(path, 1);
    ASSERT_EQ(text.size(), 2u);
    // The second cell starts two characters after the '#'.
    EXPECT_NE(text[0].find("back\\slash"), String::npos) << text[0];
    EXPECT_NE(text[0].find("paren) ("), String::npos) << text[0];
    EXPECT_NE(text[1].find("one) \\"), String::npos) << text[1];
    EXPECT_NE(text[1].find("\\(b\\)"), String::npos) << text[1];
}

// Seventeen columns of width 6 are declared, but only the first fifteen are printed. Cells 'p' and
// 'q' must vanish, and each printed lower cell must start at the same text column as its upper
// one.
TEST_F(PagedPrintTools, CellsStayInTheirColumnsBeyondFifteenNotPrinted) {
    String columns = "#C";
    for (int i = 0; i < 17; ++i) columns += " 6";
    columns += " ";
    String wide, narrow;
    for (char c = 'a'; c <= 'q'; ++c) {
        // Four letters, then "# ", so the next cell starts exactly two characters after the '#';
        // the last cell has no separator.
        wide += String(1, c) + String(3, c) + (c < 'q' ? "# " : "");
        narrow += String(1, static_cast<char>(c - 'a' + 'A')) + (c < 'q' ? "# " : "");
    }
    const String path = write_pdf({columns, wide, narrow});
    expect_valid(path);
    const std::vector<String> text = page_text(path, 1);
    ASSERT_EQ(text.size(), 2u);
    for (char c = 'a'; c <= 'o'; ++c) {
        const size_t lower = text[0].find(String(4, c));
        const size_t upper = text[1].find(static_cast<char>(c - 'a' + 'A'));
        ASSERT_NE(lower, String::npos) << c << ": " << text[0];
        EXPECT_EQ(lower, upper) << "column of " << c;
    }
    EXPECT_EQ(text[0].find("pppp"), String::npos);
    EXPECT_EQ(text[0].find("qqqq"), String::npos);
    EXPECT_EQ(text[1].find('P'), String::npos);
}

TEST_F(PagedPrintTools, SeveralPages) {
    std::vector<String> lines = {"#C 20T 20T "};
    for (int i = 1; i <= 200; ++i)
        lines.push_back("row" + std::to_string(i) + "# cell" + std::to_string(i));
    // Inserted after the column line and 99 rows, so the rule sits between row99 and row100. It
    // counts as a line, while the column line does not: 200 rows + 1 rule = 201.
    lines.insert(lines.begin() + 100, "#T");
    const String path = write_pdf(lines);
    expect_valid(path);
    ASSERT_EQ(pdf_pages(path), 3);  // 201 counted lines: 77 + 77 + 47
    const std::vector<String> first = page_text(path, 1), second = page_text(path, 2),
                              third = page_text(path, 3);
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(second.empty());
    ASSERT_FALSE(third.empty());
    EXPECT_NE(first.front().find("row1 "), String::npos);
    // Page 1 holds rows 1–77. Page 2 holds 76 rows plus the rule, ending at row153. Page 3 holds
    // the remaining 47.
    EXPECT_NE(first.back().find("row77 "), String::npos);
    EXPECT_NE(second.front().find("row78 "), String::npos);
    EXPECT_NE(second.back().find("row153 "), String::npos);  // the rule line took a row
    EXPECT_NE(third.front().find("row154 "), String::npos);
    EXPECT_NE(third.back().find("row200 "), String::npos);
    EXPECT_NE(third.back().find("cell200"), String::npos);
}

TEST_F(PagedPrintTools, EmptyPagesAndEmptyReportsAreValid) {
    // A report with no lines still yields one page.
    expect_valid(write_pdf({}));
    EXPECT_EQ(pdf_pages(dir.file("tmp.pdf")), 1);
    // 77 lines fill exactly one page, so a lone column line after them forces a second page.
    std::vector<String> trailing(77, "x");
    trailing.push_back("#C 3 ");  // a page holding only a column line
    expect_valid(write_pdf(trailing));
    EXPECT_EQ(pdf_pages(dir.file("tmp.pdf")), 2);
}

// Ghostscript renders the PostScript; EndPage counts its pages.
TEST_F(PagedPrintTools, PostScriptRendersWithItsPages) {
    struct Case {
        size_t text_lines;
        int pages;
    };
    // The counted lines are the rule plus text_lines - 1 rows, i.e. text_lines in all. So 77 fits
    // one page, 78 needs two, and 160 = 77 + 77 + 6 needs three.
    for (const Case& c : {Case{3, 1}, Case{77, 1}, Case{78, 2}, Case{160, 3}}) {
        std::vector<String> lines = {"#C 10T 30T ", "#T"};
        for (size_t i = 1; i < c.text_lines; ++i) lines.push_back("a(b)\\c# d)e(f");
        const String path = dir.file("tmp.ps");
        write_file(path, ps_of(lines));
        // The EndPage procedure prints PAGE and keeps the page for every reason code other than 2
        // (device deactivation). Each real page is therefore printed once and nothing is drawn.
        const ProcessResult gs =
            run({"/usr/bin/gs", "-dBATCH", "-dNOPAUSE", "-dQUIET", "-sDEVICE=nullpage", "-c",
                 "<< /EndPage { exch pop 2 ne dup { (PAGE\\n) print flush } if } bind >> "
                 "setpagedevice",
                 "-f", path});
        EXPECT_EQ(gs.status, 0) << gs.out << gs.err;
        int pages = 0;
        for (size_t at = gs.out.find("PAGE"); at != String::npos; at = gs.out.find("PAGE", at + 1))
            ++pages;
        EXPECT_EQ(pages, c.pages) << c.text_lines << " lines: " << gs.out;
    }
}

// A directory at the target path makes both the PDF and the text write fail.
TEST_F(PagedPrintTools, UnwritableFileIsReportedAndKeepsNothingHalfWritten) {
    std::filesystem::create_directory(dir.file("tmp.pdf"));
    const std::vector<String> lines = {"x"};
    String error;
    OFD_afficheur_filtre_impression print(lines.data(), 1);
    EXPECT_FALSE(velmor::paged::write_pdf_file(dir.file("tmp.pdf"), print, error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(velmor::paged::write_text_file(
        dir.file("tmp.pdf"), OFD_afficheur_filtre_texte(lines.data(), 1), error));
    EXPECT_TRUE(std::filesystem::is_directory(dir.file("tmp.pdf")));
    // The scratch directory still holds exactly one entry, the directory itself, so neither failed
    // write left a partial or temporary file beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST(PagedMessages, GenerationAndFailureTexts) {
    using namespace velmor::paged;
    // The first argument selects the English or the French wording. The file name is embedded as
    // given, whatever its extension.
    EXPECT_EQ(generation_message(true, "tmp.txt"), "generation of tmp.txt file");
    EXPECT_EQ(generation_message(false, "tmp.txt"), "generation du fichier tmp.txt");
    EXPECT_EQ(generation_message(true, "tmp.pdf"), "generation of tmp.pdf file");
    EXPECT_EQ(generation_message(false, "tmp.pdf"), "generation du fichier tmp.pdf");
    for (bool english : {true, false}) {
        // A failure message names the file and the system's reason, and never reuses the
        // generation wording.
        const String failure = write_failure_message(english, "tmp.pdf", "Is a directory");
        EXPECT_EQ(failure.find("generation"), String::npos);
        EXPECT_NE(failure.find("tmp.pdf"), String::npos);
        EXPECT_NE(failure.find("Is a directory"), String::npos);
    }
}

}  // namespace
