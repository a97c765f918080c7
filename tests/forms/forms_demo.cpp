// A small program that opens one Forms box or window, for the GUI tests to
// drive with xdotool:
//   forms_demo messages <text file> <width>   the "Messages" window
//   forms_demo input <question> <default>     the input box; prints "[answer]"
//   forms_demo box <kind> <text file>         the message, alert, question or
//                                             input box on the file's text;
//                                             prints "[answer]"
//   forms_demo menu [guarded|paced]           one menu button as the toolkit
//                                             has it, with the guard the
//                                             editor installs, or with the
//                                             guard and the pacing of bursts
//                                             it installs; prints
//                                             "picked <item>" for each pick
//   forms_demo chooser                        the toolkit's file chooser on
//                                             "*.vlm" without its preview,
//                                             every label drawn
//                                             with symbols off: names as
//                                             written, to compare the
//                                             editor's chooser with
#include <FL/Fl.H>
#include <FL/Fl_File_Chooser.H>
#include <FL/Fl_Menu_Button.H>
#include <FL/Fl_Window.H>
#include <FL/fl_draw.H>

#include <cstdlib>
#include <iostream>

#include "files.h"
#include "formspp.h"
#include "label_gate.h"
#include "menu_burst_pacer.h"
#include "menu_key_guard.h"

namespace {

// The answer of the box of that kind, "" for those that give none; false
// for an unknown kind.
bool show_box(const String& kind, const String& text, String& answer) {
    if (kind == "message")
        fl_show_Smessages(text);
    else if (kind == "alert")
        fl_show_Salert(text);
    else if (kind == "question")
        answer = std::to_string(fl_show_Squestion(text, 0));
    else if (kind == "input")
        answer = fl_show_Sinput(text, "dflt");
    else
        return false;
    return true;
}

void print_pick(Fl_Widget* w, void*) {
    std::cout << "picked " << static_cast<Fl_Menu_Button*>(w)->text() << std::endl;
}

int show_menu(const String& variant) {
    if (variant != "") velmor::guard_menu_keys();
    if (variant == "paced") velmor::pace_menu_bursts();
    Fl_Window window(300, 200, "menu demo");
    Fl_Menu_Button menu(20, 20, 100, 30, "menu");
    menu.add("first|second|third");
    menu.callback(print_pick);
    window.end();
    window.show();
    return Fl::run();
}

// A normal label drawn and measured as the toolkit does, but with symbols
// off: every character as written.
void plain_label(const Fl_Label* label, int x, int y, int w, int h, Fl_Align align) {
    fl_font(label->font, label->size);
    fl_color(label->color);
    fl_draw(label->value, x, y, w, h, align, label->image, 0);
}

void plain_measure(const Fl_Label* label, int& w, int& h) {
    fl_font(label->font, label->size);
    fl_measure(label->value, w, h, 0);
}

int show_chooser() {
    Fl::set_labeltype(FL_NORMAL_LABEL, plain_label, plain_measure);
    Fl_File_Chooser chooser(".", "*.vlm", Fl_File_Chooser::CREATE, "reference chooser");
    // As the editor's: no preview, and its button out of the keys' way.
    chooser.preview(0);
    chooser.previewButton->deactivate();
    chooser.show();
    while (chooser.shown()) Fl::wait();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const String mode = argc > 1 ? argv[1] : "";
    if (mode == "chooser" && argc == 2) return show_chooser();
    velmor::gate_labels();
    if (mode == "messages" && argc == 4) {
        fl_show_Sbigmessages(read_file(argv[2]), std::atoi(argv[3]));
        return 0;
    }
    String answer;
    if (mode == "box" && argc == 4 && show_box(argv[2], read_file(argv[3]), answer)) {
        std::cout << "[" << answer << "]" << std::endl;
        return 0;
    }
    if (mode == "input" && argc == 4) {
        std::cout << "[" << fl_show_Sinput(argv[2], argv[3]) << "]" << std::endl;
        return 0;
    }
    const String variant = argc == 3 ? argv[2] : "";
    if (mode == "menu" && argc <= 3 &&
        (variant == "" || variant == "guarded" || variant == "paced"))
        return show_menu(variant);
    std::cerr << "usage: forms_demo messages FILE WIDTH | input QUESTION DEFAULT | box KIND FILE"
                 " | menu [guarded|paced] | chooser\n";
    return 2;
}
