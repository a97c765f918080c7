#include "chooser_favorites_guard.h"

#include <FL/Fl_File_Chooser.H>
#include <FL/Fl_Preferences.H>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "chooser_favorites.h"

namespace velmor {

namespace {

// The chooser's preferences and its Manage Favorites OK button are private
// members of the toolkit's class. An explicit instantiation may name a
// private member: Reach hands it out without a change to the toolkit.
template <typename Tag, typename Tag::type member>
struct Reach {
    friend typename Tag::type reached(Tag) { return member; }
};
struct Preferences {
    // The chooser makes its preferences in its first constructor, unless
    // they are already there.
    using type = Fl_Preferences**;
    friend type reached(Preferences);
};
struct ManageOk {
    using type = Fl_Return_Button* Fl_File_Chooser::*;
    friend type reached(ManageOk);
};
template struct Reach<Preferences, &Fl_File_Chooser::prefs_>;
template struct Reach<ManageOk, &Fl_File_Chooser::favOkButton>;

const char* const vendor = "fltk.org";
const char* const application = "filechooser";
// What the chooser reads them with.
constexpr int favorite_count = 100;
constexpr int folder_bytes = FL_PATH_MAX;

std::string favorite_key(int i) {
    char key[16];
    std::snprintf(key, sizeof key, "favorite%02d", i);
    return key;
}

// The preferences file, as the chooser would make it.
Fl_Preferences& shared() {
    Fl_Preferences*& prefs = *reached(Preferences{});
    if (!prefs) prefs = new Fl_Preferences(Fl_Preferences::USER, vendor, application);
    return *prefs;
}

// What the chooser's constructor reads, in the toolkit's runtime
// preferences, which no file keeps: the favourites as the menu shows them,
// and the preview off. Static, so that the runtime preferences the toolkit
// makes with it start zeroed.
Fl_Preferences& menu_view() {
    static Fl_Preferences view(nullptr, "velmor file chooser");
    Fl_Preferences& from = shared();
    view.set("preview", 0);
    int i = 0;
    for (; i < favorite_count; ++i) {
        char folder[folder_bytes];
        from.get(favorite_key(i).c_str(), folder, "", sizeof folder);
        if (!folder[0]) break;
        view.set(favorite_key(i).c_str(), favorite_in_menu(folder).c_str());
    }
    if (i < favorite_count) view.set(favorite_key(i).c_str(), "");
    return view;
}

// HOME as the menu shows it, for the life of the object: the chooser adds
// it to the menu as it does a favourite.
class HomeInMenu {
public:
    HomeInMenu() {
        const char* home = std::getenv("HOME");
        if (!home || favorite_fits(home)) return;
        home_ = home;
        setenv("HOME", favorite_in_menu(*home_).c_str(), 1);
    }
    ~HomeInMenu() {
        if (home_) setenv("HOME", home_->c_str(), 1);
    }
    HomeInMenu(const HomeInMenu&) = delete;
    HomeInMenu& operator=(const HomeInMenu&) = delete;

private:
    std::optional<std::string> home_;
};

struct ManageOkCallback {
    Fl_Callback* callback = nullptr;
    void* data = nullptr;
};

ManageOkCallback& manage_ok() {
    static ManageOkCallback c;
    return c;
}

// Manage Favorites' OK writes the list (each favourite cut to 1,023 bytes
// by the dialog) and builds the menu again, the home folder in it.
void manage_ok_pressed(Fl_Widget* button, void*) {
    const HomeInMenu home;
    manage_ok().callback(button, manage_ok().data);
}

}  // namespace

Fl_File_Chooser* new_file_chooser(const char* folder, const char* pattern, int type,
                                  const char* title) {
    Fl_Preferences& file = shared();
    Fl_Preferences*& prefs = *reached(Preferences{});
    Fl_File_Chooser* chooser = nullptr;
    {
        const HomeInMenu home;
        prefs = &menu_view();
        chooser = new Fl_File_Chooser(folder, pattern, type, title);
        // The preview writes its state where the chooser keeps its
        // preferences: here, in velmor's memory.
        chooser->preview(0);
        prefs = &file;
    }
    Fl_Return_Button* ok = chooser->*reached(ManageOk{});
    manage_ok() = {ok->callback(), ok->user_data()};
    ok->callback(manage_ok_pressed);
    return chooser;
}

}  // namespace velmor
