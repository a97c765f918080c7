/*
 * Derives file and module names by suffix checks alone: ends_with decides adding ".vlm" for Save,
 * removing it for the stored module name, and swapping it for an export extension.
 */
#include "document_names.h"

namespace velmor {

bool ends_with(const String& name, const String& suffix) {
    return name.size() >= suffix.size() &&
           name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
}

String model_file_name(const String& path) {
    return ends_with(path, ".vlm") ? path : path + ".vlm";
}

String stored_module_name(const String& module) {
    return ends_with(module, ".vlm") ? module.substr(0, module.size() - 4) : module;
}

String export_file_name(const String& path, const String& extension) {
    // With extension ".fig": "a.vlm" gives "a.fig", and "a.fig" stays "a.fig".
    String file = ends_with(path, ".vlm") ? path.substr(0, path.size() - 4) : path;
    if (!ends_with(file, extension)) file += extension;
    return file;
}

}  // namespace velmor
