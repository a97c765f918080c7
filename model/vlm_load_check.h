// The check a freshly read chart goes through before it is handed out.
#pragma once

#include <iosfwd>
#include <map>
#include <tuple>

#include "Stringpp.h"

class vlm_tpen_fichier;

// Numbers as the file wrote them, for the fields whose value reads as INT_MAX
// or INT_MIN (a number too large for an int is clamped to one of those), so
// that a message shows what the user wrote.
struct vlm_numbers_read {
    String model;  // the header's model number ("" for a model keyword)
    // (kind 'S' or 'T', element index, field) -> text. Fields of a state:
    // 0 its run, 1 + k its k-th action; of a transition: 0 source, 1 target,
    // 2 + k its k-th action.
    std::map<std::tuple<char, int, int>, String> fields;
    // The text of that field, or the value in decimal when none was kept.
    String text(char kind, int index, int field, int value) const;
};

// Repairs what a file from another writer may carry: an action index outside the action
// table is dropped (state or transition) and a run index outside the
// external-module table becomes no_run, each with a warning line on `warnings`.
// Returns "" when the chart can be used, else one line naming what makes it
// unusable: a model kind that is none of the kinds, or a transition end
// that is neither no_state nor a state index. Numbers are shown as
// `numbers` kept them.
String vlm_check_chart(vlm_tpen_fichier& chart, const vlm_numbers_read& numbers,
                       std::ostream& warnings);
