/*
 * Checks that a StringKey, its number and its table name convert into each other without loss. A
 * hand-written list pins chosen keys to exact names and numbers, and a sweep from 0 to
 * kStringKeyCount - 1 then asks that the names are non-empty, distinct and lead back to the same
 * key. The last two tests take the other side: text that is no key's name, and numbers outside the
 * range.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "shell/string_key.h"

namespace bs {
namespace {

// One pinned key. The name is the table's spelling, which can differ from the enumerator:
// CAMP_SELECT_1W is named CAMP_SELECT_ plus the three UTF-8 bytes of a full-width 1.
struct NameCase {
    const char* label;
    StringKey key;
    std::string_view name;
    int value;
};

// Ends of the list, the three names with full-width digits, and the positions that code computes
// from other keys.
const NameCase kNameCases[] = {
    {"first", StringKey::SELECT_OK, "SELECT_OK", 0},
    {"last", StringKey::ERROR_ENOUGH_BLOOD, "ERROR_ENOUGH_BLOOD", 585},
    {"camp_fullwidth", StringKey::CAMP_SELECT_1W, "CAMP_SELECT_\xEF\xBC\x91", 50},
    {"warehouse_fullwidth", StringKey::WAREHOUSE_SELECT_1W, "WAREHOUSE_SELECT_\xEF\xBC\x91", 62},
    {"wait_fullwidth", StringKey::WAIT_TEXT2W, "WAIT_TEXT\xEF\xBC\x92", 500},
    {"camp_ascii_neighbour", StringKey::CAMP_SELECT_2, "CAMP_SELECT_2", 51},
    {"wait_plain", StringKey::WAIT_TEXT, "WAIT_TEXT", 499},
    {"double_underscore", StringKey::BADSTATUS__POISON, "BADSTATUS__POISON", 200},
    {"title_japanese", StringKey::TITLE_BUTTON_JAPANESE, "TITLE_BUTTON_JAPANESE", 239},
    {"title_chinese", StringKey::TITLE_BUTTON_CHINESE_TW, "TITLE_BUTTON_CHINESE_TW", 243},
    {"speed_slow", StringKey::CONFIG_SPEED_SLOW, "CONFIG_SPEED_SLOW", 345},
    {"config_on", StringKey::CONFIG_ON, "CONFIG_ON", 348},
    {"config_off", StringKey::CONFIG_OFF, "CONFIG_OFF", 349},
    {"part_twohand", StringKey::EQUIP_PART_TWOHAND, "EQUIP_PART_TWOHAND", 551},
    {"part_accessory", StringKey::EQUIP_PART_ACCESSORY, "EQUIP_PART_ACCESSORY", 559},
    {"no_tutorial_08", StringKey::BATTLE_TUTORIAL09, "BATTLE_TUTORIAL09", 376},
};

TEST(StringKeyTest, NamedKeysRoundTrip) {
    for (const NameCase& c : kNameCases) {
        SCOPED_TRACE(c.label);
        // A name and its key could still agree after the numbering had shifted, so the number is
        // compared on its own.
        EXPECT_EQ(static_cast<int>(c.key), c.value);
        EXPECT_EQ(StringKeyName(c.key), c.name);
        // Ends the test on an unknown name, because dereferencing an empty optional on the next
        // line is undefined.
        ASSERT_TRUE(StringKeyFromName(c.name).has_value());
        EXPECT_EQ(*StringKeyFromName(c.name), c.key);
    }
}

TEST(StringKeyTest, EveryValueHasAUniqueNameThatLeadsBack) {
    std::set<std::string_view> seen;
    for (int value = 0; value < kStringKeyCount; ++value) {
        const StringKey key = static_cast<StringKey>(value);
        const std::string_view name = StringKeyName(key);
        SCOPED_TRACE(value);
        ASSERT_FALSE(name.empty());
        // second is false when a lower value already took the name. The set holds views, so the
        // characters behind the names must outlive each pass.
        EXPECT_TRUE(seen.insert(name).second) << "duplicate name " << name;
        const auto back = StringKeyFromName(name);
        ASSERT_TRUE(back.has_value()) << name;
        EXPECT_EQ(static_cast<int>(*back), value);
        ASSERT_TRUE(StringKeyFromValue(value).has_value());
        EXPECT_EQ(*StringKeyFromValue(value), key);
    }
}

TEST(StringKeyTest, NamesThatAreNotKeysAreRefused) {
    // The ASCII spellings of the full-width names are the enumerators' own, not the table's: a row
    // spelled that way would never be found, so the lookup must not accept them either.
    const std::string_view kNotKeys[] = {
        "",
        "CAMP_SELECT_1",
        "CAMP_SELECT_1W",
        "WAREHOUSE_SELECT_1",
        "WAIT_TEXT2",
        "WAIT_TEXT2W",
        "select_ok",
        "SELECT_OK ",
        " SELECT_OK",
        "BATTLE_TUTORIAL08",
        "CAMP_SELECT_\xEF\xBC\x92",  // a full-width 2
    };
    for (std::string_view name : kNotKeys) {
        EXPECT_FALSE(StringKeyFromName(name).has_value()) << "'" << name << "'";
    }
    // A name with an embedded NUL must not match its prefix.
    EXPECT_FALSE(StringKeyFromName(std::string_view("SELECT_OK\0X", 11)).has_value());
}

TEST(StringKeyTest, ValuesOutsideTheEnumerationHaveNoName) {
    // The nearest number on each side of the valid range, and one well past it. The name lookup
    // answers with an empty view, the value lookup with no key.
    for (int value : {-1, kStringKeyCount, kStringKeyCount + 100}) {
        SCOPED_TRACE(value);
        EXPECT_TRUE(StringKeyName(static_cast<StringKey>(value)).empty());
        EXPECT_FALSE(StringKeyFromValue(value).has_value());
    }
}

}  // namespace
}  // namespace bs
