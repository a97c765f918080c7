// The editor's document: a chart model with what is needed to show it on
// the canvas and edit it with the mouse (scale, scroll offsets, clip sheet,
// highlighted and pressed items, edit mode, new-state counter).
//
// Conversions between model units and window pixels, with (ox, oy) the
// canvas corner less the scroll offsets:
//   model to pixel:   X = u * scale + ox (double; truncated when drawn)
//   pixel to model:   u = (X - ox) / scale (exact, double)
//   pixel to snapped: u = (X + scale / 2 - ox) div scale (whole units)
#pragma once

#include <limits>

#include "OFL_vision_sheet.h"
#include "editor_user.h"
#include "vlm_norm.h"
#include "zoom_scroll.h"

class Fl_Window;
class OFL_feuille;
struct visu_area;

// Edit modes.
enum { MODE_INS = 1, MODE_EDIT = 2, MODE_MOV = 3, MODE_DEL = 4, MODE_NONE = -1 };
// Highlighted / pressed item kinds.
enum { ITEM_NONE = 0, ITEM_STATE = 1, ITEM_TRANSITION = 2, ITEM_LABEL = 3 };

// Toolkit colours the chart uses.
constexpr unsigned VISU_BACKGROUND = 49;
constexpr unsigned VISU_BLACK = 56;
constexpr unsigned VISU_WHITE = 255;
constexpr unsigned VISU_RED = 88;
constexpr unsigned VISU_GREEN = 63;
constexpr unsigned VISU_YELLOW = 95;
constexpr int VISU_FONT_FACE = 8;  // FL_TIMES

// A model coordinate, already scaled and offset, as a pixel: truncated toward
// zero; far-away and non-finite values are pinned so that no integer
// overflows.
int visu_pixel(double v);

class visusynccharts : public vlm_tpen_fichier {
public:
    visusynccharts();
    // Takes over the content of a chart the model-file reader produced; the
    // reader's chart is left empty.
    explicit visusynccharts(vlm_tpen_fichier& parsed);
    ~visusynccharts();

    // Edit mode none and state counter 0; the content stays (a Load is coming).
    void clear();

    // Links the view to the window's canvas, creating the canvas the first
    // time; the clip rectangle is the canvas box.
    OFL_feuille* fl_add_visusynccharts(Fl_Window* w, int x, int y, int width, int height,
                                       unsigned colour, int scale_);
    // Draws on `target` in the box x, y, w, h without any window (tests,
    // benchmarks).
    void draw_offscreen(OFL_drawing& target, int x, int y, int w, int h);
    OFL_feuille* fl_xforms_objet() { return feuille; }

    void change_scale(int s) { scale = s; }
    void xforms_hslide(int p) { hslide = p; }
    void xforms_vslide(int p) { vslide = p; }
    void change_mode(int m) { mode = m; }
    // Full redraw at scale s.
    void xforms_redraw(int s);
    // Text size at scale s; 0: no text.
    static int scale2font_size(int s);
    void desactivate();

    // ---- conversions (see above) ----
    double model_to_pixel_x(double u) const;
    double model_to_pixel_y(double v) const;
    double pixel_to_model_x(int x) const;
    double pixel_to_model_y(int y) const;
    double pixel_to_snapped_x(int x) const;
    double pixel_to_snapped_y(int y) const;
    // The canvas box in window pixels (the canvas's current box when linked).
    int canvas_x() const;
    int canvas_y() const;
    int canvas_w() const;
    int canvas_h() const;

    // ---- mouse ----
    void push(int x, int y);
    void release(int x, int y);
    void drag(int x, int y, int dx, int dy);
    void motion(int x, int y);
    void step_xforms_move(int i, int x, int y);
    void trans_xforms_move(int t, int x, int y);
    void cond_trans_xforms_move(int t, int x, int y);
    // The Edit mode's step: the user's dialog on a copy of state i
    // (transition t) and, on OK, the answer put in the chart: the element
    // replaced, a state's self-loops spread around it again, the actions
    // nothing refers to any more dropped. True when the chart took the
    // answer; nothing is redrawn.
    bool edit_state_dialog(int i);
    bool edit_transition_dialog(int t);

    // ---- drawing, highlighting and hit tests ----
    void xforms_draw();
    void step_xforms_draw(int i, unsigned int fill);
    void step_xforms_undraw(int i);
    void actions_xforms_draw(int i, unsigned int colour);
    void actions_xforms_undraw(int i);
    void trans_xforms_draw(int t, int model_kind, unsigned int colour);
    void trans_xforms_undraw(int t, int model_kind);
    void cond_trans_xforms_draw(int t, unsigned int colour);
    void cond_trans_xforms_undraw(int t);
    void transp_xforms_draw(int t, unsigned int colour);
    int step_xforms_highlight(int i, int x, int y);
    int trans_xforms_highlight(int t, int x, int y);
    int cond_trans_xforms_highlight(int t, int x, int y);
    void xforms_unhighlight();
    // The text of transition t's label ("<2> a and not b/emit x,emit y").
    String label_text(int t) const;

    // ---- document operations (defined in visu_document.cpp) ----
    // 1 when the chart has a model kind and a module name; otherwise tells
    // the user why and returns 0.
    int correct_initialisation();
    void sauve(String const& path, String const& module);

    // ---- declaration commands (defined in visusynccharts_declarations.cpp) ----
    // Each runs its table dialog with the view's window as parent and, on
    // OK, replaces its table; progs_handling also keeps the states' runs on
    // the same modules.
    void inputs_handling();
    void outputs_handling();
    void locals_handling();
    void variables_handling();
    void sensors_handling();
    void progs_handling();
    void functions_handling();
    void constants_handling();
    void pres_handling();
    void types_handling();
    // ---- end declaration commands ----

    // ---- fields ----
    unsigned background = VISU_BACKGROUND;
    int scale = velmor::initial_scale;
    int hslide = 0;
    int vslide = 0;
    OFL_feuille* feuille = nullptr;  // not owned
    Fl_Window* window = nullptr;     // not owned
    OFL_vision_sheet sheet;
    int highlight_kind = ITEM_NONE;
    int highlight_index = 0;
    int press_kind = ITEM_NONE;
    int press_index = 0;
    int press_x = 0, press_y = 0;
    int mode = MODE_INS;
    unsigned int state_counter = 0;
    // What the view asks the user: its boxes and the Edit mode's dialogs.
    editor_user user = toolkit_editor_user();

private:
    // The position of the last pointer event the view was handed.
    int pointer_x = std::numeric_limits<int>::min(), pointer_y = std::numeric_limits<int>::min();
    // Makes the window current when there is one to draw on; false when
    // nothing can be drawn (a window not shown, or no target at all).
    bool begin_drawing();
    // Highlights the state, then the transition, under the pointer (the
    // last hit of each kind wins).
    void highlight_states_then_transitions(int x, int y);
    // Appends a state named after the counter at the snapped position.
    void new_state(int x, int y);
    // The full redraw's items in its order; with `only`, just those whose
    // area meets it.
    void draw_items(const visu_area* only);
    // Erases the area and draws again what lies in it, clipped to it: the
    // pixels a full redraw gives there.
    void redraw_area(const visu_area& area);
    // What a state (disc, name, run, actions), a transition (lines, figures,
    // handles, label) or a transition's label covers when drawn.
    visu_area state_area(int i) const;
    visu_area transition_area(int t) const;
    visu_area label_area(int t) const;
    // Whether single elements can be drawn now (no window made current).
    bool can_draw() const;
    // The action texts of state i in that colour, shifted right by shift.
    void draw_actions(int i, unsigned colour, int shift);
    bool valid_state(int i) const { return i >= 0 && i < nbr_etats(); }
    bool valid_transition(int t) const { return t >= 0 && t < nbr_transitions(); }
    int box_x = 0, box_y = 0, box_w = 0, box_h = 0;  // canvas box when not linked
    bool offscreen = false;
};
