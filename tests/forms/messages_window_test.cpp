// The "Messages" window of the real library, opened by forms_demo and driven
// with xdotool: lines shown, save, Quit, window close.
#include <gtest/gtest.h>
#include <unistd.h>

#include <optional>
#include <cstdlib>
#include <fstream>

#include "scratch_dir.h"
#include "x_driver.h"

namespace {

void write_file(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Places inside the window. The file chooser is driven by keyboard alone.
constexpr int save_x = 105, save_y = 545, quit_x = 275, quit_y = 545;

// One run of the window on `text`, in a fresh directory that holds the
// text file and a file "out.txt" already holding "old".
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
        char here[4096];
        ASSERT_NE(getcwd(here, sizeof here), nullptr);
        ASSERT_EQ(chdir(dir_->path().c_str()), 0);
        child_ = std::make_unique<Child>(std::vector<std::string>{
            FORMS_DEMO, "messages", dir_->file("text.in"), std::to_string(width)});
        ASSERT_EQ(chdir(here), 0);
        // Mapped is enough: clicks queue behind the window's first events.
        window_ = find_window("Messages");
        ASSERT_NE(window_, 0u);
    }
    void TearDown() override {
        child_.reset();
        dir_.reset();
    }
    std::string out() const { return dir_->file("out.txt"); }

    // Clicks "save" and types the name of out.txt into the chooser (Return)
    // or cancels it (Escape); returns once the chooser is gone, so the next
    // click reaches the window.
    void save(bool confirm) {
        click(window_, save_x, save_y);
        unsigned long chooser = find_window("save message");
        ASSERT_NE(chooser, 0u);
        focus(chooser);
        if (confirm) {
            // The chooser fills its name field with its directory (the scratch
            // directory the program runs in), all of it selected; keys sent
            // before that are lost. The name typed after it completes the path.
            ASSERT_TRUE(wait_for_selection(chooser));
            xdotool({"key", "End"});
            xdotool({"type", "--delay", "20", "out.txt"});
            xdotool({"key", "Return"});
        } else {
            xdotool({"key", "Escape"});
        }
        ASSERT_TRUE(wait_window_gone("save message"));
    }

    // True once the window shows selected text (the toolkit's selection
    // colour, navy), false after 10 s.
    static bool wait_for_selection(unsigned long window) {
        return wait_until([&] {
            const Image image = capture(window);
            for (size_t at = 0; at + 2 < image.rgb.size(); at += 3)
                if (image.rgb[at] < 40 && image.rgb[at + 1] < 40 && image.rgb[at + 2] > 100)
                    return true;
            return false;
        });
    }

    // Quits the window and waits for the program to end: every save it
    // started is then complete.
    void quit() {
        click(window_, quit_x, quit_y);
        EXPECT_EQ(child_->wait(), 0);
    }

    // The file's content once it equals `text`, or its last content after 10 s.
    std::string wait_for_content(const std::string& path, const std::string& text) {
        std::string content;
        wait_until([&] { return (content = read_text(path)) == text; });
        return content;
    }

    // First rows of the bands of rows holding text in the browser, waiting
    // until the window has drawn some.
    std::vector<int> text_bands(int width, bool expect_text) {
        std::vector<int> bands;
        wait_until(
            [&] {
                const Image image = capture(window_);
                if (image.width == 0) return false;
                bands.clear();
                bool previous = false;
                for (int y = 14; y < 506; ++y) {
                    bool any = false;
                    for (int x = 9; x < 6 * width && !any; ++x) any = image.dark(x, y);
                    if (any && !previous) bands.push_back(y);
                    previous = any;
                }
                return !bands.empty() || !expect_text;
            },
            5000);
        return bands;
    }

    std::optional<ScratchDir> dir_;
    std::unique_ptr<Child> child_;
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
    child_.reset();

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
    EXPECT_TRUE(child_->running());  // the window stays open after saving
    quit();
    EXPECT_EQ(read_text(out()), text);
}

// A line the X server would refuse in one request if it reached the
// toolkit whole: the window shows it and saves it whole.
TEST_F(MessagesWindow, LineOfThreeHundredThousandCharacters) {
    const std::string text = "first\n" + std::string(300000, 'x') + "\nlast";
    ASSERT_NO_FATAL_FAILURE(open(text));
    // first, the long line, last (then the horizontal scrollbar)
    const std::vector<int> bands = text_bands(80, true);
    ASSERT_GE(bands.size(), 3u);
    const Image image = capture(window_);
    int dark_at_right = 0;  // the long line runs to the browser's right edge
    for (int y = bands[1]; y < bands[2]; ++y)
        for (int x = 440; x < 480; ++x) dark_at_right += image.dark(x, y);
    EXPECT_GT(dark_at_right, 0);
    ASSERT_NO_FATAL_FAILURE(save(true));
    quit();
    EXPECT_EQ(read_text(out()), text);
}

TEST_F(MessagesWindow, CancelledSaveWritesNothingAndKeepsTheWindow) {
    ASSERT_NO_FATAL_FAILURE(open("report\n"));
    ASSERT_NO_FATAL_FAILURE(save(false));
    EXPECT_TRUE(child_->running());
    quit();
    EXPECT_EQ(read_text(out()), "old");
}

TEST_F(MessagesWindow, QuitEndsIt) {
    ASSERT_NO_FATAL_FAILURE(open("report\n"));
    quit();
}

TEST_F(MessagesWindow, ClosingTheWindowEndsIt) {
    ASSERT_NO_FATAL_FAILURE(open("report\n"));
    close_window(window_);
    EXPECT_EQ(child_->wait(), 0);
}

}  // namespace
