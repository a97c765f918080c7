#include "chooser_places.h"

#include <FL/Fl_Choice.H>
#include <FL/Fl_File_Chooser.H>
#include <FL/Fl_File_Input.H>
#include <FL/Fl_Menu_Button.H>
#include <FL/Fl_Return_Button.H>
#include <FL/Fl_Window.H>
#include <X11/Xlib.h>

#include <cstring>

#include "chooser_favorites_guard.h"

namespace random_gui {

namespace {

Point middle(const Fl_Widget& w) { return {w.x() + w.w() / 2, w.y() + w.h() / 2}; }

void collect(Fl_Group& group, ChooserPlaces& p) {
    for (int i = 0; i < group.children(); ++i) {
        Fl_Widget* w = group.child(i);
        const char* label = w->label() ? w->label() : "";
        if (dynamic_cast<Fl_Choice*>(w))
            p.show = middle(*w);
        else if (dynamic_cast<Fl_Menu_Button*>(w))
            p.favorites = middle(*w);
        else if (dynamic_cast<Fl_File_Input*>(w))
            p.name = middle(*w);
        else if (dynamic_cast<Fl_Return_Button*>(w))
            p.ok = middle(*w);
        else if (std::strcmp(label, "Cancel") == 0)
            p.cancel = middle(*w);
        else if (std::strcmp(label, "Show hidden files") == 0)
            p.hidden = middle(*w);
        if (Fl_Group* inner = w->as_group()) collect(*inner, p);
    }
}

}  // namespace

ChooserPlaces chooser_places(WindowSize size) {
    static Fl_File_Chooser* const chooser = [] {
        // Built as the editor builds its own: the favourites the run adds
        // are in the preferences it reads.
        auto* made = velmor::new_file_chooser(".", "*", Fl_File_Chooser::CREATE, "layout");
        // The toolkit's connection put its own X error handler in place of
        // the driver's, which ignores the errors of windows just gone.
        XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
        return made;
    }();
    Fl_Window* window = chooser->newButton->window();
    window->size(size.width, size.height);
    ChooserPlaces p{};
    collect(*window, p);
    return p;
}

}  // namespace random_gui
