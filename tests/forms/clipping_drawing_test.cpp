// The clipping target over a recording one: what would reach the toolkit.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <utility>

#include "OFL_clip.h"
#include "OFL_clipping_drawing.h"

namespace {

using K = OFL_drawn::Kind;
using V = std::vector<int>;

// These are the kinds that put a figure on the target. expect_near_and_safe checks the coordinates
// of these and of push_clip, but checks the nearness of these only.
bool drawn(K k) {
    return k == K::line || k == K::rect || k == K::rectf || k == K::arc || k == K::pie ||
           k == K::text;
}

// Every coordinate handed on is safe, and every figure comes near the
// canvas (its box grown by the margin meets it).
void expect_near_and_safe(const OFL_recording_drawing& rec, const OFL_area& canvas) {
    for (const OFL_drawn& d : rec.calls) {
        if (!drawn(d.kind) && d.kind != K::push_clip) continue;
        for (int i = 0; i < 4; ++i) EXPECT_TRUE(ofl_safe(d.arg[i])) << d.kind << ": " << d.arg[i];
        if (!drawn(d.kind)) continue;
        // The box of a line is spanned by its two corners, taken with min and max. For the other
        // kinds x1 is x + w; the fifth argument of text is not part of the box.
        const bool corners = d.kind == K::line;  // else x, y, w, h
        const int x0 = std::min(d.arg[0], corners ? d.arg[2] : d.arg[0]);
        const int y0 = std::min(d.arg[1], corners ? d.arg[3] : d.arg[1]);
        const int x1 = corners ? std::max(d.arg[0], d.arg[2]) : d.arg[0] + d.arg[2];
        const int y1 = corners ? std::max(d.arg[1], d.arg[3]) : d.arg[1] + d.arg[3];
        // The canvas is grown by ofl_clip_margin + 2, so a figure cut just past the canvas edge
        // still counts as near.
        EXPECT_TRUE(ofl_box_meets(x0, y0, x1 - x0, y1 - y0, canvas, ofl_clip_margin + 2))
            << d.kind << " at " << x0 << ", " << y0;
    }
}

class ClippingDrawing : public ::testing::Test {
protected:
    OFL_recording_drawing rec;
    // Every call that the clipping target passes on lands in rec.calls, in the order it was made.
    OFL_clipping_drawing clip{rec};
    const OFL_area canvas{10, 60, 950, 500};
    // Each test starts with the canvas clip pushed, so the first recorded push_clip is the canvas,
    // and a test that pops it too ends at depth 0.
    void SetUp() override { clip.push_clip(canvas.x, canvas.y, canvas.w, canvas.h); }
    // Gives the argument lists of the recorded calls of one kind, in the order they were made.
    std::vector<V> args(K k) const {
        std::vector<V> out;
        for (const OFL_drawn& d : rec.of_kind(k)) out.push_back(d.args());
        return out;
    }
};

TEST_F(ClippingDrawing, ClipsMeetTheOnesBelow) {
    // This clip is met with the canvas {10, 60, 950, 500}: x becomes 10 with width 950, and y
    // stays 100 with height 50, because that band lies inside 60..560.
    clip.push_clip(-100000, 100, INT_MAX, 50);
    // This clip does not meet the one below it, so the recorder gets an empty clip {10, 100, 0,
    // 0}, and the line drawn inside it is not passed on.
    clip.push_clip(5000, 5000, 10, 10);
    clip.line(100, 120, 200, 120);
    clip.pop_clip();
    // Once the empty clip is popped, the same line is passed on; that makes it the only line
    // recorded.
    clip.line(100, 120, 200, 120);
    clip.pop_clip();
    clip.pop_clip();
    EXPECT_EQ(args(K::push_clip),
              (std::vector<V>{{10, 60, 950, 500}, {10, 100, 950, 50}, {10, 100, 0, 0}}));
    EXPECT_EQ(args(K::line), (std::vector<V>{{100, 120, 200, 120}}));
    EXPECT_EQ(rec.clip_depth(), 0);
}

TEST_F(ClippingDrawing, SafeFiguresPassUnchangedAndHiddenOnesNotAtAll) {
    using Draw = std::function<void(OFL_drawing&)>;
    // Each figure is paired with whether it should reach the target.
    const std::pair<Draw, bool> figures[] = {
        {[](OFL_drawing& d) { d.line(100, 120, -5000, 300); }, true},
        {[](OFL_drawing& d) { d.rect(55, 135, 30, 30); }, true},
        {[](OFL_drawing& d) { d.rectf(-1000, 0, 5000, 5000); }, true},
        {[](OFL_drawing& d) { d.arc(55, 135, 30, 30, 0, 360); }, true},
        {[](OFL_drawing& d) { d.pie(55, 135, 30, 30, 160, 200); }, true},
        {[](OFL_drawing& d) { d.text("label", 130, 102, 300, 30, 4); }, true},
        {[](OFL_drawing& d) { d.line(2000, 120, 3000, 300); }, false},
        {[](OFL_drawing& d) { d.line(45000, 120, 46000, 300); }, false},
        {[](OFL_drawing& d) { d.rect(45000, 135, 30, 30); }, false},
        {[](OFL_drawing& d) { d.rectf(-3000, 135, 30, 30); }, false},
        {[](OFL_drawing& d) { d.arc(55, 65600, 30, 30, 0, 360); }, false},
        {[](OFL_drawing& d) { d.pie(45000, 135, 30, 30, 0, 360); }, false},
        {[](OFL_drawing& d) { d.text("label", 45000, 102, 300, 30, 4); }, false},
        {[](OFL_drawing& d) { d.text("label", 130, 70000, 300, 30, 4); }, false},
    };
    // Each figure is drawn once straight into a fresh recorder, to get the call as it was given,
    // and once through the clipping target into rec, which is cleared first so that only this
    // figure's calls are compared.
    for (const auto& [draw, shown] : figures) {
        OFL_recording_drawing direct;
        draw(direct);
        rec.calls.clear();
        draw(clip);
        ASSERT_EQ(direct.calls.size(), 1u);
        if (!shown) {
            EXPECT_TRUE(rec.calls.empty()) << direct.calls[0].kind;
            continue;
        }
        ASSERT_EQ(rec.calls.size(), 1u) << direct.calls[0].kind;
        EXPECT_EQ(rec.calls[0].kind, direct.calls[0].kind);
        // A shown figure passes with the same kind, the same arguments and the same string, even
        // one reaching -5000 as the first line does.
        EXPECT_EQ(rec.calls[0].args(), direct.calls[0].args());
        EXPECT_EQ(rec.calls[0].str, direct.calls[0].str);
    }
}

TEST_F(ClippingDrawing, FarFiguresReachTheTargetCut) {
    // The line starts on the canvas and ends far to the right. Its start is kept, and its end is
    // moved to just past the canvas's right edge at 960 (10 + 950).
    clip.line(85, 120, 44995, 420);
    const auto lines = args(K::line);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(V(lines[0].begin(), lines[0].begin() + 2), (V{85, 120}));
    EXPECT_GT(lines[0][2], 960);
    EXPECT_EQ(lines[0][3], 126);  // 120 + (x - 85) * 300 / 44910, rounded
    rec.calls.clear();
    // An outline reaching far: its two long edges, cut; the far ones not.
    clip.rect(-100000, 100, 200000, 300);
    // Only the top and bottom edges cross the canvas. The upright edges at x -100000 and 100000
    // are dropped.
    EXPECT_EQ(args(K::line).size(), 2u);
    clip.rectf(-100000, 100, 200000, 300);
    // The fill is met with the canvas: x 10..960, and y 100..400, which already lies inside
    // 60..560.
    EXPECT_EQ(args(K::rectf), (std::vector<V>{{10, 100, 950, 300}}));
    // A disc around the whole canvas fills it and draws no outline there;
    // one whose edge crosses it draws that edge as lines.
    rec.calls.clear();
    // The box is centred on (500, 300) and the disc's radius is about 100000, so it covers the
    // whole canvas.
    clip.pie(500 - 100000, 300 - 100000, 200001, 200001, 0, 360);
    EXPECT_EQ(args(K::rectf), (std::vector<V>{{10, 60, 950, 500}}));
    EXPECT_TRUE(args(K::line).empty());
    // The centre of this circle lies near x 100000, and its left edge passes near x 500, through
    // the canvas. The pie's rectf is still in rec, so only the lines matter here.
    clip.arc(500, 300 - 99500, 199001, 199001, 0, 360);
    EXPECT_FALSE(args(K::line).empty());
    // A label starting far left shows its tail from the canvas's left edge.
    rec.calls.clear();
    clip.text(std::string(20000, 'a').c_str(), -100000, 102, 300, 30, 4);
    const auto texts = rec.of_kind(K::text);
    ASSERT_EQ(texts.size(), 1u);
    // The text is cut to 127 characters, in a box from x -24 to 992 (-24 + 1016), which covers the
    // canvas's 10..960 with a little to spare on each side.
    EXPECT_EQ(texts[0].args(), (V{-24, 109, 1016, 16, 5}));
    EXPECT_EQ(texts[0].str, std::string(127, 'a'));
    // rec was cleared before the text was drawn, so this checks the text call alone.
    expect_near_and_safe(rec, canvas);
}

}  // namespace
