// What the document tests share: the example charts, copies of them loaded
// in a scratch directory, and users that record the boxes instead of
// showing them.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "editor_user.h"
#include "files.h"
#include "message_sink.h"
#include "scratch_dir.h"
#include "visu_document.h"
#include "visusynccharts.h"

namespace document_test {

using Texts = std::vector<String>;

inline const std::string examples = std::string(VELMOR_SOURCE_DIR) + "/examples/";

inline bool exists(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0;
}

// A view whose three-line boxes are recorded instead of shown.
struct RecordedView {
    std::unique_ptr<visusynccharts> view;
    std::vector<Texts> boxes;
    explicit RecordedView(visusynccharts* v) : view(v) {
        view->user.message = [this](const String& a, const String& b, const String& c) {
            boxes.push_back({a, b, c});
        };
    }
};

// Reads a copy of an example chart from the scratch directory, so that its
// trace file is written there; the loader's lines are swallowed.
inline visusynccharts* parse_copy(const ScratchDir& dir, const std::string& example) {
    dir.write(example, read_file(examples + example));
    testing::internal::CaptureStderr();
    visusynccharts* view = parse_visusynccharts(dir.file(example));
    testing::internal::GetCapturedStderr();
    return view;
}

inline RecordedView load_copy(const ScratchDir& dir, const std::string& example) {
    return RecordedView(parse_copy(dir, example));
}

// A user who answers the chooser with `chosen` (nothing: cancelled) and the
// input box with `typed`, recording what was asked (the chooser's title,
// pattern and proposed name; the input box's question and proposed text),
// the boxes shown (the three-line boxes, and the generators' warnings and
// the determinism check's message as one text each) and the reports shown
// in the "Messages" window. `meanwhile`, when set, runs with every answer:
// what else the user does while a box is up. A determinism check is
// watched: its polls are counted, and the poll numbered `stop_at_poll`
// (none when 0) asks it to stop.
class ScriptedUser {
public:
    std::optional<String> chosen;
    String typed;
    std::vector<Texts> asked;
    std::vector<Texts> boxes;
    std::function<void()> meanwhile;
    std::vector<String> reports;
    int stop_at_poll = 0;
    int polls = 0;

    ScriptedUser()
        : previous(velmor::set_message_sink([this](const std::string& text) {
              boxes.push_back({text});
              act_meanwhile();
          })) {}
    ~ScriptedUser() { velmor::set_message_sink(previous); }
    ScriptedUser(const ScriptedUser&) = delete;
    ScriptedUser& operator=(const ScriptedUser&) = delete;

    editor_user user() {
        editor_user u;
        u.message = [this](const String& a, const String& b, const String& c) {
            boxes.push_back({a, b, c});
            act_meanwhile();
        };
        u.input = [this](const String& question, const String& proposed) {
            asked.push_back({question, proposed});
            act_meanwhile();
            return typed;
        };
        u.choose_file = [this](const String& title, const String& pattern, const String& name) {
            asked.push_back({title, pattern, name});
            act_meanwhile();
            return chosen;
        };
        u.show_report = [this](const String& report) { reports.push_back(report); };
        u.watch_check = [this] {
            return std::function<bool()>([this] { return ++polls == stop_at_poll; });
        };
        return u;
    }

private:
    void act_meanwhile() {
        if (meanwhile) meanwhile();
    }
    velmor::MessageSink previous;
};

}  // namespace document_test
