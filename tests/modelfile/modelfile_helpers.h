// Shared by the model-file tests: reading a text with its trace and
// diagnostics, and writing a chart to a text.
#pragma once

#include <memory>
#include <sstream>
#include <string>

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

struct Lecture {
    std::unique_ptr<vlm_tpen_fichier> chart;
    std::string trace;  // trace lines and skipped characters
    std::string err;    // standard error stream
};

Lecture lis(const std::string& text);
std::string ecris(vlm_tpen_fichier& chart, const std::string& module_name);

// The header line and the thirteen sections, all empty, as the writer
// writes them; `star` and `transition` replace the bodies of the last two.
std::string fichier_complet(const std::string& model_keyword = "synccharts_model:",
                            const std::string& star = "", const std::string& transition = "");

std::string contenu(const std::string& path);  // "" when missing
void ecrit_fichier(const std::string& path, const std::string& text);
std::string fixture(const std::string& name);  // path of tests/modelfile/fixtures/name
