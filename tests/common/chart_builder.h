// Builds charts for the tests through the model's own appends. A builder
// owns a fresh chart of one model kind, or adds to a chart it is handed;
// `after_each`, when set, runs after every append (the model tests check
// the chart's invariants there).
#pragma once

#include <functional>
#include <list>
#include <memory>
#include <vector>

#include "vlm_norm.h"

namespace velmor_test {

class ChartBuilder {
public:
    // A fresh chart with that model kind and module name.
    explicit ChartBuilder(int model_kind, const String& module = "M");
    // Adds to `chart`, which must outlive the builder.
    explicit ChartBuilder(vlm_tpen_fichier& chart);
    ChartBuilder(const ChartBuilder&) = delete;
    ChartBuilder& operator=(const ChartBuilder&) = delete;

    // Each returns the index of what it appended.
    int state(const String& label, double x = 0, double y = 0, int kind = 1,
              std::list<int> actions = {}, vlm_run_instance run = {});
    int trans(int source, int target, int kind = 1, int priority = 0, const String& condition = "",
              std::list<int> actions = {}, std::list<double> points = {}, double label_x = 0,
              double label_y = 0);
    int action(const String& text);

    void input(const String& name, const String& type = "pure");
    void inputs(const std::vector<String>& names, const String& type = "bool");
    void output(const String& name, const String& type = "pure");
    void local(const String& name, const String& type = "pure");

    vlm_tpen_fichier& chart() { return *chart_; }
    vlm_tpen_fichier& operator*() { return *chart_; }
    vlm_tpen_fichier* operator->() { return chart_; }

    std::function<void(const vlm_tpen_fichier&)> after_each;

private:
    void appended();

    std::unique_ptr<vlm_tpen_fichier> owned_;
    vlm_tpen_fichier* chart_;
};

}  // namespace velmor_test
