// The export formats, each written once: the extension of its file, the
// chart's writer, the batch option that asks for it with its lines of the
// help, and the model kind whose Save writes it beside the model file. The
// batch road, the command line, Save and the export commands all read this
// table, so that a new format is a new row (and its golden files).
#pragma once

#include <optional>

#include "Stringpp.h"
#include "chart_kinds.h"
#include "vlm_norm.h"

namespace velmor {

// The chart's writer of a format: it is also the format's name, for the
// code that writes one format in particular (export_format below).
using ExportWriter = bool (vlm_tpen_fichier::*)(const String& path, const String& module,
                                                String* why, const WaitBounds& bounds) const;

struct ExportFormat {
    const char* extension;  // with its dot
    ExportWriter write;
    const char* option;  // the batch option
    const char* help;    // its lines of the help, with the empty line after where it has one
    std::optional<int> saved_with;  // the model kind whose Save writes it too
};

// In the order the batch writes them, whatever the order of the options.
inline constexpr ExportFormat export_formats[] = {
    {".fig", &vlm_tpen_fichier::put_xfig, "-xfig", "      -xfig : generate a xfig file\n",
     std::nullopt},
    {".le", &vlm_tpen_fichier::put_le, "-le", "      -le : generate a le file\n\n",
     model_light_esterel},
    {".strl", &vlm_tpen_fichier::put_strl5, "-esterel",
     "      -esterel : generate an ESTEREL module\n\n", model_synccharts},
};

// The row of that writer; every writer of the table has one.
const ExportFormat& export_format(ExportWriter write);
// The format the batch option asks for; null for any other text.
const ExportFormat* export_format_of_option(const String& option);
// The export Save writes beside the model file of a chart of that model
// kind; null for a kind that has none.
const ExportFormat* saved_export_format(int model_kind);

}  // namespace velmor
