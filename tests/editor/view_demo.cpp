// Shows a model file on a canvas in a 1000 x 600 window, for looking at the
// drawing by eye: view_demo FILE [SCALE [X Y]] (the pointer position, when
// given, is highlighted once shown). Ends when the window is closed.
#include <FL/Fl.H>
#include <FL/Fl_Window.H>

#include <cstdlib>
#include <memory>

#include "OFL_feuille.h"
#include "visusynccharts.h"

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    std::unique_ptr<vlm_tpen_fichier> parsed(parse(argv[1]));
    if (!parsed) return 1;
    visusynccharts view(*parsed);
    Fl_Window window(1000, 600, "view demo");
    window.end();
    view.fl_add_visusynccharts(&window, 10, 60, 950, 500, 50, argc > 2 ? std::atoi(argv[2]) : 30);
    window.show();
    while (!window.shown() || !Fl::check()) Fl::wait(0.1);
    if (argc > 4) {
        Fl::wait(0.2);
        view.motion(std::atoi(argv[3]), std::atoi(argv[4]));
        Fl::flush();
    }
    while (window.shown()) Fl::wait(1.0);
    return 0;
}
