#include "vlm_loader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <new>
#include <streambuf>
#include <vector>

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

// Up to `limit` + 1 bytes of a descriptor that is no plain file (a FIFO, a
// device): false on a read error.
bool read_stream(int fd, std::uint64_t limit, String& content) {
    std::vector<char> block(1 << 16);
    while (content.size() <= limit) {
        const ssize_t n = ::read(fd, block.data(), block.size());
        if (n == 0) return true;
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        content.append(block.data(), static_cast<std::size_t>(n));
    }
    return true;
}

// The trace file, created or truncated; -1 when it cannot be written (the
// load goes on without it). A FIFO without a reader is skipped rather than
// waited for.
int open_trace(const String& name) {
    const int fd = ::open(name.c_str(),
                          O_WRONLY | O_CREAT | O_TRUNC | O_NOCTTY | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd >= 0) fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

void refuse_too_large(const String& path) {
    std::cerr << "FILE TOO LARGE ! " << path << " holds more than " << vlm_max_file_size << " bytes"
              << std::endl;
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
                                                 bool* scanner_failed) {
    announce << announce_text << path << std::endl;
    velmor::FdStreambuf trace_buffer;
    trace_buffer.attach(open_trace(path + ".log"));
    std::ostream trace(&trace_buffer);
    // A regular file is scanned straight from the disk; a FIFO or a device
    // is read into memory first, up to the limit, so that an endless one
    // (/dev/zero) is refused before anything reaches the trace.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat info;
    if (fd < 0 || fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
        if (fd >= 0) ::close(fd);
        std::cerr << "FILE NOT FOUND !" << std::endl;
        return nullptr;
    }
    std::unique_ptr<vlm_tpen_fichier> chart;
    try {
        String content;
        std::unique_ptr<std::streambuf> source;
        bool read_ok = true;
        if (S_ISREG(info.st_mode)) {
            if (static_cast<std::uint64_t>(info.st_size) > vlm_max_file_size) {
                ::close(fd);
                refuse_too_large(path);
                return nullptr;
            }
            auto file = std::make_unique<std::filebuf>();
            read_ok = file->open(path, std::ios::in | std::ios::binary) != nullptr;
            source = std::move(file);
        } else {
            read_ok = read_stream(fd, vlm_max_file_size, content);
            if (read_ok && content.size() > vlm_max_file_size) {
                ::close(fd);
                refuse_too_large(path);
                return nullptr;
            }
            source = std::make_unique<memory_buffer>(content);
        }
        ::close(fd);
        if (!read_ok) {
            std::cerr << "FILE NOT FOUND !" << std::endl;
            return nullptr;
        }
        std::istream in(source.get());
        chart = vlm_read_model(in, trace);
    } catch (const std::bad_alloc&) {
        // The editor keeps running; batch generation ends with status 1.
        std::cerr << "OUT OF MEMORY ! " << path << " is too large to be loaded" << std::endl;
    } catch (const vlm_scanner_failure& failure) {
        std::cerr << failure.what() << std::endl;
        if (scanner_failed) *scanner_failed = true;
    }
    if (!chart) std::cerr << "ERROR about loading file : " << path << std::endl;
    return chart;
}

vlm_tpen_fichier* parse(const String& path) {
    bool scanner_failed = false;
    std::unique_ptr<vlm_tpen_fichier> chart =
        vlm_load_model(path, std::cout, "reading ", &scanner_failed);
    // A batch run ends there with the scanner's status.
    if (scanner_failed) std::exit(2);
    return chart.release();
}
