#include "file_chooser.h"

#include <FL/Fl.H>
#include <FL/Fl_File_Chooser.H>
#include <FL/Fl_File_Input.H>
#include <FL/fl_ask.H>
#include <FL/filename.H>

#include "chooser_favorites_guard.h"
#include "chooser_name_limit.h"
#include "chooser_rewrite.h"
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

// The chooser's name field, a private child of its window.
Fl_File_Input* name_field(Fl_Group& group) {
    for (int i = 0; i < group.children(); ++i) {
        Fl_Widget* child = group.child(i);
        if (auto* input = dynamic_cast<Fl_File_Input*>(child)) return input;
        if (Fl_Group* inner = child->as_group())
            if (Fl_File_Input* found = name_field(*inner)) return found;
    }
    return nullptr;
}

// A name handed to the chooser, made absolute here as the chooser would
// make it: the chooser's own way writes past its buffer when the current
// folder fills it.
String absolute(const String& name) {
    return absolute_name(name, current_folder(chooser_name_bytes), chooser_name_bytes);
}

// Takes back what would go past the chooser's buffers, as it is or as the
// chooser rewrites it, before the chooser reads the name.
void name_changed(Fl_Widget* widget, void*) {
    auto* field = static_cast<Fl_Input_*>(widget);
    const std::string_view name(field->value(), static_cast<size_t>(field->size()));
    const char* folder = state().chooser->directory();
    const ChooserSurroundings around = system_surroundings(chooser_name_bytes, folder && *folder);
    if (const auto cut = name_overflow(name, static_cast<size_t>(field->position()), around)) {
        String kept(name.substr(0, cut->from));
        kept += name.substr(cut->to);
        field->value(kept.c_str(), static_cast<int>(kept.size()));
        field->position(static_cast<int>(cut->from));
    }
    ChooserState& s = state();
    if (s.name_changed) s.name_changed(widget, s.name_changed_data);
}

void guard(Fl_File_Chooser& chooser) {
    chooser.preview(0);
    chooser.previewButton->deactivate();
    Fl_File_Input* field = name_field(*chooser.newButton->window());
    if (!field) return;
    ChooserState& s = state();
    s.name_changed = field->callback();
    s.name_changed_data = field->user_data();
    field->callback(name_changed);
}

// Shows the chooser and waits until it is closed, as the toolkit's
// function does.
std::optional<String> run(Fl_File_Chooser& chooser) {
    chooser.ok_label(fl_ok);
    chooser.show();
    // A grab (a popup menu's) would keep the chooser from its input.
    Fl_Window* grab = Fl::grab();
    if (grab) Fl::grab(nullptr);
    while (chooser.shown()) Fl::wait();
    if (grab) Fl::grab(grab);
    const char* chosen = chooser.value();
    if (!chosen) return std::nullopt;
    return String(chosen);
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
