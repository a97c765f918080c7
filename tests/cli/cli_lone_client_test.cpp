// velmor as the only client of an X server, as on an idle display: a server
// with no client left resets, so a connection that the program opened and
// closed before its real one would make the server refuse the real one.
// Each run gets a server of its own, and nothing else connects to it until
// velmor's own connection exists; only then does the test look.
#include <gtest/gtest.h>
#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <set>
#include <sstream>

#include "files.h"
#include "run_process.h"
#include "scratch_dir.h"
#include "test_charts.h"
#include "x_driver.h"

namespace {

const char* const xvfb = "/usr/bin/Xvfb";

// An Xvfb server on a free display number, ready when constructed (it
// writes its number once it accepts connections), ended by the destructor.
// DISPLAY names it meanwhile, for velmor and for xdotool.
class LoneServer {
public:
    LoneServer() {
        int ready[2];
        if (pipe(ready) != 0) return;
        pid_ = fork();
        if (pid_ < 0) {
            close(ready[0]);
            close(ready[1]);
            return;
        }
        if (pid_ == 0) {
            close(ready[0]);
            const std::string fd = std::to_string(ready[1]);
            const int quiet = open("/dev/null", O_WRONLY);
            if (quiet >= 0) dup2(quiet, 2);
            execl(xvfb, xvfb, "-displayfd", fd.c_str(), "-ac", "-nolisten", "tcp", "-screen", "0",
                  "1024x768x24", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(ready[1]);
        std::string number;
        pollfd p{ready[0], POLLIN, 0};
        char c = 0;
        while (poll(&p, 1, 30000) == 1 && read(ready[0], &c, 1) == 1 && c != '\n') number += c;
        close(ready[0]);
        if (number.empty()) return;
        const char* saved = std::getenv("DISPLAY");
        saved_ = saved ? saved : "";
        name_ = ":" + number;
        setenv("DISPLAY", name_.c_str(), 1);
    }
    ~LoneServer() {
        if (ready() && saved_.empty())
            unsetenv("DISPLAY");
        else if (ready())
            setenv("DISPLAY", saved_.c_str(), 1);
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }
    LoneServer(const LoneServer&) = delete;
    LoneServer& operator=(const LoneServer&) = delete;
    bool ready() const { return !name_.empty(); }

private:
    pid_t pid_ = -1;
    std::string name_, saved_;
};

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
        if (access(xvfb, X_OK) != 0) GTEST_SKIP() << "no Xvfb";
    }
    ScratchDir scratch{"velmor_lone"};
};

TEST_F(LoneClient, EveryEditorStartOpensTheWindow) {
    for (int start = 1; start <= 20; ++start) {
        const LoneServer server;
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
        const LoneServer server;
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
