// The real executable against hostile or careless surroundings: long tokens,
// special files as export targets, closed standard streams, a full standard
// output, exhausted memory and endless model files.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>

#include "cli_helpers.h"
#include "fifo_writer.h"

namespace {

namespace fs = std::filesystem;

TEST(HostileInput, LongTokensAreScannedInLinearTime) {
    // Before the scanner read in blocks, 256 KB of label or 128 KB of blanks
    // took minutes; these sizes would not end before the time limit.
    ScratchDir d("velmor_hostile_long");
    const std::string label(4 << 20, 'x');
    write_file(d.file("m.vlm"), header_and_declarations() + "Star:\nNS: \"" + label +
                                    "\" 1 2 : -1 :  " + std::string(8 << 20, ' ') +
                                    "\n;\n\nTransition:\n" + std::string(8 << 20, '\n') + ";\n");
    const ProcessResult r = shell(d, "exec \"$V\" m -xfig", 60);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(read_file(d.file("m.fig")).find(label), std::string::npos);
}

// Makes a character device node, or says why the machine forbids it.
std::string make_device(const std::string& path, unsigned major_no, unsigned minor_no) {
    if (mknod(path.c_str(), S_IFCHR | 0666, makedev(major_no, minor_no)) != 0)
        return std::string("mknod refused here: ") + std::strerror(errno);
    std::ofstream probe(path);
    if (!probe) return "device nodes cannot be opened in the scratch folder (nodev)";
    return "";
}

TEST(HostileInput, SpecialFilesBehindExportPathsKeepWhatTheyAre) {
    ScratchDir d("velmor_hostile_special");
    fs::copy_file(example("syncchart_alarm.vlm"), d.file("m.vlm"));
    // A FIFO receives the export; the reader gets exactly the golden bytes.
    ASSERT_EQ(mkfifo(d.file("m.strl").c_str(), 0644), 0);
    std::string received;
    std::thread reader([&] { received = read_file(d.file("m.strl")); });
    ProcessResult r = shell(d, "exec \"$V\" m -esterel");
    reader.join();
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(received, read_file(example("syncchart_alarm.strl")));
    EXPECT_TRUE(fs::is_fifo(d.file("m.strl")));

    const std::string why_not = make_device(d.file("nulldev"), 1, 3);
    if (!why_not.empty()) GTEST_SKIP() << why_not;
    ASSERT_EQ(symlink("nulldev", d.file("m.le").c_str()), 0);
    r = shell(d, "exec \"$V\" m -le");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(fs::is_character_file(d.file("nulldev")));
    EXPECT_TRUE(fs::is_symlink(d.file("m.le")));
    for (const auto& e : fs::directory_iterator(d.path()))
        EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << e.path();
}

// An export FIFO whose reader leaves midway is a failed export, said and
// ended with status 1, not a run that SIGPIPE ends without a word. The
// batch still waits for a reader as a shell's redirection does.
TEST(HostileInput, ExportFifoWhoseReaderLeavesIsAFailedExport) {
    ScratchDir d("velmor_hostile_export_left");
    std::string chart = read_file(example("syncchart_alarm.vlm"));
    // A label that makes the export larger than a pipe holds.
    chart.replace(chart.find("\"Idle\""), 6, "\"Idle" + std::string(1 << 17, 'x') + "\"");
    d.write("m.vlm", chart);
    FifoReader reader(d.file("m.strl"), 16);
    ASSERT_TRUE(reader.made());
    const ProcessResult r = shell(d, "exec \"$V\" m -esterel", 60);
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_NE(r.err.find("generation of m.strl failed: cannot write m.strl: Its reader closed it "
                         "before the whole text was written\n"),
              std::string::npos)
        << r.err;
    EXPECT_EQ(reader.received(), "module alarm : \n");
    EXPECT_TRUE(fs::is_fifo(d.file("m.strl")));
}

TEST(HostileInput, TraceFifoWithoutReaderIsSkippedNotWaitedFor) {
    ScratchDir d("velmor_hostile_trace_fifo");
    fs::copy_file(example("syncchart_alarm.vlm"), d.file("m.vlm"));
    ASSERT_EQ(mkfifo(d.file("m.vlm.log").c_str(), 0644), 0);
    const ProcessResult r = shell(d, "exec \"$V\" m -esterel", 30);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(read_file(d.file("m.strl")), read_file(example("syncchart_alarm.strl")));
    EXPECT_TRUE(fs::is_fifo(d.file("m.vlm.log")));
}

// A trace FIFO whose reader leaves early costs the rest of the trace, not
// the run: the export is written all the same.
TEST(HostileInput, TraceFifoWhoseReaderLeavesCostsOnlyTheTrace) {
    ScratchDir d("velmor_hostile_trace_left");
    std::string chart = read_file(example("syncchart_alarm.vlm"));
    chart.insert(chart.find("Star:"), std::string(1 << 20, '#') + "\n");
    d.write("m.vlm", chart);
    ASSERT_EQ(mkfifo(d.file("m.vlm.log").c_str(), 0644), 0);
    // Not inherited by velmor, which would then hold a reader of its own.
    const int reader = ::open(d.file("m.vlm.log").c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(reader, 0);
    std::thread leaves([reader] {
        pollfd p{reader, POLLIN, 0};
        char first[16];
        if (::poll(&p, 1, 60000) > 0) {
            EXPECT_GT(::read(reader, first, sizeof first), 0);
        }
        ::close(reader);
    });
    const ProcessResult r = shell(d, "exec \"$V\" m -esterel", 60);
    leaves.join();
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(read_file(d.file("m.strl")), read_file(example("syncchart_alarm.strl")));
}

// The batch road reads a FIFO as it comes, as cat would: its writer may
// start late and pause longer than the editor waits.
TEST(HostileInput, ModelFifoIsReadAsItComes) {
    ScratchDir d("velmor_hostile_model_fifo");
    fs::copy_file(example("syncchart_alarm.vlm"), d.file("chart"));
    ASSERT_EQ(mkfifo(d.file("m.vlm").c_str(), 0644), 0);
    const ProcessResult r = shell(
        d, "{ head -c 100 chart; sleep 2; tail -c +101 chart; } >m.vlm & exec \"$V\" m -esterel",
        30);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "reading m.vlm\ngeneration of m.strl\n");
    EXPECT_EQ(read_file(d.file("m.strl")), read_file(example("syncchart_alarm.strl")));
}

TEST(HostileInput, ClosedStandardStreamsNeverReceiveTheExport) {
    ScratchDir d("velmor_hostile_closed");
    fs::copy_file(example("syncchart_alarm.vlm"), d.file("m.vlm"));
    // The .le export warns on standard error; with it closed, the warning
    // must not land in the export, which took its descriptor before.
    for (const char* closing : {"2>&-", ">&- 2>&-", "<&- >&- 2>&-"}) {
        SCOPED_TRACE(closing);
        fs::remove(d.file("m.le"));
        const ProcessResult r = shell(d, std::string("exec \"$V\" m -le -esterel ") + closing);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(read_file(d.file("m.le")), read_file(example("syncchart_alarm.le")));
        EXPECT_EQ(read_file(d.file("m.strl")), read_file(example("syncchart_alarm.strl")));
    }
}

TEST(HostileInput, FailedStandardOutputIsReported) {
    ScratchDir d("velmor_hostile_full");
    fs::copy_file(example("syncchart_alarm.vlm"), d.file("m.vlm"));
    // A FIFO opened with its reader, which has closed it by the time velmor
    // starts: the gate holds velmor back until then.
    const std::string reader_gone =
        "rm -f p gate; mkfifo p gate; (exec <p; exec <&-; echo >gate) & exec >p; read x <gate; ";
    struct Output {
        std::string before, after;  // the run's shell line
        const char* reason;
    };
    const Output outputs[] = {
        {"", " >/dev/full", "No space left on device"},
        {reader_gone, "", "Broken pipe"},
    };
    for (const Output& o : outputs) {
        for (const char* args : {"-v", "-h", "m -xfig"}) {
            SCOPED_TRACE(std::string(args) + ": " + o.reason);
            const ProcessResult r = shell(d, o.before + "exec \"$V\" " + args + o.after);
            EXPECT_EQ(r.status, 1);
            EXPECT_NE(r.err.find(std::string("velmor: cannot write the standard output: ") +
                                 o.reason + "\n"),
                      std::string::npos)
                << r.err;
        }
    }
}

TEST(HostileInput, ReadOnlyFolderIsNamedAsTheCause) {
    ScratchDir d("velmor_hostile_rofolder");
    ASSERT_EQ(chmod(d.path().c_str(), 0755), 0);
    fs::create_directory(d.file("ro"));
    fs::copy_file(example("syncchart_alarm.vlm"), d.file("ro/m.vlm"));
    ASSERT_EQ(chmod(d.file("ro").c_str(), 0555), 0);
    // Root writes anywhere: the run then drops to an unprivileged user.
    const std::string as_user =
        geteuid() == 0 ? "exec setpriv --reuid=65534 --regid=65534 --clear-groups " : "exec ";
    const ProcessResult r = shell(d, "cd ro && " + as_user + "\"$V\" m -esterel");
    ASSERT_EQ(chmod(d.file("ro").c_str(), 0755), 0);
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("generation of m.strl failed: cannot write m.strl: the folder " +
                         fs::canonical(d.file("ro")).string() +
                         " cannot be written: Permission denied\n"),
              std::string::npos)
        << r.err;
    EXPECT_FALSE(fs::exists(d.file("ro/m.strl")));
}

TEST(HostileInput, EndlessOrHugeModelFilesAreRefused) {
    ScratchDir d("velmor_hostile_huge");
    ASSERT_EQ(symlink("/dev/zero", d.file("z.vlm").c_str()), 0);
    write_file(d.file("big.vlm"), "");
    fs::resize_file(d.file("big.vlm"), (std::uintmax_t(256) << 20) + 1);
    for (const char* base : {"z", "big"}) {
        SCOPED_TRACE(base);
        // The address-space limit reproduces the report; ASan needs more.
        const std::string limit = sanitized ? "" : "ulimit -v 2000000; ";
        const ProcessResult r = shell(d, limit + "exec \"$V\" " + base + " -le");
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, std::string("FILE TOO LARGE ! ") + base +
                             ".vlm holds more than 268435456 bytes\n");
        EXPECT_FALSE(fs::exists(d.file(std::string(base) + ".le")));
        EXPECT_EQ(fs::file_size(d.file(std::string(base) + ".vlm.log")), 0u);
    }
}

TEST(HostileInput, ExhaustedMemoryIsAMessageAndStatusOne) {
    if (sanitized) GTEST_SKIP() << "AddressSanitizer cannot run under a small address-space limit";
    ScratchDir d("velmor_hostile_memory");
    write_states(d.file("m.vlm"), 400000);
    d.write("m.le", "good old export\n");
    const ProcessResult r = shell(d, "ulimit -v 120000; exec \"$V\" m -le");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("OUT OF MEMORY ! m.vlm is too large to be loaded\n"), std::string::npos)
        << r.err;
    EXPECT_EQ(read_file(d.file("m.le")), "good old export\n");
}

}  // namespace
