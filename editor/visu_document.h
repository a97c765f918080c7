// The chart view's file operations: reading a model file into a new view
// (and the Load command around it), and writing the model file and the
// exports with a box when it fails.
#pragma once

#include <memory>

#include "Stringpp.h"
#include "bounded_input.h"
#include "editor_user.h"
#include "export_formats.h"

class visusynccharts;

// How long the editor waits, each time, for a file that is not a regular
// file (a FIFO, a device) to give data, and for such a file it writes (a
// trace, a model file, an export) to get a reader and to take each block,
// and how long it gives the whole read or write of such a file; the window
// does not redraw meanwhile.
constexpr velmor::WaitBounds data_waits = velmor::window_bounds;

// Reads a model file as the batch loader does (same trace file, same
// failure lines on stderr), announcing it with "ouverture de " on stderr;
// a new chart view, or null when the file cannot be read or is rejected.
// A file that is not a regular file and gives nothing to read for a wait,
// or does not end within the total, is refused, and `stall` (when given)
// says which: a FIFO without a writer, or one fed a byte now and then,
// never freezes the editor.
visusynccharts* parse_visusynccharts(String const& name, velmor::Stall* stall = nullptr);

namespace velmor {

// The box of a file refused for giving nothing to read in time, or for not
// ending in time; nothing for Stall::none.
void report_stalled_file(const editor_user& user, Stall stall);

// True when the loader can open the file at all (a readable regular file):
// what tells a missing file from a rejected one.
bool model_file_readable(const String& path);

// What a Load gives the editor. With a view: the chart read and accepted,
// to be shown in that edit mode at that zoom step (the first, the scale a
// loaded chart is drawn at). Without: the chooser was cancelled, or the user was told
// why the file was not taken; the editor keeps its chart with its edit
// mode and its zoom step, or the next "+" or "-" would start from a scale
// the chart is not drawn at.
struct LoadedDocument {
    std::unique_ptr<visusynccharts> view;
    int mode = 0;
    int zoom_index = 0;
};
// The Load command without the window: reads `file`, or the file the user
// chooses when it is null; an old ".sct" name is read after a warning, and
// an encapsulated chart is refused.
LoadedDocument load_document(const char* file, const editor_user& user);

// The writers behind sauve and the exports: the file name rules of Save and
// Export, then the writer. A chart the writer refuses or a file it cannot
// write shows a box with the writer's reason and leaves the previous file
// intact; false then.
bool write_model_file(visusynccharts& view, const String& path, const String& module);
bool write_export(visusynccharts& view, const ExportFormat& format, const String& path,
                  const String& module);

// The files of Save for a chosen path: the model file, then, for a Light
// Esterel or SyncCharts chart, its export beside it, named after the path
// less its extension and given the module name without ".vlm". A model
// file that was not written gets no export.
void save_document(visusynccharts& view, const String& path, const String& module);

}  // namespace velmor
