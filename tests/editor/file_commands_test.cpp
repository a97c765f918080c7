// The File commands Name, Save and Export xfig without a display: each road
// of one command, what the scripted user is asked and shown, the chart's
// module name and the files written.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "document_fixture.h"
#include "file_commands.h"

namespace {

using namespace document_test;

// The chart a road starts from.
enum class Chart {
    none,       // no current chart
    no_kind,    // the initial chart, no model kind
    unnamed,    // a new SyncCharts chart without a module name
    lone,       // a new SyncCharts chart "m" of one state: no initial transition
    alarm,      // syncchart_alarm.vlm as loaded (module "alarm")
    two_words,  // the same named "two words", which the model file cannot hold
};

// The alarm charts are parsed from a copy written in the scratch directory, so the files their
// loading writes land there; the test later skips every file whose name starts with the copy's.
std::unique_ptr<visusynccharts> chart(Chart c, const ScratchDir& dir) {
    switch (c) {
        case Chart::none: return nullptr;
        case Chart::no_kind: return std::make_unique<visusynccharts>();
        case Chart::unnamed:
        case Chart::lone: {
            auto view = std::make_unique<visusynccharts>();
            // Both lone and unnamed are SyncCharts views, but only lone gets module "m" and one
            // normal state at (2, 2), so unnamed keeps an empty module name.
            view->select_modele(velmor::model_synccharts);
            if (c == Chart::lone) {
                view->def_nom_module("m");
                const String label = "s";
                view->add_fin_etat(
                    vlm_tpen_etat(velmor::state_normal, &label, 2, 2, vlm_run_instance(), nullptr));
            }
            return view;
        }
        case Chart::alarm:
        case Chart::two_words: {
            std::unique_ptr<visusynccharts> view(parse_copy(dir, "syncchart_alarm.vlm"));
            if (c == Chart::two_words) view->def_nom_module("two words");
            return view;
        }
    }
    // Every enumerator returns inside the switch; this is reached only for a value outside the
    // enum.
    return nullptr;
}

using Command = std::function<void(visusynccharts*, const editor_user&)>;

// A path of the scratch directory is written "@/name" below.
String in_dir(const String& text, const ScratchDir& dir) {
    // Only the '@' is replaced (length 1), so "@/gone/x" becomes the directory path followed by
    // "/gone/x"; the next search starts at the spot just replaced.
    String out = text;
    for (size_t at = out.find("@/"); at != String::npos; at = out.find("@/", at))
        out.replace(at, 1, dir.path());
    return out;
}

TEST(FileCommands, EachRoadAsksShowsAndWrites) {
    const Command name = velmor::name_command, save = velmor::save_command,
                  export_xfig = velmor::export_xfig_command;
    // Three-line boxes are recorded as {first, second, third line}; what was asked is {question,
    // proposed text} for the input box and {title, pattern, proposed name} for the chooser.
    const Texts first{"", "CREATE OR LOAD AN AUTOMATON FIRST!", ""};
    const Texts no_kind{"", "CREATE, CHANGE MODEL OR LOAD AN AUTOMATON FIRST!", ""};
    const Texts unnamed{"", "NAME THE AUTOMATON MODULE FIRST!", ""};
    const Texts ask_name{"New module name", "alarm"};
    const Texts ask_vlm{"save vlm file", "*.vlm", "alarm.vlm"};
    const Texts ask_fig{"save xfig file", "*.fig", "alarm.fig"};
    struct Road {
        const char* what;
        Command command;
        Chart start;
        std::optional<String> answer;  // typed in the input box or chosen; none: cancelled
        std::vector<Texts> asked;
        std::vector<Texts> boxes;
        const char* module;  // the chart's module name afterwards
        // The files written beside the chart's copy and its trace: the
        // example each equals ("=example") or the text it begins with.
        std::map<std::string, std::string> files;
    };
    // With no chart, Name shows the "first" box while Save and Export xfig show nothing. An empty
    // answer leaves the name unchanged. The chooser proposes the module name plus ".vlm" or
    // ".fig", and a chosen name is completed by the Save name rules: "@/gone/x" gives x.vlm, and
    // "@/pic.vlm" gives pic.fig.
    const Road roads[] = {
        {"Name, no chart", name, Chart::none, "x", {}, {first}, nullptr, {}},
        {"Name, no model kind", name, Chart::no_kind, "x", {}, {first}, "", {}},
        {"Name cancelled or emptied", name, Chart::alarm, "", {ask_name}, {}, "alarm", {}},
        {"Name confirmed, blanks kept",
         name,
         Chart::alarm,
         " my module ",
         {ask_name},
         {},
         " my module ",
         {}},
        {"Name of an unnamed chart",
         name,
         Chart::unnamed,
         "n",
         {{"New module name", ""}},
         {},
         "n",
         {}},

        {"Save, no chart", save, Chart::none, "x", {}, {}, nullptr, {}},
        {"Save, no model kind", save, Chart::no_kind, "x", {}, {no_kind}, "", {}},
        {"Save, no module name", save, Chart::unnamed, "x", {}, {unnamed}, "", {}},
        {"Save, chooser cancelled", save, Chart::alarm, std::nullopt, {ask_vlm}, {}, "alarm", {}},
        {"Save, module name refused",
         save,
         Chart::two_words,
         "@/t",
         {{"save vlm file", "*.vlm", "two words.vlm"}},
         {{"", "@/t.vlm NOT WRITTEN!",
           "module name: \"two words\" is not a word (letters, digits and '_', not digits "
           "alone)"}},
         "two words",
         {}},
        {"Save, file refused",
         save,
         Chart::alarm,
         "@/gone/x",
         {ask_vlm},
         {{"", "@/gone/x.vlm NOT WRITTEN!", "No such file or directory"}},
         "alarm",
         {}},
        {"Save, written with its export",
         save,
         Chart::alarm,
         "@/out.vlm",
         {ask_vlm},
         {},
         "alarm",
         {{"out.vlm", "Name: alarm : synccharts_model:;\n"},
          {"out.strl", "=syncchart_alarm.strl"}}},
        {"Save, the generator's warning",
         save,
         Chart::lone,
         "@/e",
         {{"save vlm file", "*.vlm", "m.vlm"}},
         {{"WARNING: No initial transition found!\n\nEsterel code generation will be "
           "incomplete ..."}},
         "m",
         {{"e.vlm", "Name: m : synccharts_model:;\n"}, {"e.strl", "module m : \n"}}},

        {"Export xfig, no chart", export_xfig, Chart::none, "x", {}, {}, nullptr, {}},
        {"Export xfig, no model kind", export_xfig, Chart::no_kind, "x", {}, {no_kind}, "", {}},
        {"Export xfig, no module name", export_xfig, Chart::unnamed, "x", {}, {unnamed}, "", {}},
        {"Export xfig, chooser cancelled",
         export_xfig,
         Chart::alarm,
         std::nullopt,
         {ask_fig},
         {},
         "alarm",
         {}},
        {"Export xfig, file refused",
         export_xfig,
         Chart::alarm,
         "@/gone/x",
         {ask_fig},
         {{"", "@/gone/x.fig NOT WRITTEN!",
           "cannot write @/gone/x.fig: No such file or directory"}},
         "alarm",
         {}},
        {"Export xfig, written",
         export_xfig,
         Chart::alarm,
         "@/pic.vlm",
         {ask_fig},
         {},
         "alarm",
         {{"pic.fig", "=syncchart_alarm.fig"}}},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.what);
        ScratchDir dir("velmor_commands");
        // The view is null for Chart::none, and the command is then called with a null pointer.
        std::unique_ptr<visusynccharts> view = chart(road.start, dir);
        ScriptedUser user;
        // One answer serves both boxes: it is both typed in the input box and chosen in the
        // chooser. With no answer, chosen stays empty, and the chooser returns that as a cancel.
        if (road.answer) {
            user.typed = in_dir(*road.answer, dir);
            user.chosen = in_dir(*road.answer, dir);
        }
        // Both users built by user() record into the same ScriptedUser, so boxes the view shows
        // through its own user count with the command's.
        if (view) view->user = user.user();
        road.command(view.get(), user.user());

        EXPECT_EQ(user.asked, road.asked);
        // The expected boxes get "@/" expanded the same way, since the error lines quote the full
        // chosen path.
        std::vector<Texts> boxes = road.boxes;
        for (Texts& box : boxes)
            for (String& text : box) text = in_dir(text, dir);
        EXPECT_EQ(user.boxes, boxes);
        if (view) {
            EXPECT_EQ(view->mon_nom_module(), road.module);
        }

        std::map<std::string, std::string> written;
        for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
            const std::string file = entry.path().filename().string();
            // rfind at position 0 returns 0 only for a prefix, so this keeps every file except the
            // loaded copy and any file whose name starts with it.
            if (file.rfind("syncchart_alarm.vlm", 0) != 0) written[file] = read_file(entry.path());
        }
        // The count is checked first, so an extra or a missing file fails before the per-file
        // checks.
        ASSERT_EQ(written.size(), road.files.size());
        for (const auto& [file, text] : road.files) {
            ASSERT_EQ(written.count(file), 1u) << file;
            // "=name" compares the whole file with an example; any other text only has to begin
            // the file.
            if (text[0] == '=')
                EXPECT_EQ(written[file], read_file(examples + text.substr(1))) << file;
            else
                EXPECT_EQ(written[file].rfind(text, 0), 0u) << file << ": " << written[file];
        }
    }
}

}  // namespace
