// The one place where the I/O and Types menus reach the declaration
// commands of the chart view.
#pragma once

#include "editor_menus.h"

class visusynccharts;

namespace velmor {

// Runs the table dialog of `command` on the view (after the caller's guard).
void run_declaration_command(visusynccharts& view, DeclarationCommand command);

}  // namespace velmor
