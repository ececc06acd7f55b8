// The name of a new knight, and the reset of a save made by an early build.

#include <gtest/gtest.h>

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
    auto range = [&seen](int, int maxExclusive) { return (seen++ * 7) % maxExclusive; };
    for (std::size_t i = 0; i < nameIds.size(); ++i) {
        given.insert(save_rules::PickNewKnightNameId(used, nameIds, range));
    }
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
        if (c.releaseVersion) {
            prefs.PutText(SaveKeyName(SaveKey::ReleaseVersion), "0.1.0");
        }
        if (c.currentBlood) {
            prefs.PutFloat(SaveKeyName(SaveKey::CurrentBlood), 300.0f);
        }
        EXPECT_EQ(save_rules::IsHaveTestVersionData(prefs), c.expected)
            << c.releaseVersion << c.currentBlood;
    }
}

TEST(SaveRules, TheResetKeepsGemsAndAdRemovalOnly) {
    test::TempFolder folder;
    {
        PrefsFile prefs(folder.Path());
        test::PutMidGameSave(prefs, 9);
        prefs.PutInt(SaveKeyName(SaveKey::CurrentGem), 250);
        prefs.PutBool(SaveKeyName(SaveKey::IsDeleteAds), true);
        ASSERT_TRUE(prefs.Flush());
        ASSERT_TRUE(save_rules::ResetTestVersionData(prefs));
        EXPECT_EQ(prefs.Table().size(), 2u);
    }
    PrefsFile onDisk(folder.Path());
    EXPECT_EQ(onDisk.Table().size(), 2u);
    EXPECT_EQ(onDisk.ReadInt(SaveKeyName(SaveKey::CurrentGem), 0), 250);
    EXPECT_EQ(onDisk.ReadBool(SaveKeyName(SaveKey::IsDeleteAds), false), true);
}

TEST(SaveRules, TheResetOfASaveWithoutGemsGivesTheDefaultGems) {
    test::TempFolder folder;
    PrefsFile prefs(folder.Path());
    prefs.PutFloat(SaveKeyName(SaveKey::CurrentBlood), 10.0f);
    ASSERT_TRUE(save_rules::ResetTestVersionData(prefs));
    PrefsFile onDisk(folder.Path());
    EXPECT_EQ(onDisk.ReadInt(SaveKeyName(SaveKey::CurrentGem), 0), 100);
    EXPECT_EQ(onDisk.ReadBool(SaveKeyName(SaveKey::IsDeleteAds), true), false);
    EXPECT_FALSE(onDisk.HasEntry(SaveKeyName(SaveKey::CurrentBlood)));
}

}  // namespace
}  // namespace bs
