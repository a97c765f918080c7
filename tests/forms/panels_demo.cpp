// A small program that opens the paged message window, the wait window or
// the simulator panels, for the GUI tests to drive with xdotool. It prints
// what the panels hand back, one line each:
//   panels_demo pages FILE ENGLISH TITLE VIEWER   the paged window on FILE's lines; "done"
//   panels_demo ps                 the paged window's PostScript viewer on "tmp.ps"; "done"
//   panels_demo wait MESSAGE       the wait window, taking no events until the file "hide"
//                                  exists; "hidden"; ends when the file "quit" exists
//   panels_demo stop MESSAGE       the wait window with a "Stop" button, polled until it
//                                  is asked to stop; "stopped"
//   panels_demo input H V...       an input panel with one signal per value, set by eval;
//                                  each check prints "go V...", "init" or "quit"
//   panels_demo output H N         an output panel: N - 1 signals valued n % 2, then one more
//   panels_demo embedded H N       both panels in one window "Panels", N signals each;
//                                  "+" and "-" work while the input panel waits
//   panels_demo separate FIRST H N  both panels in windows of their own ("Inputs Pannel" and
//                                  "Outputs"), FIRST ("input" or "output") shown first, N
//                                  signals each, side by side, then the file "placed"
//                                  made; the input panel waits
#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/x.H>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <list>
#include <memory>
#include <vector>

#include "files.h"
#include "g_time.h"
#include "label_gate.h"
#include "paged_window.h"
#include "simulator_panels.h"

namespace {

bool exists(const char* path) { return access(path, F_OK) == 0; }

std::list<String> read_lines(const char* path) {
    std::ifstream in(path, std::ios::binary);
    std::list<String> lines;
    for (String line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Runs the input panel's wait until QUIT, printing each answer.
void run_input(OFD_simulator_input& panel) {
    for (;;) {
        int init = -1, quit = -1;
        std::vector<int> values;
        panel.check(&init, &quit, values);
        if (quit == 1) {
            std::cout << "quit" << std::endl;
            return;
        }
        if (init == 1) {
            std::cout << "init" << std::endl;
            continue;
        }
        std::cout << "go";
        for (int v : values) std::cout << ' ' << v;
        std::cout << std::endl;
    }
}

}  // namespace

int main(int argc, char** argv) {
    velmor::gate_labels();
    const String mode = argc > 1 ? argv[1] : "";
    if (mode == "pages" && argc == 6) {
        Fl_Window parent(200, 100, "paged parent");
        parent.end();
        parent.show();
        OFD_afficheur window(&parent, std::atoi(argv[3]));
        window.activation(read_lines(argv[2]), argv[4], argv[5]);
        std::cout << "done" << std::endl;
        return 0;
    }
    if (mode == "ps" && argc == 2) {
        OFD_afficheur window(nullptr, 1);
        window.imprime_tmp_ps();
        std::cout << "done" << std::endl;
        return 0;
    }
    if (mode == "wait" && argc == 3) {
        {
            OFD_wait_form wait(argv[2]);
            while (!exists("hide")) velmor::usleep(10000);  // a task that takes no events
        }
        std::cout << "hidden" << std::endl;
        while (!exists("quit")) {
            Fl::check();
            velmor::usleep(10000);
        }
        return 0;
    }
    if (mode == "stop" && argc == 3) {
        {
            OFD_wait_form wait(argv[2], "Stop");
            while (!wait.poll()) velmor::usleep(10000);  // a task polling between its steps
        }
        std::cout << "stopped" << std::endl;
        return 0;
    }
    if (mode == "input" && argc >= 3) {
        OFD_simulator_input panel(std::atoi(argv[2]));
        std::vector<int> values;
        for (int i = 3; i < argc; ++i) {
            panel.add(String(1, static_cast<char>('A' + i - 3)));
            values.push_back(std::atoi(argv[i]));
        }
        int quit = 0;
        panel.eval(&quit, values);
        run_input(panel);
        return 0;
    }
    if (mode == "output" && argc == 4) {
        OFD_simulator_output panel(std::atoi(argv[2]), "Outputs");
        const int n = std::atoi(argv[3]);
        std::vector<int> values;
        for (int i = 0; i + 1 < n; ++i) {
            panel.add("S" + std::to_string(i + 1));
            values.push_back(i % 2);
        }
        panel.eval(values);
        if (n > 0) panel.add("S" + std::to_string(n));
        while (Fl::first_window()) Fl::wait(1.0);
        std::cout << "closed" << std::endl;
        return 0;
    }
    if (mode == "embedded" && argc == 4) {
        const int h = std::atoi(argv[2]);
        Fl_Window window(640, h, "Panels");
        window.end();
        {
            OFD_simulator_input inputs(&window, 0, h);
            OFD_simulator_output outputs(&window, 400, h, "Outputs");
            std::vector<int> values;
            for (int i = 0; i < std::atoi(argv[3]); ++i) {
                inputs.add("I" + std::to_string(i + 1));
                outputs.add("O" + std::to_string(i + 1));
                values.push_back(i % 2);
            }
            outputs.eval(values);
            window.show();
            run_input(inputs);
        }
        std::cout << "children " << window.children() << std::endl;
        return 0;
    }
    if (mode == "separate" && argc == 5) {
        const bool input_first = String(argv[2]) == "input";
        const int h = std::atoi(argv[3]);
        std::unique_ptr<OFD_simulator_input> inputs;
        std::unique_ptr<OFD_simulator_output> outputs;
        if (input_first) inputs = std::make_unique<OFD_simulator_input>(h);
        outputs = std::make_unique<OFD_simulator_output>(h, "Outputs");
        if (!input_first) inputs = std::make_unique<OFD_simulator_input>(h);
        std::vector<int> values;
        for (int i = 0; i < std::atoi(argv[4]); ++i) {
            inputs->add("I" + std::to_string(i + 1));
            outputs->add("O" + std::to_string(i + 1));
            values.push_back(i % 2);
        }
        outputs->eval(values);
        // Both are shown at the pointer: set apart, so that a click meant for
        // one is not taken by the other. The test clicks once told.
        for (Fl_Window* w = Fl::first_window(); w; w = Fl::next_window(w))
            w->position(w->w() == 400 ? 10 : 450, 10);
        XSync(fl_display, False);
        write_file("placed", "");
        run_input(*inputs);
        return 0;
    }
    std::cerr << "usage: see the head of panels_demo.cpp\n";
    return 2;
}
