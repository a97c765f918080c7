#include "file_chooser.h"

#include <FL/Fl.H>
#include <FL/Fl_File_Chooser.H>
#include <FL/Fl_File_Input.H>
#include <FL/Fl_Menu_Button.H>
#include <FL/Fl_Return_Button.H>
#include <FL/fl_ask.H>
#include <FL/filename.H>

#include "chooser_favorites_guard.h"
#include "chooser_name_limit.h"
#include "chooser_rewrite.h"
#include "chooser_typing.h"
#include "label_gate.h"
#include "selector_last_choice.h"

namespace velmor {

namespace {

struct ChooserState {
    // Never destroyed, as the toolkit's own: it keeps the last folder.
    Fl_File_Chooser* chooser = nullptr;
    // The window keeps a pointer to its title.
    String title;
    // The chooser's own reaction to a change of its name field.
    Fl_Callback* name_changed = nullptr;
    void* name_changed_data = nullptr;
};

ChooserState& state() {
    static ChooserState s;
    return s;
}

// The first widget of that class in the group, a private child of the
// chooser's window: its name field, OK button, Favorites menu, Show choice.
template <typename Widget>
Widget* child_of(Fl_Group& group) {
    for (int i = 0; i < group.children(); ++i) {
        Fl_Widget* child = group.child(i);
        if (auto* found = dynamic_cast<Widget*>(child)) return found;
        if (Fl_Group* inner = child->as_group())
            if (Widget* found = child_of<Widget>(*inner)) return found;
    }
    return nullptr;
}

Fl_Group& window_of(Fl_File_Chooser& chooser) { return *chooser.newButton->window(); }

// A name handed to the chooser, made absolute here as the chooser would
// make it: the chooser's own way writes past its buffer when the current
// folder fills it.
String absolute(const String& name) {
    return absolute_name(name, current_folder(chooser_name_bytes), chooser_name_bytes);
}

ChooserSurroundings surroundings(Fl_File_Chooser& chooser) {
    const char* folder = chooser.directory();
    return system_surroundings(chooser_name_bytes, folder && *folder);
}

String chosen(Fl_File_Chooser& chooser, std::string_view typed) {
    return chosen_name(typed, surroundings(chooser), chooser_name_bytes);
}

// Takes back what would go past the chooser's buffers, as it is or as the
// chooser rewrites it. A name typed or pasted stays as it is; Enter goes
// into the folder it names or chooses it, as the toolkit's Enter does; a
// click on a folder of the field's path is the toolkit's.
void name_changed(Fl_Widget* widget, void*) {
    auto* field = static_cast<Fl_Input_*>(widget);
    Fl_File_Chooser& chooser = *state().chooser;
    const std::string_view name(field->value(), static_cast<size_t>(field->size()));
    if (const auto cut =
            name_overflow(name, static_cast<size_t>(field->position()), surroundings(chooser))) {
        String kept(name.substr(0, cut->from));
        kept += name.substr(cut->to);
        field->value(kept.c_str(), static_cast<int>(kept.size()));
        field->position(static_cast<int>(cut->from));
    }
    const ChooserState& s = state();
    const String typed(field->value(), static_cast<size_t>(field->size()));
    const String whole = chosen(chooser, typed);
    switch (name_field_change(Fl::event(), Fl::event_key())) {
        case NameFieldChange::clicked:
            if (s.name_changed) s.name_changed(widget, s.name_changed_data);
            return;
        case NameFieldChange::entered:
            if (fl_filename_isdir(whole.c_str()))
                chooser.directory(whole.c_str());
            else if (!typed.empty())
                chooser.hide();
            return;
        case NameFieldChange::typed:
            if (Fl_Return_Button* ok = child_of<Fl_Return_Button>(window_of(chooser))) {
                if (!typed.empty() && !fl_filename_isdir(whole.c_str()))
                    ok->activate();
                else
                    ok->deactivate();
            }
            return;
    }
}

void guard(Fl_File_Chooser& chooser) {
    chooser.previewButton->deactivate();
    Fl_File_Input* field = child_of<Fl_File_Input>(window_of(chooser));
    if (!field) return;
    ChooserState& s = state();
    s.name_changed = field->callback();
    s.name_changed_data = field->user_data();
    field->callback(name_changed);
}

// The items of the Favorites menu and of the Show choice are folders and
// filters the user named, which the toolkit rebuilds as they change: they
// are drawn as written. The chooser's own items there hold no "@".
void names_as_written(Fl_File_Chooser& chooser) {
    Fl_Group& window = window_of(chooser);
    for (Fl_Menu_* menu : {static_cast<Fl_Menu_*>(child_of<Fl_Menu_Button>(window)),
                           static_cast<Fl_Menu_*>(child_of<Fl_Choice>(window))}) {
        if (!menu || !menu->menu()) continue;
        // The menu's own copy of its items, which add() made.
        auto* items = const_cast<Fl_Menu_Item*>(menu->menu());
        for (int i = 0; i < menu->size(); ++i)
            if (items[i].label() && items[i].labeltype() == FL_NORMAL_LABEL)
                items[i].labeltype(written_label_type);
    }
}

// Shows the chooser and waits until it is closed, as the toolkit's
// function does.
std::optional<String> run(Fl_File_Chooser& chooser) {
    chooser.ok_label(fl_ok);
    chooser.show();
    // A grab (a popup menu's) would keep the chooser from its input.
    Fl_Window* grab = Fl::grab();
    if (grab) Fl::grab(nullptr);
    while (chooser.shown()) {
        names_as_written(chooser);
        Fl::wait();
    }
    if (grab) Fl::grab(grab);
    const char* typed = chooser.value();
    if (!typed) return std::nullopt;
    const String name = chosen(chooser, typed);
    // Kept for the next opening, which starts in its folder.
    if (Fl_File_Input* field = child_of<Fl_File_Input>(window_of(chooser)))
        field->value(name.c_str(), static_cast<int>(name.size()));
    return name;
}

}  // namespace

std::optional<String> choose_file(const String& title, const String& pattern,
                                  const String& proposed) {
    ChooserState& s = state();
    s.title = title;
    if (!s.chooser) {
        const String opened = absolute(proposed.empty() ? "." : proposed);
        s.chooser = new_file_chooser(opened.c_str(), pattern.c_str(), Fl_File_Chooser::CREATE,
                                     s.title.c_str());
        guard(*s.chooser);
        return run(*s.chooser);
    }
    Fl_File_Chooser& chooser = *s.chooser;
    chooser.type(Fl_File_Chooser::CREATE);
    chooser.filter(pattern.c_str());
    chooser.label(s.title.c_str());
    if (proposed.empty()) {
        // The folder of the last name, without the name.
        String folder = chooser.value() ? chooser.value() : "";
        folder.erase(static_cast<size_t>(fl_filename_name(folder.c_str()) - folder.c_str()));
        chooser.value("");
        chooser.directory(folder.c_str());
    } else {
        chooser.value(absolute(proposed).c_str());
    }
    return run(chooser);
}

std::optional<String> select_file(const String& title, const String& directory,
                                  const String& pattern, const String& name) {
    static SelectorLastChoice memory;
    const String opened = memory.open(directory, pattern, name);
    const std::optional<String> chosen = choose_file(title, memory.pattern, opened);
    if (chosen) memory.chosen(*chosen);
    return chosen;
}

}  // namespace velmor
