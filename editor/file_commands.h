// The File commands Name, Save and Export xfig without the window: what
// they ask the user and what they do with the answers. Load's twin is
// load_document (visu_document.h). `view` is the current chart, null when
// there is none; the guard and the writers show their boxes through the
// view's own user.
#pragma once

#include "editor_user.h"

class visusynccharts;

namespace velmor {

// Name: the module name the input box confirms; an empty answer keeps it.
void name_command(visusynccharts* view, const editor_user& user);
// Save: the chosen path's model file and the export of the chart's kind.
void save_command(visusynccharts* view, const editor_user& user);
// Export xfig: the drawing at the chosen path.
void export_xfig_command(visusynccharts* view, const editor_user& user);

}  // namespace velmor
