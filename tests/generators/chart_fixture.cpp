#include "chart_fixture.h"

#include <gtest/gtest.h>

#include "fig_reader.h"
#include "files.h"
#include "message_sink.h"
#include "scratch_dir.h"

namespace gentest {

std::string temp_dir() {
    // Every directory handed out is removed when the test program ends.
    static std::vector<std::unique_ptr<ScratchDir>> dirs;
    dirs.push_back(std::make_unique<ScratchDir>("velmor_gen"));
    return dirs.back()->path();
}

std::string export_text(const vlm_tpen_fichier& chart, const velmor::ExportFormat& format,
                        const String& module) {
    std::string path = temp_dir() + "/out";
    String why;
    EXPECT_TRUE((chart.*format.write)(path, module, &why, velmor::without_end)) << why;
    std::string text = read_file(path);
    // Every drawing a test makes must be one fig2dev reads (it refuses a
    // drawing without objects, which the header alone is).
    static const size_t header_size = 64;
    if (&format == &fig_format && text.size() > header_size) {
        std::string svg = fig2dev_svg(path);
        EXPECT_EQ(svg_circles(svg), chart_circles(chart)) << text;
    }
    return text;
}

std::string lines(std::initializer_list<const char*> ls) {
    std::string s;
    for (const char* l : ls) s += std::string(l) + "\n";
    return s;
}

MessageRecorder::MessageRecorder() {
    velmor::set_message_sink([this](const std::string& t) { messages.push_back(t); });
}
MessageRecorder::~MessageRecorder() { velmor::set_message_sink({}); }

}  // namespace gentest
