// Shared by the model-file tests: reading a text with its trace and
// diagnostics, loading a file as the load driver does, and writing a chart
// to a text.
#pragma once

#include <memory>
#include <sstream>
#include <string>

#include "files.h"
#include "vlm_norm.h"

// Swaps a standard stream's buffer for a string while alive.
class Capture {
public:
    explicit Capture(std::ostream& s) : stream_(s), old_(s.rdbuf(buffer_.rdbuf())) {}
    ~Capture() { stream_.rdbuf(old_); }
    std::string text() const { return buffer_.str(); }

private:
    std::ostream& stream_;
    std::ostringstream buffer_;
    std::streambuf* old_;
};

// What reading a text gave: the chart (null when refused) with the trace
// and the standard error stream.
struct Reading {
    std::unique_ptr<vlm_tpen_fichier> chart;
    std::string trace;  // trace lines and skipped characters
    std::string err;    // standard error stream
};
Reading read_chart(const std::string& text);

// What loading the file at `path` gave: the chart (null when refused), the
// standard output and error streams, and the trace file beside it.
struct Loaded {
    std::unique_ptr<vlm_tpen_fichier> chart;
    std::string out, err, trace;
};
Loaded load(const std::string& path);

// What the writer writes of the chart under that module name.
std::string chart_text(vlm_tpen_fichier& chart, const std::string& module_name);

// The header line and the thirteen sections, all empty, as the writer
// writes them; `star` and `transition` replace the bodies of the last two.
std::string complete_file(const std::string& model_keyword = "synccharts_model:",
                          const std::string& star = "", const std::string& transition = "");

std::string fixture(const std::string& name);  // path of tests/modelfile/fixtures/name
