#include <gtest/gtest.h>

#include "vlm_tpen_etat.h"

// The generator behind the names is the classic 15-bit one started at 1,
// whose first outputs are 41, 18467, 6334, 26500, ...; a letter is
// 'A' + r * 26 / 32768. Nothing else runs in this process before.
TEST(StateNames, FirstNamesOfARunAreAlwaysTheSame) {
    EXPECT_EQ(vlm_tpen_etat().un_nom(), "AOFVPMJXVTEWSNHA");
    EXPECT_EQ(vlm_norm_genere_nom().size(), 16u);
}
