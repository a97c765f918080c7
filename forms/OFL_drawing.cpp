// The fixed metric of targets that draw nowhere.
#include "OFL_drawing.h"

double OFL_drawing::text_width(const char* s, int n) {
    int characters = 0;
    for (int i = 0; i < n; ++i) characters += (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80;
    return 8.0 * characters;
}
