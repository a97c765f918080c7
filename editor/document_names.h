// The file and module names of Save and Export: which files a path gives
// and which module name the model file stores.
#pragma once

#include "Stringpp.h"

namespace velmor {

// An ends-with test on the whole name; a name shorter than the suffix does
// not end with it.
bool ends_with(const String& name, const String& suffix);

// The model file Save writes for a chosen path: ".vlm" appended unless the
// path already ends with it.
String model_file_name(const String& path);
// The module name stored in the model file: the name less ".vlm" when it
// ends with it.
String stored_module_name(const String& module);
// The file an export writes for a path: a final ".vlm" removed, then the
// extension appended unless the name already ends with it.
String export_file_name(const String& path, const String& extension);

}  // namespace velmor
