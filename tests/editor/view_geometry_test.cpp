// Conversions between model units and pixels, the text size for a scale,
// and the canvas's event dispatch.
#include <FL/Fl.H>

#include "OFL_feuille.h"
#include "view_fixture.h"

namespace {

// model_to_pixel is unit × 30 plus the canvas origin: 2 × 30 + 10 = 70 and 3 × 30 + 60 = 150; the
// inverse is not rounded, so 85 gives (85 - 10) / 30 = 2.5.
TEST_F(ViewTest, ModelToPixelAndBack) {
    EXPECT_EQ(v.model_to_pixel_x(2), 70);
    EXPECT_EQ(v.model_to_pixel_y(3), 150);
    EXPECT_EQ(v.pixel_to_model_x(70), 2);
    EXPECT_EQ(v.pixel_to_model_y(150), 3);
    EXPECT_DOUBLE_EQ(v.pixel_to_model_x(85), 2.5);
    v.xforms_hslide(100);
    v.xforms_vslide(30);
    // The slides are subtracted: 70 - 100 = -30 and 150 - 30 = 120.
    EXPECT_EQ(v.model_to_pixel_x(2), -30);
    EXPECT_EQ(v.model_to_pixel_y(3), 120);
    EXPECT_EQ(v.pixel_to_model_x(-30), 2);
}

TEST_F(ViewTest, SnappedConversionRoundsToTheNearestUnit) {
    struct Case {
        int x, y, hslide;
        double u, v;
    } cases[] = {
        {84, 164, 0, 2, 3},  {85, 165, 0, 3, 4}, {70, 150, 0, 2, 3},
        {100, 100, 0, 3, 1}, {10, 60, 0, 0, 0},  {84, 164, 30, 3, 3},
    };
    // Snapping rounds half up: 84 gives 74 / 30 = 2.47, so 2, while 85 gives 2.5, so 3; with a
    // slide of 30, 84 gives (84 + 30 - 10) / 30 = 3.47, so 3.
    for (const Case& c : cases) {
        v.xforms_hslide(c.hslide);
        EXPECT_EQ(v.pixel_to_snapped_x(c.x), c.u) << c.x;
        EXPECT_EQ(v.pixel_to_snapped_y(c.y), c.v) << c.y;
    }
}

TEST_F(ViewTest, NoScaleGivesTheOriginRatherThanADivisionByZero) {
    // At scale 0 every pixel-to-model conversion returns 0.
    v.change_scale(0);
    EXPECT_EQ(v.pixel_to_model_x(100), 0);
    EXPECT_EQ(v.pixel_to_model_y(100), 0);
    EXPECT_EQ(v.pixel_to_snapped_x(100), 0);
    EXPECT_EQ(v.pixel_to_snapped_y(100), 0);
}

TEST(Scale2FontSize, EveryScale) {
    for (int s = -5; s <= 60; ++s) {
        // The font size steps up at scales above 10, 15, 20, 30 and 40; at 10 and below it is 0,
        // which turns off text.
        const int expected = s > 40 ? 18 : s > 30 ? 14 : s > 20 ? 12 : s > 15 ? 9 : s > 10 ? 7 : 0;
        EXPECT_EQ(visusynccharts::scale2font_size(s), expected) << s;
    }
    // The main window's zoom steps.
    const int steps[][2] = {{50, 18}, {40, 14}, {30, 12}, {25, 12}, {20, 9},
                            {15, 7},  {10, 0},  {8, 0},   {5, 0}};
    for (const auto& s : steps) EXPECT_EQ(visusynccharts::scale2font_size(s[0]), s[1]);
}

TEST(VisuPixel, TruncatesAndPinsTheUnrepresentable) {
    EXPECT_EQ(visu_pixel(12.9), 12);
    EXPECT_EQ(visu_pixel(-12.9), -12);
    EXPECT_EQ(visu_pixel(0.0 / 0.0), 0);
    EXPECT_EQ(visu_pixel(1e300), 1 << 27);
    EXPECT_EQ(visu_pixel(-1e300), -(1 << 27));
}

TEST_F(ViewTest, ClearKeepsTheChart) {
    state(1, 1, "a");
    v.state_counter = 5;
    v.change_scale(40);
    // clear resets the mode and the state counter but keeps the states, the scale and the model
    // kind.
    v.clear();
    EXPECT_EQ(v.mode, MODE_NONE);
    EXPECT_EQ(v.state_counter, 0u);
    EXPECT_EQ(v.nbr_etats(), 1);
    EXPECT_EQ(v.scale, 40);
    EXPECT_EQ(v.mon_modele(), 3);
}

TEST(ChartView, TakesOverAParsedChart) {
    vlm_tpen_fichier parsed;
    parsed.select_modele(velmor::model_light_esterel);
    parsed.def_nom_module("m");
    const String l = "s";
    for (int i = 0; i < 3; ++i)
        parsed.add_fin_etat(
            vlm_tpen_etat(velmor::state_normal, &l, i, 0, vlm_run_instance(), nullptr));
    // The view takes over the parsed chart: the parsed object ends with no states, and the view's
    // counter starts at their count, in insert mode at scale 30.
    visusynccharts v(parsed);
    EXPECT_EQ(v.nbr_etats(), 3);
    EXPECT_EQ(v.state_counter, 3u);
    EXPECT_EQ(v.mon_modele(), 2);
    EXPECT_EQ(v.mode, MODE_INS);
    EXPECT_EQ(v.scale, 30);
    EXPECT_EQ(parsed.nbr_etats(), 0);
}

TEST(Canvas, WithoutViewRefusesEveryEvent) {
    OFL_feuille canvas(canvas_box.x, canvas_box.y, canvas_box.w, canvas_box.h, nullptr);
    testing::internal::CaptureStderr();
    // A canvas with no editor refuses the event and reports it on the standard error.
    EXPECT_EQ(canvas.handle(FL_PUSH), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "ERROR in OFL_circuit::handle(): no editor linked !\n");
}

TEST_F(ViewTest, CanvasHandsMotionAndDragDeltas) {
    OFL_feuille canvas(canvas_box.x, canvas_box.y, canvas_box.w, canvas_box.h, nullptr);
    canvas.editor = &v;
    const int s = state(3, 1, "a");
    v.change_mode(MODE_MOV);
    v.highlight_kind = ITEM_NONE;
    Fl::e_x = 100;
    Fl::e_y = 100;
    // Entering highlights the item under the pointer, here the state square around (100, 90).
    EXPECT_EQ(canvas.handle(FL_ENTER), 0);
    EXPECT_EQ(v.highlight_kind, ITEM_STATE);
    EXPECT_EQ(v.highlight_index, s);
    EXPECT_EQ(canvas.handle(FL_MOVE), 0);
    EXPECT_EQ(canvas.last_x, 100);
    // A press is taken, so that the drags and the release come to the canvas.
    EXPECT_EQ(canvas.handle(FL_PUSH), 1);
    EXPECT_EQ(v.press_x, 100);
    Fl::e_x = 103;
    EXPECT_EQ(canvas.handle(FL_DRAG), 0);
    EXPECT_EQ(canvas.last_x, 103);
    Fl::e_x = 110;
    Fl::e_y = 104;
    canvas.handle(FL_DRAG);
    EXPECT_EQ(canvas.last_x, 110);
    EXPECT_EQ(canvas.last_y, 104);
    for (int event : {FL_PASTE, FL_DND_ENTER, FL_DND_DRAG, FL_DND_RELEASE, FL_RELEASE})
        EXPECT_EQ(canvas.handle(event), 0);
}

// A deactivated canvas ignores the pointer, so entering highlights nothing, but its redraw event
// still draws the chart.
TEST_F(ViewTest, DeactivatedCanvasOnlyRedraws) {
    OFL_feuille canvas(canvas_box.x, canvas_box.y, canvas_box.w, canvas_box.h, nullptr);
    canvas.editor = &v;
    state(3, 1, "a");
    canvas.desactivate();
    EXPECT_EQ(canvas.last_x, 0);
    Fl::e_x = 100;
    Fl::e_y = 100;
    EXPECT_EQ(canvas.handle(FL_ENTER), 0);
    EXPECT_EQ(v.highlight_kind, ITEM_NONE);
    EXPECT_TRUE(rec.calls.empty());
    EXPECT_EQ(canvas.handle(OFL_REDRAW_EVENT), 0);
    EXPECT_FALSE(rec.of_kind(K::pie).empty());
}

}  // namespace
