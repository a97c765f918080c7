// An X server of a test's own: Xvfb on a free display number, independent
// of the shared server of the GUI tests. The test's own X connection
// (x_display) is opened once a process, on the server DISPLAY names then:
// a test program that looks at windows through it uses one server at most.
#pragma once

#include <sys/types.h>

#include <string>

class OwnServer {
public:
    // Ready when constructed (the server writes its number once it accepts
    // connections), with one screen of that size ("WxHxDEPTH"); DISPLAY
    // names it until the destructor ends it.
    explicit OwnServer(const std::string& screen = "1024x768x24");
    ~OwnServer();
    OwnServer(const OwnServer&) = delete;
    OwnServer& operator=(const OwnServer&) = delete;
    bool ready() const { return !name_.empty(); }

    // Whether Xvfb can be run here.
    static bool available();

private:
    pid_t pid_ = -1;
    std::string name_, saved_;
};
