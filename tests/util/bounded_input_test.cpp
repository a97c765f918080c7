// Opening and reading files that may never give data (FIFOs, devices)
// within a bound, and writing to a FIFO whose reader stopped reading.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <string>
#include <thread>

#include "bounded_input.h"
#include "fd_streambuf.h"
#include "fifo_writer.h"
#include "scratch_dir.h"

namespace {

using velmor::InputState;
using velmor::ReadEnd;

// Short, so that the silent cases cost little; the editor waits longer.
constexpr int wait_ms = 200;
constexpr velmor::WaitBounds each_wait{wait_ms, velmor::wait_without_end};

// What the other end of a FIFO does once the reader has opened it.
enum class Writer {
    none,          // never opens it
    writes,        // writes the text and closes
    closes,        // closes without writing
    writes_holds,  // has written the text and keeps it open without more
};

TEST(BoundedInput, EachKindOfFileOpenedAndReadWithinTheBound) {
    ScratchDir d("velmor_bounded");
    d.write("plain.vlm", "Name: m");
    ASSERT_EQ(mkdir(d.file("folder").c_str(), 0755), 0);
    enum class Kind { plain, folder, missing, null_device, fifo };
    struct Case {
        const char* name;
        Kind kind;
        Writer writer;
        InputState state;
        ReadEnd end;  // of read_input once ready
        const char* content;
        int error;  // when unreadable
    };
    const Case cases[] = {
        {"a regular file", Kind::plain, Writer::none, InputState::ready, ReadEnd::end, "Name: m",
         0},
        {"a directory", Kind::folder, Writer::none, InputState::unreadable, ReadEnd::failed, "",
         EISDIR},
        {"a missing file", Kind::missing, Writer::none, InputState::unreadable, ReadEnd::failed, "",
         ENOENT},
        {"/dev/null", Kind::null_device, Writer::none, InputState::ready, ReadEnd::end, "", 0},
        {"a FIFO without writer", Kind::fifo, Writer::none, InputState::silent, ReadEnd::failed, "",
         0},
        {"a FIFO whose writer writes", Kind::fifo, Writer::writes, InputState::ready, ReadEnd::end,
         "Name: m", 0},
        {"a FIFO whose writer closes without writing", Kind::fifo, Writer::closes,
         InputState::ready, ReadEnd::end, "", 0},
        {"a FIFO whose writer stops before its end", Kind::fifo, Writer::writes_holds,
         InputState::ready, ReadEnd::silent, "Name: m", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string path;
        switch (c.kind) {
            case Kind::plain: path = d.file("plain.vlm"); break;
            case Kind::folder: path = d.file("folder"); break;
            case Kind::missing: path = d.file("missing.vlm"); break;
            case Kind::null_device: path = "/dev/null"; break;
            case Kind::fifo: path = d.file("fifo.vlm"); break;
        }
        std::unique_ptr<FifoWriter> writer;
        int holder = -1;
        if (c.kind == Kind::fifo) {
            if (c.writer == Writer::writes || c.writer == Writer::closes) {
                writer =
                    std::make_unique<FifoWriter>(path, c.writer == Writer::writes ? "Name: m" : "");
                ASSERT_TRUE(writer->made());
            } else {
                ASSERT_TRUE(make_fifo(path));
            }
            if (c.writer == Writer::writes_holds) {
                // Both ends at once, without waiting for a reader.
                holder = ::open(path.c_str(), O_RDWR);
                ASSERT_EQ(::write(holder, "Name: m", 7), 7);
            }
        }
        const velmor::WaitClock clock(each_wait);
        const velmor::OpenedInput in = velmor::open_input(path, clock);
        EXPECT_EQ(in.state, c.state);
        EXPECT_EQ(in.regular, c.kind == Kind::plain);
        if (in.state == InputState::unreadable) {
            EXPECT_EQ(in.error, c.error);
        }
        if (in.state == InputState::ready) {
            std::string content;
            EXPECT_EQ(velmor::read_input(in.fd, 1000, clock, content), c.end);
            EXPECT_EQ(content, c.content);
            ::close(in.fd);
        } else {
            EXPECT_EQ(in.fd, -1);
        }
        if (holder >= 0) ::close(holder);
    }
}

// An endless device costs no more than the limit and one byte.
TEST(BoundedInput, EndlessDeviceStopsJustPastTheLimit) {
    for (const velmor::WaitBounds& bounds : {each_wait, velmor::without_end}) {
        const velmor::WaitClock clock(bounds);
        const velmor::OpenedInput in = velmor::open_input("/dev/zero", clock);
        ASSERT_EQ(in.state, InputState::ready);
        std::string content;
        EXPECT_EQ(velmor::read_input(in.fd, 100000, clock, content), ReadEnd::limit);
        EXPECT_EQ(content.size(), 100001u);
        ::close(in.fd);
    }
}

// A FIFO whose writer gives a byte now and then, each within the wait, is
// given up once the total has run out, not read for as long as it goes on.
TEST(BoundedInput, AFifoFedNowAndThenIsGivenUpAtTheTotal) {
    ScratchDir d("velmor_bounded");
    const std::string text(100, 'x');  // 5 s at a byte each 50 ms
    FifoWriter writer(d.file("slow"), text, std::chrono::milliseconds(50));
    ASSERT_TRUE(writer.made());
    const velmor::WaitClock clock({wait_ms, 3 * wait_ms});
    const velmor::OpenedInput in = velmor::open_input(d.file("slow"), clock);
    ASSERT_EQ(in.state, InputState::ready);
    std::string content;
    EXPECT_EQ(velmor::read_input(in.fd, 1000, clock, content), ReadEnd::late);
    EXPECT_LT(content.size(), text.size());
    ::close(in.fd);
}

// A non-blocking writer with a bound waits for room as long as the reader
// reads, and gives up once the pipe is full and the bound has passed, where
// a blocking write would wait for ever.
TEST(BoundedInput, WriteToAFifoWaitsForRoomWithinTheBound) {
    ScratchDir d("velmor_bounded");
    const std::string fifo = d.file("trace");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    const std::string block(1 << 20, 'x');  // more than a pipe holds
    for (bool reads : {true, false}) {
        SCOPED_TRACE(reads ? "the reader reads" : "the reader never reads");
        const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
        ASSERT_GE(reader, 0);
        // The writer first: before any writer came, the drain's first read
        // would give the end of the file and the drain would stop there.
        // A reader that reads gets a bound that a loaded machine cannot
        // outlast: the writer waits only as long as the reader takes.
        velmor::FdStreambuf out;
        out.attach(::open(fifo.c_str(), O_WRONLY | O_NONBLOCK),
                   velmor::WaitClock({reads ? 30000 : wait_ms, velmor::wait_without_end}));
        std::size_t received = 0;
        std::thread drain;
        if (reads) {
            fcntl(reader, F_SETFL, fcntl(reader, F_GETFL) & ~O_NONBLOCK);
            drain = std::thread([&] {
                char part[4096];
                ssize_t n;
                while ((n = ::read(reader, part, sizeof part)) > 0)
                    received += static_cast<std::size_t>(n);
            });
        }
        out.sputn(block.data(), static_cast<std::streamsize>(block.size()));
        EXPECT_EQ(out.close(), reads);
        EXPECT_EQ(out.error(), reads ? 0 : EAGAIN);
        if (drain.joinable()) drain.join();
        EXPECT_EQ(received, reads ? block.size() : 0u);
        ::close(reader);
    }
}

// A writer that survives a lost reader sees its write fail with EPIPE, and
// the process goes on: SIGPIPE would have ended it, test and all.
TEST(BoundedInput, WriteToAFifoWhoseReaderLeftFailsWithoutEndingTheProcess) {
    ScratchDir d("velmor_bounded");
    const std::string fifo = d.file("trace");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    velmor::FdStreambuf out;
    out.attach(::open(fifo.c_str(), O_WRONLY | O_NONBLOCK));
    out.survive_lost_reader();
    ::close(reader);
    out.sputn("lost", 4);
    EXPECT_FALSE(out.close());
    EXPECT_EQ(out.error(), EPIPE);
}

// A poll that keeps failing (here: the process may hold no descriptor, so
// that poll refuses even one) ends the read or the write with its error:
// retrying at once would meet the same failure and spin for ever, which
// the alarm ends. Run in a child of its own, which keeps the limit.
void read_and_write_with_a_failing_poll(const std::string& quiet, const std::string& full) {
    alarm(10);
    // Both ends held: no data, and no end of file either.
    const int holder = ::open(quiet.c_str(), O_RDWR);
    const int reader = ::open(quiet.c_str(), O_RDONLY | O_NONBLOCK);
    // A reader that never reads: the writer finds no room.
    const int drain = ::open(full.c_str(), O_RDONLY | O_NONBLOCK);
    velmor::FdStreambuf out;
    out.attach(::open(full.c_str(), O_WRONLY | O_NONBLOCK), velmor::WaitClock(each_wait));
    rlimit none{};
    getrlimit(RLIMIT_NOFILE, &none);
    none.rlim_cur = 0;
    if (holder < 0 || reader < 0 || drain < 0 || out.fd() < 0 ||
        setrlimit(RLIMIT_NOFILE, &none) != 0)
        std::_Exit(3);
    std::string content;
    const bool read_failed = velmor::read_input(reader, 1000, velmor::WaitClock(each_wait),
                                                content) == ReadEnd::failed &&
                             errno == EINVAL;
    const std::string block(1 << 20, 'x');
    out.sputn(block.data(), static_cast<std::streamsize>(block.size()));
    const bool write_failed = !out.close() && out.error() == EINVAL;
    std::_Exit(read_failed && write_failed ? 0 : 1);
}

TEST(BoundedInputDeathTest, AFailingPollEndsTheWaitWithItsError) {
    ScratchDir d("velmor_bounded");
    ASSERT_TRUE(make_fifo(d.file("quiet")));
    ASSERT_TRUE(make_fifo(d.file("full")));
    EXPECT_EXIT(read_and_write_with_a_failing_poll(d.file("quiet"), d.file("full")),
                testing::ExitedWithCode(0), "");
}

}  // namespace
