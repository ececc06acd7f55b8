// The soak's check that the save on disk is whole each time it reads it.

#include <gtest/gtest.h>

#include <fstream>

#include "soak/save_snapshot.h"

namespace bs::soak {
namespace {

// A whole save, as the game writes one.
std::string WholeSave() {
    // Covers the kinds float, int, string and bool, an empty string, and keys with a dot in them.
    // The damage cases cut the serialised text at its first "57" and first ": int", both in the
    // floor's entry, so a new key sorted before it must contain neither.
    const PrefsTable table = {
        {"CurrentBlood", 1250.5f},
        {"CurrentFloor", std::int32_t{57}},
        {"EquipList", std::string("0;1010:3,9010:0")},
        {"InRoom", false},
        {"ReleaseVersion", std::string("0.1.0")},
        {"ReviewManager.IsReviewed", false},
        // A component's own key, beside the game's.
        {"Purchaser.GrantedUnconfirmed", std::string("")},
    };
    return prefs_format::Serialise(table);
}

TEST(SoakSaveSnapshot, AWholeSaveIsWhole) {
    PrefsTable table;
    EXPECT_TRUE(CheckSaveText(WholeSave(), table).empty());
    // One entry for each key of WholeSave: a key added there changes this count.
    EXPECT_EQ(table.size(), 7u);
    // The empty store is an empty file.
    EXPECT_TRUE(CheckSaveText("", table).empty());
}

// Each case must be found by the problem meant for it, so a piece of the message is checked and
// not just that there was one.
TEST(SoakSaveSnapshot, FindsEveryKindOfDamage) {
    const std::string whole = WholeSave();
    struct Case {
        const char* name;
        std::string text;
        const char* problem;  // a piece of the problem's text
    };
    // The cuts are placed to the character: after "57" is found, + 1 leaves "5" with no tag, + 4
    // on ": int" leaves ": in", and + 2 on the separator keeps its semicolon but not the space
    // after it.
    const Case cases[] = {
        {"cut inside a value", whole.substr(0, whole.find("57") + 1), "does not read back"},
        {"cut inside the tag, which still reads as an unknown word",
         whole.substr(0, whole.find(": int") + 4), "tag \"in\""},
        {"cut after a separator", whole.substr(0, whole.find(" ; ") + 2), "does not read back"},
        {"a key twice", whole + " ; CurrentFloor : 58 : int", "does not read back"},
        {"a line feed the game never writes", whole + "\n", "does not read back"},
        {"garbage after the last entry", whole + " ; \x01\x02", "does not read back"},
        {"a key the game does not have", whole + " ; Zzz : 1 : int", "no key of the game"},
        {"a component's key cut short", whole + " ; Purchaser. : 1 : int", "no key of the game"},
        {"a component's key of two dots", whole + " ; A.B.C : 1 : int", "no key of the game"},
        {"a key of another kind", "CurrentFloor : 57 : float", "stored as float, not as int"},
        {"a reserved key", "PlayerIsCurse : True : bool", "reserved key"},
        {"a review key of another kind", "ReviewManager.IsReviewed : 1 : int", "not a bool"},
    };
    for (const Case& c : cases) {
        PrefsTable table;
        const std::vector<std::string> problems = CheckSaveText(c.text, table);
        // One damage may raise several problems, so they are joined and the expected piece may be
        // in any of them.
        std::string all;
        for (const std::string& problem : problems) {
            all += problem + "\n";
        }
        EXPECT_NE(all.find(c.problem), std::string::npos) << c.name << ": " << all;
    }
}

TEST(SoakSaveSnapshot, ReadsTheFileInTheDataFolder) {
    const auto folder =
        std::filesystem::temp_directory_path() /
        ("soak_snapshot_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    // Clears what an earlier run may have left under the same name, as the first check needs a
    // folder without a save.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);

    // No save yet is a normal state and not damage: exists is false and no problem is told.
    SaveSnapshot none = ReadSaveSnapshot(folder);
    EXPECT_FALSE(none.exists);
    EXPECT_TRUE(none.problems.empty());

    // Written in binary so that the bytes on disk are exactly the serialised text on each
    // platform.
    std::ofstream(folder / "save.prefs", std::ios::binary) << WholeSave();
    SaveSnapshot whole = ReadSaveSnapshot(folder);
    EXPECT_TRUE(whole.exists);
    EXPECT_TRUE(whole.problems.empty());
    EXPECT_EQ(std::get<std::int32_t>(whole.table.at("CurrentFloor")), 57);

    // A folder under the save's name exists but cannot be read as a file. That must be a problem
    // and must not pass for a missing save.
    std::filesystem::remove(folder / "save.prefs");
    std::filesystem::create_directory(folder / "save.prefs");
    SaveSnapshot folderInTheWay = ReadSaveSnapshot(folder);
    EXPECT_TRUE(folderInTheWay.exists);
    EXPECT_FALSE(folderInTheWay.problems.empty());
    std::filesystem::remove_all(folder);
}

// Only the keys count, not their values: the floor going from 1 to 2 is no loss, and neither is
// the new InRoom.
TEST(SoakSaveSnapshot, LostKeys) {
    const PrefsTable before = {{"CurrentFloor", std::int32_t{1}},
                               {"CurrentGem", std::int32_t{5}},
                               {"Purchaser.GrantedUnconfirmed", std::string("gems200")}};
    const PrefsTable grown = {
        {"CurrentFloor", std::int32_t{2}}, {"CurrentGem", std::int32_t{5}}, {"InRoom", true}};
    const PrefsTable shrunk = {{"CurrentFloor", std::int32_t{2}}};
    EXPECT_TRUE(LostKeys(before, grown).empty());
    // The Purchaser record is gone here as well and is not reported.
    EXPECT_EQ(LostKeys(before, shrunk), std::vector<std::string>{"CurrentGem"});
    // A component's record may go; the game's keys may not.
    EXPECT_EQ(LostKeys(before, {}), (std::vector<std::string>{"CurrentFloor", "CurrentGem"}));
}

}  // namespace
}  // namespace bs::soak
