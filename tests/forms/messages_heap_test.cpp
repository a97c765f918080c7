// The heap the "Messages" window's list takes, measured on a real browser
// filled as the window fills it, against what the determinism check
// charges for the same report (report_window_bytes).
#include <gtest/gtest.h>
#include <malloc.h>

#include <FL/Fl.H>
#include <FL/Fl_Multi_Browser.H>
#include <FL/x.H>

#include <memory>
#include <string>

#include "messages_lines.h"
#include "report_lines.h"
#include "sanitized.h"
#include "x_driver.h"

namespace {

std::size_t heap_in_use() { return mallinfo2().uordblks; }

std::string repeated(const std::string& piece, std::size_t times) {
    std::string text;
    for (std::size_t i = 0; i < times; ++i) text += piece;
    return text;
}

// One line of a report, copied on every line of it.
struct LineClass {
    const char* name;
    std::string line;
    // The charge is the block the line takes; otherwise a bound of it.
    bool exact = true;
};

TEST(MessagesHeap, TheChargeOfALineIsTheBlockTheBrowserTakes) {
    if (!have_display()) GTEST_SKIP() << "no X display";
    if (sanitized) GTEST_SKIP() << "the sanitizer's allocator keeps no such account";
    // The browser measures each line it is given: its font needs the display.
    fl_open_display();
    const std::string clef = "\xF0\x9D\x84\x9E";  // four bytes
    const LineClass classes[] = {
        {"empty", ""},
        {"1 letter", "a"},
        {"3 letters", "abc"},
        {"4 letters", "abcd"},
        {"16 letters", std::string(16, 'a')},
        {"17 letters", std::string(17, 'a')},
        {"19 letters", std::string(19, 'a')},
        {"20 letters", std::string(20, 'a')},
        {"led by @", "@S"},
        {"100 letters", std::string(100, 'a')},
        {"2,048 characters of 4 bytes", repeated(clef, 2048)},
        {"3,000 characters of 4 bytes, cut", repeated(clef, 3000)},
        {"9,000 letters, cut to fewer bytes than charged", std::string(9000, 'a'), false},
    };
    constexpr std::size_t lines = 2000;
    for (const LineClass& c : classes) {
        SCOPED_TRACE(c.name);
        std::string text;
        for (std::size_t i = 0; i < lines; ++i) text += c.line + "\n";
        const std::size_t charged = velmor::report_window_bytes(text) / lines;

        Fl_Multi_Browser browser(0, 0, 400, 300);
        // The browser's first line may bring what it keeps once.
        velmor::add_report_lines(browser, c.line);
        const std::size_t before = heap_in_use();
        velmor::add_report_lines(browser, text);
        const std::size_t grown = (heap_in_use() - before + lines / 2) / lines;
        ASSERT_EQ(browser.size(), static_cast<int>(lines + 1));
        if (c.exact)
            EXPECT_EQ(grown, charged);
        else
            EXPECT_LE(grown, charged);
    }
}

}  // namespace
