// Runs a command line with a time limit and collects its output streams.
#pragma once
#include <string>
#include <vector>

struct ProcessResult {
    int status = -1;  // exit status, or -1 when killed or not started
    std::string out;  // standard output
    std::string err;  // standard error
};

// Runs argv[0] with the given arguments in directory `cwd` (empty: current),
// with `env_unset` removed from the environment; killed after `timeout_s`.
ProcessResult run_process(const std::vector<std::string>& argv, const std::string& cwd = "",
                          const std::vector<std::string>& env_unset = {}, int timeout_s = 30);
