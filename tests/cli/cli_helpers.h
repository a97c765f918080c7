// Shared by the command-line tests that run velmor on files of their own:
// the names in a folder, the examples, a shell line in a scratch folder and
// charts large enough that their exports take a while.
#pragma once

#include <sys/types.h>

#include <functional>
#include <initializer_list>
#include <set>
#include <string>

#include "files.h"
#include "run_process.h"
#include "sanitized.h"
#include "scratch_dir.h"

std::set<std::string> names_in(const std::string& dir);
std::string example(const std::string& name);  // path of examples/name

// Runs a shell line in `dir` ("$V" is the executable); the shell execs the
// last command, so the status is velmor's own.
ProcessResult shell(const ScratchDir& dir, const std::string& line, int timeout_s = 120);

// The header and every declaration section, empty, as the writer writes them.
std::string header_and_declarations();
// A chart of n states in one line each, and its initial transition.
void write_states(const std::string& path, int n);

// Starts velmor on m.vlm in `dir` with one option, its output thrown away,
// every signal at its default action but those `ignored`.
pid_t start_export(const std::string& dir, const char* option,
                   std::initializer_list<int> ignored = {});

// Waits until `condition` holds, then sends `sig` to the run `pid` and
// collects its status. False when the run ended first (or was still running
// after two minutes and was killed): the condition was never seen.
bool signal_when(pid_t pid, int sig, const std::function<bool()>& condition, int& status);
