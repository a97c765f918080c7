#include "vlm_loader.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <istream>
#include <new>
#include <streambuf>

#include "bounded_input.h"
#include "fd_input_buffer.h"
#include "fd_streambuf.h"
#include "parse_vlm_parser.h"
#include "vlm_lexer.h"
#include "vlm_norm.h"

namespace {

// Reads a model file held in memory without copying it.
class memory_buffer : public std::streambuf {
public:
    explicit memory_buffer(String& text) {
        setg(text.data(), text.data(), text.data() + text.size());
    }
};

// The trace file, created or truncated; -1 when it cannot be written (the
// load goes on without it). A FIFO without a reader is skipped rather than
// waited for. With a bound, the descriptor stays non-blocking, so that a
// reader that stops reading costs the load that wait and the rest of the
// trace, not the whole run.
int open_trace(const String& name, const velmor::WaitClock& clock) {
    const int fd = ::open(name.c_str(),
                          O_WRONLY | O_CREAT | O_TRUNC | O_NOCTTY | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd >= 0 && !clock.bounded()) fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

// Closes the model file's descriptor on every way out of the load.
struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

void refuse_too_large(const String& path) {
    std::cerr << "FILE TOO LARGE ! " << path << " holds more than " << vlm_max_file_size << " bytes"
              << std::endl;
}

void refuse_stalled(const String& path, const velmor::WaitBounds& bounds, velmor::Stall why,
                    velmor::Stall* stall) {
    std::cerr << "NO DATA ! " << path << " is not a regular file and ";
    if (why == velmor::Stall::late)
        std::cerr << "did not end within " << bounds.total_ms << " ms" << std::endl;
    else
        std::cerr << "gave nothing to read for " << bounds.each_ms << " ms" << std::endl;
    if (stall) *stall = why;
}

}  // namespace

std::unique_ptr<vlm_tpen_fichier> vlm_read_model(std::istream& in, std::ostream& trace,
                                                 int trace_flag) {
    class_vlm_parser parser;
    vlm_scanner lexer(&in, &trace);
    parser.lexer = &lexer;
    int status = 1;
    try {
        status = parser.parse(trace, trace_flag);
    } catch (...) {
        delete parser.result;
        throw;
    }
    std::unique_ptr<vlm_tpen_fichier> chart(parser.result);
    parser.result = nullptr;
    if (status != 0) return nullptr;
    std::cerr << parser.warnings << std::flush;
    if (!parser.refusal.empty()) {
        std::cerr << parser.refusal << std::endl;
        return nullptr;
    }
    return chart;
}

std::unique_ptr<vlm_tpen_fichier> vlm_load_model(const String& path, std::ostream& announce,
                                                 const String& announce_text,
                                                 const velmor::WaitBounds& bounds,
                                                 velmor::Stall* stall, bool* scanner_failed) {
    if (stall) *stall = velmor::Stall::none;
    announce << announce_text << path << std::endl;
    velmor::FdStreambuf trace_buffer;
    const velmor::WaitClock trace_clock(bounds);
    trace_buffer.attach(open_trace(path + ".log", trace_clock), trace_clock);
    trace_buffer.survive_lost_reader();
    std::ostream trace(&trace_buffer);
    // A regular file is scanned straight from the descriptor checked here,
    // up to the limit (a path swapped for a FIFO meanwhile, or a file that
    // grows, is not read); a FIFO or a device is read into memory first, up
    // to the limit, so that an endless one (/dev/zero) is refused before
    // anything reaches the trace.
    const velmor::WaitClock clock(bounds);
    const velmor::OpenedInput in = velmor::open_input(path, clock);
    const Descriptor opened{in.fd};
    if (in.state == velmor::InputState::silent) {
        refuse_stalled(path, bounds, velmor::Stall::silent, stall);
        return nullptr;
    }
    if (in.state != velmor::InputState::ready) {
        std::cerr << "FILE NOT FOUND !" << std::endl;
        return nullptr;
    }
    std::unique_ptr<vlm_tpen_fichier> chart;
    // Held outside the try: the catch below asks the disk reader why it
    // stopped.
    String content;
    std::unique_ptr<std::streambuf> source;
    const velmor::FdInputBuffer* disk = nullptr;
    try {
        bool read_ok = true;
        if (in.regular) {
            if (in.size > vlm_max_file_size) {
                refuse_too_large(path);
                return nullptr;
            }
            auto file = std::make_unique<velmor::FdInputBuffer>(in.fd, vlm_max_file_size);
            disk = file.get();
            source = std::move(file);
        } else {
            const velmor::ReadEnd end =
                velmor::read_input(in.fd, vlm_max_file_size, clock, content);
            if (end == velmor::ReadEnd::limit) {
                refuse_too_large(path);
                return nullptr;
            }
            if (end == velmor::ReadEnd::silent || end == velmor::ReadEnd::late) {
                refuse_stalled(
                    path, bounds,
                    end == velmor::ReadEnd::late ? velmor::Stall::late : velmor::Stall::silent,
                    stall);
                return nullptr;
            }
            read_ok = end == velmor::ReadEnd::end;
            source = std::make_unique<memory_buffer>(content);
        }
        if (!read_ok) {
            std::cerr << "FILE NOT FOUND !" << std::endl;
            return nullptr;
        }
        std::istream in_stream(source.get());
        chart = vlm_read_model(in_stream, trace);
    } catch (const std::bad_alloc&) {
        // The editor keeps running; batch generation ends with status 1.
        std::cerr << "OUT OF MEMORY ! " << path << " is too large to be loaded" << std::endl;
    } catch (const vlm_scanner_failure& failure) {
        // A file that grew past the limit as it was read is one too large.
        if (disk && disk->past_limit()) {
            refuse_too_large(path);
            return nullptr;
        }
        std::cerr << failure.what() << std::endl;
        if (scanner_failed) *scanner_failed = true;
    }
    if (!chart) std::cerr << "ERROR about loading file : " << path << std::endl;
    return chart;
}

vlm_tpen_fichier* parse(const String& path) {
    bool scanner_failed = false;
    std::unique_ptr<vlm_tpen_fichier> chart =
        vlm_load_model(path, std::cout, "reading ", velmor::without_end, nullptr, &scanner_failed);
    // A batch run ends there with the scanner's status.
    if (scanner_failed) std::exit(2);
    return chart.release();
}
