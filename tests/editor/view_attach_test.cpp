// Attaching chart views to the main window's one canvas.
#include <gtest/gtest.h>

// (After gtest: the Forms header defines macros that clash with it.)
#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/forms.H>

#include "OFL_feuille.h"
#include "canvas_box.h"
#include "visusynccharts.h"

namespace {

// The editor builds its forms after fl_initialize, which turns off the
// Forms layer's flipped y axis; these windows are built without it.
struct Unflipped : ::testing::Environment {
    void SetUp() override { fl_flip = 0; }
};
const auto* unflipped = ::testing::AddGlobalTestEnvironment(new Unflipped);

int canvases(Fl_Window& w) {
    int n = 0;
    for (int i = 0; i < w.children(); ++i) n += dynamic_cast<OFL_feuille*>(w.child(i)) != nullptr;
    return n;
}

TEST(Attach, OneCanvasPerWindowRelinkedToTheLastView) {
    Fl_Window window(1000, 600);
    window.end();
    auto first = std::make_unique<visusynccharts>();
    OFL_feuille* canvas = first->fl_add_visusynccharts(&window, canvas_box.x, canvas_box.y,
                                                       canvas_box.w, canvas_box.h, 50, 40);
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->editor, first.get());
    EXPECT_EQ(window.resizable(), canvas);
    EXPECT_EQ(first->scale, 40);
    EXPECT_EQ(first->sheet.xmax, 960);
    EXPECT_EQ(first->sheet.color, 50u);
    EXPECT_EQ(first->canvas_x(), 10);
    EXPECT_EQ(first->canvas_y(), 60);

    visusynccharts second;
    EXPECT_EQ(second.fl_add_visusynccharts(&window, canvas_box.x, canvas_box.y, canvas_box.w,
                                           canvas_box.h, 50, 30),
              canvas);
    EXPECT_EQ(canvases(window), 1);
    EXPECT_EQ(canvas->editor, &second);
    // Pointer events reach the view attached last only.
    const String l = "a";
    for (visusynccharts* v : {first.get(), &second}) {
        v->select_modele(velmor::model_synccharts);
        v->add_fin_etat(vlm_tpen_etat(velmor::state_normal, &l, 2, 3, vlm_run_instance(), nullptr));
    }
    Fl::e_x = 70;
    Fl::e_y = 150;
    EXPECT_EQ(canvas->handle(FL_ENTER), 0);
    EXPECT_EQ(second.highlight_kind, ITEM_STATE);
    EXPECT_EQ(first->highlight_kind, ITEM_NONE);
    // The replaced view goes without unlinking the new one.
    first.reset();
    EXPECT_EQ(canvas->editor, &second);
}

TEST(Attach, NothingIsDrawnOnAWindowNotShown) {
    Fl_Window window(1000, 600);
    window.end();
    visusynccharts view;
    view.fl_add_visusynccharts(&window, canvas_box.x, canvas_box.y, canvas_box.w, canvas_box.h, 50,
                               30);
    view.select_modele(velmor::model_synccharts);
    const String l = "a";
    view.add_fin_etat(vlm_tpen_etat(velmor::state_normal, &l, 2, 3, vlm_run_instance(), nullptr));
    // No current window to draw on: these must neither draw nor crash, and
    // the hit tests still answer.
    view.xforms_draw();
    view.motion(70, 150);
    EXPECT_EQ(view.highlight_kind, ITEM_STATE);
    view.xforms_redraw(20);
    EXPECT_EQ(view.scale, 20);
}

TEST(Attach, DestroyedViewLeavesTheCanvasUnlinked) {
    Fl_Window window(1000, 600);
    window.end();
    OFL_feuille* canvas = nullptr;
    {
        visusynccharts view;
        canvas = view.fl_add_visusynccharts(&window, canvas_box.x, canvas_box.y, canvas_box.w,
                                            canvas_box.h, 50, 30);
    }
    EXPECT_EQ(canvas->editor, nullptr);
}

TEST(Attach, AViewOutlivingItsWindowDrawsNothing) {
    auto window = std::make_unique<Fl_Window>(1000, 600);
    window->end();
    visusynccharts view;
    view.fl_add_visusynccharts(window.get(), canvas_box.x, canvas_box.y, canvas_box.w, canvas_box.h,
                               50, 30);
    view.select_modele(velmor::model_synccharts);
    const String l = "a";
    view.add_fin_etat(vlm_tpen_etat(velmor::state_normal, &l, 2, 3, vlm_run_instance(), nullptr));
    window.reset();  // the canvas goes with it
    EXPECT_EQ(view.feuille, nullptr);
    EXPECT_EQ(view.window, nullptr);
    view.xforms_redraw(30);
    view.motion(70, 150);
    EXPECT_EQ(view.highlight_kind, ITEM_STATE);
}  // the view's end must not touch the canvas

}  // namespace
