// A chart reaching far beyond X's 16-bit coordinates, drawn through the
// clipping target: only safe coordinates and only figures near the canvas
// reach the target beneath.
#include <algorithm>

#include "OFL_clip.h"
#include "OFL_clipping_drawing.h"
#include "view_fixture.h"

namespace {

using V = std::vector<int>;

TEST_F(ViewTest, AFarChartReachesTheToolkitCutToTheCanvas) {
    OFL_clipping_drawing clip(rec);
    draw_in_canvas(v, clip);
    state(2, 2, "A");
    state(1500, 12, "B");
    // Its label of 4,000 characters starts on the canvas and runs far.
    v.add_fin_action(String(4000, 'x'));
    v.add_fin_transition(vlm_tpen_transition(0, 1, 0, 1, 5, 0, "", {0}));
    v.select_modele(3);
    v.xforms_draw();

    const OFL_bounds near = OFL_bounds::of({canvas_box.x, canvas_box.y, canvas_box.w, canvas_box.h})
                                .grown(ofl_clip_margin + 24 + 2);
    for (const OFL_drawn& d : rec.calls) {
        if (d.kind == K::line) {
            EXPECT_TRUE(near.contains(d.arg[0], d.arg[1]) || near.contains(d.arg[2], d.arg[3]))
                << d.arg[0] << ", " << d.arg[1] << " to " << d.arg[2] << ", " << d.arg[3];
        }
        if (d.kind == K::line || d.kind == K::rect || d.kind == K::rectf || d.kind == K::arc ||
            d.kind == K::pie || d.kind == K::text || d.kind == K::push_clip) {
            for (int i = 0; i < 4; ++i)
                EXPECT_TRUE(ofl_safe(d.arg[i])) << d.kind << " " << d.arg[i];
        }
    }
    // A and its name only: B is far.
    EXPECT_EQ(args(K::pie, VISU_WHITE), (std::vector<V>{{55, 105, 30, 30}}));
    const auto lines = args(K::line, VISU_BLACK);
    // The transition from A's circle toward B's, and three edges of the box
    // (its right edge is far), the lower one drawn from far right.
    auto from = [&](int x, int y) {
        return std::count_if(lines.begin(), lines.end(),
                             [&](const V& l) { return l[0] == x && l[1] == y; });
    };
    EXPECT_EQ(from(84, 120), 1);
    EXPECT_EQ(lines.size(), 4u);
    for (const V& l : lines) EXPECT_TRUE(l[0] > 960 || l[2] > 960 || l[0] == l[2]);
    EXPECT_EQ(texts(), (std::vector<String>{"A", "/" + String(4000, 'x')}));
}

}  // namespace
