// What of a favourite folder the file chooser's Favorites menu copies into
// its 1,024-byte buffer, and what the menu shows of one too long for it.
#include <gtest/gtest.h>

#include <string>

#include "chooser_favorites.h"

namespace {

using velmor::favorite_fits;
using velmor::favorite_in_menu;
using velmor::favorite_menu_length;

// Repeats a string n times, so the cases can write a * 1023 for 1,023 bytes of 'a'; an n of 0
// gives an empty string.
std::string operator*(const std::string& s, size_t n) {
    std::string made;
    while (n--) made += s;
    return made;
}

// e_acute is a two-byte UTF-8 character, so e_acute * 1000 is 2,000 bytes.
const std::string a = "a", slash = "/", backslash = "\\", e_acute = "\xc3\xa9";

TEST(ChooserFavorites, TheMenuCopiesTheCharactersItsQuotingKeeps) {
    struct Case {
        const char* what;
        std::string folder;
        size_t copied;
    };
    // favorite_menu_length is compared with the byte counts the menu's quoting lets through, which
    // can differ from the folder's own length: "a * 3000" copies 2,046 and "/part" repeated 500
    // times copies 1,705.
    const Case cases[] = {
        {"empty", "", 0},
        {"the buffer's room", a * 1023, 1023},
        {"a byte past", a * 1024, 1024},
        {"a '/' among them", a * 1022 + "/b", 1024},
        // Each '/' or '\' takes two bytes of the quoting's 2,047.
        {"'/' filling the quoting", slash * 1023 + a * 1000, 1023},
        {"only '/'", slash * 2100, 1023},
        {"only '\\'", backslash * 2100, 1023},
        {"no '/': the quoting's room less one", a * 3000, 2046},
        {"read up to its NUL", a * 1023 + std::string(1, '\0') + a * 100, 1023},
        {"parts of a path", std::string("/part") * 500, 1705},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(favorite_menu_length(c.folder), c.copied);
        // fits is tied to the copied count: 1,023 bytes passes and 1,024 ("a byte past") fails,
        // even when the folder itself is longer.
        EXPECT_EQ(favorite_fits(c.folder), c.copied <= 1023);
    }
}

TEST(ChooserFavorites, TheMenuShowsAFolderTooLongForItAsAParentThatFits) {
    struct Case {
        const char* what;
        std::string folder;
        std::string shown;
    };
    // In the last case 511 copies of the two-byte character make 1,022 bytes; a 512th would need
    // 1,024, and half a character is never kept.
    const Case cases[] = {
        {"one that fits", "/x/" + a * 1000, "/x/" + a * 1000},
        {"under the root", "/" + a * 2000, "/"},
        {"the farthest parent", "/x/y/" + a * 2000, "/x/y"},
        {"a parent that fills the room", "/" + a * 1022 + "/b" + a * 500, "/" + a * 1022},
        {"no '/': the bytes that fit", a * 2000, a * 1023},
        {"no '/': whole characters", e_acute * 1000, e_acute * 511},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string shown = favorite_in_menu(c.folder);
        EXPECT_EQ(shown, c.shown);
        // Whatever the menu shows must itself pass favorite_fits, so a shown parent never
        // overflows the buffer in turn.
        EXPECT_TRUE(favorite_fits(shown));
    }
}

}  // namespace
