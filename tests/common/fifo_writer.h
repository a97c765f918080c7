// A FIFO made at a path, and its writer in a thread of its own: what a
// program that feeds another through a named pipe does.
#pragma once

#include <atomic>
#include <string>
#include <thread>

class FifoWriter {
public:
    // Makes the FIFO (replacing whatever is at `fifo`); the writer writes
    // `text` once a reader has opened it, then closes it.
    FifoWriter(const std::string& fifo, const std::string& text);
    // A writer that no reader met is let go, so that no test waits on it.
    ~FifoWriter();
    FifoWriter(const FifoWriter&) = delete;
    FifoWriter& operator=(const FifoWriter&) = delete;

    // Whether the FIFO could be made; the writer runs only then.
    bool made() const { return made_; }

private:
    std::string fifo_;
    bool made_ = false;
    std::atomic<bool> done_{false};
    std::thread thread_;
};

// Makes a FIFO at `path`, replacing whatever is there; false when it cannot.
bool make_fifo(const std::string& path);
