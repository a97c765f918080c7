// Small helpers to read back what an export wrote; charts are built with
// the shared ChartBuilder.
#pragma once

#include <list>
#include <memory>
#include <string>
#include <vector>

#include "chart_builder.h"
#include "export_formats.h"
#include "vlm_norm.h"

namespace gentest {

using velmor::no_state;
using velmor_test::ChartBuilder;

// The rows of the formats some tests read in particular.
inline const velmor::ExportFormat& le_format = velmor::export_format(&vlm_tpen_fichier::put_le);
inline const velmor::ExportFormat& strl_format =
    velmor::export_format(&vlm_tpen_fichier::put_strl5);
inline const velmor::ExportFormat& fig_format = velmor::export_format(&vlm_tpen_fichier::put_xfig);

// A fresh, empty directory for one test.
std::string temp_dir();
// Runs the chart writer of that format into a temporary file and returns the
// text written (the writer must report success).
std::string export_text(const vlm_tpen_fichier& chart, const velmor::ExportFormat& format,
                        const String& module = "M");
// Joins lines, each followed by a line end.
std::string lines(std::initializer_list<const char*> ls);

// Records the user messages shown while it lives.
class MessageRecorder {
public:
    MessageRecorder();
    ~MessageRecorder();
    std::vector<std::string> messages;
};

}  // namespace gentest
