/*
 * Checks that clip values, names and resource paths agree, by walking every value below kClipCount
 * and then probing names and values that must give nothing. Fixed positions are tested separately
 * because two swapped entries would still round-trip.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "shell/clip.h"

namespace bs {
namespace {

TEST(ClipTest, EveryNameRoundTripsAndIsUnique) {
    std::set<std::string> names;
    for (int i = 0; i < kClipCount; ++i) {
        const Clip clip = static_cast<Clip>(i);
        const std::string name(ClipName(clip));
        ASSERT_FALSE(name.empty()) << "clip " << i;
        // The second member is false when the name was already in the set, which exposes a
        // duplicate.
        EXPECT_TRUE(names.insert(name).second) << name << " twice";
        EXPECT_EQ(ClipFromName(name), clip) << name;
        EXPECT_EQ(ClipResourcePath(clip), "Sounds/" + name);
    }
}

// The value is the position in the sound table, so a few fixed points pin the order down.
TEST(ClipTest, ValuesKeepTheirPositions) {
    struct Case {
        int value;
        const char* name;
    };
    const Case cases[] = {
        {0, "AudioClipButtonPush"},      {7, "AudioClipFootStep"},
        {8, "AudioClipDoorOpen"},        {45, "AudioClipAttackMiss"},
        {57, "AudioClipMonster_palaly"}, {69, "AudioClipTresureGet"},
        {70, "AudioClipBgmFirstFloor"},  {77, "AudioClipBgmDungeon"},
        {79, "AudioClipBgmEnding"},      {80, "AudioClipMonster_Ice"},
        {82, "AudioClipMagic_Shine_01"}, {90, "AudioClipMonsterHeal"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ClipName(static_cast<Clip>(c.value)), c.name) << c.value;
    }
}

TEST(ClipTest, UnknownNamesAndValuesGiveNothing) {
    // Near misses: a trailing space, wrong case, a bare prefix, a full resource path, and a
    // spelling that differs from the table's AudioClipTresureGet. Only an exact name may match.
    for (const char* name : {"", "AudioClipDoorOpen ", "audioclipdooropen", "AudioClipBgm",
                             "Sounds/AudioClipDoorOpen", "AudioClipTreasureGet"}) {
        EXPECT_FALSE(ClipFromName(name).has_value()) << '"' << name << '"';
    }
    // -1 and kClipCount are the nearest values on either side of the valid range.
    for (const int value : {-1, kClipCount, 1000}) {
        EXPECT_TRUE(ClipName(static_cast<Clip>(value)).empty()) << value;
        EXPECT_TRUE(ClipResourcePath(static_cast<Clip>(value)).empty()) << value;
        EXPECT_FALSE(IsMusicClip(static_cast<Clip>(value))) << value;
    }
}

TEST(ClipTest, MusicIsExactlyTheTenBgmClips) {
    int music = 0;
    for (int i = 0; i < kClipCount; ++i) {
        const Clip clip = static_cast<Clip>(i);
        // The name decides what is expected, so a new clip with Bgm in its name must count as
        // music and raise the total below.
        const bool bgm = ClipName(clip).find("Bgm") != std::string_view::npos;
        EXPECT_EQ(IsMusicClip(clip), bgm) << ClipName(clip);
        music += IsMusicClip(clip);
    }
    EXPECT_EQ(music, 10);
}

}  // namespace
}  // namespace bs
