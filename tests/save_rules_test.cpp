// The name of a new knight, and the reset of a save made by an early build.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <set>
#include <vector>

#include "run/prefs_file.h"
#include "run/save_key.h"
#include "run/save_rules.h"
#include "save_kill/mid_game_save.h"
#include "save_test_helpers.h"

namespace bs {
namespace {

// A random source that always gives the same draw (clamped by nothing).
save_rules::RandomRange Always(int draw) {
    // The draw is captured by value, as the returned function outlives this call. Both bounds are
    // ignored, so a test can hand the picker a draw outside its range.
    return [draw](int, int) { return draw; };
}

TEST(SaveRules, ANewKnightIsNamedFromTheNamesNotYetUsed) {
    struct Case {
        const char* name;
        std::vector<int> nameIds;
        std::vector<int> used;
        int draw;
        int expected;
        std::vector<int> usedAfter;
    };
    // With names 1 to 4 and 4 used, the choice is among 1, 2, 3, so draw 2 gives 3, which is added
    // at the end of the used list. A used id cancels one row only: 5, 5, 6 with one 5 used leaves
    // 5 and 6. When nothing is left, the used list is emptied before the draw and then holds just
    // the new name. Without any names the result is -1 and the list is untouched.
    const Case cases[] = {
        {"the first unused name", {1, 2, 3, 4}, {4}, 0, 1, {4, 1}},
        {"the last unused name", {1, 2, 3, 4}, {4}, 2, 3, {4, 3}},
        {"a used id takes away one row", {5, 5, 6}, {5}, 0, 5, {5, 5}},
        {"ids of no row are ignored", {1, 2}, {9}, 1, 2, {9, 2}},
        {"every name used: the list restarts", {1, 2, 3}, {3, 1, 2}, 1, 2, {2}},
        {"no names at all", {}, {4}, 0, -1, {4}},
        {"a draw past the end stays inside", {1, 2}, {}, 7, 2, {2}},
        {"a draw below zero stays inside", {1, 2}, {}, -3, 1, {1}},
    };
    for (const Case& c : cases) {
        // The picker changes the list it is given, so it works on a copy and the case stays
        // constant.
        std::vector<int> used = c.used;
        EXPECT_EQ(save_rules::PickNewKnightNameId(used, c.nameIds, Always(c.draw)), c.expected)
            << c.name;
        EXPECT_EQ(used, c.usedAfter) << c.name;
    }
}

TEST(SaveRules, EveryNameIsGivenOnceBeforeAnyIsGivenAgain) {
    const std::vector<int> nameIds = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    std::vector<int> used;
    std::set<int> given;
    int seen = 0;
    // Draws that jump about but repeat on every run: with 10, 9 and 8 names left they are 0, 7 and
    // 6. The remainder keeps each one inside the range.
    auto range = [&seen](int, int maxExclusive) { return (seen++ * 7) % maxExclusive; };
    for (std::size_t i = 0; i < nameIds.size(); ++i) {
        given.insert(save_rules::PickNewKnightNameId(used, nameIds, range));
    }
    // The set drops repeats, so ten distinct ids from ten calls mean that none came twice. The
    // eleventh call then restarts the used list, which leaves one entry in it.
    EXPECT_EQ(given.size(), nameIds.size());
    save_rules::PickNewKnightNameId(used, nameIds, range);
    EXPECT_EQ(used.size(), 1u);
}

TEST(SaveRules, TheUsedNamesAreKeptInTheStore) {
    test::TempFolder folder;
    PrefsFile prefs(folder.Path());
    const std::vector<int> nameIds = {4, 7};
    // Absent, the used list is "4": only 7 is left.
    EXPECT_EQ(save_rules::GetRandomPlayerNameListId(prefs, nameIds, Always(0)), 7);
    EXPECT_EQ(prefs.ReadText(SaveKeyName(SaveKey::PlayerNameListUsed), ""), "4,7");
    // ReadText gives text for any kind, so the line above cannot show that the list is stored as
    // text; this one does.
    EXPECT_EQ(prefs.KindOf(SaveKeyName(SaveKey::PlayerNameListUsed)), PrefsKind::Text);
}

TEST(SaveRules, AnEarlyBuildSaveHasBloodButNoReleaseVersion) {
    struct Case {
        bool releaseVersion;
        bool currentBlood;
        bool expected;
    };
    const Case cases[] = {
        {false, true, true}, {true, true, false}, {false, false, false}, {true, false, false}};
    for (const Case& c : cases) {
        test::TempFolder folder;
        PrefsFile prefs(folder.Path());
        // An entry is put only where the case asks for it, since the rule turns on which keys are
        // present.
        if (c.releaseVersion) {
            prefs.PutText(SaveKeyName(SaveKey::ReleaseVersion), "0.1.0");
        }
        if (c.currentBlood) {
            prefs.PutFloat(SaveKeyName(SaveKey::CurrentBlood), 300.0f);
        }
        // The flags print as digits, so "01" in a failure means no version but with blood.
        EXPECT_EQ(save_rules::IsHaveTestVersionData(prefs), c.expected)
            << c.releaseVersion << c.currentBlood;
    }
}

// Only a file read whole can be an early build's: a damaged ReleaseVersion entry is this build's.
TEST(SaveRules, ADamagedFileIsNeverTakenForAnEarlyBuildSave) {
    struct Case {
        const char* name;
        const char* file;
        bool expected;
    };
    // CurrentBlood reads in each of these files, so the answer depends on the rest. A damaged tag
    // or a missing field loses the version, and the damage itself must then rule out an early
    // build. An entry of an unknown kind is kept, so there the version counts as present.
    const Case cases[] = {
        {"no version", "CurrentBlood : 5 : float", true},
        {"the version's tag damaged", "ReleaseVersion : 0.1.0 : te#t ; CurrentBlood : 5 : float",
         false},
        {"the version cut short", "ReleaseVersion : 0.1.0 ; CurrentBlood : 5 : float", false},
        {"another entry damaged", "CurrentBlood : 5 : float ; CurrentGem : x : int", false},
        {"the version of a kind this build does not know",
         "ReleaseVersion : 0.1.0 : newkind ; CurrentBlood : 5 : float", false},
    };
    for (const Case& c : cases) {
        test::TempFolder folder;
        test::WriteFile(folder.Path() / PrefsFile::kFileName, c.file);
        test::LogCapture quiet;
        PrefsFile prefs(folder.Path());
        EXPECT_EQ(save_rules::IsHaveTestVersionData(prefs), c.expected) << c.name;
    }
}

TEST(SaveRules, TheResetKeepsACopyOfTheFileFirst) {
    test::TempFolder folder;
    const std::filesystem::path save = folder.Path() / PrefsFile::kFileName;
    test::WriteFile(save, "CurrentBlood : 5 : float ; CurrentFloor : 40 : int");
    {
        test::LogCapture log;
        PrefsFile prefs(folder.Path());
        ASSERT_TRUE(save_rules::ResetTestVersionData(prefs));
        EXPECT_NE(log.Text().find("[warning]"), std::string::npos);
        EXPECT_NE(log.Text().find("early-build"), std::string::npos) << log.Text();
    }
    EXPECT_EQ(test::ReadFile(save.string() + ".early-build"),
              "CurrentBlood : 5 : float ; CurrentFloor : 40 : int");
    // A second reset keeps the first copy and makes another.
    test::WriteFile(save, "CurrentBlood : 6 : float");
    {
        test::LogCapture quiet;
        PrefsFile prefs(folder.Path());
        ASSERT_TRUE(save_rules::ResetTestVersionData(prefs));
    }
    EXPECT_EQ(test::ReadFile(save.string() + ".early-build"),
              "CurrentBlood : 5 : float ; CurrentFloor : 40 : int");
    EXPECT_EQ(test::ReadFile(save.string() + ".early-build.2"), "CurrentBlood : 6 : float");
}

TEST(SaveRules, NoResetWithoutACopy) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "root writes into read-only folders";
    }
    test::TempFolder folder;
    const std::filesystem::path save = folder.Path() / PrefsFile::kFileName;
    test::WriteFile(save, "CurrentBlood : 5 : float ; CurrentFloor : 40 : int");
    PrefsFile prefs(folder.Path());
    // This makes the store read the file while the folder is still writable, and shows that the
    // entry is in memory before the reset is refused.
    ASSERT_TRUE(prefs.HasEntry("CurrentFloor"));
    std::filesystem::permissions(
        folder.Path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    test::LogCapture log;
    // The copy cannot be created in the locked folder, so the reset stops before touching
    // anything: the table and the file both keep their entries.
    EXPECT_FALSE(save_rules::ResetTestVersionData(prefs));
    std::filesystem::permissions(folder.Path(), std::filesystem::perms::owner_all);
    EXPECT_NE(log.Text().find("[error]"), std::string::npos);
    EXPECT_TRUE(prefs.HasEntry("CurrentFloor")) << "the store is left as it was";
    EXPECT_EQ(test::ReadFile(save), "CurrentBlood : 5 : float ; CurrentFloor : 40 : int");
}

TEST(SaveRules, TheResetKeepsGemsAndAdRemovalOnly) {
    test::TempFolder folder;
    {
        PrefsFile prefs(folder.Path());
        test::PutMidGameSave(prefs, 9);
        // These puts come after the mid-game save, so they replace whatever values it set for the
        // two keys.
        prefs.PutInt(SaveKeyName(SaveKey::CurrentGem), 250);
        prefs.PutBool(SaveKeyName(SaveKey::IsDeleteAds), true);
        ASSERT_TRUE(prefs.Flush());
        ASSERT_TRUE(save_rules::ResetTestVersionData(prefs));
        EXPECT_EQ(prefs.Table().size(), 2u);
    }
    // The test does not flush after the reset, so finding the two entries here shows that the
    // reset writes the file itself.
    PrefsFile onDisk(folder.Path());
    EXPECT_EQ(onDisk.Table().size(), 2u);
    EXPECT_EQ(onDisk.ReadInt(SaveKeyName(SaveKey::CurrentGem), 0), 250);
    EXPECT_EQ(onDisk.ReadBool(SaveKeyName(SaveKey::IsDeleteAds), false), true);
}

TEST(SaveRules, TheResetOfASaveWithoutGemsGivesTheDefaultGems) {
    test::TempFolder folder;
    PrefsFile prefs(folder.Path());
    prefs.PutFloat(SaveKeyName(SaveKey::CurrentBlood), 10.0f);
    // Nothing was flushed before, so there is no file to copy, and the reset must still succeed.
    ASSERT_TRUE(save_rules::ResetTestVersionData(prefs));
    PrefsFile onDisk(folder.Path());
    // The defaults passed here, 0 and true, are not the expected 100 and false, so both values
    // must really have been written by the reset.
    EXPECT_EQ(onDisk.ReadInt(SaveKeyName(SaveKey::CurrentGem), 0), 100);
    EXPECT_EQ(onDisk.ReadBool(SaveKeyName(SaveKey::IsDeleteAds), true), false);
    EXPECT_FALSE(onDisk.HasEntry(SaveKeyName(SaveKey::CurrentBlood)));
}

}  // namespace
}  // namespace bs
