// The paged message window of the real library, opened by panels_demo and
// driven as a user would: paging, a typed page number, the text and PDF
// outputs with and without a viewer, closing.
#include <gtest/gtest.h>

#include <FL/Fl.H>
#include <FL/fl_draw.H>
#include <FL/x.H>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "files.h"
#include "forms_layouts.h"
#include "paged_window.h"
#include "panels_driver.h"
#include "run_process.h"

namespace fs = std::filesystem;

namespace {

namespace place = velmor::layouts::paged_window;

// Places inside the window.
constexpr WindowSize paged_size{place::form.w, place::form.h};
constexpr Point next_button = centre(place::next_button),
                previous_button = centre(place::previous_button);
constexpr Point cancel_button = centre(place::cancel_button),
                pdf_button = centre(place::pdf_button), text_button = centre(place::text_button);
constexpr Point page_input = centre(place::page_input), go_button = centre(place::go_button);

// Three pages told apart by their number of written lines: page p shows
// p + 1 of them at its top, the rest of the page being empty lines.
std::vector<std::string> three_page_report() {
    std::vector<std::string> lines{"#C 40 "};
    for (int p = 0; p < 3; ++p)
        for (int i = 0; i < (p < 2 ? 77 : 3); ++i)
            lines.push_back(i <= p ? "xxxxxxxx# (a)\\b" : "");
    return lines;
}

class PagedWindow : public ::testing::Test {
protected:
    void SetUp() override {
        if (!have_display()) GTEST_SKIP() << "no X display";
        write_report();
    }
    void write_report() {
        std::string report;
        for (const std::string& line : lines_) report += line + '\n';
        write_file(dir_.file("report.txt"), report);
    }
    void open(const std::string& viewer = "") {
        run_ = std::make_unique<PanelsRun>(
            std::vector<std::string>{"pages", dir_.file("report.txt"), "1", "A title", viewer},
            dir_);
        parent_ = run_->wait_window(WindowSize{200, 100});
        window_ = run_->wait_window(paged_size);
        ASSERT_NE(window_, 0u);
    }
    void TearDown() override { run_.reset(); }

    // Bands of rows holding text in the browser, inside its frame and left
    // of its scrollbar.
    static int written_lines(const Frame& frame) {
        constexpr Box b = place::browser;
        int bands = 0;
        bool previous = false;
        for (int y = b.y + 3; y < b.y + b.h - 3; ++y) {
            bool any = false;
            for (int x = b.x + 4; x < b.x + b.w - 30 && !any; ++x) any = frame.dark(x, y);
            if (any && !previous) ++bands;
            previous = any;
        }
        return bands;
    }
    void expect_page(int p) {
        const Frame frame =
            wait_frame(window_, [&](const Frame& i) { return written_lines(i) == p + 1; });
        EXPECT_EQ(written_lines(frame), p + 1) << "expected page " << p + 1;
    }
    void press(Point button) { run_->click(window_, button); }
    void type_page(const std::string& number) {
        focus(window_);
        run_->type_over(window_, page_input, number);
        press(go_button);
    }
    // Dismisses the message box that the window opens over itself.
    void dismiss_message() {
        const unsigned long box = run_->wait_new_window({parent_, window_});
        ASSERT_NE(box, 0u);
        ASSERT_TRUE(run_->dismiss(box));
    }
    void cancel() {
        press(cancel_button);
        EXPECT_EQ(run_->answers(1), std::vector<std::string>{"done"});
        EXPECT_EQ(run_->wait(), 0);
    }
    static void expect_pdf(const std::string& path, int pages) {
        const ProcessResult check = run_process({"/usr/bin/qpdf", "--check", path}, "", {}, 60);
        EXPECT_EQ(check.status, 0) << check.out << check.err;
        const ProcessResult info = run_process({"/usr/bin/pdfinfo", path}, "", {}, 60);
        EXPECT_NE(info.out.find("Pages:           " + std::to_string(pages) + "\n"),
                  std::string::npos)
            << info.out;
    }

    ScratchDir dir_{"velmor_paged_window"};
    std::vector<std::string> lines_ = three_page_report();
    std::unique_ptr<PanelsRun> run_;
    unsigned long parent_ = 0, window_ = 0;
};

TEST_F(PagedWindow, PagingForwardBackAndByNumber) {
    ASSERT_NO_FATAL_FAILURE(open());
    expect_page(0);
    press(previous_button);  // on the first page: nothing
    press(next_button);
    expect_page(1);
    press(next_button);
    expect_page(2);
    press(next_button);  // on the last page: nothing
    press(previous_button);
    expect_page(1);
    press(previous_button);
    expect_page(0);

    type_page("3");
    expect_page(2);
    type_page("2");
    expect_page(1);
    type_page("9");  // outside the pages: nothing
    type_page("0");
    press(previous_button);
    expect_page(0);
    cancel();
}

TEST_F(PagedWindow, TextFileThenMessage) {
    ASSERT_NO_FATAL_FAILURE(open());
    expect_page(0);
    press(text_button);
    ASSERT_NO_FATAL_FAILURE(dismiss_message());
    std::string expected;
    for (const std::string& line : lines_)
        expected += (line.rfind("#C", 0) == 0 ? std::string(55, '-') : line) + "\n";
    EXPECT_EQ(read_file(dir_.file("tmp.txt")), expected);
    cancel();
}

// A "tmp.txt" that cannot be replaced (here a folder) is reported in a
// message box and left as it was.
TEST_F(PagedWindow, UnwritableTextFileIsReported) {
    fs::create_directory(dir_.file("tmp.txt"));
    ASSERT_NO_FATAL_FAILURE(open());
    press(text_button);
    ASSERT_NO_FATAL_FAILURE(dismiss_message());
    EXPECT_TRUE(fs::is_directory(dir_.file("tmp.txt")));
    EXPECT_TRUE(fs::is_empty(dir_.file("tmp.txt")));
    cancel();
}

TEST_F(PagedWindow, PdfFileWithoutViewer) {
    ASSERT_NO_FATAL_FAILURE(open());
    press(pdf_button);
    ASSERT_NO_FATAL_FAILURE(dismiss_message());
    expect_pdf(dir_.file("tmp.pdf"), 3);
    cancel();
}

// The viewer gets the PDF in a private folder, removed once the viewer
// ends; nothing is written in the current folder and no message is shown.
TEST_F(PagedWindow, PdfHandedToTheViewer) {
    const std::string viewer = dir_.file("my viewer;true");
    dir_.write("my viewer;true",
               "#!/bin/sh\nprintf '%s\\n' \"$@\" > args.tmp && cp \"$1\" seen.pdf && mv args.tmp "
               "args.txt\n");
    fs::permissions(viewer, fs::perms::owner_all);
    ASSERT_NO_FATAL_FAILURE(open(viewer));
    press(pdf_button);
    std::string args;
    wait_until([&] { return !(args = read_file(dir_.file("args.txt"))).empty(); });
    ASSERT_FALSE(args.empty());
    const fs::path handed = args.substr(0, args.size() - 1);
    EXPECT_EQ(handed.filename(), "tmp.pdf");
    EXPECT_EQ(std::count(args.begin(), args.end(), '\n'), 1);
    EXPECT_NE(handed.parent_path(), fs::path(dir_.path()));
    EXPECT_TRUE(wait_until([&] { return !fs::exists(handed.parent_path()); }));
    expect_pdf(dir_.file("seen.pdf"), 3);
    EXPECT_FALSE(fs::exists(dir_.file("tmp.pdf")));
    cancel();  // answered at once: no message box is waiting
}

TEST_F(PagedWindow, ViewerThatCannotStartIsReported) {
    ASSERT_NO_FATAL_FAILURE(open(dir_.file("no such viewer")));
    press(pdf_button);
    ASSERT_NO_FATAL_FAILURE(dismiss_message());
    cancel();
}

// The PostScript viewer is "ghostview" found on the PATH, given "tmp.ps",
// which is removed once it ends.
TEST_F(PagedWindow, PostScriptViewerThenRemoval) {
    dir_.write("ghostview",
               "#!/bin/sh\nprintf '%s\\n' \"$@\" > args.tmp && cp \"$1\" seen.ps && mv args.tmp "
               "args.txt\n");
    fs::permissions(dir_.file("ghostview"), fs::perms::owner_all);
    dir_.write("tmp.ps", "%!PS\n");
    const char* path = std::getenv("PATH");
    const std::string saved = path ? path : "";
    setenv("PATH", (dir_.path() + ":" + saved).c_str(), 1);
    run_ = std::make_unique<PanelsRun>(std::vector<std::string>{"ps"}, dir_);
    setenv("PATH", saved.c_str(), 1);
    EXPECT_EQ(run_->answers(1), std::vector<std::string>{"done"});
    EXPECT_EQ(run_->wait(), 0);
    EXPECT_EQ(read_file(dir_.file("args.txt")), "tmp.ps\n");
    EXPECT_EQ(read_file(dir_.file("seen.ps")), "%!PS\n");
    EXPECT_FALSE(fs::exists(dir_.file("tmp.ps")));
}

// The page number's label and the room to its right, up to the title.
constexpr Box label_box{place::page_box.x - 20, place::page_box.y - 2,
                        place::title_box.x - 1 - (place::page_box.x - 20), place::page_box.h + 4};

std::vector<Rgb> label_area(const Frame& frame) {
    std::vector<Rgb> area;
    for (int y = label_box.y; y < label_box.y + label_box.h; ++y)
        for (int x = label_box.x; x < label_box.x + label_box.w; ++x)
            area.push_back(frame.at(x, y));
    return area;
}

bool inked(const Frame& frame) { return dark_pixels(frame, label_box) > 0; }

// The label area once `ok` holds for two captures in a row showing the same
// label (so not one caught half drawn).
std::vector<Rgb> settled_label(unsigned long window, const std::function<bool(const Frame&)>& ok) {
    std::vector<Rgb> previous;
    const Frame frame = wait_frame(window, [&](const Frame& i) {
        std::vector<Rgb> now = label_area(i);
        const bool same = now == previous;
        previous = std::move(now);
        return same && ok(i);
    });
    return label_area(frame);
}

// 1300 pages: the move to the last page draws its whole label, as a full
// redraw does, and the move back to page 1 leaves nothing of it.
TEST_F(PagedWindow, FourDigitPageCountLabel) {
    lines_.assign(1300 * 77, "x");
    write_report();
    ASSERT_NO_FATAL_FAILURE(open());
    const std::vector<Rgb> first = settled_label(window_, inked);
    const Rgb background = grab(window_).at(5, 5);

    type_page("1300");
    const std::vector<Rgb> moved =
        settled_label(window_, [&](const Frame& i) { return inked(i) && label_area(i) != first; });
    // Unmapped and mapped again: the window draws itself whole.
    xdotool({"windowunmap", "--sync", std::to_string(window_)});
    xdotool({"windowmap", "--sync", std::to_string(window_)});
    const std::vector<Rgb> redrawn = settled_label(
        window_, [&](const Frame& i) { return i.at(5, 5) == background && inked(i); });
    EXPECT_TRUE(moved == redrawn) << "the move drew a cut label";

    type_page("1");
    const std::vector<Rgb> back =
        settled_label(window_, [&](const Frame& i) { return label_area(i) == first; });
    EXPECT_TRUE(back == first) << "the longer label left a fragment";
    cancel();
}

// Up to 99,999 pages the label fits in its box in its font (the toolkit's
// default, 3 pixels in from the box's left): nothing is drawn outside what
// a new label redraws.
TEST(PageLabel, WidestLabelFitsItsBox) {
    if (!have_display()) GTEST_SKIP() << "no X display";
    fl_open_display();
    fl_font(FL_HELVETICA, FL_NORMAL_SIZE);
    double widest = 0;
    for (char digit = '0'; digit <= '9'; ++digit) {
        const std::string pages(5, digit), label = "page " + pages + " / " + pages;
        widest = std::max(widest, fl_width(label.c_str()));
    }
    EXPECT_LE(3 + widest, place::page_box.w);
}

TEST_F(PagedWindow, ClosingTheWindowEndsIt) {
    ASSERT_NO_FATAL_FAILURE(open());
    close_window(window_);
    EXPECT_EQ(run_->answers(1), std::vector<std::string>{"done"});
    EXPECT_EQ(run_->wait(), 0);
}

}  // namespace
