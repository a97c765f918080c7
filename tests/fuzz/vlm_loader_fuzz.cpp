// Any bytes as a model file: the load must end cleanly, and a chart it
// gives that the writer accepts must write, read back and write the same.
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <sstream>

#include "vlm_loader.h"
#include "vlm_norm.h"
#include "vlm_writer.h"
#include "vlm_writer_check.h"

namespace {

std::unique_ptr<vlm_tpen_fichier> read_chart(const std::string& text) {
    std::istringstream in(text);
    std::ostringstream trace;
    return vlm_read_model(in, trace);
}

std::string chart_text(vlm_tpen_fichier& c) {
    std::ostringstream os;
    vlm_write_chart(c, os, c.mon_nom_module());
    return os.str();
}

// A negative zero is written "-0", as "%g" does, and reads back as 0: the
// only value whose text may change from one write to the next.
std::string positive_zeros(std::string text) {
    auto is_separator = [](char c) { return c == ' ' || c == ','; };
    for (size_t i = text.find("-0"); i != std::string::npos; i = text.find("-0", i + 1)) {
        if (i > 0 && is_separator(text[i - 1]) && i + 2 < text.size() && is_separator(text[i + 2]))
            text.erase(i, 1);
    }
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::ostringstream silence;
    std::streambuf* err = std::cerr.rdbuf(silence.rdbuf());
    std::unique_ptr<vlm_tpen_fichier> chart =
        read_chart(std::string(reinterpret_cast<const char*>(data), size));
    if (chart && chart->modele >= 0 && vlm_write_problem(*chart, chart->mon_nom_module()).empty()) {
        const std::string first = chart_text(*chart);
        std::unique_ptr<vlm_tpen_fichier> reread = read_chart(first);
        if (!reread || positive_zeros(chart_text(*reread)) != positive_zeros(first)) {
            std::cerr.rdbuf(err);
            std::cerr << "write/read/write differs for:\n" << first << std::endl;
            std::abort();
        }
    }
    std::cerr.rdbuf(err);
    return 0;
}
