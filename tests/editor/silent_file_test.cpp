// Load of a file that is not a regular file, without a display: a FIFO
// that gives no data is refused with its box after a moment, one that gives
// a byte now and then after a few seconds, one whose writer writes is
// loaded, a device is read up to the limit, and a trace FIFO whose reader
// stops reading costs the trace, not the load.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "document_fixture.h"
#include "fifo_writer.h"
#include "rescue.h"
#include "scratch_dir.h"
#include "visu_document.h"
#include "visusynccharts.h"

namespace {

using namespace document_test;

// Gives a reader blocked on the FIFO its end of file.
void close_writer_end(const std::string& fifo) {
    const int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
    if (fd >= 0) ::close(fd);
}

TEST(SilentFile, LoadOfAFileThatIsNotARegularFile) {
    ScratchDir dir("velmor_silent");
    const std::string chart = read_file(examples + "syncchart_alarm.vlm");
    ASSERT_EQ(symlink("/dev/zero", dir.file("zero.vlm").c_str()), 0);
    const Texts no_data{"", "FILE GIVES NO DATA!",
                        "It is not a regular file and gave nothing to read within a second."};
    const Texts no_end{"", "FILE GIVES NO DATA!",
                       "It is not a regular file and did not end within 5 seconds."};
    using std::chrono::milliseconds;
    const Texts rejected{"", "FILE REJECTED!",
                         "The reasons are written on the standard error stream."};
    struct Case {
        const char* name;
        std::string path;
        const char* written;  // by the FIFO's writer; null: no writer
        milliseconds pace;    // the writer's, between two bytes; 0: all at once
        std::vector<Texts> boxes;
        const char* line;  // on stderr
        int kind;          // of the chart read; -1: none
    };
    const Case cases[] = {
        {"a FIFO without writer",
         dir.file("fifo.vlm"),
         nullptr,
         milliseconds(0),
         {no_data},
         " is not a regular file and gave nothing to read for 1000 ms\n",
         -1},
        {"a FIFO whose writer writes",
         dir.file("fifo.vlm"),
         chart.c_str(),
         milliseconds(0),
         {},
         "",
         3},
        // Each byte well within the wait; the whole chart in half an hour.
        {"a FIFO whose writer gives a byte now and then",
         dir.file("fifo.vlm"),
         chart.c_str(),
         milliseconds(500),
         {no_end},
         " is not a regular file and did not end within 5000 ms\n",
         -1},
        {"a FIFO whose writer closes at once",
         dir.file("fifo.vlm"),
         "",
         milliseconds(0),
         {rejected},
         "ERROR about loading file : ",
         -1},
        {"an endless device",
         dir.file("zero.vlm"),
         nullptr,
         milliseconds(0),
         {rejected},
         "FILE TOO LARGE ! ",
         -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<FifoWriter> writer;
        if (c.written) {
            writer = std::make_unique<FifoWriter>(c.path, c.written, c.pace);
            ASSERT_TRUE(writer->made());
        } else if (c.path == dir.file("fifo.vlm")) {
            ASSERT_TRUE(make_fifo(c.path));
        }
        ScriptedUser user;
        testing::internal::CaptureStderr();
        Rescue rescue([&c, &writer] {
            if (writer) writer->stop();
            close_writer_end(c.path);
        });
        const velmor::LoadedDocument loaded = velmor::load_document(c.path.c_str(), user.user());
        EXPECT_FALSE(rescue.end()) << "the load waited without end";
        const std::string err = testing::internal::GetCapturedStderr();
        writer.reset();
        EXPECT_EQ(user.boxes, c.boxes);
        EXPECT_NE(err.find(c.line), std::string::npos) << err;
        EXPECT_EQ(loaded.view ? loaded.view->mon_modele() : -1, c.kind);
    }
}

// The trace goes to a FIFO whose reader stops: one that never reads costs
// the load a moment once the pipe is full, one that leaves costs nothing;
// either way the load goes on without the rest of the trace.
TEST(SilentFile, TraceFifoWhoseReaderStopsCostsOnlyTheTrace) {
    ScratchDir dir("velmor_silent");
    // The scanner copies the characters it skips to the trace: more than a
    // pipe holds.
    std::string chart = read_file(examples + "syncchart_alarm.vlm");
    chart.insert(chart.find("Star:"), std::string(1 << 20, '#') + "\n");
    dir.write("t.vlm", chart);
    const std::string trace = dir.file("t.vlm.log");
    ASSERT_TRUE(make_fifo(trace));
    for (const bool leaves : {false, true}) {
        SCOPED_TRACE(leaves ? "the reader leaves" : "the reader never reads");
        const int reader = ::open(trace.c_str(), O_RDONLY | O_NONBLOCK);
        ASSERT_GE(reader, 0);
        std::thread leaving;
        if (leaves) {
            leaving = std::thread([reader] {
                pollfd p{reader, POLLIN, 0};
                char first[16];
                if (::poll(&p, 1, 10000) > 0) {
                    EXPECT_GT(::read(reader, first, sizeof first), 0);
                }
                ::close(reader);
            });
        }
        testing::internal::CaptureStderr();
        Rescue rescue([reader] {
            fcntl(reader, F_SETFL, fcntl(reader, F_GETFL) & ~O_NONBLOCK);
            char part[4096];
            while (::read(reader, part, sizeof part) > 0) {
            }
        });
        std::unique_ptr<visusynccharts> view(parse_visusynccharts(dir.file("t.vlm")));
        EXPECT_FALSE(rescue.end()) << "the load waited without end";
        testing::internal::GetCapturedStderr();
        if (leaving.joinable()) {
            leaving.join();
        } else {
            ::close(reader);
        }
        ASSERT_TRUE(view);
        EXPECT_EQ(view->nbr_etats(), 5);
    }
}

}  // namespace
