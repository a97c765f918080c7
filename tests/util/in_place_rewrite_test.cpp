// A file rewritten in place (it has another hard link) whose writes come up
// short or fail: short writes are continued, and a failed write leaves the
// old content, shared by both names, with the cause reported.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "atomic_file.h"
#include "scratch_dir.h"
#include "write_seam.h"

namespace {

namespace fs = std::filesystem;

std::string read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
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
    EXPECT_EQ(read(d.file("m.le")), fails ? old_text : new_text);
    struct stat after, other;
    ASSERT_EQ(stat(d.file("m.le").c_str(), &after), 0);
    ASSERT_EQ(stat(d.file("copy.le").c_str(), &other), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(other.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(after.st_uid, before.st_uid);
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(d.path()))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"copy.le", "m.le"}));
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
