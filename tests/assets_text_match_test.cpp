#include <gtest/gtest.h>

#include "tools/asset_gen/text_match.h"

namespace bs::assets {
namespace {

// The words of names pick what a creature or a piece of equipment looks like, so a word hidden
// inside a longer one must not count.
TEST(AssetTextMatchTest, WholeWordsAndPluralsOnly) {
    struct Case {
        const char* text;
        const char* word;
        bool found;
    };
    const Case cases[] = {
        {"Wanderer's Boots", "boot", true},
        {"Wanderer's Boots", "wand", false},
        {"Iron Greaves", "greave", true},
        {"Plated Gauntlets", "gauntlet", true},
        {"Knight's Sword", "sword", true},
        {"Longsword", "sword", false},
        {"Will-o'-Wisp", "wisp", true},
        {"Carrion Rat", "rat", true},
        {"Rattling Bones", "rat", false},
        {"equip_12 Bow", "bow", true},
        {"Elbow Guard", "bow", false},
        {"MIRE SLIME", "slime", true},
        {"Boxes", "box", true},
        {"Knighthood", "hood", false},
        {"", "slime", false},
        {"slime", "", false},
        {"Slim", "slime", false},
        {"Crosier (staff)", "staff", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ContainsWord(c.text, c.word), c.found) << '"' << c.text << "\" / " << c.word;
    }
}

}  // namespace
}  // namespace bs::assets
