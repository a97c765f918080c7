#include "atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "bounded_output.h"
#include "in_place_rewrite.h"
#include "pending_files.h"
#include "terminating_signals.h"

namespace velmor {

namespace {

std::string directory_of(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// Follows the chain of links from `path` to the file a plain open would
// write (which may not exist yet). False with errno set on a loop or an
// unreadable link.
bool follow_links(const std::string& path, std::string& end) {
    end = path;
    for (int hops = 0; hops <= 40; ++hops) {
        struct stat st;
        if (lstat(end.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return true;
        std::vector<char> link(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : PATH_MAX) +
                               1);
        const ssize_t n = readlink(end.c_str(), link.data(), link.size());
        if (n < 0) return false;
        if (static_cast<std::size_t>(n) >= link.size()) {
            errno = ENAMETOOLONG;
            return false;
        }
        std::string next(link.data(), static_cast<std::size_t>(n));
        end = next[0] == '/' ? next : directory_of(end) + "/" + next;
    }
    errno = ELOOP;
    return false;
}

// The folder as the user knows it: the working folder rather than ".".
std::string folder_name(const std::string& dir) {
    if (dir != ".") return dir;
    char buf[PATH_MAX];
    return getcwd(buf, sizeof buf) ? std::string(buf) : dir;
}

mode_t creation_mode() {
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

}  // namespace

void AtomicFile::fail(const std::string& why) {
    if (error_.empty()) error_ = why;
}

AtomicFile::AtomicFile(const std::string& target, const WaitBounds& bounds) : clock_(bounds) {
    struct stat st;
    if (stat(target.c_str(), &st) != 0) {
        // Nothing there yet (a missing file or a dangling link): create what a
        // plain open would create. Any other cause (a loop) is the error.
        if (errno != ENOENT || !follow_links(target, target_)) {
            fail(std::strerror(errno));
            return;
        }
        open_temporary(nullptr);
        return;
    }
    if (S_ISDIR(st.st_mode)) {
        fail(std::strerror(EISDIR));
        return;
    }
    // A plain write into a file the user may not write fails; so does this one,
    // rather than quietly replacing a protected file through its directory.
    if (access(target.c_str(), W_OK) != 0) {
        fail(std::strerror(errno));
        return;
    }
    if (!S_ISREG(st.st_mode)) {
        // Opened through the links as given: the kernel follows those a path
        // cannot name (a pipe behind /dev/stdout).
        target_ = target;
        open_direct();
        return;
    }
    if (!follow_links(target, target_)) {
        fail(std::strerror(errno));
        return;
    }
    open_temporary(&st);
}

void AtomicFile::open_direct() {
    mode_ = Mode::direct;
    const OpenedOutput out = open_output(target_, clock_);
    if (out.fd < 0) {
        reader_failed_ = out.no_reader;
        fail(out.no_reader ? no_reader_reason(clock_.bounds()) : std::strerror(out.error));
        return;
    }
    buf_.attach(out.fd, clock_);
    // The batch road too: a failed export is reported, not a silent death.
    buf_.survive_lost_reader();
    open_ = true;
}

void AtomicFile::open_temporary(const struct stat* existing) {
    // The target's name with a suffix; a name near the system's limit is
    // shortened so that the suffix still fits.
    const std::size_t slash = target_.rfind('/');
    const std::size_t base = slash == std::string::npos ? 0 : slash + 1;
    const std::size_t kept_name = 200;
    const std::string stem =
        target_.size() - base > kept_name ? target_.substr(0, base + kept_name) : target_;
    std::vector<char> name(stem.begin(), stem.end());
    static const char suffix[] = ".tmpXXXXXX";
    name.insert(name.end(), suffix, suffix + sizeof suffix);  // keeps the NUL
    // A signal between the creation and the registration would leave the
    // temporary file behind: both happen with signals held back.
    int fd = -1;
    int why = 0;
    {
        const HeldSignals held;
        fd = mkostemp(name.data(), O_CLOEXEC);
        why = errno;
        if (fd >= 0) remember_pending_file(name.data());
    }
    if (fd < 0) {
        const bool folder_refuses = why == EACCES || why == EPERM || why == EROFS;
        // The file itself may be writable (checked by the caller): it takes
        // the text in place.
        if (folder_refuses && existing && open_in_memory()) return;
        if (folder_refuses)
            fail("the folder " + folder_name(directory_of(target_)) +
                 " cannot be written: " + std::strerror(why));
        else
            fail(std::strerror(why));
        return;
    }
    temp_ = name.data();
    buf_.attach(fd);
    open_ = true;
    if (!existing) {
        fchmod(fd, creation_mode());
        return;
    }
    // Other hard links would keep the old text after a rename.
    if (existing->st_nlink > 1) mode_ = Mode::rewrite;
    // A new file takes its creator as owner; give it the old owner, or write
    // in place when that is not allowed.
    if ((existing->st_uid != geteuid() || existing->st_gid != getegid()) &&
        fchown(fd, existing->st_uid, existing->st_gid) != 0)
        mode_ = Mode::rewrite;
    fchmod(fd, existing->st_mode & 07777);
}

bool AtomicFile::open_in_memory() {
    staging_ = anonymous_file();
    const int fd = staging_ >= 0 ? fcntl(staging_, F_DUPFD_CLOEXEC, 0) : -1;
    if (fd < 0) return false;
    mode_ = Mode::rewrite;
    buf_.attach(fd);
    open_ = true;
    return true;
}

AtomicFile::~AtomicFile() {
    buf_.close();
    if (staging_ >= 0) ::close(staging_);
    if (!temp_.empty() && !committed_) {
        std::remove(temp_.c_str());
        forget_pending_file(temp_.c_str());
    }
}

bool AtomicFile::rewrite_target() {
    const int from = staging_ >= 0 ? fcntl(staging_, F_DUPFD_CLOEXEC, 0)
                                   : ::open(temp_.c_str(), O_RDONLY | O_CLOEXEC);
    if (from < 0) {
        fail(std::strerror(errno));
        return false;
    }
    std::string why;
    const bool ok = rewrite_in_place(target_, from, why);
    ::close(from);
    if (!ok) fail(why);
    return ok;
}

bool AtomicFile::commit() {
    if (!open_) return false;
    if (!buf_.close() || !out_) {
        const int error = buf_.error() ? buf_.error() : EIO;
        reader_failed_ = mode_ == Mode::direct && reader_failure(error);
        fail(output_failure(error, clock_.bounds()));
        return false;
    }
    open_ = false;
    switch (mode_) {
        case Mode::direct: break;
        case Mode::replace:
            if (std::rename(temp_.c_str(), target_.c_str()) != 0) {
                fail(std::strerror(errno));
                return false;
            }
            break;
        case Mode::rewrite:
            if (!rewrite_target()) return false;
            if (!temp_.empty()) std::remove(temp_.c_str());
            break;
    }
    if (!temp_.empty()) forget_pending_file(temp_.c_str());
    committed_ = true;
    return true;
}

}  // namespace velmor
