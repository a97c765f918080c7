// The chart view's document operations without a display: the guard, the
// loader twin, Load's decisions, the Save and export files and the boxes of
// a failed write.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <memory>
#include <set>
#include <sstream>
#include <vector>

#include "canvas_box.h"
#include "document_fixture.h"
#include "scratch_dir.h"
#include "visu_document.h"
#include "visusynccharts.h"
#include "zoom_scroll.h"

namespace {

using namespace document_test;

// The model kind is checked before the module name: kind -1 gives the "CREATE..." box even with
// the name "m", and only a kind that passes leads to the naming box. A refusal returns 0 with
// exactly one box, and an acceptance returns 1 with none.
TEST(CorrectInitialisation, NeedsAModelKindThenAModuleName) {
    struct Case {
        int kind;
        const char* module;
        int result;
        const char* box;
    };
    const Case cases[] = {
        {-1, "", 0, "CREATE, CHANGE MODEL OR LOAD AN AUTOMATON FIRST!"},
        {-1, "m", 0, "CREATE, CHANGE MODEL OR LOAD AN AUTOMATON FIRST!"},
        {0, "", 0, "NAME THE AUTOMATON MODULE FIRST!"},
        {3, "", 0, "NAME THE AUTOMATON MODULE FIRST!"},
        {2, "m", 1, nullptr},
        {3, " ", 1, nullptr},  // a blank name is a name
    };
    for (const Case& c : cases) {
        // Each case gets a fresh view, so the boxes of one case cannot add to the count of the
        // next.
        RecordedView v(new visusynccharts());
        v.view->select_modele(c.kind);
        v.view->def_nom_module(c.module);
        EXPECT_EQ(v.view->correct_initialisation(), c.result) << c.kind << " '" << c.module << "'";
        if (c.box) {
            ASSERT_EQ(v.boxes.size(), 1u);
            // A box is three texts with the message in the middle one, and both outer texts are
            // empty here.
            EXPECT_EQ(v.boxes[0], (std::vector<String>{"", c.box, ""}));
        } else {
            EXPECT_TRUE(v.boxes.empty());
        }
    }
}

TEST(ParseVisusynccharts, AnnouncesOnStderrAndCountsTheStates) {
    ScratchDir dir("velmor_visu");
    dir.write("a.vlm", read_file(examples + "syncchart_alarm.vlm"));
    // Stdout is captured as well, so the test can check that the parser writes nothing there.
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    std::unique_ptr<visusynccharts> view(parse_visusynccharts(dir.file("a.vlm")));
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    ASSERT_TRUE(view);
    // rfind(…, 0) == 0 means the captured stderr starts with "ouverture de <path>" and a newline.
    EXPECT_EQ(err.rfind("ouverture de " + dir.file("a.vlm") + "\n", 0), 0u) << err;
    EXPECT_EQ(view->nbr_etats(), 5);
    // The counter equals the number of states read from the file, 5 here.
    EXPECT_EQ(view->state_counter, 5u);
    EXPECT_EQ(view->mon_modele(), 3);
    // Parsing leaves a log beside the model file, named after it with ".log" added.
    EXPECT_TRUE(exists(dir.file("a.vlm.log")));
}

TEST(ParseVisusynccharts, MissingAndRejectedFilesGiveNoView) {
    ScratchDir dir("velmor_visu");
    dir.write("bad.vlm", "Name: x : nonsense");
    // This is a directory whose name looks like a model file, and it must count as missing.
    mkdir(dir.file("folder.vlm").c_str(), 0755);
    struct Case {
        std::string path;
        bool readable;
        const char* line;
    };
    const Case cases[] = {
        {dir.file("missing.vlm"), false, "FILE NOT FOUND !\n"},
        {dir.file("folder.vlm"), false, "FILE NOT FOUND !\n"},
        {dir.file("bad.vlm"), true, "ERROR about loading file : "},
    };
    for (const Case& c : cases) {
        // The missing file and the directory are not readable, but bad.vlm is, so its rejection
        // comes from parsing the text and not from opening the file.
        EXPECT_EQ(velmor::model_file_readable(c.path), c.readable) << c.path;
        testing::internal::CaptureStderr();
        std::unique_ptr<visusynccharts> view(parse_visusynccharts(c.path));
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(view) << c.path;
        // A substring is searched for because the rejection line is followed by the reasons.
        EXPECT_NE(err.find(c.line), std::string::npos) << err;
    }
    EXPECT_TRUE(velmor::model_file_readable(examples + "basic_lights.vlm"));
}

TEST(LoadDocument, EachRoadItsBoxesAndWhatTheEditorGets) {
    ScratchDir dir("velmor_visu");
    dir.write("good.vlm", read_file(examples + "syncchart_alarm.vlm"));
    dir.write("old.sct", read_file(examples + "basic_lights.vlm"));
    dir.write("bad.vlm", "Name: bad : nonsense");
    // The header is valid and every declaration is empty, followed by an Encapsulation line; Load
    // must refuse it with its own box.
    dir.write("enc.vlm",
              "Name: enc : synccharts_model:;\n"
              "Type: ; Input: ; Sensor: ; Output: ; Local: ; Variable: ; Run: ;\n"
              "Function: ; Constant: ; Pre: ; Action: ;\nEncapsulation: ;\n");
    mkdir(dir.file("folder.vlm").c_str(), 0755);
    const Texts careful{"BE CAREFUL !",
                        "Due to problems of transmissions with some mailer systems,",
                        "the extension of velmor files has changed to \".vlm\". The old \".sct\" "
                        "extension is accepted yet ..."};
    const Texts not_found{"", "FILE NOT FOUND!", ""};
    // A name the file system cannot take says so.
    const Texts too_long{"", "FILE NOT FOUND!", "File name too long"};
    // The name is 300 letters plus ".vlm", 304 characters, which is longer than the file system
    // accepts. The third text of the box then carries the system's reason.
    const std::string long_name = std::string(300, 'n') + ".vlm";
    const Texts rejected{"", "FILE REJECTED!",
                         "The reasons are written on the standard error stream."};
    const Texts encapsulated{"", "ENCAPSULATED AUTOMATON!\nloading operation rejected...", ""};
    struct Case {
        const char* given;   // the file named to Load; null: the chooser is asked
        const char* chosen;  // the chooser's answer; null: cancelled
        std::vector<Texts> boxes;
        int kind;  // of the chart the editor gets; -1: none, it keeps its own
    };
    // A given file never asks the chooser. A cancelled chooser gives no box and no view. "old.sct"
    // warns and still loads as kind 0. "gone.sct" warns before it finds the file missing, so the
    // extension check runs before the existence check.
    const Case cases[] = {
        {"good.vlm", nullptr, {}, 3},
        {nullptr, "good.vlm", {}, 3},
        {nullptr, nullptr, {}, -1},
        {"missing.vlm", nullptr, {not_found}, -1},
        {nullptr, "folder.vlm", {not_found}, -1},
        {"bad.vlm", nullptr, {rejected}, -1},
        {"enc.vlm", nullptr, {encapsulated}, -1},
        {"old.sct", nullptr, {careful}, 0},
        {nullptr, "gone.sct", {careful, not_found}, -1},
        {nullptr, long_name.c_str(), {too_long}, -1},
    };
    for (const Case& c : cases) {
        // This label only tags the failure messages.
        const std::string file = c.given ? c.given : c.chosen ? c.chosen : "(cancelled)";
        ScriptedUser user;
        // The chooser answers with a full path inside the scratch directory.
        if (c.chosen) user.chosen = dir.file(c.chosen);
        const std::string given = c.given ? dir.file(c.given) : "";
        testing::internal::CaptureStderr();
        velmor::LoadedDocument loaded =
            velmor::load_document(c.given ? given.c_str() : nullptr, user.user());
        // The parser's stderr announcement is discarded.
        testing::internal::GetCapturedStderr();
        std::vector<Texts> asked;
        // The chooser is asked exactly once, with the title "vlm file selection" and the "*.vlm"
        // pattern, and only when no file is given.
        if (!c.given) asked.push_back({"vlm file selection", "*.vlm", ""});
        EXPECT_EQ(user.asked, asked) << file;
        EXPECT_EQ(user.boxes, c.boxes) << file;
        // For -1 the case expects no view; the remaining checks apply only to a loaded chart.
        if (c.kind == -1) {
            EXPECT_FALSE(loaded.view) << file;
            continue;
        }
        ASSERT_TRUE(loaded.view) << file;
        EXPECT_EQ(loaded.view->mon_modele(), c.kind) << file;
        // A loaded chart starts in move mode at the initial zoom.
        EXPECT_EQ(loaded.mode, MODE_MOV) << file;
        EXPECT_EQ(loaded.zoom_index, velmor::initial_zoom_index) << file;
    }
}

// ".vlm" is appended unless the path already ends with it, so "x.txt" becomes "x.txt.vlm". The
// module is stored without a trailing ".vlm", so "m.vlm" becomes "m".
TEST(Sauve, AppendsVlmAndStoresTheModuleWithoutIt) {
    ScratchDir dir("velmor_visu");
    struct Case {
        const char* path;
        const char* module;
        const char* file;
        const char* stored;
    };
    const Case cases[] = {
        {"out", "m", "out.vlm", "m"},
        {"out2.vlm", "m.vlm", "out2.vlm", "m"},
        {"x.txt", "m", "x.txt.vlm", "m"},
        {"a", "lights", "a.vlm", "lights"},
    };
    for (const Case& c : cases) {
        // A fresh copy per case keeps one case's stored module name from reaching the next.
        RecordedView v = load_copy(dir, "basic_lights.vlm");
        v.view->sauve(dir.file(c.path), c.module);
        EXPECT_TRUE(v.boxes.empty());
        EXPECT_EQ(v.view->mon_nom_module(), c.stored);
        const std::string text = read_file(dir.file(c.file));
        // The file must begin with "Name: <stored> :".
        EXPECT_EQ(text.rfind(std::string("Name: ") + c.stored + " :", 0), 0u)
            << c.file << ": " << text.substr(0, 40);
    }
}

TEST(Exports, NameRulesAndTheTextOfTheBatchWriters) {
    ScratchDir dir("velmor_visu");
    RecordedView v = load_copy(dir, "syncchart_alarm.vlm");
    for (const velmor::ExportFormat& format : velmor::export_formats) {
        const std::string file = std::string("pic") + format.extension;
        // The bare name, the name with ".vlm" and the name with the format's extension must all
        // write pic<ext>. So ".vlm" is replaced, and an extension that is already present is not
        // doubled.
        for (const std::string& path : {std::string("pic"), std::string("pic.vlm"), file}) {
            // The file is removed first, so the comparison reads what this path wrote and not what
            // the previous path left.
            std::remove(dir.file(file).c_str());
            EXPECT_TRUE(velmor::write_export(*v.view, format, dir.file(path), "alarm"));
            // Each export must match, byte for byte, the file the batch writer made for the same
            // chart and module.
            EXPECT_EQ(read_file(dir.file(file)),
                      read_file(examples + "syncchart_alarm" + format.extension))
                << path;
        }
    }
    EXPECT_TRUE(v.boxes.empty());
}

// Save: the model file, then the export of the chart's kind from the path
// less its extension, under the module name without ".vlm"; the exports
// are those of the batch for the same chart and module.
TEST(SaveDocument, WritesTheModelFileAndTheExportOfItsKind) {
    // export_file and batch are null for charts whose kind has no export (basic_lights and
    // parallel_counters); then only the model file is written.
    struct Case {
        const char* example;
        const char* module;
        const char* path;
        const char* model;
        const char* stored;
        const char* export_file;
        const char* batch;
    };
    // The export drops the path's extension before adding its own: "x.txt" gives the model
    // "x.txt.vlm" and the export "x.le", and "l.vlm" gives "l.vlm" and "l.le".
    const Case cases[] = {
        {"syncchart_alarm.vlm", "alarm", "out", "out.vlm", "alarm", "out.strl",
         "syncchart_alarm.strl"},
        {"syncchart_alarm.vlm", "alarm.vlm", "s", "s.vlm", "alarm", "s.strl",
         "syncchart_alarm.strl"},
        {"light_single.vlm", "dimmer", "x.txt", "x.txt.vlm", "dimmer", "x.le", "light_single.le"},
        {"light_single.vlm", "dimmer.vlm", "l.vlm", "l.vlm", "dimmer", "l.le", "light_single.le"},
        {"basic_lights.vlm", "lights", "b", "b.vlm", "lights", nullptr, nullptr},
        {"parallel_counters.vlm", "p.vlm", "p", "p.vlm", "p", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        // Each case gets its own directory, so the listing below holds only this case's files.
        ScratchDir dir("velmor_visu");
        RecordedView v = load_copy(dir, c.example);
        velmor::save_document(*v.view, dir.file(c.path), c.module);
        EXPECT_TRUE(v.boxes.empty()) << c.path;
        EXPECT_EQ(v.view->mon_nom_module(), c.stored) << c.path;
        const std::string model = read_file(dir.file(c.model));
        EXPECT_EQ(model.rfind(std::string("Name: ") + c.stored + " :", 0), 0u) << c.model;
        // The expected set holds the example copy, the log its loading left, the model file and
        // the export if there is one; any other file written fails the test.
        std::set<std::string> expected{c.example, std::string(c.example) + ".log", c.model};
        if (c.export_file) {
            expected.insert(c.export_file);
            EXPECT_EQ(read_file(dir.file(c.export_file)), read_file(examples + c.batch))
                << c.export_file;
        }
        std::set<std::string> written;
        for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
            written.insert(entry.path().filename().string());
        EXPECT_EQ(written, expected) << c.path;
    }
}

// star0, star1 and star2 drawn, star1 deleted, the chart saved and loaded
// again: the count restarts at the 2 states, and the next state drawn is
// star3, not a second star2 that the Esterel export would declare twice.
TEST(SaveDocument, LabelsOfNewStatesDoNotRepeatAfterALoad) {
    ScratchDir dir("velmor_visu");
    OFL_recording_drawing rec;
    // A click on the model point (u, v).
    auto click = [](visusynccharts& view, double u, double v) {
        // canvas_x and canvas_y turn the model point into canvas pixels. The pointer moves there
        // before it presses and releases.
        const int x = canvas_x(u), y = canvas_y(v);
        view.motion(x, y);
        view.push(x, y);
        view.release(x, y);
    };
    RecordedView drawn(new visusynccharts());
    // The view draws into the recording canvas, so clicks land on drawn shapes.
    draw_in_canvas(*drawn.view, rec);
    drawn.view->select_modele(3);
    drawn.view->def_nom_module("m");
    // Three clicks along v = 3, at u = 3, 9 and 15, draw star0, star1 and star2.
    for (double u : {3, 9, 15}) click(*drawn.view, u, 3);
    drawn.view->change_mode(MODE_DEL);
    // In delete mode the click at u = 9 removes star1.
    click(*drawn.view, 9, 3);
    drawn.view->add_fin_transition(vlm_tpen_transition(velmor::no_state, 0, 1, {1, 1}, 2, 2));
    drawn.view->add_fin_transition(vlm_tpen_transition(0, 1, 0, {}, 9, 4));
    velmor::save_document(*drawn.view, dir.file("m"), "m");

    testing::internal::CaptureStderr();
    RecordedView loaded(parse_visusynccharts(dir.file("m.vlm")));
    testing::internal::GetCapturedStderr();
    ASSERT_TRUE(loaded.view);
    // After the reload the counter is 2, the number of states, not one past the highest label.
    EXPECT_EQ(loaded.view->state_counter, 2u);
    draw_in_canvas(*loaded.view, rec);
    // This new state at u = 21 must be labelled star3, skipping star2, which is already taken.
    click(*loaded.view, 21, 3);
    loaded.view->add_fin_transition(vlm_tpen_transition(1, 2, 0, {}, 18, 4));
    // Saving again rewrites m.vlm and m.strl with the third state.
    velmor::save_document(*loaded.view, dir.file("m"), "m");
    EXPECT_TRUE(drawn.boxes.empty());
    EXPECT_TRUE(loaded.boxes.empty());

    std::vector<String> labels;
    for (const vlm_tpen_etat& e : loaded.view->table_etats) labels.push_back(e.mon_nom());
    EXPECT_EQ(labels, (std::vector<String>{"star0", "star2", "star3"}));
    // The start signals of the one constellation, each declared once.
    std::istringstream strl(read_file(dir.file("m.strl")));
    std::multiset<std::string> declared;
    // A declaration line is taken to be exactly two words: "signal" or "," and then a name
    // starting with "start_". The multiset keeps a repeated name twice, so a double declaration
    // fails the comparison.
    for (std::string line; std::getline(strl, line);) {
        std::istringstream words(line);
        std::string first, name, more;
        if (words >> first >> name && !(words >> more) && (first == "signal" || first == ",") &&
            name.rfind("start_", 0) == 0)
            declared.insert(name);
    }
    EXPECT_EQ(declared, (std::multiset<std::string>{"start_star0", "start_star2", "start_star3"}));
}

TEST(SaveDocument, ARefusedModelFileGetsNoExport) {
    ScratchDir dir("velmor_visu");
    RecordedView v = load_copy(dir, "syncchart_alarm.vlm");
    // A double quote in a state label makes the writer refuse the chart.
    v.view->table_etats[1].replace_nom("say \"hi\"");
    velmor::save_document(*v.view, dir.file("r"), "alarm");
    ASSERT_EQ(v.boxes.size(), 1u);
    // Only the model file's box appears, and neither r.vlm nor r.strl exists, so the export is not
    // attempted after the refusal.
    EXPECT_EQ(v.boxes[0][1], dir.file("r.vlm") + " NOT WRITTEN!");
    EXPECT_FALSE(exists(dir.file("r.vlm")));
    EXPECT_FALSE(exists(dir.file("r.strl")));
}

TEST(FailedWrites, ShowTheReasonAndKeepThePreviousFile) {
    ScratchDir dir("velmor_visu");
    dir.write("keep.vlm", "old model");

    // A label the model file cannot quote: the writer refuses the chart.
    RecordedView refused = load_copy(dir, "basic_lights.vlm");
    refused.view->table_etats[1].replace_nom("say \"hi\"");
    // The refusal must leave the existing keep.vlm untouched.
    refused.view->sauve(dir.file("keep"), "lights");
    ASSERT_EQ(refused.boxes.size(), 1u);
    EXPECT_EQ(refused.boxes[0][1], dir.file("keep.vlm") + " NOT WRITTEN!");
    // The third text carries the reason for the refusal.
    EXPECT_FALSE(refused.boxes[0][2].empty());
    EXPECT_EQ(read_file(dir.file("keep.vlm")), "old model");

    // A directory that does not exist: the file cannot be written.
    RecordedView nowhere = load_copy(dir, "basic_lights.vlm");
    // The path lies under directories that do not exist.
    const std::string missing = dir.file("no/such/dir/x");
    EXPECT_FALSE(velmor::write_model_file(*nowhere.view, missing, "lights"));
    // The format is found by its writer member; its box shows the ".fig" extension.
    velmor::write_export(*nowhere.view, velmor::export_format(&vlm_tpen_fichier::put_xfig), missing,
                         "lights");
    // Each failed write shows one box, in the order of the calls.
    ASSERT_EQ(nowhere.boxes.size(), 2u);
    EXPECT_EQ(nowhere.boxes[0][1], missing + ".vlm NOT WRITTEN!");
    EXPECT_EQ(nowhere.boxes[1][1], missing + ".fig NOT WRITTEN!");
    for (const auto& box : nowhere.boxes) EXPECT_FALSE(box[2].empty());
}

}  // namespace
