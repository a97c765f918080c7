// The viewer runner: no shell between the window and the viewer, and a
// private folder for the file it is handed.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "files.h"
#include "scratch_dir.h"
#include "viewer_process.h"

namespace {

// Polls finished() every 20 ms, up to 500 times, so it gives the program about ten seconds before
// returning false.
bool wait_finished(velmor::ChildProgram& program) {
    for (int i = 0; i < 500; ++i) {
        if (program.finished()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

TEST(ViewerProcess, ArgumentsReachTheProgramUninterpreted) {
    ScratchDir dir("velmor_viewer");
    // The viewer's own name holds a space and ";touch hacked", and the script writes each argument
    // it gets on a line of "args" beside itself; a shell reading the command would split the name
    // and create "hacked".
    const std::string viewer = dir.file("view er;touch hacked");
    dir.write("view er;touch hacked",
              "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$(dirname \"$0\")/args\"\n");
    std::filesystem::permissions(viewer, std::filesystem::perms::owner_all);

    velmor::ChildProgram program;
    // The file name carries "$(...)", both quote kinds and a space: "args" equal to exactly this
    // name and one line end shows that it arrived as one argument.
    const std::string file = dir.file("a b$(touch hacked2)'\".pdf");
    ASSERT_TRUE(program.start({viewer, file})) << program.error();
    ASSERT_TRUE(wait_finished(program));
    EXPECT_EQ(read_file(dir.file("args")), file + "\n");
    EXPECT_FALSE(std::filesystem::exists(dir.file("hacked")));
    // Looked up in the test's working directory, where a shell running the substitution would have
    // made it.
    EXPECT_FALSE(std::filesystem::exists("hacked2"));
    EXPECT_TRUE(program.finished());  // stays finished
}

TEST(ViewerProcess, MissingProgramIsReported) {
    velmor::ChildProgram program;
    // A program that cannot be found makes start fail with a message and leaves the object
    // finished; an empty name or an empty argument list also fails.
    EXPECT_FALSE(program.start({"velmor-no-such-viewer-program", "x.pdf"}));
    EXPECT_FALSE(program.error().empty());
    EXPECT_TRUE(program.finished());
    velmor::ChildProgram nameless;
    EXPECT_FALSE(nameless.start({""}));
    EXPECT_FALSE(nameless.start({}));
}

TEST(ViewerProcess, PrivateFolderIsOwnAndGoesWithItsContent) {
    std::string path;
    {
        velmor::PrivateFolder folder;
        ASSERT_TRUE(folder.made()) << folder.error();
        path = folder.path();
        struct stat st {};
        ASSERT_EQ(stat(path.c_str(), &st), 0);
        // Only the owner may read, write or enter the folder.
        EXPECT_EQ(st.st_mode & 0777, 0700u);
        write_file(path + "/tmp.pdf", "x");
        // Files and a subfolder are left inside so that the check after the scope shows the folder
        // goes away with its content.
        std::filesystem::create_directory(path + "/left by the viewer");
    }
    EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace
