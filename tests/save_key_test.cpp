// The table of saved keys: one row per SaveKey value, stored under the value's name, and every
// row's kind, default and encoding agreeing with each other.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "run/save_codec.h"
#include "run/save_key.h"

namespace bs {
namespace {

// Checks the table of saved keys against itself, without loading or writing a save. The first two
// tests cover lookup: a key's number is its row, and its exact name leads to it and back. The
// third checks that the columns of a row fit together, and the last passes the default texts
// through the codec, so a new row or a changed default is tested without adding a case.
TEST(SaveKeyTable, HoldsEveryValueInOrderUnderItsOwnName) {
    auto keys = AllSaveKeys();
    // Must stop the test on a mismatch, because the loop below indexes the rows by key number.
    ASSERT_EQ(keys.size(), static_cast<std::size_t>(kSaveKeyCount));
    std::set<std::string_view> names;
    for (int value = 0; value < kSaveKeyCount; ++value) {
        const SaveKeyInfo& info = keys[static_cast<std::size_t>(value)];
        EXPECT_EQ(static_cast<int>(info.key), value);
        EXPECT_EQ(SaveKeyFromName(info.name), info.key) << info.name;
        EXPECT_EQ(SaveKeyName(info.key), info.name);
        EXPECT_TRUE(names.insert(info.name).second) << "twice: " << info.name;
    }
    EXPECT_EQ(SaveKeyName(SaveKey::BattleInCombat), "BattleInCombat");
    EXPECT_EQ(SaveKeyName(SaveKey::Dummy), "Dummy");
    // These two review keys are saved under names of their own, so no row of the table may use
    // them.
    EXPECT_FALSE(names.count(kReviewIsReviewedKey));
    EXPECT_FALSE(names.count(kReviewIsShowReviewDialogKey));
}

TEST(SaveKeyTable, FindsNoKeyForAnyOtherText) {
    for (std::string_view text : {"", "battleincombat", "BattleInCombat ", "SaveKey.Dummy", "25"}) {
        EXPECT_FALSE(SaveKeyFromName(text).has_value()) << text;
    }
}

TEST(SaveKeyTable, EveryRowAgreesWithItself) {
    for (const SaveKeyInfo& info : AllSaveKeys()) {
        SCOPED_TRACE(std::string(info.name));
        const bool fixed = info.defaultRule == SaveDefault::Fixed;
        // std::monostate stands for "no default", and this holds both ways: a fixed rule needs a
        // value, and any other rule must not carry one.
        EXPECT_EQ(fixed, !std::holds_alternative<std::monostate>(info.fixedDefault));
        if (info.kind == SaveValueKind::None) {
            EXPECT_EQ(info.defaultRule, SaveDefault::NotRead);
        }
        if (info.encoding != SaveEncoding::Plain) {
            EXPECT_EQ(info.kind, SaveValueKind::Text);
        }
        if (!fixed) {
            continue;
        }
        switch (info.kind) {
            case SaveValueKind::Int:
                EXPECT_TRUE(std::holds_alternative<int>(info.fixedDefault));
                break;
            case SaveValueKind::Float:
                EXPECT_TRUE(std::holds_alternative<float>(info.fixedDefault));
                break;
            case SaveValueKind::Bool:
                EXPECT_TRUE(std::holds_alternative<bool>(info.fixedDefault));
                break;
            case SaveValueKind::Text:
                EXPECT_TRUE(std::holds_alternative<std::string_view>(info.fixedDefault));
                break;
            case SaveValueKind::None:
                ADD_FAILURE() << "a reserved key has a default";
                break;
        }
    }
}

// A default text of a list that did not read back whole would lose part of a fresh game.
TEST(SaveKeyTable, DefaultListTextsAreWellFormed) {
    using namespace save_codec;
    for (const SaveKeyInfo& info : AllSaveKeys()) {
        const auto* text = std::get_if<std::string_view>(&info.fixedDefault);
        if (text == nullptr) {
            continue;
        }
        SCOPED_TRACE(std::string(info.name));
        // Reading drops bad pieces silently, so writing the result again reveals the loss: a
        // default of "1,,3" would come back as "1,3" and fail.
        switch (info.encoding) {
            case SaveEncoding::IntegerList:
            case SaveEncoding::ItemIdList:
                EXPECT_EQ(EncodeIntList(DecodeIntList(*text)), *text);
                break;
            case SaveEncoding::CountList:
                EXPECT_EQ(EncodeCountList(DecodeCountList(*text)), *text);
                break;
            case SaveEncoding::CarriedEquipmentList:
                EXPECT_EQ(EncodeEquipList(DecodeEquipList(*text)), *text);
                break;
            case SaveEncoding::WornEquipmentList:
                // The writer puts out all eight slots, so a default must spell out the empty ones
                // as "-1:0"; a shorter list would come back longer.
                EXPECT_EQ(EncodeEquippedList(DecodeEquippedList(*text)), *text);
                break;
            case SaveEncoding::StorageEquipmentList:
            case SaveEncoding::RelicList:
                // Only the version is checked for these two, and an empty default passes because
                // it counts as version 0.
                EXPECT_EQ(GetVersionAndData(*text).version, 0);
                break;
            case SaveEncoding::ClipName:
            case SaveEncoding::Plain:
                break;
        }
    }
}

}  // namespace
}  // namespace bs
