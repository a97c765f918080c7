// A writer that cannot complete reports it and leaves the target as it was.
#include <gtest/gtest.h>

#include <filesystem>

#include "chart_fixture.h"
#include "files.h"

using namespace gentest;
namespace fs = std::filesystem;

namespace {

bool write(const vlm_tpen_fichier& c, const velmor::ExportFormat& f, const std::string& path,
           String* why) {
    return (c.*f.write)(path, "M", why, velmor::without_end);
}

}  // namespace

TEST(ExportFailure, ReportedAndNothingReplaced) {
    ChartBuilder b(3);
    b.trans(no_state, b.state("A", 0, 0));
    for (const velmor::ExportFormat& f : velmor::export_formats) {
        std::string dir = temp_dir();
        // The target's directory does not exist.
        String why;
        EXPECT_FALSE(write(*b, f, dir + "/missing/out", &why));
        EXPECT_NE(why.find(dir + "/missing/out"), String::npos) << why;
        EXPECT_FALSE(write(*b, f, dir + "/missing/out", nullptr));

        // The target is a directory: the rename fails, the directory stays
        // and no temporary file is left beside it.
        fs::create_directory(dir + "/taken");
        write_file(dir + "/taken/keep", "kept");
        why.clear();
        EXPECT_FALSE(write(*b, f, dir + "/taken", &why));
        EXPECT_FALSE(why.empty());
        EXPECT_EQ(read_file(dir + "/taken/keep"), "kept");
        EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);

        // A good file is replaced whole.
        write_file(dir + "/good", "old text that is longer than nothing");
        EXPECT_TRUE(write(*b, f, dir + "/good", &why));
        EXPECT_EQ(read_file(dir + "/good"), export_text(*b, f));
    }
}
