#include <cstdint>

#include "vlm_tpen_etat.h"

namespace {
// The classic 15-bit linear congruential generator, private to the model and
// never reseeded, so the same run of constructions gives the same names on
// every platform.
uint32_t name_seed = 1;

int next_rand15() {
    name_seed = name_seed * 214013u + 2531011u;
    return static_cast<int>((name_seed >> 16) & 0x7FFFu);
}
}  // namespace

String vlm_norm_genere_nom() {
    String name;
    for (int k = 0; k < 16; ++k) {
        const int r = next_rand15();
        name += static_cast<char>('A' + static_cast<int>(r * 26.0 / 32768.0));
    }
    return name;
}
