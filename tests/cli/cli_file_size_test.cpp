// The file-size limit (RLIMIT_FSIZE) through the real executable: a write
// past it fails with "File too large" instead of ending the run, so a trace
// that reaches it is cut short while the load goes on, and an export that
// reaches it is refused with the old one kept.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <set>
#include <string>

#include "cli_helpers.h"

namespace {

namespace fs = std::filesystem;

TEST(FileSizeLimit, TraceThatReachesItIsCutShortAndTheLoadGoesOn) {
    ScratchDir d("velmor_fsize_trace");
    // The scanner copies the characters it skips to the trace: 100,000 of
    // them make a trace far larger than the export.
    std::string chart = read_file(example("syncchart_alarm.vlm"));
    chart.insert(chart.find("Star:"), std::string(100000, '#') + "\n");
    d.write("m.vlm", chart);
    const ProcessResult r = shell(d, "exec prlimit --fsize=4096 \"$V\" m -esterel");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "reading m.vlm\ngeneration of m.strl\n");
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(read_file(d.file("m.strl")), read_file(example("syncchart_alarm.strl")));
    EXPECT_EQ(fs::file_size(d.file("m.vlm.log")), 4096u);
}

TEST(FileSizeLimit, ExportThatReachesItIsRefusedAndTheOldOneKept) {
    const std::string old_text = "good old export\n";
    for (const bool hard_linked : {false, true}) {
        SCOPED_TRACE(hard_linked ? "with a second name" : "alone");
        ScratchDir d("velmor_fsize_export");
        fs::copy_file(example("syncchart_alarm.vlm"), d.file("m.vlm"));
        fs::create_symlink("/dev/null", d.file("m.vlm.log"));  // no limit on the trace
        d.write("m.strl", old_text);
        std::set<std::string> names{"m.vlm", "m.vlm.log", "m.strl"};
        if (hard_linked) {
            fs::create_hard_link(d.file("m.strl"), d.file("copy.strl"));
            names.insert("copy.strl");
        }
        struct stat before;
        ASSERT_EQ(stat(d.file("m.strl").c_str(), &before), 0);

        // The export is 2,477 bytes.
        const ProcessResult r = shell(d, "exec prlimit --fsize=2048 \"$V\" m -esterel");
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.out, "reading m.vlm\n");
        EXPECT_EQ(r.err, "generation of m.strl failed: cannot write m.strl: File too large\n");
        EXPECT_EQ(read_file(d.file("m.strl")), old_text);
        struct stat after;
        ASSERT_EQ(stat(d.file("m.strl").c_str(), &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_nlink, before.st_nlink);
        EXPECT_EQ(names_in(d.path()), names);
    }
}

TEST(FileSizeLimit, OldExportLargerThanItIsStillRewrittenInPlace) {
    // Its old content, kept aside in memory, reaches the limit; the new one
    // does not.
    ScratchDir d("velmor_fsize_in_place");
    fs::copy_file(example("syncchart_alarm.vlm"), d.file("m.vlm"));
    fs::create_symlink("/dev/null", d.file("m.vlm.log"));
    d.write("m.strl", std::string(100000, 'o'));
    fs::create_hard_link(d.file("m.strl"), d.file("copy.strl"));
    const ProcessResult r = shell(d, "exec prlimit --fsize=4096 \"$V\" m -esterel");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(read_file(d.file("copy.strl")), read_file(example("syncchart_alarm.strl")));
    EXPECT_TRUE(fs::equivalent(d.file("m.strl"), d.file("copy.strl")));
}

}  // namespace
