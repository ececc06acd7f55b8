/*
 * Maps Clip values to their names and back, and builds the path of a sound resource from the name.
 * One table indexed by the enumeration value serves both directions. A value outside the
 * enumeration yields an empty name, and the path builder relies on that instead of checking the
 * range itself.
 */
#include "shell/clip.h"

#include <array>

namespace bs {
namespace {

// Row i must spell the Clip whose value is i, since ClipName indexes by the value and ClipFromName
// casts the index back. Two rows swapped here would exchange the sound files of both clips while
// the count still matched.
constexpr std::array<std::string_view, kClipCount> kClipNames = {
    "AudioClipButtonPush",
    "AudioClipTitleButton",
    "AudioClipPage",
    "AudioClipEquip",
    "AudioClipItemget",
    "AudioClipHpItemUse",
    "AudioClipHpRecovery",
    "AudioClipFootStep",
    "AudioClipDoorOpen",
    "AudioClipWarp",
    "AudioClipSkillUse",
    "AudioClipSlash01",
    "AudioClipSlash02",
    "AudioClipSlash03",
    "AudioClipBlow01",
    "AudioClipBlow02",
    "AudioClipBlow03",
    "AudioClipStab01",
    "AudioClipStab02",
    "AudioClipStab03",
    "AudioClipArrow01",
    "AudioClipArrow02",
    "AudioClipArrow03",
    "AudioClipGuard",
    "AudioClipRunaway",
    "AudioClipMagicUp",
    "AudioClipWarCry",
    "AudioClipMagic_Thunder01",
    "AudioClipMagic_Thunder02",
    "AudioClipMagic_Thunder03",
    "AudioClipMagic_Flame01",
    "AudioClipMagic_Flame02",
    "AudioClipMagic_Flame03",
    "AudioClipMagic_Ice01",
    "AudioClipMagic_Ice02",
    "AudioClipMagic_Ice03",
    "AudioClipMagic_Wind01",
    "AudioClipMagic_Wind02",
    "AudioClipMagic_Wind03",
    "AudioClipMagic_Earth01",
    "AudioClipMagic_Earth02",
    "AudioClipMagic_Earth03",
    "AudioClipMagic_Dark01",
    "AudioClipMagic_Dark02",
    "AudioClipMagic_Dark03",
    "AudioClipAttackMiss",
    "AudioClipAttackGuard",
    "AudioClipLevelUp",
    "AudioClipGameover",
    "AudioClipWinBattle",
    "AudioClipMonsterAttack",
    "AudioClipMonsterSpell",
    "AudioClipMonster_Cry",
    "AudioClipMonster_Fire",
    "AudioClipMonster_Critical",
    "AudioClipMonster_Cut",
    "AudioClipMonster_Curse",
    "AudioClipMonster_palaly",
    "AudioClipMonster_Poison",
    "AudioClipMonster_Stone",
    "AudioClipDevil",
    "AudioClipGoddess",
    "AudioClipMoralDown",
    "AudioClipDarkFall",
    "AudioClipTreasureBoxButton",
    "AudioClipTreasureBoxOpen",
    "AudioClipBombTreasureBox",
    "AudioClipPoisonTreasureBox",
    "AudioClipBlackSmith",
    "AudioClipTresureGet",
    "AudioClipBgmFirstFloor",
    "AudioClipBgmBattle",
    "AudioClipBgmNPCBattle",
    "AudioClipBgmBossBattle01",
    "AudioClipBgmBossBattle02",
    "AudioClipBgmBossBattle03",
    "AudioClipBgmLastBossBattle",
    "AudioClipBgmDungeon",
    "AudioClipBgmTitle",
    "AudioClipBgmEnding",
    "AudioClipMonster_Ice",
    "AudioClipMonster_Bite",
    "AudioClipMagic_Shine_01",
    "AudioClipMagic_Shine_02",
    "AudioClipMagic_Shine_03",
    "AudioClipMagic_Water01",
    "AudioClipMagic_Water02",
    "AudioClipMagic_Bomb01",
    "AudioClipMagic_Bomb02",
    "AudioClipGemUse",
    "AudioClipMonsterHeal",
};

// The names are kept beside the enumeration by hand; this catches a value added to one list only.
static_assert(static_cast<int>(Clip::AudioClipMonsterHeal) + 1 == kClipCount);

// The enumeration has a fixed int type, so a cast can produce a Clip without a row. Negative
// values must be refused too, or the conversion to size_t would turn -1 into a huge index.
bool IsValid(Clip clip) {
    const int value = static_cast<int>(clip);
    return value >= 0 && value < kClipCount;
}

}  // namespace

std::string_view ClipName(Clip clip) {
    if (!IsValid(clip)) {
        return {};
    }
    return kClipNames[static_cast<std::size_t>(clip)];
}

// Walks the table and compares whole names, case included: AudioClipDoorOpen is found in row 8 and
// gives the Clip of value 8.
std::optional<Clip> ClipFromName(std::string_view name) {
    for (int i = 0; i < kClipCount; ++i) {
        if (kClipNames[static_cast<std::size_t>(i)] == name) {
            return static_cast<Clip>(i);
        }
    }
    return std::nullopt;
}

// A range test over the values 70 to 79, so the music clips must stay next to one another in the
// enumeration. One appended after the last value, 90, would count as an effect.
bool IsMusicClip(Clip clip) {
    return clip >= Clip::AudioClipBgmFirstFloor && clip <= Clip::AudioClipBgmEnding;
}

std::string ClipResourcePath(Clip clip) {
    const std::string_view name = ClipName(clip);
    // Without this return an invalid clip would yield the bare folder prefix, which callers could
    // not tell from a real path by testing for empty.
    if (name.empty()) {
        return {};
    }
    std::string path = "Sounds/";
    path.append(name);
    return path;
}

}  // namespace bs
