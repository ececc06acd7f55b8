#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace bs {

// Every sound of the game. The value is the clip's position in the sound table and its name is
// the resource name of its file, so neither order nor spelling may change.
enum class Clip : int {
    AudioClipButtonPush,
    AudioClipTitleButton,
    AudioClipPage,
    AudioClipEquip,
    AudioClipItemget,
    AudioClipHpItemUse,
    AudioClipHpRecovery,
    AudioClipFootStep,
    AudioClipDoorOpen,
    AudioClipWarp,
    AudioClipSkillUse,
    AudioClipSlash01,
    AudioClipSlash02,
    AudioClipSlash03,
    AudioClipBlow01,
    AudioClipBlow02,
    AudioClipBlow03,
    AudioClipStab01,
    AudioClipStab02,
    AudioClipStab03,
    AudioClipArrow01,
    AudioClipArrow02,
    AudioClipArrow03,
    AudioClipGuard,
    AudioClipRunaway,
    AudioClipMagicUp,
    AudioClipWarCry,
    AudioClipMagic_Thunder01,
    AudioClipMagic_Thunder02,
    AudioClipMagic_Thunder03,
    AudioClipMagic_Flame01,
    AudioClipMagic_Flame02,
    AudioClipMagic_Flame03,
    AudioClipMagic_Ice01,
    AudioClipMagic_Ice02,
    AudioClipMagic_Ice03,
    AudioClipMagic_Wind01,
    AudioClipMagic_Wind02,
    AudioClipMagic_Wind03,
    AudioClipMagic_Earth01,
    AudioClipMagic_Earth02,
    AudioClipMagic_Earth03,
    AudioClipMagic_Dark01,
    AudioClipMagic_Dark02,
    AudioClipMagic_Dark03,
    AudioClipAttackMiss,
    AudioClipAttackGuard,
    AudioClipLevelUp,
    AudioClipGameover,
    AudioClipWinBattle,
    AudioClipMonsterAttack,
    AudioClipMonsterSpell,
    AudioClipMonster_Cry,
    AudioClipMonster_Fire,
    AudioClipMonster_Critical,
    AudioClipMonster_Cut,
    AudioClipMonster_Curse,
    AudioClipMonster_palaly,
    AudioClipMonster_Poison,
    AudioClipMonster_Stone,
    AudioClipDevil,
    AudioClipGoddess,
    AudioClipMoralDown,
    AudioClipDarkFall,
    AudioClipTreasureBoxButton,
    AudioClipTreasureBoxOpen,
    AudioClipBombTreasureBox,
    AudioClipPoisonTreasureBox,
    AudioClipBlackSmith,
    AudioClipTresureGet,
    AudioClipBgmFirstFloor,
    AudioClipBgmBattle,
    AudioClipBgmNPCBattle,
    AudioClipBgmBossBattle01,
    AudioClipBgmBossBattle02,
    AudioClipBgmBossBattle03,
    AudioClipBgmLastBossBattle,
    AudioClipBgmDungeon,
    AudioClipBgmTitle,
    AudioClipBgmEnding,
    AudioClipMonster_Ice,
    AudioClipMonster_Bite,
    AudioClipMagic_Shine_01,
    AudioClipMagic_Shine_02,
    AudioClipMagic_Shine_03,
    AudioClipMagic_Water01,
    AudioClipMagic_Water02,
    AudioClipMagic_Bomb01,
    AudioClipMagic_Bomb02,
    AudioClipGemUse,
    AudioClipMonsterHeal,
};

// Number of clips; values run from 0 to kClipCount - 1 without gaps.
inline constexpr int kClipCount = 91;

// The clip's name as written in the enumeration ("AudioClipDoorOpen"); empty for a value outside
// the enumeration.
std::string_view ClipName(Clip clip);

// The clip with exactly this name, or none.
std::optional<Clip> ClipFromName(std::string_view name);

// True for the ten background music clips, which loop; every other clip is a one-shot effect.
bool IsMusicClip(Clip clip);

// Resource path of the clip's sound file without extension ("Sounds/AudioClipDoorOpen"); empty
// for a value outside the enumeration.
std::string ClipResourcePath(Clip clip);

}  // namespace bs
