// The check a freshly read chart goes through before it is handed out.
#pragma once

#include <iosfwd>

#include "Stringpp.h"

class vlm_tpen_fichier;

// Repairs what a file from another writer may carry: an action index outside the action
// table is dropped (state or transition) and a run index outside the
// external-module table becomes -1, each with a warning line on `warnings`.
// Returns "" when the chart can be used, else one line naming what makes it
// unusable: a model kind outside -1 .. 3 (`numero_modele` is the header's
// number as read) or a transition end outside -1 .. states - 1.
String vlm_verifie_chart(vlm_tpen_fichier& chart, int numero_modele, std::ostream& warnings);
