// The keys held back from an open menu: only those that move backward, and
// only while the menu may have lost its selection, as the toolkit's menu
// loses it (the pointer off its items, Escape, a press outside) and finds
// it again (the pointer back on its items while the menu stays open).
#include <gtest/gtest.h>

#include <FL/Enumerations.H>

#include <vector>

#include "menu_key_filter.h"

namespace {

using velmor::MenuInput;
using Kind = MenuInput::Kind;

MenuInput on_items(Kind kind) { return {kind, true, false}; }
MenuInput off_items(Kind kind) { return {kind, false, false}; }
MenuInput release(bool click) { return {Kind::release, false, click}; }

const MenuInput escape{Kind::escape}, backward{Kind::backward_key}, moving{Kind::moving_key},
    other_key{Kind::other_key};

struct Case {
    const char* name;
    std::vector<MenuInput> before;
    bool passes;  // the backward key after them
};

const Case cases[] = {
    {"just opened", {}, true},
    {"moved over its items", {on_items(Kind::motion), moving}, true},
    {"closed by Escape", {escape}, false},
    {"pointer off the items", {off_items(Kind::motion)}, false},
    {"closed by a press outside", {off_items(Kind::press), release(true)}, false},
    {"pointer back on the items", {off_items(Kind::motion), on_items(Kind::motion)}, true},
    {"pressed back on the items", {off_items(Kind::motion), on_items(Kind::press)}, true},
    {"arrows leave it lost", {off_items(Kind::motion), moving}, false},
    // A closing menu ignores the pointer's moves: its selection stays lost.
    {"back on the items after Escape", {escape, on_items(Kind::motion)}, false},
    {"back on the items after Return",
     {other_key, off_items(Kind::motion), on_items(Kind::motion)},
     false},
    {"back on the items after a drag released",
     {off_items(Kind::motion), release(false), on_items(Kind::motion)},
     false},
    {"back on the items after a press and release on them",
     {on_items(Kind::press), release(true), off_items(Kind::motion), on_items(Kind::motion)},
     false},
    // The release of the click that opened the menu leaves it open.
    {"back on the items after the opening click",
     {release(true), off_items(Kind::motion), on_items(Kind::motion)},
     true},
};

TEST(MenuKeyFilter, HoldsBackABackwardKeyOnlyWhileTheSelectionMayBeLost) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        velmor::MenuKeyFilter filter;
        for (const MenuInput& input : c.before) EXPECT_TRUE(filter.pass(input));
        EXPECT_EQ(filter.pass(backward), c.passes);
        // A key held back changes nothing: the next one is held back too.
        EXPECT_EQ(filter.pass(backward), c.passes);
        // The next menu starts afresh.
        filter.menu_closed();
        EXPECT_TRUE(filter.pass(backward));
    }
}

TEST(MenuKeyFilter, KeysOfEachKind) {
    struct KeyCase {
        int key;
        bool shift;
        Kind kind;
    };
    const KeyCase keys[] = {
        {FL_BackSpace, false, Kind::backward_key},
        {FL_Tab, true, Kind::backward_key},
        {FL_BackSpace, true, Kind::backward_key},
        {FL_Escape, false, Kind::escape},
        {FL_Tab, false, Kind::moving_key},
        {FL_Up, false, Kind::moving_key},
        {FL_Down, true, Kind::moving_key},
        {FL_Left, false, Kind::moving_key},
        {FL_Right, false, Kind::moving_key},
        {FL_Shift_L, false, Kind::moving_key},
        {FL_Alt_R, true, Kind::moving_key},
        {FL_Enter, false, Kind::other_key},
        {FL_KP_Enter, false, Kind::other_key},
        {' ', false, Kind::other_key},
        {'a', true, Kind::other_key},
        {FL_Delete, false, Kind::other_key},
    };
    for (const KeyCase& k : keys)
        EXPECT_EQ(velmor::menu_key_kind(k.key, k.shift), k.kind) << k.key << " shift " << k.shift;
}

}  // namespace
