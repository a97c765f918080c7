/*
 * Builds, compares and prints the module-and-renaming pair a state runs. Equality needs both the
 * index and the renaming text to match, and the debug form ends with a space.
 */
#include "vlm_run_instance.h"

#include <ostream>

vlm_run_instance::vlm_run_instance(int module_index, const String& renaming)
    : ident_(module_index), renomage_(renaming) {}

bool operator==(const vlm_run_instance& a, const vlm_run_instance& b) {
    return a.ident() == b.ident() && a.renomage() == b.renomage();
}
bool operator!=(const vlm_run_instance& a, const vlm_run_instance& b) { return !(a == b); }

std::ostream& operator<<(std::ostream& os, const vlm_run_instance& r) {
    return os << r.ident() << " " << r.renomage() << " ";
}
