// Reading a model file into a new chart, with its trace file.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>

#include "Stringpp.h"
#include "bounded_input.h"

class vlm_tpen_fichier;

// Runs the scanner and the grammar over `in`. The trace lines and every
// character the scanner skips go to `trace` (nothing when trace_flag is 0).
// Returns the chart, or null after a syntax error, an exhausted stack or a
// chart refused by the load check (its message on stderr first); nothing
// that was built is kept on failure. The check's repair warnings reach
// stderr only for a file the grammar accepted.
std::unique_ptr<vlm_tpen_fichier> vlm_read_model(std::istream& in, std::ostream& trace,
                                                 int trace_flag = 1);

// The largest model file read (256 MiB, several million states); a larger
// one, or an endless device, is refused with "FILE TOO LARGE !".
constexpr std::uint64_t vlm_max_file_size = std::uint64_t(256) << 20;

// The load driver: writes `announce_text` + path and a line end on
// `announce`, writes the trace beside the file (path + ".log", created or
// truncated even when the file cannot be read), and reads the file. A path
// that cannot be read (missing, a directory, unreadable) gives
// "FILE NOT FOUND !" on stderr and null; a file too large or exhausting the
// memory gives its own line; a rejected file gives
// "ERROR about loading file : " + path on stderr and null. A fatal scanner
// error (a read that fails midway) writes the scanner's line, sets
// *scanner_failed when given, and is a rejected file.
// A file that is not a regular file (a FIFO, a device) is waited for as a
// plain read waits, unless `bounds` bound each wait for its data (and for
// room in a trace that is not a regular file) and the whole read: one that
// gives nothing for a wait, before its end, or whose end does not come
// within the total, is refused with "NO DATA ! " and a line on stderr, and
// `stall` (when given) says which. A trace that is such a file is given the
// same bounds, then left short.
std::unique_ptr<vlm_tpen_fichier> vlm_load_model(
    const String& path, std::ostream& announce, const String& announce_text,
    const velmor::WaitBounds& bounds = velmor::without_end, velmor::Stall* stall = nullptr,
    bool* scanner_failed = nullptr);
