// Runs `unblock` when the step it watches has not ended within 10 s: a
// load or a save that waits without end then fails its test instead of
// hanging the suite.
#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <thread>

class Rescue {
public:
    explicit Rescue(std::function<void()> unblock) {
        std::future<void> ended = ended_.get_future();
        thread_ = std::thread([this, unblock, ended = std::move(ended)] {
            if (ended.wait_for(std::chrono::seconds(10)) == std::future_status::ready) return;
            fired_ = true;
            unblock();
        });
    }
    ~Rescue() { end(); }
    // True when the step had to be unblocked.
    bool end() {
        if (thread_.joinable()) {
            ended_.set_value();
            thread_.join();
        }
        return fired_;
    }

private:
    std::promise<void> ended_;
    std::thread thread_;
    std::atomic<bool> fired_{false};
};
