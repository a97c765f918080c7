#include "file_commands.h"

#include <optional>

#include "chooser_titles.h"
#include "export_formats.h"
#include "visu_document.h"
#include "visusynccharts.h"

namespace velmor {

namespace {
// Where Save and Export write, and under which module name.
struct write_target {
    String path;
    String module;
};
// The first steps of Save and Export: a ready chart, then the chooser on
// the module name with the command's extension. Nothing when there is no
// chart, the guard refused it or the chooser was cancelled.
std::optional<write_target> choose_write_target(visusynccharts* view, const editor_user& user,
                                                const ChooserTitleAndPattern& chooser,
                                                const String& extension) {
    if (!view || !view->correct_initialisation()) return std::nullopt;
    const String module = view->mon_nom_module();
    const std::optional<String> chosen =
        user.choose_file(chooser.title, chooser.pattern, module + extension);
    if (!chosen) return std::nullopt;
    return write_target{*chosen, module};
}
}  // namespace

void name_command(visusynccharts* view, const editor_user& user) {
    if (!view || view->mon_modele() == model_none) {
        user.message("", "CREATE OR LOAD AN AUTOMATON FIRST!", "");
        return;
    }
    const String answer = user.input("New module name", view->mon_nom_module());
    if (!answer.empty()) view->def_nom_module(answer);
}

void save_command(visusynccharts* view, const editor_user& user) {
    if (const auto target = choose_write_target(view, user, save_file_chooser, ".vlm"))
        save_document(*view, target->path, target->module);
}

void export_xfig_command(visusynccharts* view, const editor_user& user) {
    const ExportFormat& xfig = export_format(&vlm_tpen_fichier::put_xfig);
    if (const auto target = choose_write_target(view, user, xfig_file_chooser, xfig.extension))
        write_export(*view, xfig, target->path, target->module);
}

}  // namespace velmor
