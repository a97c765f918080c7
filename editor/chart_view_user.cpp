// The real message box and element dialogs of the mouse editing.
#include "chart_view_user.h"

#include "editor_boxes.h"
#include "element_dialogs.h"

chart_view_user toolkit_chart_view_user() {
    chart_view_user u;
    // The editor's boxes all go through the one message sink.
    u.message = velmor::three_line_box;
    u.edit_state = velmor::open_star_dialog;
    u.edit_transition = velmor::open_trans_dialog;
    return u;
}
