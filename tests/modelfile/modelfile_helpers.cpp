#include "modelfile_helpers.h"

#include <fstream>
#include <iostream>
#include <iterator>

#include "vlm_loader.h"
#include "vlm_writer.h"

Lecture lis(const std::string& text) {
    Lecture l;
    std::ostringstream trace;
    Capture err(std::cerr);
    std::istringstream in(text);
    l.chart = vlm_read_model(in, trace);
    l.trace = trace.str();
    l.err = err.text();
    return l;
}

std::string ecris(vlm_tpen_fichier& chart, const std::string& module_name) {
    std::ostringstream os;
    vlm_write_chart(chart, os, module_name);
    return os.str();
}

std::string fichier_complet(const std::string& model_keyword, const std::string& star,
                            const std::string& transition) {
    std::string s = "Name: m : " + model_keyword + ";\n\n";
    for (const char* k : {"Type:", "Input:", "Sensor:", "Output:", "Local:", "Variable:", "Run:",
                          "Function:", "Constant:", "Pre:", "Action:"})
        s += std::string(k) + "\n;\n\n";
    s += "Star:\n" + star + ";\n\nTransition:\n" + transition + ";\n";
    return s;
}

std::string contenu(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void ecrit_fichier(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

std::string fixture(const std::string& name) {
    return std::string(VELMOR_SOURCE_DIR) + "/tests/modelfile/fixtures/" + name;
}
