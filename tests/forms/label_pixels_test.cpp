// A label set through fl_set_object_Slabel, a text made safe for the
// toolkit's symbols, and a label with such names once the label gate is
// installed, are drawn as the literal text: the same pixels as the text
// drawn with symbol drawing off. The gate leaves every other label as it
// was drawn and measured.
#include <gtest/gtest.h>

#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Window.H>
#include <FL/fl_draw.H>

#include <algorithm>
#include <functional>
#include <vector>

#include "formspp.h"
#include "label_gate.h"
#include "symbol_text.h"
#include "x_driver.h"

namespace {

// Draws its text in the label's font and place: as plain characters, or
// with the toolkit's symbols on.
class TextBox : public Fl_Box {
public:
    TextBox(int x, int y, int w, int h, const String& text, bool symbols = false)
        : Fl_Box(FL_FLAT_BOX, x, y, w, h, nullptr), text_(text), symbols_(symbols) {}
    void draw() override {
        draw_box();
        fl_font(labelfont(), labelsize());
        fl_color(labelcolor());
        fl_draw(text_.c_str(), x(), y(), w(), h(), align(), nullptr, symbols_ ? 1 : 0);
    }

private:
    String text_;
    bool symbols_;
};

std::vector<unsigned char> pixels(Fl_Window& window, int x, int y, int w, int h) {
    window.make_current();
    std::vector<unsigned char> rgb(static_cast<size_t>(w * h * 3));
    fl_read_image(rgb.data(), x, y, w, h);
    return rgb;
}

// Whether the box above draws `text` as the plain box below does.
void expect_drawn_as_written(const String& text, const std::function<Fl_Box*()>& make_box) {
    Fl_Window window(420, 100, "labels");
    Fl_Box* shown = make_box();
    TextBox plain(10, 50, 400, 40, text);
    window.end();
    window.show();
    // Until the window is mapped and drawn: some text in the plain box.
    std::vector<unsigned char> plain_pixels;
    for (int i = 0; i < 100; ++i) {
        Fl::wait(0.02);
        plain_pixels = pixels(window, 10, 50, 400, 40);
        if (std::count(plain_pixels.begin(), plain_pixels.end(), plain_pixels[0]) !=
            static_cast<long>(plain_pixels.size()))
            break;
    }
    EXPECT_EQ(pixels(window, shown->x(), shown->y(), 400, 40), plain_pixels) << text;
    window.hide();
    Fl::check();
}

TEST(LabelPixels, AtSignsAndPercentShownLiterally) {
    if (!have_display()) GTEST_SKIP() << "no X display";
    const char* texts[] = {"@->", "a @b c @->", "100% @@ done@", "@"};
    for (const char* text : texts) {
        expect_drawn_as_written(text, [text] {
            auto* labelled = new Fl_Box(FL_FLAT_BOX, 10, 10, 400, 40, nullptr);
            fl_set_object_Slabel(labelled, text, -1);
            return labelled;
        });
    }
}

// Names the toolkit would read with a byte above 127 or past their end,
// drawn with symbols on once made safe.
TEST(SymbolTextPixels, OtherNamesShownAsWritten) {
    if (!have_display()) GTEST_SKIP() << "no X display";
    const char* texts[] = {"@\xC5\xAA",     "a @\xC5\xAA",      "@\xFF\x80 x", "x @foo @\xC5\xAA",
                           "a@b @\xC5\xAA", "@@ and @\xC5\xAA", "@0",          "x @0ab"};
    for (const char* text : texts) {
        expect_drawn_as_written(text, [text] {
            return new TextBox(10, 10, 400, 40, velmor::symbol_safe_text(text), true);
        });
    }
}

// The names the toolkit draws from its table are kept, and so are the
// ASCII names it does not know: it draws nothing for them, as before.
TEST(SymbolTextPixels, KeptNamesAreTheToolkits) {
    if (!have_display()) GTEST_SKIP() << "no X display";
    const char* const known[] = {
        "@",       "@->",      "@>",        "@>>",       "@>|",          "@>[]",       "@|>",
        "@<-",     "@<",       "@<<",       "@|<",       "@[]<",         "@<|",        "@<->",
        "@-->",    "@+",       "@->|",      "@arrow",    "@returnarrow", "@square",    "@circle",
        "@line",   "@plus",    "@menu",     "@UpArrow",  "@DnArrow",     "@||",        "@search",
        "@FLTK",   "@filenew", "@fileopen", "@filesave", "@filesaveas",  "@fileprint", "@refresh",
        "@reload", "@undo",    "@redo",     "@#-3$%7<<", "@01234->",     "@+9"};
    const char* const unknown[] = {"@foo", "@Circle", "@-", "@->>", "@00000x"};
    Fl_Window window(100, 100, "symbols");
    window.end();
    window.show();
    Fl::check();
    window.make_current();
    for (const char* name : known) {
        EXPECT_EQ(velmor::symbol_safe_text(name), name);
        EXPECT_EQ(fl_draw_symbol(name, 10, 10, 40, 40, FL_BLACK), 1) << name;
    }
    for (const char* name : unknown) {
        EXPECT_EQ(velmor::symbol_safe_text(name), name);
        EXPECT_EQ(fl_draw_symbol(name, 10, 10, 40, 40, FL_BLACK), 0) << name;
    }
    window.hide();
    Fl::check();
}

// Labels within the gate's limits, drawn and measured before and after it
// is installed; then names the toolkit cannot look up, and a line too long
// for one drawing request, once it is.
TEST(LabelGatePixels, KeepsLabelsAndDrawsNamesAsWritten) {
    if (!have_display()) GTEST_SKIP() << "no X display";
    const String long_line(2048, 'w');
    const String kept[] = {"OK",     "@->",    "@circle label @-->", "two\nlines", "a @@ b",
                           "@foo x", long_line};
    Fl_Window window(420, 60 * 7, "gate");
    std::vector<Fl_Box*> boxes;
    for (const String& text : kept) {
        const int y = 10 + 60 * static_cast<int>(boxes.size());
        boxes.push_back(new Fl_Box(FL_FLAT_BOX, 10, y, 400, 40, text.c_str()));
        boxes.back()->align(FL_ALIGN_INSIDE | FL_ALIGN_RIGHT);
    }
    window.end();
    window.show();
    const auto measures = [&] {
        std::vector<std::pair<int, int>> sizes;
        for (Fl_Box* box : boxes) {
            int w = 0, h = 0;
            box->measure_label(w, h);
            sizes.emplace_back(w, h);
        }
        return sizes;
    };
    // The window once drawn: two captures alike, not of one colour.
    const auto drawn = [&] {
        window.redraw();
        std::vector<unsigned char> last, now;
        for (int i = 0; i < 100; ++i) {
            Fl::wait(0.02);
            now = pixels(window, 0, 0, window.w(), window.h());
            if (now == last &&
                std::count(now.begin(), now.end(), now[0]) != static_cast<long>(now.size()))
                break;
            last = now;
        }
        return now;
    };
    const auto before = drawn();
    const auto measured = measures();
    velmor::gate_labels();
    EXPECT_EQ(drawn(), before);
    EXPECT_EQ(measures(), measured);
    window.hide();
    Fl::check();

    for (const char* text : {"@\xC5\xAA", "a @\xC5\xAA", "@\xFF\x80 x", "@0"})
        expect_drawn_as_written(text,
                                [text] { return new Fl_Box(FL_FLAT_BOX, 10, 10, 400, 40, text); });

    // A line past the limit is measured as its first 2,048 characters.
    const String longer = long_line + String(400000, 'w');
    Fl_Box box(0, 0, 10, 10, longer.c_str());
    int w = 0, h = 0, cut_w = 0, cut_h = 0;
    box.measure_label(w, h);
    box.label(long_line.c_str());
    box.measure_label(cut_w, cut_h);
    EXPECT_EQ(w, cut_w);
    EXPECT_EQ(h, cut_h);
}

TEST(LabelPixels, LabelCutToNCharacters) {
    Fl_Box box(0, 0, 10, 10);
    struct Case {
        int n;
        const char* label;
    };
    const Case cases[] = {{-3, "ab@@c"}, {0, ""}, {3, "ab@@"}, {4, "ab@@c"}, {40, "ab@@c"}};
    for (const Case& c : cases) {
        fl_set_object_Slabel(&box, "ab@c", c.n);
        EXPECT_STREQ(box.label(), c.label) << c.n;
    }
}

}  // namespace
