/*
 * Runs the model-file reader and the load driver with their side streams caught in strings, writes
 * charts to text, and builds the plain complete file text and fixture paths the tests compare
 * against.
 */
#include "modelfile_helpers.h"

#include <iostream>

#include "vlm_loader.h"
#include "vlm_writer.h"

Reading read_chart(const std::string& text) {
    Reading r;
    std::ostringstream trace;
    Capture err(std::cerr);
    std::istringstream in(text);
    r.chart = vlm_read_model(in, trace);
    r.trace = trace.str();
    r.err = err.text();
    return r;
}

Loaded load(const std::string& path) {
    Loaded l;
    {
        // The captures live in an inner scope so cout and cerr are restored before the log beside
        // the file is read; the unique_ptr takes ownership of parse's raw result.
        Capture out(std::cout);
        Capture err(std::cerr);
        l.chart.reset(parse(path));
        l.out = out.text();
        l.err = err.text();
    }
    l.trace = read_file(path + ".log");
    return l;
}

std::string chart_text(vlm_tpen_fichier& chart, const std::string& module_name) {
    std::ostringstream os;
    vlm_write_chart(chart, os, module_name);
    return os.str();
}

std::string complete_file(const std::string& model_keyword, const std::string& star,
                          const std::string& transition) {
    // Each section is its keyword line followed by a line holding only ';'.
    std::string s = "Name: m : " + model_keyword + ";\n\n";
    for (const char* k : {"Type:", "Input:", "Sensor:", "Output:", "Local:", "Variable:", "Run:",
                          "Function:", "Constant:", "Pre:", "Action:"})
        s += std::string(k) + "\n;\n\n";
    s += "Star:\n" + star + ";\n\nTransition:\n" + transition + ";\n";
    return s;
}

std::string fixture(const std::string& name) {
    return std::string(VELMOR_SOURCE_DIR) + "/tests/modelfile/fixtures/" + name;
}
