// Small helpers to build charts with the model's own operations and to read
// back what an export wrote.
#pragma once

#include <list>
#include <memory>
#include <string>
#include <vector>

#include "vlm_norm.h"

namespace gentest {

// Builds a chart of one model kind through the model's appends.
struct ChartBuilder {
    std::unique_ptr<vlm_tpen_fichier> chart = std::make_unique<vlm_tpen_fichier>();

    explicit ChartBuilder(int model_kind, const String& module = "M");
    int state(const String& label, double x, double y, int kind = 1,
              std::list<int> actions = {}, vlm_run_instance run = {});
    int trans(int source, int target, int kind = 1, int priority = 0,
              const String& condition = "", std::list<int> actions = {},
              std::list<double> points = {}, double label_x = 0, double label_y = 0);
    int action(const String& text);
    void input(const String& name, const String& type = "pure");
    void output(const String& name, const String& type = "pure");
    void local(const String& name, const String& type = "pure");
    vlm_tpen_fichier& operator*() { return *chart; }
    vlm_tpen_fichier* operator->() { return chart.get(); }
};

enum class Format { le, strl, fig };

// A fresh, empty directory for one test.
std::string temp_dir();
std::string read_file(const std::string& path);
// Runs the chart writer of that format into a temporary file and returns the
// text written (the writer must report success).
std::string export_text(const vlm_tpen_fichier& chart, Format f, const String& module = "M");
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
