// The "Messages" window of the real library, opened by forms_demo and driven
// as a user would: lines shown, save, Quit, window close.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "fifo_writer.h"
#include "files.h"
#include "forms_layouts.h"
#include "gui_program.h"
#include "scratch_dir.h"

namespace {

namespace place = velmor::layouts::messages_window;

// Places inside the window.
constexpr Point save_button = centre(place::save_button), quit_button = centre(place::quit_button);
constexpr const char* chooser = place::save_chooser;

// The rows of the browser for lines of `width` characters, inside its
// frame.
constexpr Box browser_inside(int width) {
    const Box b = place::browser(width);
    return {b.x + 4, b.y + 4, b.w - 9, b.h - 8};
}

// One run of the window on `text`, in a fresh directory that holds the
// text file and a file "out.txt" already holding "old"; the program's
// standard error, where a box goes without the editor's sink, is "err.txt"
// there.
class MessagesWindow : public ::testing::Test {
protected:
    // A skip in a helper would only leave the helper: skip here.
    void SetUp() override {
        if (!have_display()) GTEST_SKIP() << "no X display";
    }
    void open(const std::string& text, int width = 80) {
        dir_.emplace("velmor_messages");
        write_file(dir_->file("text.in"), text);
        write_file(out(), "old");
        // The program, and so its file chooser, starts in the fresh directory.
        program_ = std::make_unique<GuiProgram>(
            command_line(FORMS_DEMO, {"messages", dir_->file("text.in"), std::to_string(width)}),
            ChildIo{dir_->path(), "", dir_->file("err.txt")});
        // Mapped is enough: clicks queue behind the window's first events.
        window_ = program_->wait_window("Messages");
        ASSERT_NE(window_, 0u);
    }
    void TearDown() override {
        program_.reset();
        dir_.reset();
    }
    std::string out() const { return dir_->file("out.txt"); }

    // Clicks "save" and answers the chooser with the name `name` or
    // cancels it; returns once the chooser is gone, so the next click
    // reaches the window.
    void save(bool confirm, const std::string& name = "out.txt") {
        program_->click(window_, save_button);
        if (confirm)
            ASSERT_TRUE(program_->choose(chooser, name));
        else
            ASSERT_TRUE(program_->cancel_chooser(chooser));
    }

    // Quits the window and waits for the program to end: every save it
    // started is then complete.
    void quit() {
        program_->click(window_, quit_button);
        EXPECT_EQ(program_->wait(), 0);
    }

    // The file's content once it equals `text`, or its last content after 10 s.
    std::string wait_for_content(const std::string& path, const std::string& text) {
        std::string content;
        wait_until([&] { return (content = read_file(path)) == text; });
        return content;
    }

    // First rows of the bands of rows holding text in the browser, waiting
    // until the window has drawn some.
    std::vector<int> text_bands(int width, bool expect_text) {
        std::vector<int> bands;
        wait_until(
            [&] {
                const Frame frame = grab(window_);
                if (frame.width == 0) return false;
                bands.clear();
                bool previous = false;
                const Box inside = browser_inside(width);
                for (int y = inside.y; y < inside.y + inside.h; ++y) {
                    bool any = false;
                    for (int x = inside.x; x < inside.x + inside.w && !any; ++x)
                        any = frame.dark(x, y);
                    if (any && !previous) bands.push_back(y);
                    previous = any;
                }
                return !bands.empty() || !expect_text;
            },
            5000);
        return bands;
    }

    std::optional<ScratchDir> dir_;
    std::unique_ptr<GuiProgram> program_;
    unsigned long window_ = 0;
};

TEST_F(MessagesWindow, SizeFollowsTheWidthInCharacters) {
    ASSERT_NO_FATAL_FAILURE(open("x", 80));
    WindowSize size = window_size(window_);
    EXPECT_EQ(size.width, 490);
    EXPECT_EQ(size.height, 570);
}

TEST_F(MessagesWindow, TwoLineEndsInARowShowOneEmptyLine) {
    ASSERT_NO_FATAL_FAILURE(open("x\nx\n"));
    std::vector<int> adjacent = text_bands(80, true);
    ASSERT_EQ(adjacent.size(), 2u);
    const int pitch = adjacent[1] - adjacent[0];
    program_.reset();

    ASSERT_NO_FATAL_FAILURE(open("x\n\nx"));
    std::vector<int> apart = text_bands(80, true);
    ASSERT_EQ(apart.size(), 2u);
    EXPECT_EQ(apart[1] - apart[0], 2 * pitch);
}

TEST_F(MessagesWindow, FinalLineEndAddsNoLine) {
    ASSERT_NO_FATAL_FAILURE(open("x\n"));
    std::vector<int> bands = text_bands(80, true);
    EXPECT_EQ(bands.size(), 1u);
}

TEST_F(MessagesWindow, SaveWritesExactlyTheTextAndTwiceLeavesOneCopy) {
    const std::string text = "first 50%d\n\n@b third\n\tlast without line end";
    ASSERT_NO_FATAL_FAILURE(open(text));
    ASSERT_NO_FATAL_FAILURE(save(true));
    EXPECT_EQ(wait_for_content(out(), text), text);
    ASSERT_NO_FATAL_FAILURE(save(true));
    EXPECT_TRUE(program_->running());  // the window stays open after saving
    quit();
    EXPECT_EQ(read_file(out()), text);
}

// A line the X server would refuse in one request if it reached the
// toolkit whole: the window shows it and saves it whole.
TEST_F(MessagesWindow, LineOfThreeHundredThousandCharacters) {
    const std::string text = "first\n" + std::string(300000, 'x') + "\nlast";
    ASSERT_NO_FATAL_FAILURE(open(text));
    // first, the long line, last (then the horizontal scrollbar)
    const std::vector<int> bands = text_bands(80, true);
    ASSERT_GE(bands.size(), 3u);
    const Frame frame = grab(window_);
    int dark_at_right = 0;  // the long line runs to the browser's right edge
    const int right = browser_inside(80).x + browser_inside(80).w;
    for (int y = bands[1]; y < bands[2]; ++y)
        for (int x = right - 40; x < right; ++x) dark_at_right += frame.dark(x, y);
    EXPECT_GT(dark_at_right, 0);
    ASSERT_NO_FATAL_FAILURE(save(true));
    quit();
    EXPECT_EQ(read_file(out()), text);
}

// A FIFO that no program reads is given a moment, then said NOT WRITTEN
// with the reason; the window stays, and saves again.
TEST_F(MessagesWindow, SaveToAFifoWithoutReaderSaysSoAndKeepsTheWindow) {
    const std::string text = "report\n";
    ASSERT_NO_FATAL_FAILURE(open(text));
    ASSERT_TRUE(make_fifo(dir_->file("fifo.txt")));
    ASSERT_NO_FATAL_FAILURE(save(true, "fifo.txt"));
    const std::string said = "\n" + dir_->file("fifo.txt") +
                             " NOT WRITTEN!\nIt is a FIFO that no program opened for reading "
                             "within a second\n";
    EXPECT_EQ(wait_for_content(dir_->file("err.txt"), said), said);
    ASSERT_NO_FATAL_FAILURE(save(true));
    EXPECT_EQ(wait_for_content(out(), text), text);
    quit();
}

TEST_F(MessagesWindow, CancelledSaveWritesNothingAndKeepsTheWindow) {
    ASSERT_NO_FATAL_FAILURE(open("report\n"));
    ASSERT_NO_FATAL_FAILURE(save(false));
    EXPECT_TRUE(program_->running());
    quit();
    EXPECT_EQ(read_file(out()), "old");
}

TEST_F(MessagesWindow, QuitEndsIt) {
    ASSERT_NO_FATAL_FAILURE(open("report\n"));
    quit();
}

TEST_F(MessagesWindow, ClosingTheWindowEndsIt) {
    ASSERT_NO_FATAL_FAILURE(open("report\n"));
    close_window(window_);
    EXPECT_EQ(program_->wait(), 0);
}

}  // namespace
