// The main window's logic without a display: menu codes, model labels,
// built-in types, zoom steps, slider arithmetic and the Save and export
// name rules.
#include <FL/Fl_Menu_Button.H>
#include <gtest/gtest.h>

#include <string>

#include <vector>

#include "document_names.h"
#include "editor_menus.h"
#include "export_formats.h"
#include "zoom_scroll.h"

namespace {

using velmor::DeclarationCommand;
using velmor::FileCommand;

// Each File menu code is the 1-based position of an entry in the toolkit's flat item array, so
// submenu titles (1, 10, 13) and the end markers that close each submenu (6, 12, 18) get codes
// that start nothing, and 0 and 21 fall outside the 20 entries.
TEST(FileMenu, CodesCountSubmenuTitlesAndEndMarkers) {
    struct Case {
        int code;
        FileCommand command;
        // The model kind a new_chart or change_model pick carries, 0 to 3 in the order of the
        // submenu items; -1 means the case leaves the kind unchecked.
        int kind;
    };
    const Case cases[] = {
        {1, FileCommand::unknown, -1},  // "  New" submenu title
        {2, FileCommand::new_chart, 0},     {3, FileCommand::new_chart, 1},
        {4, FileCommand::new_chart, 2},     {5, FileCommand::new_chart, 3},
        {6, FileCommand::unknown, -1},  // end of the New submenu
        {7, FileCommand::name, -1},         {8, FileCommand::load, -1},
        {9, FileCommand::save, -1},         {10, FileCommand::unknown, -1},
        {11, FileCommand::export_xfig, -1}, {12, FileCommand::unknown, -1},
        {13, FileCommand::unknown, -1},     {14, FileCommand::change_model, 0},
        {15, FileCommand::change_model, 1}, {16, FileCommand::change_model, 2},
        {17, FileCommand::change_model, 3}, {18, FileCommand::unknown, -1},
        {19, FileCommand::about, -1},       {20, FileCommand::quit, -1},
        {0, FileCommand::unknown, -1},      {21, FileCommand::unknown, -1},
    };
    for (const Case& c : cases) {
        // The New and Change model submenus list the same four kinds, so codes 2 to 5 and 14 to 17
        // give the same kinds, 0 to 3, with different commands.
        const velmor::FileAction action = velmor::file_menu_action(c.code);
        EXPECT_EQ(action.command, c.command) << "code " << c.code;
        if (c.kind >= 0) {
            EXPECT_EQ(action.kind, c.kind) << "code " << c.code;
        }
    }
}

// The flat item array the toolkit builds from the item text: entry
// code - 1 is what a pick of that code shows (null for an end marker).
std::vector<std::string> flat_items(const String& items) {
    // The button is only built so that the toolkit parses the item text into its array; it is
    // never shown.
    Fl_Menu_Button menu(0, 0, 10, 10);
    menu.add(items.c_str());
    std::vector<std::string> out;
    // size() counts the array's closing null entry as well, so stopping one short keeps only the
    // items, titles and submenu end markers.
    for (int i = 0; i < menu.size() - 1; ++i) {
        const Fl_Menu_Item& item = menu.menu()[i];
        // Submenu titles get a trailing '/' to set them apart from items with the same text, and
        // the null-label entries that close a submenu read "<end>".
        out.push_back(item.label() ? std::string(item.label()) + (item.submenu() ? "/" : "")
                                   : "<end>");
    }
    return out;
}

TEST(FileMenu, TheToolkitsItemArrayGivesTheCodesOfTheTable) {
    // The padding spaces are part of each label. Position i holds code i + 1: "  Save  " at index
    // 8 is code 9, as the previous test maps it.
    const std::vector<std::string> expected = {
        "  New/",
        "basic automaton ",
        "parallel automata ",
        "LightEsterel ",
        "SyncCharts ",
        "<end>",
        "  Name ",
        "  Load  ",
        "  Save  ",
        "  Export/",
        " xfig: graphical format ",
        "<end>",
        "  Change model/",
        "basic automaton ",
        "parallel automata ",
        "LightEsterel ",
        "SyncCharts ",
        "<end>",
        "  About ",
        "  Quit  ",
    };
    EXPECT_EQ(flat_items(velmor::file_menu_items()), expected);
}

TEST(IoMenu, TheToolkitsItemArrayOfEachKind) {
    using Items = std::vector<std::string>;
    // No item here has a submenu, so the item at index i is picked with code i + 1. Kinds 0 and 1
    // differ even in the trailing spaces of "Outputs".
    EXPECT_EQ(flat_items(velmor::io_menu_items(0)), (Items{"  Inputs  ", "  Outputs "}));
    EXPECT_EQ(flat_items(velmor::io_menu_items(1)),
              (Items{"  Inputs  ", "  Outputs  ", "  Locals"}));
    EXPECT_EQ(flat_items(velmor::io_menu_items(2)),
              (Items{"  Inputs  ", "  Outputs ", "  Locals ", "  Runs  ", "  Methods ",
                     "  Constants ", "  Pres "}));
    EXPECT_EQ(flat_items(velmor::io_menu_items(3)),
              (Items{"  Inputs  ", "  Outputs ", "  Locals ", "  Runs  ", "  Functions ",
                     "  Constants ", "  Variables ", "  Sensors "}));
    EXPECT_EQ(flat_items(velmor::types_menu_items()), (Items{" Modify "}));
    EXPECT_EQ(flat_items(velmor::check_menu_items()), (Items{" Determinism "}));
}

TEST(IoMenu, ItemsAndCodesFollowTheModelKind) {
    // Any kind outside the table gets the SyncCharts menu.
    for (int kind : {-1, 4, 1000}) EXPECT_EQ(velmor::io_menu_items(kind), velmor::io_menu_items(3));

    struct Case {
        int code;
        int kind;
        DeclarationCommand command;
    };
    // Code 5 gives functions for kinds 2 and 3 alike, while code 7 depends on the kind: pres for
    // 2, variables for 3 and for -1, which takes the SyncCharts table. Codes 0, 9 and -5 give
    // none.
    const Case cases[] = {
        {1, 0, DeclarationCommand::inputs},    {2, 1, DeclarationCommand::outputs},
        {3, 3, DeclarationCommand::locals},    {4, 2, DeclarationCommand::runs},
        {5, 2, DeclarationCommand::functions}, {5, 3, DeclarationCommand::functions},
        {6, 3, DeclarationCommand::constants}, {7, 2, DeclarationCommand::pres},
        {7, 3, DeclarationCommand::variables}, {7, -1, DeclarationCommand::variables},
        {8, 3, DeclarationCommand::sensors},   {0, 3, DeclarationCommand::none},
        {9, 3, DeclarationCommand::none},      {-5, 2, DeclarationCommand::none},
    };
    for (const Case& c : cases)
        EXPECT_EQ(velmor::io_menu_command(c.code, c.kind), c.command) << c.code << "/" << c.kind;
}

TEST(OtherMenus, OnlyCodeOneStartsACommand) {
    // Code 1 of the Types and Check menus starts its command; the codes 2 and 0 tried here start
    // nothing.
    EXPECT_EQ(velmor::types_menu_command(1), DeclarationCommand::types);
    EXPECT_EQ(velmor::types_menu_command(2), DeclarationCommand::none);
    EXPECT_TRUE(velmor::check_menu_determinism(1));
    EXPECT_FALSE(velmor::check_menu_determinism(0));
}

TEST(ModelLabel, EveryKindOutsideTheTableReadsNoModel) {
    // Kinds 0 to 3 have labels. The neighbours -1, -2 and 4 and both int extremes read "No model",
    // which checks the bounds at both ends of the range.
    const std::vector<std::pair<int, const char*>> cases = {
        {-1, "No model"},     {0, "Basic Automaton"},   {1, "Parallel Automata"},
        {2, "Light Esterel"}, {3, "SyncCharts"},        {4, "No model"},
        {-2, "No model"},     {2147483647, "No model"}, {-2147483647 - 1, "No model"},
    };
    for (const auto& [kind, label] : cases) EXPECT_STREQ(velmor::model_label(kind), label) << kind;
}

TEST(BuiltinTypes, PerKind) {
    using Names = std::vector<std::string>;
    auto names = [](int kind) {
        Names out;
        for (const char* n : velmor::builtin_types(kind)) out.emplace_back(n);
        return out;
    };
    // Kinds 0 and 1 share "bool", kind 2 has no built-in type, and a kind outside the table gets
    // the SyncCharts list, as io_menu_items does.
    EXPECT_EQ(names(0), Names{"bool"});
    EXPECT_EQ(names(1), Names{"bool"});
    EXPECT_EQ(names(2), Names{});
    const Names synccharts{"boolean", "integer", "float", "double", "string"};
    EXPECT_EQ(names(3), synccharts);
    EXPECT_EQ(names(-1), synccharts);
}

TEST(Zoom, StepsAndFactors) {
    struct Case {
        int index;
        int delta;
        int next;
        double factor;
        bool moved;
    };
    // The scale indices traced here are 0:5, 1:8, 3:15, 4:20, 5:25, 6:30, 7:40 and 8:50 pixels a
    // unit. The factor is the new scale over the old one, e.g. 6 to 7 is 40/30. At either end the
    // index stays, the factor is 1 and moved is false.
    const Case cases[] = {
        {6, +1, 7, 40.0 / 30, true}, {7, +1, 8, 50.0 / 40, true},
        {8, +1, 8, 1.0, false},  // at 50 pixels "+" changes nothing
        {6, -1, 5, 25.0 / 30, true}, {1, -1, 0, 5.0 / 8, true},
        {0, -1, 0, 1.0, false},      {3, +1, 4, 20.0 / 15, true},
    };
    for (const Case& c : cases) {
        const velmor::ZoomStep step = velmor::zoom_step(c.index, c.delta);
        EXPECT_EQ(step.index, c.next) << c.index << " " << c.delta;
        EXPECT_DOUBLE_EQ(step.factor, c.factor) << c.index << " " << c.delta;
        EXPECT_EQ(step.moved, c.moved);
    }
    // The same step as the case 1 to 0, written out: 5/8 is 0.625.
    EXPECT_DOUBLE_EQ(velmor::zoom_step(1, -1).factor, 0.625);
}

TEST(Zoom, ThreePlusFromTheStartThenSixMinusReachTheEnds) {
    // From the initial 30 pixels, the first two "+" reach 40 and then 50, and the third stays at
    // 50; six "-" step down to the lowest scale, 5 pixels.
    int index = velmor::initial_zoom_index;
    EXPECT_EQ(velmor::zoom_steps[index], 30);
    std::vector<int> scales;
    for (int i = 0; i < 3; ++i)
        scales.push_back(velmor::zoom_steps[index = velmor::zoom_step(index, +1).index]);
    EXPECT_EQ(scales, (std::vector<int>{40, 50, 50}));
    index = velmor::initial_zoom_index;
    for (int i = 0; i < 6; ++i) index = velmor::zoom_step(index, -1).index;
    EXPECT_EQ(velmor::zoom_steps[index], 5);
}

TEST(Zoom, SliderValuesFollowTheScaleAndMayLeaveTheirBounds) {
    // 1000 at 40 pixels per unit, "+": 1250, past the fine slider's bound.
    const double fine = 1000 * velmor::zoom_step(7, +1).factor;
    EXPECT_DOUBLE_EQ(fine, 1250.0);
    // scroll_offset does not clamp a value to the slider's range: 0 + 1250 gives 1250.
    EXPECT_EQ(velmor::scroll_offset(0, fine), 1250);
}

TEST(Scroll, OffsetIsTheTruncatedSum) {
    struct Case {
        double coarse;
        double fine;
        int offset;
    };
    // The offset is coarse + fine with the fraction dropped (300 + 12.7 gives 312, 0.99 gives 0);
    // sums outside the int range give INT_MAX or INT_MIN.
    const Case cases[] = {
        {300, 12.7, 312},       {0, 0, 0},
        {0, 0.99, 0},           {10000, 1000, 11000},
        {1e300, 0, 2147483647}, {-1e300, 0, -2147483647 - 1},
    };
    for (const Case& c : cases) EXPECT_EQ(velmor::scroll_offset(c.coarse, c.fine), c.offset);
}

TEST(SaveNames, ModelFileAndExports) {
    struct Case {
        const char* path;
        const char* model;
        const char* le;
        const char* strl;
        const char* fig;
    };
    // A model name keeps a trailing ".vlm" and otherwise gains one ("pic.fig" gives
    // "pic.fig.vlm"). An export name drops a trailing ".vlm" or its own extension and then adds
    // that extension: "out.vlm" gives "out.le", while "x.le" stays "x.le" and gives "x.le.strl".
    // Without a dot, "vlm" is no suffix, and "" gives bare extensions.
    const Case cases[] = {
        {"out", "out.vlm", "out.le", "out.strl", "out.fig"},
        {"out.vlm", "out.vlm", "out.le", "out.strl", "out.fig"},
        {"a", "a.vlm", "a.le", "a.strl", "a.fig"},
        {"pic.fig", "pic.fig.vlm", "pic.fig.le", "pic.fig.strl", "pic.fig"},
        {"x.le", "x.le.vlm", "x.le", "x.le.strl", "x.le.fig"},
        {"vlm", "vlm.vlm", "vlm.le", "vlm.strl",
         "vlm.fig"},  // shorter than the suffix with its dot
        {"", ".vlm", ".le", ".strl", ".fig"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(velmor::model_file_name(c.path), c.model) << c.path;
        EXPECT_EQ(velmor::export_file_name(c.path, ".le"), c.le) << c.path;
        EXPECT_EQ(velmor::export_file_name(c.path, ".strl"), c.strl) << c.path;
        EXPECT_EQ(velmor::export_file_name(c.path, ".fig"), c.fig) << c.path;
    }
}

TEST(SaveNames, ModuleNameLosesVlm) {
    // Only one trailing ".vlm" is removed ("m.vlm.vlm" keeps "m.vlm"), the dot is required ("vlm"
    // stays), and blanks are kept as typed.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"m", "m"},     {"m.vlm", "m"},         {".vlm", ""},
        {"vlm", "vlm"}, {"m.vlm.vlm", "m.vlm"}, {" m ", " m "},
    };
    for (const auto& [module, stored] : cases)
        EXPECT_EQ(velmor::stored_module_name(module), stored);
}

TEST(SaveNames, ExportOfEachKind) {
    // Only kinds 2 and 3 save an export beside the model file, as ".le" and ".strl"; for the
    // others the format is null, and the test compares a null extension.
    const std::pair<int, const char*> cases[] = {
        {0, nullptr}, {1, nullptr}, {2, ".le"}, {3, ".strl"}, {-1, nullptr},
    };
    for (const auto& [kind, extension] : cases) {
        const velmor::ExportFormat* format = velmor::saved_export_format(kind);
        EXPECT_STREQ(format ? format->extension : nullptr, extension) << kind;
    }
}

}  // namespace
