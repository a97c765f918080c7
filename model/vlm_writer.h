// The model-file writer's text, without the file around it.
#pragma once

#include <iosfwd>

#include "Stringpp.h"

class vlm_tpen_fichier;

// Writes the whole chart in the current layout with that module name in the
// header. The chart must pass vlm_write_problem (vlm_writer_check.h) for
// the text to read back.
void vlm_write_chart(vlm_tpen_fichier& chart, std::ostream& os, const String& module_name);
