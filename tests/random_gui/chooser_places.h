// Where the widgets of the toolkit's file chooser are, at any size: taken
// from a chooser of the driver's own, never shown, laid out at the size of
// the one on the screen. Needs the display.
#pragma once

#include "places.h"
#include "x_driver.h"

namespace random_gui {

struct ChooserPlaces {
    Point show;       // the "Show:" choice of patterns
    Point favorites;  // the "Favorites" menu
    Point name;       // the name field
    Point hidden;     // "Show hidden files"
    Point ok;
    Point cancel;
};

ChooserPlaces chooser_places(WindowSize size);

}  // namespace random_gui
