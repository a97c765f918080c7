// Save, the export written beside it and Export xfig to a FIFO that no
// program reads, or that one reads only now and then, without a display:
// the write's box after a moment, or after a few seconds, and the other
// file of the command written as usual.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <string>

#include "chart_builder.h"
#include "document_fixture.h"
#include "fifo_writer.h"
#include "rescue.h"
#include "scratch_dir.h"
#include "visu_document.h"
#include "visusynccharts.h"

namespace {

using namespace document_test;

// Takes what a writer blocked on the FIFO writes, to its end.
void drain(const std::string& fifo) {
    const int fd = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    if (fd < 0) return;
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    char part[4096];
    while (::read(fd, part, sizeof part) > 0) {
    }
    ::close(fd);
}

TEST(UnreadFifo, SaveAndExportGiveUpWithTheirBox) {
    ScratchDir dir("velmor_unread");
    const std::string no_reader = "It is a FIFO that no program opened for reading within a second";
    struct Case {
        const char* name;
        const char* fifo;     // made in the scratch folder, with no reader
        bool save;            // Save, else Export xfig
        const char* written;  // the command's other file, written whole; null: none
        Texts box;
    };
    const Case cases[] = {
        {"Save to a FIFO",
         "f.vlm",
         true,
         nullptr,
         {"", dir.file("f.vlm") + " NOT WRITTEN!", no_reader}},
        {"Save whose export is a FIFO",
         "f.strl",
         true,
         "f.vlm",
         {"", dir.file("f.strl") + " NOT WRITTEN!",
          "cannot write " + dir.file("f.strl") + ": " + no_reader}},
        {"Export xfig to a FIFO",
         "f.fig",
         false,
         nullptr,
         {"", dir.file("f.fig") + " NOT WRITTEN!",
          "cannot write " + dir.file("f.fig") + ": " + no_reader}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* name : {"f.vlm", "f.strl", "f.fig"}) unlink(dir.file(name).c_str());
        const std::string fifo = dir.file(c.fifo);
        ASSERT_TRUE(make_fifo(fifo));
        RecordedView v = load_copy(dir, "syncchart_alarm.vlm");
        Rescue rescue([&fifo] { drain(fifo); });
        if (c.save)
            velmor::save_document(*v.view, dir.file("f"), "alarm");
        else
            velmor::write_export(*v.view, velmor::export_format(&vlm_tpen_fichier::put_xfig),
                                 dir.file("f"), "alarm");
        EXPECT_FALSE(rescue.end()) << "the write waited without end";
        EXPECT_EQ(v.boxes, std::vector<Texts>{c.box});
        if (c.written) {
            String why;
            ASSERT_TRUE(v.view->put_vlm(dir.file("expected.vlm"), "alarm", &why)) << why;
            EXPECT_EQ(read_file(dir.file(c.written)), read_file(dir.file("expected.vlm")));
        } else if (c.save) {
            EXPECT_FALSE(exists(dir.file("f.strl"))) << "an export beside an unwritten model file";
        }
    }
}

// A reader that takes a little now and then, each time well within the
// wait for room, would keep the editor writing for as long as it reads.
TEST(UnreadFifo, SaveToAFifoReadNowAndThenGivesUpAfterAFewSeconds) {
    ScratchDir dir("velmor_unread");
    RecordedView v = load_copy(dir, "syncchart_alarm.vlm");
    // 400 KB: at 20 KB a second, twenty seconds of reading.
    velmor_test::ChartBuilder(*v.view).state(String(400000, 'q'), 8, 8);
    const std::string fifo = dir.file("f.vlm");
    FifoReader reader(fifo, FifoReader::whole, std::chrono::milliseconds(400));
    ASSERT_TRUE(reader.made());
    Rescue rescue([&fifo] { drain(fifo); });
    velmor::save_document(*v.view, dir.file("f"), "alarm");
    EXPECT_FALSE(rescue.end()) << "the write went on as long as its reader read";
    const Texts box{"", fifo + " NOT WRITTEN!",
                    "It is not a regular file and did not take the whole text within 5 seconds"};
    EXPECT_EQ(v.boxes, std::vector<Texts>{box});
    EXPECT_FALSE(exists(dir.file("f.strl"))) << "an export beside an unwritten model file";
}

}  // namespace
