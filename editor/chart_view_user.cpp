// The real message box and element dialogs of the mouse editing.
#include "chart_view_user.h"

#include <FL/forms.H>

chart_view_user toolkit_chart_view_user() {
    chart_view_user u;
    u.message = [](const String& a, const String& b, const String& c) {
        fl_show_message(a.c_str(), b.c_str(), c.c_str());
    };
    return u;
}
