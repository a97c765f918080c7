// Whole-file replacement that never leaves a half-written target.
#include "atomic_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "files.h"
#include "scratch_dir.h"

namespace {

namespace fs = std::filesystem;

// Each test gets its own scratch directory with the target path chart.vlm inside it. Tests check
// for leftover temporaries by counting directory entries, so a clean replacement leaves exactly
// the target.
class AtomicFile : public testing::Test {
protected:
    void SetUp() override { target = (dir / "chart.vlm").string(); }
    void write_plain(const std::string& text) { write_file(target, text); }
    // Counts every entry in the directory, links included, without following them.
    int entries() const {
        return static_cast<int>(
            std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
    }
    ScratchDir scratch{"velmor_atomic"};
    // Members are initialised in declaration order, so this line runs after scratch exists. If the
    // two lines were swapped, it would read the path of an unconstructed ScratchDir.
    fs::path dir = scratch.path();
    std::string target;
};

// The commit happens inside the inner scope, so the later checks see the state after the
// AtomicFile is destroyed.
TEST_F(AtomicFile, CommitReplacesTheTarget) {
    write_plain("old");
    {
        velmor::AtomicFile f(target);
        ASSERT_TRUE(f.is_open()) << f.error();
        f.stream() << "new text\n";
        EXPECT_TRUE(f.commit()) << f.error();
    }
    EXPECT_EQ(read_file(target), "new text\n");
    EXPECT_EQ(entries(), 1);  // no temporary file left behind
}

// The object is destroyed without commit, so the text "half" must not reach the target. The entry
// count shows that nothing else is left behind either.
TEST_F(AtomicFile, WithoutCommitTheTargetStaysAsItWas) {
    write_plain("good");
    {
        velmor::AtomicFile f(target);
        ASSERT_TRUE(f.is_open());
        f.stream() << "half";
    }
    EXPECT_EQ(read_file(target), "good");
    EXPECT_EQ(entries(), 1);
}

// The mode is masked with 0777 so that the file-type bits of st_mode do not enter the comparison.
TEST_F(AtomicFile, KeepsTheModeOfTheReplacedFile) {
    write_plain("x");
    ASSERT_EQ(chmod(target.c_str(), 0640), 0);
    velmor::AtomicFile f(target);
    f.stream() << "y";
    ASSERT_TRUE(f.commit());
    struct stat st;
    ASSERT_EQ(stat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
}

// The target is a symlink to real.vlm. After the commit, the two entries should be the link and
// the real file, with the new text written through the link.
TEST_F(AtomicFile, ALinkIsWrittenThroughAndStaysALink) {
    const std::string real = (dir / "real.vlm").string();
    write_file(real, "old");
    ASSERT_EQ(symlink(real.c_str(), target.c_str()), 0);
    velmor::AtomicFile f(target);
    f.stream() << "new";
    ASSERT_TRUE(f.commit()) << f.error();
    EXPECT_TRUE(fs::is_symlink(target));
    EXPECT_EQ(read_file(real), "new");
    EXPECT_EQ(entries(), 2);
}

// Runs `body` as an unprivileged user when the tests run as root, so that
// file permissions apply; returns the child's verdict.
template <typename Body>
bool as_plain_user(Body body) {
    // Without root the permissions already apply, so body runs in this process and its result is
    // returned directly.
    if (geteuid() != 0) return body();
    pid_t pid = fork();
    if (pid == 0) {
        // The group is dropped first: once setuid gives up root, the process can no longer change
        // its group. Exit code 2 marks a failed drop, so it cannot pass for a verdict.
        if (setgid(65534) != 0 || setuid(65534) != 0) _exit(2);
        _exit(body() ? 0 : 1);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // Only a normal exit with code 0 counts as success. Code 1 (body false), code 2 (drop failed)
    // or death by a signal all give false.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST_F(AtomicFile, ReadOnlyTargetIsReportedAndKept) {
    write_plain("good");
    ASSERT_EQ(chmod(target.c_str(), 0444), 0);
    ASSERT_EQ(chmod(dir.c_str(), 0777), 0);  // the directory alone would allow a rename
    const std::string path = target;
    // When run as root, the lambda runs in the forked child, so only its boolean comes back
    // through the exit code. The assertions therefore live inside the returned expression.
    EXPECT_TRUE(as_plain_user([&path] {
        velmor::AtomicFile f(path);
        return !f.is_open() && !f.commit() && !f.error().empty();
    }));
    EXPECT_EQ(read_file(target), "good");
    EXPECT_EQ(entries(), 1);
}

// With the directory at 0555 no new entry can be made beside the target. The test expects the same
// inode, owner and mode afterwards, which shows the file was rewritten rather than replaced.
TEST_F(AtomicFile, WritableFileInAReadOnlyDirectoryIsWrittenInPlace) {
    write_plain("good old text");
    ASSERT_EQ(chmod(target.c_str(), 0666), 0);  // only the directory refuses
    ASSERT_EQ(chmod(dir.c_str(), 0555), 0);
    struct stat before;
    ASSERT_EQ(stat(target.c_str(), &before), 0);
    const std::string path = target;
    EXPECT_TRUE(as_plain_user([&path] {
        velmor::AtomicFile f(path);
        f.stream() << "new";
        return f.is_open() && f.commit() && f.error().empty();
    }));
    // Gives the owner full access to the directory again, undoing the 0555 set above.
    fs::permissions(dir, fs::perms::owner_all);
    EXPECT_EQ(read_file(target), "new");
    struct stat after;
    ASSERT_EQ(stat(target.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(entries(), 1);
}

// Here the parent directory itself is missing, so neither opening nor committing is expected to
// succeed.
TEST_F(AtomicFile, MissingDirectoryIsReported) {
    velmor::AtomicFile f((dir / "no_such_dir" / "m.vlm").string());
    EXPECT_FALSE(f.is_open());
    EXPECT_FALSE(f.commit());
}

}  // namespace
