/*
 * Looks up rows of export_formats by writer, by batch option or by model kind. Each lookup scans
 * the table in order, so the first matching row wins.
 */
#include "export_formats.h"

namespace velmor {

// A writer that is missing from the table falls back to the first row instead of failing.
const ExportFormat& export_format(ExportWriter write) {
    for (const ExportFormat& format : export_formats)
        if (format.write == write) return format;
    // Every writer has its row.
    return export_formats[0];
}

const ExportFormat* export_format_of_option(const String& option) {
    for (const ExportFormat& format : export_formats)
        if (option == format.option) return &format;
    return nullptr;
}

// saved_with is optional, and comparing an empty one with an int is false, so rows without a model
// kind never match.
const ExportFormat* saved_export_format(int model_kind) {
    for (const ExportFormat& format : export_formats)
        if (format.saved_with == model_kind) return &format;
    return nullptr;
}

}  // namespace velmor
