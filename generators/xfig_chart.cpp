// The xfig 3.2 drawing of a chart.
#include <ostream>

#include "export_file.h"
#include "vlm_norm.h"

// module_name is not used. write_export receives path, why and bounds along with a writer that
// prints the whole drawing.
bool vlm_tpen_fichier::put_xfig(const String& path, const String& /*module_name*/, String* why,
                                const velmor::WaitBounds& bounds) const {
    return velmor::write_export(path, why, bounds, [&](std::ostream& os) {
        // The xfig 3.2 header: landscape, centred, inches, letter paper, 100% magnification,
        // single page, no transparent colour, 1200 units per inch with the origin at the top left.
        os << "#FIG 3.2\nLandscape\nCenter\nInches\nLetter\n100.00\nSingle\n-2\n1200 2\n";
        for (const vlm_tpen_etat& e : table_etats) {
            e.put_xfig(os, table_progs_externes, table_actions);
            os << "\n";
        }
        // Transitions come after all the states. They look up their ends in table_etats to place
        // their arrows.
        for (const vlm_tpen_transition& t : table_transitions) {
            t.put_xfig(os, table_etats, table_actions);
            os << "\n";
        }
    });
}
