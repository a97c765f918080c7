// The simulator's output panel: one coloured box per output signal beside
// its name, page by page.
#include <FL/Fl.H>
#include <FL/Fl_Browser.H>
#include <FL/fl_draw.H>
#include <FL/x.H>

#include <algorithm>

#include "forms_layouts.h"
#include "forms_text.h"
#include "formspp.h"
#include "simulator_logic.h"
#include "simulator_panels.h"
#include "form_building.h"

using namespace velmor::simulator;
using velmor::forms_build::add_button;

namespace {
// The browser's lines are as high as its font, in the toolkit's own
// measure. Its text size is lowered until a line fits in the height a page
// gives it, so that a full page needs no scrollbar; the value boxes then
// follow the lines. Returns the line height.
int fit_lines(Fl_Browser* list) {
    fl_open_display();  // fonts are measured on the display
    int size = list->textsize();
    fl_font(list->textfont(), size);
    while (size > 1 && fl_height() > row_height) fl_font(list->textfont(), --size);
    list->textsize(size);
    return fl_height();
}

void next_page_cb(Fl_Widget*, void* panel) {
    static_cast<OFD_simulator_output*>(panel)->next_page();
}
void previous_page_cb(Fl_Widget*, void* panel) {
    static_cast<OFD_simulator_output*>(panel)->previous_page();
}
}  // namespace

OFD_simulator_output::OFD_simulator_output(int h, const String& title) {
    {
        velmor::forms_build::Building top(nullptr);
        const velmor::layouts::SimulatorOutputPanel place{0, h, true};
        own_window.reset(fl_bgn_form(FL_NO_BOX, place.width, h));
        window = own_window.get();
        fl_add_box(FL_FLAT_BOX, 0, 0, place.width, h, "");
        plus_button = add_button(place.plus_button(), "+");
        minus_button = add_button(place.minus_button(), "-");
        build(h);
        window->end();  // coordinates are top-down: not flipped as fl_end_form would
    }
    // The window keeps its own copy of the title, which may be a temporary.
    window->copy_label(title.c_str());
    // Not transient, which the toolkit makes modal: the input panel must
    // stay usable beside this one.
    fl_show_form(window, FL_PLACE_MOUSE, FL_FULLBORDER, window->label());
}

OFD_simulator_output::OFD_simulator_output(Fl_Window* given, int offset, int h, const String& name)
    : window(given), x(offset) {
    velmor::forms_build::Building into(window);
    const velmor::layouts::SimulatorOutputPanel place{x, h, false};
    const velmor::WidgetBox heading = place.name_text();
    fl_add_Stext(FL_NO_BOX, heading.x, heading.y, heading.w, heading.h, name);
    plus_button = add_button(place.plus_button(), "+");
    minus_button = add_button(place.minus_button(), "-");
    build(h);
    widgets = velmor::forms_build::Building::added(window, into.first());
}

void OFD_simulator_output::build(int h) {
    plus_button->callback(next_page_cb, this);
    minus_button->callback(previous_page_cb, this);
    page = 0;
    per_page = boxes_per_page(h);
    // Own window or not, the list and the boxes stand alike.
    const velmor::layouts::SimulatorOutputPanel place{x, h, own_window != nullptr};
    const velmor::WidgetBox list_box = place.list();
    Fl_Browser* list =
        fl_add_browser(FL_NORMAL_BROWSER, list_box.x, list_box.y, list_box.w, list_box.h, "");
    list->box(FL_DOWN_BOX);  // its look by default, made explicit: the lines start inside it
    browser = list;
    const int line_height = fit_lines(list);
    // Each box centred on its line.
    const int first_top =
        list_box.y + Fl::box_dy(list->box()) + (line_height - place.value_box(0).h) / 2;
    boxes.reserve(static_cast<size_t>(per_page));
    for (int i = 0; i < per_page; ++i) {
        const velmor::WidgetBox value = place.value_box(first_top + line_height * i);
        Fl_Widget* box = fl_add_box(FL_FLAT_BOX, value.x, value.y, value.w, value.h, "");
        box->labelfont(8);
        box->align(FL_ALIGN_LEFT | FL_ALIGN_INSIDE);
        box->hide();
        boxes.push_back(box);
    }
}

OFD_simulator_output::~OFD_simulator_output() {
    fl_hide_form(window);
    // The buttons call back into this panel: in a caller's window they go
    // with it.
    if (!own_window) velmor::forms_build::delete_widgets(window, widgets);
}

void OFD_simulator_output::add(const String& name) {
    name_list.push_back(name);
    names_.push_back(name);
    values_.push_back(2);
    const int count_before = count++;
    hide_boxes();
    page = page_after_add(page, count_before, per_page);
    // Cleared here too, or each addition would show the page's names again.
    fl_clear_browser(browser);
    show_page();
}

void OFD_simulator_output::eval(const std::vector<int>& values) {
    std::copy_n(values.begin(), std::min(static_cast<size_t>(count), values.size()),
                values_.begin());
    for (int i = 0; i < per_page; ++i)
        if (boxes[static_cast<size_t>(i)]->visible()) internal_colorise(i);
}

void OFD_simulator_output::next_page() {
    hide_boxes();
    fl_clear_browser(browser);
    page = page_after_next(page, count, per_page);
    show_page();
}

void OFD_simulator_output::previous_page() {
    hide_boxes();
    page = page_after_previous(page);
    fl_clear_browser(browser);
    show_page();
}

void OFD_simulator_output::show_page() {
    for (int i = 0; i < per_page; ++i) {
        const int n = signal_of_box(i, page, per_page, count);
        if (n < 0) continue;
        fl_add_browser_Sline(browser, velmor::literal_browser_line(names_[static_cast<size_t>(n)]));
        internal_colorise(i);
        boxes[static_cast<size_t>(i)]->show();
    }
}

void OFD_simulator_output::hide_boxes() {
    for (Fl_Widget* box : boxes) box->hide();
}

void OFD_simulator_output::internal_colorise(int i) {
    const int n = signal_of_box(i, page, per_page, count);
    if (n < 0) return;
    const auto colour = static_cast<Fl_Color>(value_colour(values_[static_cast<size_t>(n)]));
    Fl_Widget* box = boxes[static_cast<size_t>(i)];
    if (box->color() != colour) {
        box->color(colour, FL_BLACK);
        box->redraw();
    }
}
