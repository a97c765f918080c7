// A FIFO made at a path, and its writer or its reader in a thread of its
// own: what a program that feeds another through a named pipe, or reads
// from one, does.
#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <limits>
#include <string>
#include <thread>

class FifoWriter {
public:
    // Makes the FIFO (replacing whatever is at `fifo`); the writer writes
    // `text` once a reader has opened it, then closes it. With a `pace`, it
    // writes one byte of it each pace: a device that gives data now and
    // then. A reader that leaves ends it.
    FifoWriter(const std::string& fifo, const std::string& text,
               std::chrono::milliseconds pace = std::chrono::milliseconds(0));
    // A writer that no reader met is let go, and one that writes slowly
    // stops, so that no test waits on it.
    ~FifoWriter();
    // Stops writing and closes the FIFO: its reader sees the end.
    void stop() { stop_ = true; }
    FifoWriter(const FifoWriter&) = delete;
    FifoWriter& operator=(const FifoWriter&) = delete;

    // Whether the FIFO could be made; the writer runs only then.
    bool made() const { return made_; }

private:
    std::string fifo_;
    bool made_ = false;
    std::atomic<bool> done_{false};
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

// Makes a FIFO at `path`, replacing whatever is there; false when it cannot.
bool make_fifo(const std::string& path);

// A reader of a FIFO (made at `fifo`, replacing whatever is there): it
// opens it at once and takes what comes until its writer closes it, or
// only its first `leave_after` bytes, then closes it while the writer may
// still be writing. With a `pace`, it takes at most two pages each pace: a
// program that reads now and then, though often enough that its writer
// never waits a pace for room. It gives up once nothing came for 30 s, so
// that no test waits on a writer that never comes.
class FifoReader {
public:
    static constexpr std::size_t whole = std::numeric_limits<std::size_t>::max();
    explicit FifoReader(const std::string& fifo, std::size_t leave_after = whole,
                        std::chrono::milliseconds pace = std::chrono::milliseconds(0));
    ~FifoReader();
    FifoReader(const FifoReader&) = delete;
    FifoReader& operator=(const FifoReader&) = delete;

    bool made() const { return made_; }
    // What it read, once it has closed the FIFO.
    const std::string& received();

private:
    bool made_ = false;
    std::string received_;
    std::thread thread_;
};
