/*
 * Keeps one constant table with a row for each SaveKey and answers lookups over it. A key's number
 * is its row index, so going from key to row is a single array access, while going from stored
 * text back to a key is a scan of the rows. SaveDataManager's operations by SaveKey get their text
 * from SaveKeyName, which goes through SaveKeyInfoOf and so shares its handling of numbers outside
 * the enumeration. Nothing here changes the table after compilation, so the lookups need no set-up
 * and no order of calls.
 */
#include "run/save_key.h"

#include <array>

namespace bs {
namespace {

using namespace std::string_view_literals;
using K = SaveValueKind;
using D = SaveDefault;
using E = SaveEncoding;

// The stored text is spelled by the compiler from the value's own name, so the two cannot differ.
#define BS_KEY(name) SaveKey::name, std::string_view(#name)

constexpr std::array<SaveKeyInfo, kSaveKeyCount> kKeys = {{
    {BS_KEY(WarpStone), K::Text, D::Fixed, "1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0"sv,
     E::IntegerList},
    {BS_KEY(ItemList), K::Text, D::Fixed, "1,2,1,8,9,10,1,4,1"sv, E::ItemIdList},
    {BS_KEY(ItemListValuable), K::Text, D::Fixed, ""sv, E::ItemIdList},
    {BS_KEY(ItemListMaterial01), K::Text, D::Fixed, ""sv, E::CountList},
    {BS_KEY(ItemListMaterial02), K::Text, D::Fixed, ""sv, E::CountList},
    {BS_KEY(EquipList), K::Text, D::Fixed,
     "0;1010:0,9010:0,10010:0,11020:0,12010:0,13010:0,14030:0,15010:0,1:0"sv,
     E::CarriedEquipmentList},
    {BS_KEY(EquippedList), K::Text, D::Fixed, "0;-1:0,-1:0,-1:0,-1:0,-1:0,-1:0,-1:0,-1:0"sv,
     E::WornEquipmentList},
    {BS_KEY(CurrentBlood), K::Float, D::Fixed, 300.0f, E::Plain},
    {BS_KEY(CurrentGem), K::Int, D::Fixed, 100, E::Plain},
    {BS_KEY(CurrentFloor), K::Int, D::Fixed, 1, E::Plain},
    {BS_KEY(InRoom), K::Bool, D::Fixed, false, E::Plain},
    {BS_KEY(IsDeadman), K::Bool, D::Fixed, false, E::Plain},
    {BS_KEY(IsNewGame), K::Bool, D::Fixed, true, E::Plain},
    {BS_KEY(IsNewCharacter), K::Bool, D::Fixed, false, E::Plain},
    {BS_KEY(IsDeleteAds), K::Bool, D::Fixed, false, E::Plain},
    {BS_KEY(IsNewBattleTutorial), K::Bool, D::Fixed, true, E::Plain},
    {BS_KEY(PlayerMoral), K::Int, D::Reader, {}, E::Plain},
    {BS_KEY(PlayerMaxHp), K::Float, D::Fixed, 50.0f, E::Plain},
    {BS_KEY(PlayerCurrentHp), K::Float, D::Reader, {}, E::Plain},
    {BS_KEY(PlayerPoison), K::Int, D::Fixed, 0, E::Plain},
    {BS_KEY(PlayerBlood), K::Int, D::Fixed, 0, E::Plain},
    {BS_KEY(PlayerParalysis), K::Int, D::Fixed, 0, E::Plain},
    {BS_KEY(PlayerPetro), K::Int, D::Fixed, 0, E::Plain},
    {BS_KEY(PlayerPetroCount), K::Int, D::Fixed, 0, E::Plain},
    {BS_KEY(PlayerCurse), K::Int, D::Fixed, 0, E::Plain},
    {BS_KEY(PlayerIsCurse), K::None, D::NotRead, {}, E::Plain},
    {BS_KEY(PlayerIsCurseFirst), K::None, D::NotRead, {}, E::Plain},
    {BS_KEY(PlayerIsPetroFirst), K::None, D::NotRead, {}, E::Plain},
    {BS_KEY(PlayerVit), K::Float, D::Current, {}, E::Plain},
    {BS_KEY(PlayerStr), K::Float, D::Current, {}, E::Plain},
    {BS_KEY(PlayerDex), K::Float, D::Current, {}, E::Plain},
    {BS_KEY(PlayerInt), K::Float, D::Current, {}, E::Plain},
    {BS_KEY(PlayerMen), K::Float, D::Current, {}, E::Plain},
    {BS_KEY(PlayerAgi), K::Float, D::Current, {}, E::Plain},
    {BS_KEY(PlaceCurrent), K::Int, D::Fixed, 14, E::Plain},
    {BS_KEY(PlacePrev), K::Int, D::Fixed, 0, E::Plain},
    {BS_KEY(PlayerBloodUp), K::Bool, D::Fixed, false, E::Plain},
    {BS_KEY(PlayerNameId), K::Int, D::Fixed, -1, E::Plain},
    {BS_KEY(PlayerCurrentLevel), K::Int, D::Fixed, 1, E::Plain},
    {BS_KEY(BattleInCombat), K::Bool, D::Fixed, false, E::Plain},
    {BS_KEY(BattleGenerateEnemyNumber), K::Int, D::Fixed, 0, E::Plain},
    {BS_KEY(BattleIsEnemyTurn), K::Bool, D::Current, {}, E::Plain},
    {BS_KEY(BattleUseItemIsActed), K::Bool, D::Current, {}, E::Plain},
    {BS_KEY(BattleChangeEquipIsActed), K::Bool, D::Current, {}, E::Plain},
    {BS_KEY(BattleGuard), K::Float, D::Current, {}, E::Plain},
    {BS_KEY(BattleEscapeCost), K::Int, D::Current, {}, E::Plain},
    {BS_KEY(BattleGuardCost), K::Int, D::Current, {}, E::Plain},
    {BS_KEY(BattleIsActed), K::Bool, D::Current, {}, E::Plain},
    {BS_KEY(BattleSuccessEscape), K::Bool, D::Current, {}, E::Plain},
    {BS_KEY(BattleTempAttackDamage), K::Float, D::Current, {}, E::Plain},
    {BS_KEY(BattleTempMagicDamage), K::Float, D::Current, {}, E::Plain},
    {BS_KEY(BattleTempEvasion), K::Float, D::Current, {}, E::Plain},
    {BS_KEY(BattleParryProbability), K::Float, D::Current, {}, E::Plain},
    {BS_KEY(BattleOneTimeUseItem), K::Bool, D::Current, {}, E::Plain},
    {BS_KEY(BattleOneTimeChangeEquip), K::Bool, D::Current, {}, E::Plain},
    {BS_KEY(BattleActionGaugeCount), K::Float, D::Current, {}, E::Plain},
    {BS_KEY(BattleActionGaugeMaxPoint), K::Float, D::Current, {}, E::Plain},
    {BS_KEY(BattleActionGaugePoint), K::Float, D::Current, {}, E::Plain},
    {BS_KEY(BattleIsRewardExists), K::Bool, D::Fixed, false, E::Plain},
    {BS_KEY(BattleRewardType), K::Int, D::Fixed, 0, E::Plain},
    {BS_KEY(BattleRewardId), K::Int, D::Fixed, -1, E::Plain},
    {BS_KEY(BattleCouldTreasureBox), K::Bool, D::Fixed, false, E::Plain},
    {BS_KEY(BattleIsTreasureBox), K::Bool, D::Fixed, false, E::Plain},
    {BS_KEY(BattlePlaceBgIndex), K::Int, D::Fixed, 0, E::Plain},
    {BS_KEY(BattleParryActionId), K::Int, D::Current, {}, E::Plain},
    {BS_KEY(EnemyMaxHp), K::Float, D::Current, {}, E::Plain},
    {BS_KEY(EnemyCurrentHp), K::Float, D::Current, {}, E::Plain},
    {BS_KEY(EnemyIsGuardBreak), K::Bool, D::Current, {}, E::Plain},
    {BS_KEY(EnemyTempGuardBreak), K::Float, D::Current, {}, E::Plain},
    {BS_KEY(EnemyAiCurrentTurn), K::Int, D::Current, {}, E::Plain},
    {BS_KEY(EnemyAiWaitTurn), K::Int, D::Current, {}, E::Plain},
    {BS_KEY(EnemyAiIsSkillWait), K::Bool, D::Current, {}, E::Plain},
    {BS_KEY(EnemyAiStun), K::Int, D::Current, {}, E::Plain},
    {BS_KEY(EnemyAiNextSkillId), K::Int, D::Fixed, -1, E::Plain},
    {BS_KEY(EnemyAiIsCursedByCurrentEnemy), K::Bool, D::Current, {}, E::Plain},
    {BS_KEY(Language), K::Int, D::Reader, {}, E::Plain},
    {BS_KEY(TreasureTrapDifficulty), K::Int, D::Current, {}, E::Plain},
    {BS_KEY(TreasureTrapPanelList), K::Text, D::Fixed, ""sv, E::IntegerList},
    {BS_KEY(TreasurePanelStatus), K::Text, D::Fixed, ""sv, E::IntegerList},
    {BS_KEY(TreasureTrapScore), K::Int, D::Current, {}, E::Plain},
    {BS_KEY(TreasureSuccessNumber), K::Int, D::Current, {}, E::Plain},
    {BS_KEY(TreasureLeftoverChance), K::Int, D::Current, {}, E::Plain},
    {BS_KEY(TreasureEyeQuantity), K::Int, D::NotRead, {}, E::Plain},
    {BS_KEY(TreasureKeyQuantity), K::Int, D::NotRead, {}, E::Plain},
    {BS_KEY(TreasureUseEye), K::Bool, D::Current, {}, E::Plain},
    {BS_KEY(TreasureUseKey), K::Bool, D::Current, {}, E::Plain},
    {BS_KEY(TreasureEndGame), K::Bool, D::Current, {}, E::Plain},
    {BS_KEY(TreasureChestStatus), K::Int, D::Current, {}, E::Plain},
    {BS_KEY(TreasureSceneStatus), K::Int, D::Current, {}, E::Plain},
    {BS_KEY(TreasureSaveChestEvent), K::Int, D::Current, {}, E::Plain},
    {BS_KEY(TreasureSaveExists), K::Bool, D::Fixed, false, E::Plain},
    {BS_KEY(KnightIsReturnAdventure), K::Bool, D::Fixed, false, E::Plain},
    {BS_KEY(KnightIsOpenWarehouse), K::Bool, D::Fixed, false, E::Plain},
    {BS_KEY(KnightStatusPrevTowerProgress), K::Int, D::Fixed, 1, E::Plain},
    {BS_KEY(KnightStatusPrevMonsterCollectionProgress), K::Int, D::Fixed, 0, E::Plain},
    {BS_KEY(KnightStatusCurrentGetExp), K::Float, D::Fixed, 0.0f, E::Plain},
    {BS_KEY(KnightStatusCurrentKnightsLevel), K::Int, D::Fixed, 1, E::Plain},
    {BS_KEY(KnightStatusCurrentKnightsExp), K::Float, D::Fixed, 0.0f, E::Plain},
    {BS_KEY(KnightStatusTotalGetBlood), K::Float, D::Fixed, 0.0f, E::Plain},
    {BS_KEY(KnightStatusDeathCount), K::Int, D::Fixed, 0, E::Plain},
    {BS_KEY(KnightStatusRestartCount), K::Int, D::Fixed, 0, E::Plain},
    {BS_KEY(KnightStatusTowerProgress), K::Int, D::Fixed, 1, E::Plain},
    {BS_KEY(KnightStatusLevelOfContribution), K::Int, D::Fixed, 0, E::Plain},
    {BS_KEY(MonsterCollectionList), K::Text, D::Fixed, ""sv, E::IntegerList},
    {BS_KEY(PlayerNameListUsed), K::Text, D::Fixed, "4"sv, E::IntegerList},
    {BS_KEY(ConfigTextSpeed), K::Int, D::Fixed, 1, E::Plain},
    {BS_KEY(ConfigIsFlash), K::Bool, D::Fixed, true, E::Plain},
    {BS_KEY(ConfigVolumeBGM), K::Float, D::Reader, {}, E::Plain},
    {BS_KEY(ConfigVolumeSE), K::Float, D::Reader, {}, E::Plain},
    {BS_KEY(ConfigIsNoDialogUseGemInStorage), K::Bool, D::Fixed, false, E::Plain},
    {BS_KEY(StorageEquipList), K::Text, D::Fixed, ""sv, E::StorageEquipmentList},
    {BS_KEY(StorageDeadChrEquipList), K::Text, D::Fixed, ""sv, E::RelicList},
    {BS_KEY(StorageExpandLevel), K::Int, D::Fixed, 0, E::Plain},
    {BS_KEY(TitleIsShowedFirstStory), K::Bool, D::Fixed, false, E::Plain},
    {BS_KEY(SoundPauseBGMClip), K::Text, D::Fixed, "AudioClipBgmDungeon"sv, E::ClipName},
    {BS_KEY(GameOverIsRevivalByGem), K::Bool, D::Fixed, false, E::Plain},
    {BS_KEY(ItemManagerIsDiscount), K::Bool, D::Fixed, false, E::Plain},
    {BS_KEY(GameManagerIsNotFirstEncount), K::Bool, D::Fixed, false, E::Plain},
    {BS_KEY(GameManagerLastBossAnswer01), K::Bool, D::Fixed, false, E::Plain},
    {BS_KEY(GameManagerLastBossAnswer02), K::Bool, D::Fixed, false, E::Plain},
    {BS_KEY(GameManagerLastBossAnswer03), K::Bool, D::Fixed, false, E::Plain},
    {BS_KEY(GameManagerShowEnding), K::Bool, D::Fixed, false, E::Plain},
    {BS_KEY(ReleaseVersion), K::Text, D::NotRead, {}, E::Plain},
    {BS_KEY(Dummy), K::Bool, D::NotRead, {}, E::Plain},
}};

#undef BS_KEY

}  // namespace

// The view points into a string literal, so it stays valid for the whole run and callers may keep
// it without copying. Since the text comes from the enumerator's name, renaming a SaveKey value
// also changes the key text, and an entry stored under the old text is no longer found by the new
// one.
std::string_view SaveKeyName(SaveKey key) {
    return SaveKeyInfoOf(key).name;
}

// The reverse of SaveKeyName for every value of the enumeration. The comparison is exact and
// case-sensitive: "CurrentGem" gives SaveKey::CurrentGem, "currentgem" gives nothing. The cost
// grows with the table, up to 124 comparisons for a text that matches no row.
std::optional<SaveKey> SaveKeyFromName(std::string_view name) {
    for (const SaveKeyInfo& info : kKeys) {
        if (info.name == name) {
            // The first match is the only one, because two enumerators of one enum cannot share a
            // name. The key comes from the row itself, not from its position.
            return info.key;
        }
    }
    // Also the answer for the texts that live in the save file without a SaveKey, such as
    // kReviewIsReviewedKey, and for an empty text. A caller walking over stored entries has to
    // expect this and not treat it as damage.
    return std::nullopt;
}

// The returned reference is to the static table and stays valid for the whole run. The row only
// describes the default and does not apply it: the reads in SaveDataManager use the value their
// caller passes. A default that is also spelled elsewhere must be changed in both places, as with
// the 100 in the CurrentGem row and in SaveDataManager::DefaultGem.
const SaveKeyInfo& SaveKeyInfoOf(SaveKey key) {
    // The unsigned conversion lets one comparison cover both ends of the range: -1 becomes the
    // largest std::size_t and fails the size test just as 124 does. Both then get the last row,
    // Dummy, so that row must stay last; a real key put after it would be returned for every
    // unknown number.
    auto index = static_cast<std::size_t>(key);
    // A value outside the enumeration (a cast from a damaged number) must not read past the table.
    return index < kKeys.size() ? kKeys[index] : kKeys.back();
}

// The span covers the static table itself, so it can be kept and walked at no copying cost. It
// includes the rows that are never read, such as the K::None ones and Dummy, so a caller that
// handles values by kind or default has to deal with None and NotRead too.
std::span<const SaveKeyInfo> AllSaveKeys() {
    return kKeys;
}

}  // namespace bs
