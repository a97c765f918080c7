// Shows a model file on a canvas in a 1000 x 600 window, for looking at the
// drawing by eye: view_demo FILE [SCALE [X Y]] (the pointer position, when
// given, is highlighted once shown). Ends when the window is closed.
#include <FL/Fl.H>
#include <FL/Fl_Window.H>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "OFL_feuille.h"
#include "canvas_box.h"
#include "visusynccharts.h"

// Set at SIGTERM; the listing is written by the main loop, not by the
// handler, where printing is not safe.
volatile std::sig_atomic_t ended = 0;
void end_demo(int) { ended = 1; }
void list_transitions(const visusynccharts& view);

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    std::unique_ptr<vlm_tpen_fichier> parsed(parse(argv[1]));
    if (!parsed) return 1;
    visusynccharts view(*parsed);
    std::signal(SIGTERM, end_demo);
    Fl_Window window(1000, 600, "view demo");
    window.end();
    view.fl_add_visusynccharts(&window, canvas_box.x, canvas_box.y, canvas_box.w, canvas_box.h, 50,
                               argc > 2 ? std::atoi(argv[2]) : 30);
    window.show();
    while (!window.shown() || !Fl::check()) Fl::wait(0.1);
    if (argc > 4) {
        Fl::wait(0.2);
        view.motion(std::atoi(argv[3]), std::atoi(argv[4]));
        Fl::flush();
    }
    // A signal interrupts the wait, so the loop sees `ended` at once.
    while (window.shown() && !ended) Fl::wait(1.0);
    list_transitions(view);
    return 0;
}

// Lists the chart's transitions on the standard output when the demo ends
// (window closed or SIGTERM), so that a driving script sees what the mouse
// made.
void list_transitions(const visusynccharts& view) {
    std::printf("%d states\n", view.nbr_etats());
    for (const vlm_tpen_transition& t : view.ma_table_transitions())
        std::printf("transition %d -> %d, %zu point values\n", t.mon_ident_etat_amont(),
                    t.mon_ident_etat_aval(), t.liste_positions().size());
    std::fflush(stdout);
}
