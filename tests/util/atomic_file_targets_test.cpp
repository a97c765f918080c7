// What a save does to targets that are not a lone plain file: devices and
// FIFOs get the bytes, links stay links, hard links and owners are kept,
// every failure says why, and a failed rewrite in place leaves the old
// content.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>
#include <set>
#include <thread>
#include <tuple>

#include "atomic_file.h"
#include "files.h"
#include "scratch_dir.h"
#include "write_seam.h"

namespace {

namespace fs = std::filesystem;

bool write(const std::string& path, const std::string& text, std::string* why = nullptr) {
    velmor::AtomicFile f(path);
    f.stream() << text;
    const bool ok = f.commit();
    if (why) *why = f.error();
    return ok;
}

// Names in the scratch folder other than the ones given: a leftover temporary.
std::vector<std::string> others(const ScratchDir& d, std::set<std::string> known) {
    std::vector<std::string> extra;
    for (const auto& e : fs::directory_iterator(d.path()))
        if (!known.count(e.path().filename().string()))
            extra.push_back(e.path().filename().string());
    return extra;
}

// Makes a character device node, or says why the machine forbids it.
std::string make_device(const std::string& path, unsigned major_no, unsigned minor_no) {
    if (mknod(path.c_str(), S_IFCHR | 0666, makedev(major_no, minor_no)) != 0)
        return std::string("mknod refused here: ") + std::strerror(errno);
    // A folder mounted nodev accepts the node but refuses to open it.
    const int fd = ::open(path.c_str(), O_WRONLY);
    if (fd < 0) return std::string("device nodes cannot be opened here: ") + std::strerror(errno);
    ::close(fd);
    return "";
}

TEST(AtomicFileTargets, DeviceBehindALinkGetsTheBytesAndStaysADevice) {
    ScratchDir d("velmor_atomic_dev");
    const std::string why_not = make_device(d.file("nulldev"), 1, 3);
    if (!why_not.empty()) GTEST_SKIP() << why_not;
    ASSERT_EQ(symlink("nulldev", d.file("m.le").c_str()), 0);
    std::string why;
    EXPECT_TRUE(write(d.file("m.le"), std::string(5000, 'x'), &why)) << why;
    struct stat st;
    ASSERT_EQ(stat(d.file("nulldev").c_str(), &st), 0);
    EXPECT_TRUE(S_ISCHR(st.st_mode));
    EXPECT_TRUE(fs::is_symlink(d.file("m.le")));
    EXPECT_EQ(others(d, {"nulldev", "m.le"}), std::vector<std::string>{});
}

TEST(AtomicFileTargets, FullDeviceReportsNoSpaceLeft) {
    ScratchDir d("velmor_atomic_full");
    const std::string why_not = make_device(d.file("full"), 1, 7);
    if (!why_not.empty()) GTEST_SKIP() << why_not;
    std::string why;
    EXPECT_FALSE(write(d.file("full"), std::string(100000, 'x'), &why));
    EXPECT_EQ(why, "No space left on device");
}

TEST(AtomicFileTargets, FifoGetsTheBytesAndStaysAFifo) {
    ScratchDir d("velmor_atomic_fifo");
    const std::string fifo = d.file("m.strl");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0) << std::strerror(errno);
    const std::string text(200000, 'y');
    std::string received;
    std::thread reader([&] { received = read_file(fifo); });
    std::string why;
    const bool ok = write(fifo, text, &why);
    reader.join();
    EXPECT_TRUE(ok) << why;
    EXPECT_EQ(received, text);
    EXPECT_TRUE(fs::is_fifo(fifo));
    EXPECT_EQ(others(d, {"m.strl"}), std::vector<std::string>{});
}

TEST(AtomicFileTargets, DanglingLinkCreatesItsTargetAndLoopIsAnError) {
    ScratchDir d("velmor_atomic_links");
    fs::create_directory(d.file("sub"));
    ASSERT_EQ(symlink("sub/new.fig", d.file("a.fig").c_str()), 0);
    ASSERT_EQ(symlink("a.fig", d.file("b.fig").c_str()), 0);  // a chain of two
    std::string why;
    EXPECT_TRUE(write(d.file("b.fig"), "text", &why)) << why;
    EXPECT_EQ(read_file(d.file("sub/new.fig")), "text");
    EXPECT_TRUE(fs::is_symlink(d.file("a.fig")));
    EXPECT_TRUE(fs::is_symlink(d.file("b.fig")));

    ASSERT_EQ(symlink("loop2", d.file("loop1").c_str()), 0);
    ASSERT_EQ(symlink("loop1", d.file("loop2").c_str()), 0);
    EXPECT_FALSE(write(d.file("loop1"), "text", &why));
    EXPECT_EQ(why, "Too many levels of symbolic links");
    EXPECT_TRUE(fs::is_symlink(d.file("loop1")));
    EXPECT_EQ(others(d, {"sub", "a.fig", "b.fig", "loop1", "loop2"}), std::vector<std::string>{});
}

TEST(AtomicFileTargets, NameAtTheSystemLimitIsWritten) {
    ScratchDir d("velmor_atomic_long_name");
    const std::string name = std::string(251, 'n') + ".fig";  // 255 bytes
    std::string why;
    EXPECT_TRUE(write(d.file(name), "text", &why)) << why;
    EXPECT_EQ(read_file(d.file(name)), "text");
    EXPECT_EQ(others(d, {name}), std::vector<std::string>{});
}

TEST(AtomicFileTargets, DirectoryIsAnError) {
    ScratchDir d("velmor_atomic_dir");
    fs::create_directory(d.file("m.le"));
    std::string why;
    EXPECT_FALSE(write(d.file("m.le"), "text", &why));
    EXPECT_EQ(why, "Is a directory");
    EXPECT_TRUE(fs::is_directory(d.file("m.le")));
}

TEST(AtomicFileTargets, HardLinksKeepSharingTheNewText) {
    ScratchDir d("velmor_atomic_hard");
    d.write("m.vlm", "old text, longer than the new one");
    ASSERT_EQ(link(d.file("m.vlm").c_str(), d.file("copy.vlm").c_str()), 0);
    ASSERT_EQ(chmod(d.file("m.vlm").c_str(), 0640), 0);
    std::string why;
    EXPECT_TRUE(write(d.file("m.vlm"), "new", &why)) << why;
    EXPECT_EQ(read_file(d.file("copy.vlm")), "new");
    struct stat a, b;
    ASSERT_EQ(stat(d.file("m.vlm").c_str(), &a), 0);
    ASSERT_EQ(stat(d.file("copy.vlm").c_str(), &b), 0);
    EXPECT_EQ(a.st_ino, b.st_ino);
    EXPECT_EQ(a.st_nlink, 2u);
    EXPECT_EQ(a.st_mode & 07777, 0640u);
    EXPECT_EQ(others(d, {"m.vlm", "copy.vlm"}), std::vector<std::string>{});
}

// Runs `body` in a child as an unprivileged user; its verdict.
template <typename Body>
bool as_user(uid_t uid, Body body) {
    pid_t pid = fork();
    if (pid == 0) {
        if (setgid(uid) != 0 || setuid(uid) != 0) _exit(2);
        _exit(body() ? 0 : 1);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(AtomicFileTargets, OwnerAndModeOfTheReplacedFileAreKept) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root to hand files to another owner";
    ScratchDir d("velmor_atomic_owner");
    ASSERT_EQ(chmod(d.path().c_str(), 0777), 0);
    // Root saves a file that belongs to someone else: the new file is theirs.
    d.write("theirs.le", "old");
    ASSERT_EQ(chown(d.file("theirs.le").c_str(), 65534, 65534), 0);
    ASSERT_EQ(chmod(d.file("theirs.le").c_str(), 0604), 0);
    EXPECT_TRUE(write(d.file("theirs.le"), "new"));
    // A plain user saves a root file it may write: no rename can keep the
    // owner, so the text is written in place.
    d.write("roots.le", "old");
    ASSERT_EQ(chmod(d.file("roots.le").c_str(), 0666), 0);
    const std::string path = d.file("roots.le");
    EXPECT_TRUE(as_user(65534, [&path] { return write(path, "by nobody"); }));
    for (const auto& [name, uid, mode, text] :
         {std::tuple<const char*, uid_t, mode_t, const char*>{"theirs.le", 65534, 0604, "new"},
          {"roots.le", 0, 0666, "by nobody"}}) {
        SCOPED_TRACE(name);
        struct stat st;
        ASSERT_EQ(stat(d.file(name).c_str(), &st), 0);
        EXPECT_EQ(st.st_uid, uid);
        EXPECT_EQ(st.st_mode & 07777, mode);
        EXPECT_EQ(read_file(d.file(name)), text);
    }
    EXPECT_EQ(others(d, {"theirs.le", "roots.le"}), std::vector<std::string>{});
}

TEST(AtomicFileTargets, ReadOnlyFolderIsNamedAsTheCause) {
    ScratchDir d("velmor_atomic_rofolder");
    ASSERT_EQ(chmod(d.path().c_str(), 0555), 0);
    const std::string dir = d.path();
    const auto check = [&dir] {
        std::string why;
        return !write(dir + "/new.le", "x", &why) &&
               why == "the folder " + dir + " cannot be written: Permission denied";
    };
    EXPECT_TRUE(geteuid() == 0 ? as_user(65534, check) : check());
    ASSERT_EQ(chmod(d.path().c_str(), 0755), 0);
}

TEST(AtomicFileTargets, PipeBehindAProcLinkGetsTheBytes) {
    // As /dev/stdout does when the output is a pipe: the link names no path.
    ScratchDir d("velmor_atomic_pipe");
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const std::string link = d.file("m.le");
    ASSERT_EQ(symlink(("/proc/self/fd/" + std::to_string(fds[1])).c_str(), link.c_str()), 0);
    std::string why;
    EXPECT_TRUE(write(link, "through the pipe", &why)) << why;
    close(fds[1]);
    char buf[64] = {};
    EXPECT_EQ(::read(fds[0], buf, sizeof buf - 1), 16);
    close(fds[0]);
    EXPECT_STREQ(buf, "through the pipe");
    EXPECT_EQ(others(d, {"m.le"}), std::vector<std::string>{});
}

// The writes into one file: each takes at most `chunk` bytes, and once
// `fail_after` bytes went in, one write fails with `error`; the writes after
// it (putting the old content back) succeed.
struct WriteFault {
    const char* name;
    std::size_t chunk;
    std::size_t fail_after;  // SIZE_MAX: none fails
    int error;
};

std::ostream& operator<<(std::ostream& os, const WriteFault& f) { return os << f.name; }

struct FaultyFile {
    ino_t inode = 0;
    WriteFault fault{};
    std::size_t written = 0;
    bool failed = false;
} faulty;

ssize_t faulty_write(int fd, const void* data, std::size_t size) {
    struct stat st;
    if (fstat(fd, &st) != 0 || st.st_ino != faulty.inode) return ::write(fd, data, size);
    if (!faulty.failed && faulty.written >= faulty.fault.fail_after) {
        faulty.failed = true;
        errno = faulty.fault.error;
        return -1;
    }
    std::size_t n = std::min(size, faulty.fault.chunk);
    if (!faulty.failed) n = std::min(n, faulty.fault.fail_after - faulty.written);
    faulty.written += n;
    return ::write(fd, data, n);
}

// A file rewritten in place (it has another hard link) whose writes come up
// short or fail: short writes are continued, and a failed write leaves the
// old content, shared by both names, with the cause reported.
class InPlaceRewrite : public testing::TestWithParam<std::tuple<WriteFault, std::size_t>> {
protected:
    ~InPlaceRewrite() override { velmor::replace_write_call(nullptr); }
    ScratchDir d{"velmor_in_place"};
};

TEST_P(InPlaceRewrite, FailedWriteLeavesTheOldContent) {
    const auto& [fault, old_size] = GetParam();
    const std::string old_text(old_size, 'o');
    std::string new_text;
    for (int i = 0; i < 20000; ++i) new_text += "line " + std::to_string(i) + "\n";
    d.write("m.le", old_text);
    ASSERT_EQ(link(d.file("m.le").c_str(), d.file("copy.le").c_str()), 0);
    ASSERT_EQ(chmod(d.file("m.le").c_str(), 0640), 0);
    struct stat before;
    ASSERT_EQ(stat(d.file("m.le").c_str(), &before), 0);
    faulty = FaultyFile{before.st_ino, fault};
    velmor::replace_write_call(faulty_write);

    std::string why;
    bool ok = false;
    {
        velmor::AtomicFile f(d.file("m.le"));
        f.stream() << new_text;
        ok = f.commit();
        why = f.error();
    }

    const bool fails = fault.fail_after != SIZE_MAX;
    EXPECT_EQ(ok, !fails);
    EXPECT_EQ(why, fails ? std::strerror(fault.error) : "");
    EXPECT_EQ(read_file(d.file("m.le")), fails ? old_text : new_text);
    struct stat after, other;
    ASSERT_EQ(stat(d.file("m.le").c_str(), &after), 0);
    ASSERT_EQ(stat(d.file("copy.le").c_str(), &other), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(other.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(others(d, {"m.le", "copy.le"}), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Writes, InPlaceRewrite,
    testing::Combine(testing::Values(WriteFault{"short_writes_continued", 7, SIZE_MAX, 0},
                                     WriteFault{"short_write_then_disk_full", 1000, 1500, ENOSPC},
                                     WriteFault{"first_write_fails", SIZE_MAX, 0, EIO},
                                     WriteFault{"quota_exceeded_late", 65536, 150000, EDQUOT}),
                     // The old content shorter, then longer than the new one (208,890 bytes).
                     testing::Values(std::size_t{3000}, std::size_t{300000})),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) + "_old_" +
               std::to_string(std::get<1>(info.param));
    });

}  // namespace
