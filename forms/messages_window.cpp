// The modal "Messages" window: a long report, one browser line per line,
// that can be saved as a text file.
#include <FL/Fl_Button.H>
#include <FL/Fl_Multi_Browser.H>
#include <FL/Fl_Window.H>

#include <memory>

#include "atomic_file.h"
#include "file_chooser.h"
#include "file_name_length.h"
#include "forms_layouts.h"
#include "forms_text.h"
#include "formspp.h"
#include "message_sink.h"
#include "messages_lines.h"
#include "polling_loop.h"
#include "report_lines.h"

namespace {

namespace place = velmor::layouts::messages_window;

// Replaces the file with exactly the text; a file that cannot be written
// is left as it was and nothing is reported (the user may pick another),
// unless the system cannot take its name at all or the file waits for a
// reader (a FIFO) that did not come within the wait, stopped reading, did
// not take the whole text in time or left.
void save_messages(const String& text) {
    const std::optional<String> name = velmor::select_file(place::save_chooser, "", "*.txt", "");
    if (!name || name->empty()) return;
    if (velmor::file_name_too_long(*name)) {
        velmor::show_user_message("\n" + *name + " NOT WRITTEN!\n" +
                                  velmor::file_name_too_long_reason());
        return;
    }
    velmor::AtomicFile file(*name, velmor::window_bounds);
    if (file.is_open()) file.stream() << text;
    if (!file.commit() && file.reader_failed())
        velmor::show_user_message("\n" + *name + " NOT WRITTEN!\n" + file.error());
}

}  // namespace

void velmor::add_report_lines(Fl_Browser& browser, const String& text) {
    // Only what a line shows is copied: a report may hold lines of
    // hundreds of thousands of characters (report_lines.h).
    for_each_report_line(text, [&](std::string_view line) {
        const String shown(line.substr(0, shown_line_bytes));
        browser.add(shown_browser_line(shown).c_str());
    });
}

void fl_show_Sbigmessages(const String& text, int width) {
    const velmor::FormSize form = place::form(width);
    const velmor::WidgetBox list = place::browser(width), q = place::quit_button,
                            s = place::save_button;
    auto window = std::make_unique<Fl_Window>(form.w, form.h, "Messages");
    auto* browser = new Fl_Multi_Browser(list.x, list.y, list.w, list.h);
    auto* quit = new Fl_Button(q.x, q.y, q.w, q.h, "Quit");
    auto* save = new Fl_Button(s.x, s.y, s.w, s.h, "save");
    window->end();
    window->set_modal();

    velmor::add_report_lines(*browser, text);
    window->show();

    velmor::poll_window(*window, [&](Fl_Widget* changed) {
        if (changed == save) save_messages(text);
        return changed != quit;
    });
}
