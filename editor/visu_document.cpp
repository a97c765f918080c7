// The document operations of the chart view: its guard, Save's model file,
// the exports, and the editor's model-file loader with the Load command.
#include "visu_document.h"

#include <sys/stat.h>
#include <unistd.h>

#include <iostream>

#include "chooser_titles.h"
#include "document_names.h"
#include "file_name_length.h"
#include "vlm_loader.h"
#include "visusynccharts.h"
#include "zoom_scroll.h"

// The loader writes its reasons to std::cerr and records any stall in `stall`. On success, the
// caller owns the returned raw pointer.
visusynccharts* parse_visusynccharts(String const& name, velmor::Stall* stall) {
    std::unique_ptr<vlm_tpen_fichier> chart =
        vlm_load_model(name, std::cerr, "ouverture de ", data_waits, stall);
    if (!chart) return nullptr;
    // The new view takes over the chart's content; the emptied chart is freed when `chart` goes
    // out of scope.
    return new visusynccharts(*chart);
}

int visusynccharts::correct_initialisation() {
    // The model kind is checked before the module name, so a chart missing both gets only the
    // first box.
    if (mon_modele() == velmor::model_none) {
        user.message("", "CREATE, CHANGE MODEL OR LOAD AN AUTOMATON FIRST!", "");
        return 0;
    }
    if (mon_nom_module().empty()) {
        user.message("", "NAME THE AUTOMATON MODULE FIRST!", "");
        return 0;
    }
    return 1;
}

void visusynccharts::sauve(String const& path, String const& module) {
    velmor::write_model_file(*this, path, module);
}

namespace velmor {

namespace {
// The box of a file left unwritten: the file, then the writer's reason.
void report_unwritten(visusynccharts& view, const String& file, const String& why) {
    // An empty reason from the writer is replaced by a general sentence, so the box always gives a
    // reason.
    view.user.message("", file + " NOT WRITTEN!",
                      why.empty() ? String("the file cannot be written") : why);
}
}  // namespace

void report_stalled_file(const editor_user& user, Stall stall) {
    // Stall::none matches neither branch and shows nothing. silent quotes the limit for each wait;
    // late quotes the total limit.
    if (stall == Stall::silent)
        user.message("", "FILE GIVES NO DATA!",
                     "It is not a regular file and gave nothing to read within " +
                         duration_text(data_waits.each_ms) + ".");
    else if (stall == Stall::late)
        user.message("", "FILE GIVES NO DATA!",
                     "It is not a regular file and did not end within " +
                         duration_text(data_waits.total_ms) + ".");
}

bool model_file_readable(const String& path) {
    // Not opened: opening a FIFO would wait for its writer, and the loader
    // opens it again.
    struct stat info;
    // stat looks at the path without opening it. A directory counts as unreadable even when access
    // would allow reading it.
    if (stat(path.c_str(), &info) != 0 || S_ISDIR(info.st_mode)) return false;
    return access(path.c_str(), R_OK) == 0;
}

LoadedDocument load_document(const char* file, const editor_user& user) {
    LoadedDocument loaded;
    String path;
    // A given file skips the chooser. A cancelled chooser returns an empty LoadedDocument: a null
    // view, with mode and zoom 0.
    if (file) {
        path = file;
    } else {
        const std::optional<String> chosen =
            user.choose_file(model_file_chooser.title, model_file_chooser.pattern, "");
        if (!chosen) return loaded;
        path = *chosen;
    }
    // The old extension only brings a warning; loading goes on with the same path.
    if (ends_with(path, ".sct"))
        user.message("BE CAREFUL !", "Due to problems of transmissions with some mailer systems,",
                     "the extension of velmor files has changed to \".vlm\". The old \".sct\" "
                     "extension is accepted yet ...");
    // Asked before the reader runs: it is what tells a missing file from one
    // the reader rejects.
    const bool readable = model_file_readable(path);
    Stall stall = Stall::none;
    // The unique_ptr takes the raw pointer at once, so every early return below frees the view.
    std::unique_ptr<visusynccharts> view(parse_visusynccharts(path, &stall));
    if (!view) {
        // The order of these tests matters. A stall is reported before anything else; after that,
        // readability tells a rejected file from a missing one. For example, an absent file gives
        // readable false and no stall, so FILE NOT FOUND appears, with the too-long reason when
        // the name is at fault.
        if (stall != Stall::none)
            report_stalled_file(user, stall);
        else if (readable)
            user.message("", "FILE REJECTED!",
                         "The reasons are written on the standard error stream.");
        else
            user.message("", "FILE NOT FOUND!",
                         file_name_too_long(path) ? file_name_too_long_reason() : String());
        return loaded;
    }
    // An encapsulated chart is freed on return, and the editor keeps its current chart.
    if (view->encapsulated()) {
        user.message("", "ENCAPSULATED AUTOMATON!\nloading operation rejected...", "");
        return loaded;
    }
    loaded.view = std::move(view);
    // Only an accepted load sets the mode, which is move, and the first zoom step.
    loaded.mode = MODE_MOV;
    loaded.zoom_index = initial_zoom_index;
    return loaded;
}

bool write_model_file(visusynccharts& view, const String& path, const String& module) {
    const String file = model_file_name(path);
    // The module name is stored on the view before writing, because put_vlm reads it back through
    // mon_nom_module. The stored name stays even when the write fails.
    view.def_nom_module(stored_module_name(module));
    String why;
    if (view.put_vlm(file, view.mon_nom_module(), &why, data_waits)) return true;
    report_unwritten(view, file, why);
    return false;
}

bool write_export(visusynccharts& view, const ExportFormat& format, const String& path,
                  const String& module) {
    const String file = export_file_name(path, format.extension);
    String why;
    // The writer is called through the pointer to member held in the format, so one routine serves
    // every export.
    const bool written = (view.*format.write)(file, module, &why, data_waits);
    if (!written) report_unwritten(view, file, why);
    return written;
}

void save_document(visusynccharts& view, const String& path, const String& module) {
    if (!write_model_file(view, path, module)) return;
    // A null format means this model kind saves no export beside the model file.
    const ExportFormat* format = saved_export_format(view.mon_modele());
    if (!format) return;
    // The export path is the chosen path less its extension, plus the format's extension. For
    // example, dir/m.vlm becomes dir/m followed by format->extension.
    write_export(view, *format, supress_filename_extension(path) + format->extension,
                 stored_module_name(module));
}

}  // namespace velmor
