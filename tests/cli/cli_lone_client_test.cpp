// velmor as the only client of an X server, as on an idle display: a server
// with no client left resets, so a connection that the program opened and
// closed before its real one would make the server refuse the real one.
// Each run gets a server of its own, and nothing else connects to it until
// velmor's own connection exists; only then does the test look.
#include <gtest/gtest.h>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <set>
#include <sstream>

#include "files.h"
#include "own_server.h"
#include "run_process.h"
#include "scratch_dir.h"
#include "test_charts.h"
#include "x_driver.h"

namespace {

// True when the process holds a connected socket, read from /proc: no X
// connection of the test's own is needed to see velmor's.
bool holds_connected_socket(pid_t pid) {
    const std::string proc = "/proc/" + std::to_string(pid);
    std::set<std::string> connected;
    std::istringstream table(read_file(proc + "/net/unix"));
    std::string line;
    std::getline(table, line);  // Num RefCount Protocol Flags Type St Inode Path
    while (std::getline(table, line)) {
        std::istringstream fields(line);
        std::string num, refs, protocol, flags, type, state, inode;
        if (fields >> num >> refs >> protocol >> flags >> type >> state >> inode && state == "03")
            connected.insert("socket:[" + inode + "]");
    }
    DIR* fds = opendir((proc + "/fd").c_str());
    if (!fds) return false;
    bool found = false;
    while (const dirent* entry = readdir(fds)) {
        char target[64] = {};
        const std::string link = proc + "/fd/" + entry->d_name;
        if (readlink(link.c_str(), target, sizeof target - 1) > 0 && connected.count(target))
            found = true;
    }
    closedir(fds);
    return found;
}

// Waits until the child has its connection to the server, or has ended.
bool connected(Child& child) {
    wait_until([&] { return !child.running() || holds_connected_socket(child.pid()); }, 30000);
    return child.running();
}

// The first shown window of the process, looked for once its connection
// exists; "" when none is shown within xdotool's limit.
std::string shown_window_of(pid_t pid) {
    const std::string ids =
        xdotool({"search", "--sync", "--onlyvisible", "--pid", std::to_string(pid)});
    return ids.substr(0, ids.find('\n'));
}

class LoneClient : public ::testing::Test {
protected:
    void SetUp() override {
        if (!OwnServer::available()) GTEST_SKIP() << "no Xvfb";
    }
    ScratchDir scratch{"velmor_lone"};
};

TEST_F(LoneClient, EveryEditorStartOpensTheWindow) {
    for (int start = 1; start <= 20; ++start) {
        const OwnServer server;
        ASSERT_TRUE(server.ready());
        Child velmor({VELMOR_EXE}, logged_in(scratch.path()));
        ASSERT_TRUE(connected(velmor))
            << "start " << start << ": " << read_file(scratch.file("stderr.txt"));
        EXPECT_NE(shown_window_of(velmor.pid()), "") << "start " << start;
        EXPECT_TRUE(velmor.running()) << "start " << start;
    }
}

TEST_F(LoneClient, BatchWarningBoxIsShown) {
    scratch.write("n.vlm", chart_without_initial);
    for (int run = 1; run <= 20; ++run) {
        const OwnServer server;
        ASSERT_TRUE(server.ready());
        std::remove(scratch.file("n.strl").c_str());
        Child velmor({VELMOR_EXE, "n", "-esterel"}, logged_in(scratch.path()));
        ASSERT_TRUE(connected(velmor))
            << "run " << run << ": " << read_file(scratch.file("stderr.txt"));
        const std::string box = shown_window_of(velmor.pid());
        ASSERT_NE(box, "") << "run " << run;
        EXPECT_TRUE(velmor.running());  // the run waits on the box
        xdotool({"windowfocus", "--sync", box});
        xdotool({"key", "Return"});
        EXPECT_EQ(velmor.wait(), 0) << "run " << run;
        struct stat s;
        EXPECT_EQ(stat(scratch.file("n.strl").c_str(), &s), 0) << "run " << run;
    }
}

}  // namespace
