// A label set through fl_set_object_Slabel is drawn as the literal text:
// the same pixels as the text drawn with symbol drawing off.
#include <gtest/gtest.h>

#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Window.H>
#include <FL/fl_draw.H>

#include <algorithm>
#include <vector>

#include "formspp.h"
#include "x_driver.h"

namespace {

// Draws its text as plain characters, in the label's font and place.
class PlainText : public Fl_Box {
public:
    PlainText(int x, int y, int w, int h, const char* text)
        : Fl_Box(FL_FLAT_BOX, x, y, w, h, nullptr), text_(text) {}
    void draw() override {
        draw_box();
        fl_font(labelfont(), labelsize());
        fl_color(labelcolor());
        fl_draw(text_, x(), y(), w(), h(), align(), nullptr, 0);
    }

private:
    const char* text_;
};

std::vector<unsigned char> pixels(Fl_Window& window, int x, int y, int w, int h) {
    window.make_current();
    std::vector<unsigned char> rgb(static_cast<size_t>(w * h * 3));
    fl_read_image(rgb.data(), x, y, w, h);
    return rgb;
}

TEST(LabelPixels, AtSignsAndPercentShownLiterally) {
    if (!have_display()) GTEST_SKIP() << "no X display";
    const char* texts[] = {"@->", "a @b c @->", "100% @@ done@", "@"};
    for (const char* text : texts) {
        Fl_Window window(420, 100, "labels");
        Fl_Box labelled(FL_FLAT_BOX, 10, 10, 400, 40, nullptr);
        PlainText plain(10, 50, 400, 40, text);
        window.end();
        fl_set_object_Slabel(&labelled, text, -1);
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
        EXPECT_EQ(pixels(window, 10, 10, 400, 40), plain_pixels) << text;
        window.hide();
        Fl::check();
    }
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
