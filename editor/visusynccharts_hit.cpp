// Hit tests of the item under the pointer, and the highlight they draw.
#include <cstdint>

#include "visusynccharts.h"
#include "visusynccharts_area.h"
#include "visusynccharts_walk.h"

int visusynccharts::step_xforms_highlight(int i, int x, int y) {
    if (!valid_state(i)) return 0;
    const vlm_tpen_etat& e = table_etats[i];
    const double cx = model_to_pixel_x(e.ma_posx()), cy = model_to_pixel_y(e.ma_posy());
    const double half = e.mon_diametre() * scale / 2;
    // The circle's bounding square, right and bottom edges excluded.
    if (!(x >= cx - half && y >= cy - half && x < cx + half && y < cy + half)) return 0;
    step_xforms_draw(i, VISU_RED);
    return 1;
}

int visusynccharts::trans_xforms_highlight(int t, int x, int y) {
    if (!valid_transition(t)) return 0;
    const int kind = mon_modele();
    visu_transition_walk walk(*this, t, kind, VISU_RED);
    if (!walk.hits(x, y)) return 0;
    trans_xforms_draw(t, kind, VISU_RED);
    transp_xforms_draw(t, VISU_RED);
    return 1;
}

int visusynccharts::cond_trans_xforms_highlight(int t, int x, int y) {
    if (!valid_transition(t)) return 0;
    const vlm_tpen_transition& tr = table_transitions[t];
    // A fixed 40 x 20 box at the label's anchor, whatever the scale and text.
    const int64_t lx = int64_t{canvas_x() - hslide} + visu_pixel(tr.posx_receptivite() * scale);
    const int64_t ly = int64_t{canvas_y() - vslide} + visu_pixel(tr.posy_receptivite() * scale);
    if (!(lx <= x && x <= lx + 40 && ly <= y && y <= ly + 20)) return 0;
    cond_trans_xforms_draw(t, VISU_RED);
    return 1;
}

void visusynccharts::xforms_unhighlight() {
    // Drawing the item again over its red copy would leave red fringes
    // around smoothed texts and thicken black ones: its area is repainted
    // as the full redraw paints it.
    switch (highlight_kind) {
        case ITEM_TRANSITION: redraw_area(transition_area(highlight_index)); break;
        case ITEM_LABEL: redraw_area(label_area(highlight_index)); break;
        case ITEM_STATE: redraw_area(state_area(highlight_index)); break;
        default: break;
    }
    highlight_kind = ITEM_NONE;
}
