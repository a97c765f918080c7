// Writing within a bound to files that are not regular files: a FIFO's
// reader that never comes, reads, leaves midway or never reads, and the
// devices that take everything or nothing.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <unistd.h>

#include <memory>
#include <string>

#include "atomic_file.h"
#include "fifo_writer.h"
#include "scratch_dir.h"

namespace {

// Short where it must run out, so that those cases cost little; long where
// it must not, so that a reader slowed by a loaded machine still keeps up.
constexpr int short_wait_ms = 200, long_wait_ms = 10000;
constexpr velmor::WaitBounds short_wait{short_wait_ms, velmor::wait_without_end},
    long_wait{long_wait_ms, velmor::wait_without_end}, short_total{long_wait_ms, 600};

// More than a pipe holds, so that the writer must wait for room; no two
// blocks alike, so that a lost or repeated block shows.
std::string long_text() {
    std::string text;
    for (int line = 0; text.size() < (1u << 20); ++line) text += std::to_string(line) + "\n";
    return text;
}

TEST(BoundedOutput, EachKindOfReaderAndDeviceWithinTheBound) {
    ScratchDir d("velmor_bounded_out");
    const std::string text = long_text();
    enum class Reader { none, reads, reads_slowly, leaves, never_reads };
    struct Case {
        const char* name;
        const char* device;  // null: a FIFO with that reader
        Reader reader;
        velmor::WaitBounds bounds;
        const char* error;  // "" when written
        bool reader_failed;
    };
    const Case cases[] = {
        {"a FIFO without reader", nullptr, Reader::none, short_wait,
         "It is a FIFO that no program opened for reading within 200 ms", true},
        {"a FIFO whose reader reads", nullptr, Reader::reads, long_wait, "", false},
        // 6 s at its pace, each wait for room well within the bound.
        {"a FIFO whose reader reads now and then", nullptr, Reader::reads_slowly, short_total,
         "It is not a regular file and did not take the whole text within 600 ms", true},
        {"a FIFO whose reader leaves midway", nullptr, Reader::leaves, long_wait,
         "Its reader closed it before the whole text was written", true},
        {"a FIFO whose reader never reads", nullptr, Reader::never_reads, short_wait,
         "It is not a regular file and took no data for 200 ms", true},
        {"/dev/null", "/dev/null", Reader::none, long_wait, "", false},
        {"/dev/full", "/dev/full", Reader::none, long_wait, "No space left on device", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = c.device ? c.device : d.file("out.txt");
        std::unique_ptr<FifoReader> reader;
        int holder = -1;
        switch (c.reader) {
            case Reader::none:
                if (!c.device) {
                    ASSERT_TRUE(make_fifo(path));
                }
                break;
            case Reader::reads: reader = std::make_unique<FifoReader>(path); break;
            case Reader::reads_slowly:
                reader = std::make_unique<FifoReader>(path, FifoReader::whole,
                                                      std::chrono::milliseconds(50));
                break;
            case Reader::leaves: reader = std::make_unique<FifoReader>(path, 4096); break;
            case Reader::never_reads:
                ASSERT_TRUE(make_fifo(path));
                holder = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
                ASSERT_GE(holder, 0);
                break;
        }
        if (reader) {
            ASSERT_TRUE(reader->made());
        }
        {
            // The reader that leaves would end the test with SIGPIPE.
            velmor::AtomicFile file(path, c.bounds);
            file.stream() << text;
            EXPECT_EQ(file.commit(), *c.error == '\0');
            EXPECT_EQ(file.error(), c.error);
            EXPECT_EQ(file.reader_failed(), c.reader_failed);
        }
        // Compared whole, not printed: a megabyte would bury the report.
        if (c.reader == Reader::reads) {
            EXPECT_TRUE(reader->received() == text);
        }
        if (c.reader == Reader::leaves) {
            EXPECT_TRUE(reader->received() == text.substr(0, 4096));
        }
        if (holder >= 0) ::close(holder);
    }
}

}  // namespace
