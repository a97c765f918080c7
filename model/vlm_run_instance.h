// The external module that a state runs, with its signal renaming.
#pragma once

#include <cstdint>
#include <iosfwd>

#include "Stringpp.h"
#include "chart_kinds.h"

class vlm_run_instance {
public:
    vlm_run_instance() = default;  // runs nothing: no_run and ""
    vlm_run_instance(int module_index, const String& renaming);

    // Index into the chart's external-module table; no_run: runs nothing.
    int ident() const { return ident_; }
    void ident(int i) { ident_ = i; }
    // Renaming text handed to the module, as typed.
    String renomage() const { return renomage_; }
    void renomage(const String& r) { renomage_ = r; }

private:
    int32_t ident_ = velmor::no_run;
    String renomage_;
};

// Equal when module index and renaming are equal.
bool operator==(const vlm_run_instance& a, const vlm_run_instance& b);
bool operator!=(const vlm_run_instance& a, const vlm_run_instance& b);
// Debug form: index " " renaming " ".
std::ostream& operator<<(std::ostream& os, const vlm_run_instance& r);
