// Exports that must be written in place (the file has another hard link, or
// its folder refuses a temporary file) through the real executable: a full
// file system or a signal during the copy leaves the old or the whole new
// content, never a part, and a writable file in a read-only folder is written.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <set>

#include "cli_helpers.h"

namespace {

namespace fs = std::filesystem;

// A private mount of a small file system, or why the machine refuses one.
std::string why_no_small_file_system(const ScratchDir& d) {
    fs::create_directory(d.file("probe"));
    const ProcessResult r = shell(d, "exec unshare " + std::string(geteuid() == 0 ? "-m" : "-rm") +
                                         " mount -t tmpfs -o size=1m velmor probe");
    fs::remove(d.file("probe"));
    return r.status == 0 ? "" : "no private mount of a small file system here: " + r.err;
}

TEST(InPlaceExport, FullFileSystemKeepsTheOldContentOfAHardLinkedExport) {
    ScratchDir d("velmor_in_place_full");
    const std::string why_not = why_no_small_file_system(d);
    if (!why_not.empty()) GTEST_SKIP() << why_not;
    write_states(d.file("m.vlm"), 2000);
    fs::create_directory(d.file("ref"));
    fs::create_symlink("../m.vlm", d.file("ref/m.vlm"));
    ASSERT_EQ(shell(d, "cd ref && exec \"$V\" m -le").status, 0);
    const std::string complete = read_file(d.file("ref/m.le"));
    ASSERT_GT(complete.size(), 150000u);
    fs::create_directory(d.file("fs"));

    // In a 1 MiB file system: a hard-linked m.le of 100,000 bytes, and a
    // filler that leaves room for the temporary export but not for the
    // export written in place beside it. The run is repeated with room.
    const std::string pages = std::to_string((complete.size() + 4095) / 4096);
    const std::string run =
        "; \"$V\" m -le 2>../$R.err; echo $? >../$R.status; cp m.le ../$R.le; "
        "stat -c \"%i %h %a\" m.le copy.le >../$R.links; ls -A >../$R.names";
    const ProcessResult r = shell(
        d, "export V; exec unshare " + std::string(geteuid() == 0 ? "-m" : "-rm") + " sh -c '" +
               "mount -t tmpfs -o size=1m velmor fs && cd fs || exit 90; "
               "ln -s ../m.vlm m.vlm; ln -s /dev/null m.vlm.log; "
               "yes old | head -c 100000 >m.le; chmod 640 m.le; ln m.le copy.le; "
               "pages=" +
               pages +
               "; avail=$(df -B1 --output=avail . | tail -n 1); "
               "head -c $((avail - (pages + (pages - 25) / 2) * 4096)) /dev/zero >filler; "
               "R=full" +
               run + "; rm filler; R=room" + run + "'");
    ASSERT_EQ(r.status, 0) << r.err;

    const std::string old_text = read_file(d.file("full.le"));
    EXPECT_EQ(old_text.size(), 100000u);
    EXPECT_EQ(old_text.substr(0, 8), "old\nold\n");
    EXPECT_EQ(read_file(d.file("full.status")), "1\n");
    EXPECT_NE(read_file(d.file("full.err"))
                  .find("generation of m.le failed: cannot write m.le: No space left on device\n"),
              std::string::npos)
        << read_file(d.file("full.err"));
    EXPECT_EQ(read_file(d.file("room.status")), "0\n");
    EXPECT_EQ(read_file(d.file("room.le")), complete);
    for (const char* run_name : {"full", "room"}) {
        SCOPED_TRACE(run_name);
        // Both names are still one file of mode 640, and no temporary is left.
        const std::string links = read_file(d.file(std::string(run_name) + ".links"));
        const std::size_t line = links.find('\n');
        ASSERT_NE(line, std::string::npos) << links;
        EXPECT_EQ(links.substr(0, line + 1), links.substr(line + 1));
        EXPECT_EQ(links.substr(links.find(' '), 7), " 2 640\n");
        const std::string names = read_file(d.file(std::string(run_name) + ".names"));
        EXPECT_EQ(names.find(".tmp"), std::string::npos) << names;
    }
}

// The export of a large chart is written to a temporary file, then copied
// into m.fig, which has a second name. A signal sent once the copy has
// changed m.fig ends the run only after the copy: both names hold the whole
// export. A run that ends before its copy was seen is tried again.
TEST(InPlaceExport, SignalDuringTheCopyLeavesTheWholeExport) {
    ScratchDir d("velmor_in_place_signal");
    write_states(d.file("m.vlm"), 200000);
    fs::create_symlink("/dev/null", d.file("m.vlm.log"));  // its trace is not looked at
    ASSERT_EQ(shell(d, "exec \"$V\" m -xfig").status, 0);
    const std::string complete = read_file(d.file("m.fig"));
    const std::string old_text = "good old export\n";
    d.write("m.fig", old_text);
    ASSERT_EQ(link(d.file("m.fig").c_str(), d.file("copy.fig").c_str()), 0);
    for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGPIPE}) {
        SCOPED_TRACE(strsignal(sig));
        bool interrupted = false;
        for (int attempt = 0; attempt < 5 && !interrupted; ++attempt) {
            d.write("m.fig", old_text);  // through the same inode
            const pid_t pid = start_export(d.path(), "-xfig");
            ASSERT_GT(pid, 0);
            const auto copying = [&d, &old_text] {
                struct stat st;
                return stat(d.file("m.fig").c_str(), &st) == 0 &&
                       st.st_size != static_cast<off_t>(old_text.size());
            };
            int status = 0;
            if (!signal_when(pid, sig, copying, status)) continue;
            interrupted = true;
            EXPECT_TRUE(WIFSIGNALED(status) ? WTERMSIG(status) == sig : WEXITSTATUS(status) == 0);
            EXPECT_TRUE(read_file(d.file("m.fig")) == complete) << "a half-written export";
            struct stat a, b;
            ASSERT_EQ(stat(d.file("m.fig").c_str(), &a), 0);
            ASSERT_EQ(stat(d.file("copy.fig").c_str(), &b), 0);
            EXPECT_EQ(a.st_ino, b.st_ino);
            EXPECT_EQ(names_in(d.path()),
                      (std::set<std::string>{"m.vlm", "m.vlm.log", "m.fig", "copy.fig"}));
        }
        EXPECT_TRUE(interrupted) << "the copy into m.fig was never seen";
    }
}

TEST(InPlaceExport, WritableExportInAReadOnlyFolderIsWrittenInPlace) {
    ScratchDir d("velmor_in_place_rofolder");
    // Root writes anywhere: the run then drops to an unprivileged user.
    const std::string as_user =
        geteuid() == 0 ? "setpriv --reuid=nobody --regid=nogroup --clear-groups " : "";
    if (!as_user.empty()) {
        const ProcessResult probe = shell(d, "exec " + as_user + "true");
        if (probe.status != 0) GTEST_SKIP() << "cannot run as another user: " << probe.err;
    }
    ASSERT_EQ(chmod(d.path().c_str(), 0755), 0);
    fs::create_directory(d.file("ro"));
    fs::copy_file(example("syncchart_alarm.vlm"), d.file("ro/m.vlm"));
    d.write("ro/m.le", "good old export\n");
    ASSERT_EQ(chmod(d.file("ro/m.le").c_str(), 0666), 0);
    struct stat before;
    ASSERT_EQ(stat(d.file("ro/m.le").c_str(), &before), 0);
    ASSERT_EQ(chmod(d.file("ro").c_str(), 0555), 0);
    const ProcessResult r = shell(d, "cd ro && exec " + as_user + "\"$V\" m -le");
    ASSERT_EQ(chmod(d.file("ro").c_str(), 0755), 0);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "reading m.vlm\ngeneration of m.le\n");
    EXPECT_EQ(read_file(d.file("ro/m.le")), read_file(example("syncchart_alarm.le")));
    struct stat after;
    ASSERT_EQ(stat(d.file("ro/m.le").c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(names_in(d.file("ro")), (std::set<std::string>{"m.vlm", "m.le"}));
}

}  // namespace
