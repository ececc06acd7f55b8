// The text encodings of saved lists, equipment and relics: what each text loads, and that what is
// written loads back.

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "run/save_codec.h"
#include "save_test_helpers.h"

namespace bs::save_codec {
namespace {

// Holds each reader of saved text to a table of inputs and exact results; where a writer is tested
// too, a built value is written, compared as text and read back. Integer and count lists are bare
// text, while equipment and relic texts start with a version and a semicolon and load nothing
// unless it is 0. A bad piece is dropped without spoiling its neighbours, but in worn equipment it
// still uses up its slot, since position says where an item is worn.
constexpr std::string_view kDefaultEquipList =
    "0;1010:0,9010:0,10010:0,11020:0,12010:0,13010:0,14030:0,15010:0,1:0";

TEST(SaveCodec, IntegerListsKeepEveryPieceThatIsAnInteger) {
    struct Case {
        std::string text;
        std::vector<int> ints;
        std::vector<int> itemIds;  // the same text read as an item id list
    };
    // A piece counts only if all of it is a decimal integer that fits an int: "+2" and "3 " are
    // dropped, and so is 2147483648, one past INT_MAX, which is not clamped. The item id reading
    // also drops values below 1.
    const Case cases[] = {
        {"", {}, {}},
        {"1,2,1,8,9,10,1,4,1", {1, 2, 1, 8, 9, 10, 1, 4, 1}, {1, 2, 1, 8, 9, 10, 1, 4, 1}},
        {"1,0,-1,5", {1, 0, -1, 5}, {1, 5}},
        {"1,,x,3", {1, 3}, {1, 3}},
        {" 1,+2,3 ,4", {4}, {4}},
        {"2147483647,2147483648,-2147483648", {INT_MAX, INT_MIN}, {INT_MAX}},
        {"1;2,1.5,0x10,7", {7}, {7}},
        {",,,", {}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DecodeIntList(c.text), c.ints) << c.text;
        EXPECT_EQ(DecodeItemIdList(c.text), c.itemIds) << c.text;
    }
    const std::vector<int> values = {0, -7, 42, INT_MIN, INT_MAX};
    EXPECT_EQ(EncodeIntList(values), "0,-7,42,-2147483648,2147483647");
    EXPECT_EQ(DecodeIntList(EncodeIntList(values)), values);
    EXPECT_EQ(EncodeIntList({}), "");
}

TEST(SaveCodec, CountListsTakeExactlyTwoIntegersWithACountOfZeroOrMore) {
    struct Case {
        std::string text;
        std::vector<MaterialCount> counts;
    };
    // A repeated id keeps its first place and takes its last count, so "30:2,31:1,30:5" gives 30
    // with 5, then 31 with 1. A negative id is accepted; a negative count is not.
    const Case cases[] = {
        {"", {}},
        {"30:0", {{30, 0}}},
        {"30:2:1", {}},
        {"30:-1,31:1", {{31, 1}}},
        {"30,a:1,1:b,:,:1,1:", {}},
        {"30:2,31:1,30:5", {{30, 5}, {31, 1}}},
        {"-4:3", {{-4, 3}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DecodeCountList(c.text), c.counts) << c.text;
    }
    const std::vector<MaterialCount> counts = {{1, 0}, {2, 99}, {40, 3}};
    EXPECT_EQ(EncodeCountList(counts), "1:0,2:99,40:3");
    EXPECT_EQ(DecodeCountList(EncodeCountList(counts)), counts);
}

TEST(SaveCodec, AnEquipmentEntryNeedsAnIdAboveZeroAndAPowerOfZeroOrMore) {
    struct Case {
        std::string text;
        std::optional<EquipEntry> entry;
    };
    // A third part is ignored here, so "1010:1:9" loads as power 1, whereas a count list drops
    // "30:2:1" whole. "-1:0" must give no entry because worn equipment writes an empty slot that
    // way.
    const Case cases[] = {
        {"1010:0", EquipEntry{1010, 0}},
        {"1010:7", EquipEntry{1010, 7}},  // power-up levels are not capped
        {"1010:1:9", EquipEntry{1010, 1}},
        {"0:0", std::nullopt},
        {"-5:0", std::nullopt},
        {"-1:0", std::nullopt},
        {"1010:-1", std::nullopt},
        {"1010", std::nullopt},
        {"1010:", std::nullopt},
        {":3", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DecodeEquipEntry(c.text), c.entry) << c.text;
    }
}

TEST(SaveCodec, CarriedEquipmentLoadsOnlyFromVersionZero) {
    struct Case {
        std::string text;
        std::vector<EquipEntry> entries;
    };
    // The data ends at the second semicolon, so "0;1010:0;9010:0" loads only 1010. A text with no
    // version loads nothing, even if its entries are well formed.
    const Case cases[] = {
        {"0;1010:0,9010:3", {{1010, 0}, {9010, 3}}},
        {"0;", {}},
        {"", {}},
        {"1;1010:0", {}},
        {"1010:0", {}},
        {"x;1010:0", {}},
        {"0;0:0,-5:0,1010:-1,1010,2010:2", {{2010, 2}}},
        {"0;1010:0;9010:0", {{1010, 0}}},
    };
    test::LogCapture quiet;
    for (const Case& c : cases) {
        EXPECT_EQ(DecodeEquipList(c.text), c.entries) << c.text;
    }
    EXPECT_EQ(DecodeEquipList(kDefaultEquipList).size(), 9u);
    EXPECT_EQ(EncodeEquipList(DecodeEquipList(kDefaultEquipList)), kDefaultEquipList);
}

TEST(SaveCodec, WornEquipmentFillsSlotsByPosition) {
    struct Case {
        std::string text;
        std::vector<int> ids;  // the id in each of the eight slots, 0 for empty
    };
    // Short lists fill from the first slot and leave the rest empty, and a ninth entry is ignored.
    // In "1010:0,bad,2010:0" the bad piece empties slot 1, so 2010 stays in slot 2 and does not
    // move up.
    const Case cases[] = {
        {"0;-1:0,-1:0,-1:0,-1:0,-1:0,-1:0,-1:0,-1:0", {0, 0, 0, 0, 0, 0, 0, 0}},
        {"0;1010:0,9010:1,10010:2", {1010, 9010, 10010, 0, 0, 0, 0, 0}},
        {"0;1010:0,bad,2010:0", {1010, 0, 2010, 0, 0, 0, 0, 0}},
        {"0;1:0,2:0,3:0,4:0,5:0,6:0,7:0,8:0,9:0", {1, 2, 3, 4, 5, 6, 7, 8}},
        {"1;1010:0", {0, 0, 0, 0, 0, 0, 0, 0}},
        {"", {0, 0, 0, 0, 0, 0, 0, 0}},
    };
    test::LogCapture quiet;
    for (const Case& c : cases) {
        WornEquipment slots = DecodeEquippedList(c.text);
        for (int slot = 0; slot < kWornSlotCount; ++slot) {
            const auto& entry = slots[static_cast<std::size_t>(slot)];
            EXPECT_EQ(entry ? entry->id : 0, c.ids[static_cast<std::size_t>(slot)])
                << c.text << " slot " << slot;
        }
    }
    // The first and last slots are filled so that the six empty ones between them must be written
    // out as "-1:0"; without them 15010 would come back in slot 1.
    WornEquipment worn{};
    worn[0] = EquipEntry{1010, 2};
    worn[7] = EquipEntry{15010, 0};
    EXPECT_EQ(EncodeEquippedList(worn), "0;1010:2,-1:0,-1:0,-1:0,-1:0,-1:0,-1:0,15010:0");
    EXPECT_EQ(DecodeEquippedList(EncodeEquippedList(worn)), worn);
}

TEST(SaveCodec, VersionAndDataOfWarehouseTexts) {
    struct Case {
        std::string text;
        int version;
        std::string data;
        bool logged;
    };
    // Version -1 means that no number was found before a semicolon, and only that is logged. An
    // empty text counts as version 0 with no data. Version 3 is returned as it stands: refusing it
    // is left to the list readers.
    const Case cases[] = {
        {"", 0, "", false},   {"0;1010:0", 0, "1010:0", false}, {"3;x;y", 3, "x", false},
        {"0;", 0, "", false}, {"1010:0", -1, "", true},         {"v1;1010:0", -1, "", true},
    };
    for (const Case& c : cases) {
        // Each case needs its own capture: the text searched for ends with the case's text, so for
        // an empty text a message left by another case would match.
        test::LogCapture log;
        VersionAndData result = GetVersionAndData(c.text);
        EXPECT_EQ(result.version, c.version) << c.text;
        EXPECT_EQ(result.data, c.data) << c.text;
        const bool logged = log.Text().find("GetVersionAndData: version not found =>" + c.text) !=
                            std::string::npos;
        EXPECT_EQ(logged, c.logged) << c.text << ": " << log.Text();
    }
}

TEST(SaveCodec, WarehouseEquipmentLoadsOnlyFromVersionZero) {
    test::LogCapture quiet;
    // The outer parentheses keep the commas inside the braces from being taken as separate macro
    // arguments.
    EXPECT_EQ(DecodeStorageEquipList("0;1010:0,9010:3"),
              (std::vector<EquipEntry>{{1010, 0}, {9010, 3}}));
    EXPECT_TRUE(DecodeStorageEquipList("").empty());
    EXPECT_TRUE(DecodeStorageEquipList("1010:0").empty());
    EXPECT_TRUE(DecodeStorageEquipList("1;1010:0").empty());
}

TEST(SaveCodec, RelicsLoadOneDeadKnightPerGroupInTextOrder) {
    struct Case {
        std::string text;
        std::vector<Relic> relics;
    };
    // "|" parts the groups and "@" parts a knight's id from the equipment. A group without "@" or
    // without an integer id is dropped, but a knight with no equipment still loads. In "9@bad,2:1"
    // the knight stays and loses only the bad entry.
    const Case cases[] = {
        {"0;12@|7@1010:0", {{12, {}}, {7, {{1010, 0}}}}},
        {"0;12@1010:0,9010:1|7@", {{12, {{1010, 0}, {9010, 1}}}, {7, {}}}},
        {"0;x@1010:0|5|@1:0|9@bad,2:1", {{9, {{2, 1}}}}},
        {"0;", {}},
        {"", {}},
        {"1;12@1010:0", {}},
        {"12@1010:0", {}},
    };
    test::LogCapture quiet;
    for (const Case& c : cases) {
        EXPECT_EQ(DecodeRelicList(c.text), c.relics) << c.text;
    }
    // The ids are out of numeric order and the middle knight has no equipment, so sorting or
    // skipping empty groups would show.
    const std::vector<Relic> relics = {{12, {{1010, 0}, {9010, 1}}}, {7, {}}, {3, {{1, 5}}}};
    EXPECT_EQ(EncodeRelicList(relics), "0;12@1010:0,9010:1|7@|3@1:5");
    EXPECT_EQ(DecodeRelicList(EncodeRelicList(relics)), relics);
    EXPECT_EQ(DecodeRelicList(EncodeRelicList({})), std::vector<Relic>{});
}

TEST(SaveCodec, AnUnknownVersionIsLoggedNotLoadedInSilence) {
    test::LogCapture log;
    EXPECT_TRUE(DecodeRelicList("2;12@1010:0").empty());
    EXPECT_NE(log.Text().find("version 2"), std::string::npos) << log.Text();
}

// Hostile texts: nothing but separators, or one endless number, load nothing and stay small.
TEST(SaveCodec, HostileTextsLoadNothing) {
    const std::string separators(1 << 20, ',');
    const std::string digits(1 << 16, '9');
    const std::string mixed = "0;" + std::string(1 << 16, '@') + "|" + std::string(1 << 16, ':');
    test::LogCapture quiet;
    for (const std::string* text : {&separators, &digits, &mixed}) {
        EXPECT_TRUE(DecodeIntList(*text).empty());
        EXPECT_TRUE(DecodeCountList(*text).empty());
        EXPECT_TRUE(DecodeEquipList(*text).empty());
        EXPECT_TRUE(DecodeStorageEquipList(*text).empty());
        // Relics are held to a looser limit than the other lists: one entry at most, not none.
        EXPECT_LE(DecodeRelicList(*text).size(), 1u);
    }
}

}  // namespace
}  // namespace bs::save_codec
