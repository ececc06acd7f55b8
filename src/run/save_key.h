#pragma once
// Every key of the game's saved state. The key text in the save file is the value's name
// (BattleInCombat is stored under the key text BattleInCombat); SaveKeyName gives it.
//
// SaveKeyInfoOf gives, per key, the kind of value it is always written and read with, how a
// read finds its default, and how a text value is encoded (see run/save_codec.h).

#include <optional>
#include <span>
#include <string_view>
#include <variant>

namespace bs {

enum class SaveKey {
    WarpStone = 0,
    ItemList = 1,
    ItemListValuable = 2,
    ItemListMaterial01 = 3,
    ItemListMaterial02 = 4,
    EquipList = 5,
    EquippedList = 6,
    CurrentBlood = 7,
    CurrentGem = 8,
    CurrentFloor = 9,
    InRoom = 10,
    IsDeadman = 11,
    IsNewGame = 12,
    IsNewCharacter = 13,
    IsDeleteAds = 14,
    IsNewBattleTutorial = 15,
    PlayerMoral = 16,
    PlayerMaxHp = 17,
    PlayerCurrentHp = 18,
    PlayerPoison = 19,
    PlayerBlood = 20,
    PlayerParalysis = 21,
    PlayerPetro = 22,
    PlayerPetroCount = 23,
    PlayerCurse = 24,
    PlayerIsCurse = 25,
    PlayerIsCurseFirst = 26,
    PlayerIsPetroFirst = 27,
    PlayerVit = 28,
    PlayerStr = 29,
    PlayerDex = 30,
    PlayerInt = 31,
    PlayerMen = 32,
    PlayerAgi = 33,
    PlaceCurrent = 34,
    PlacePrev = 35,
    PlayerBloodUp = 36,
    PlayerNameId = 37,
    PlayerCurrentLevel = 38,
    BattleInCombat = 39,
    BattleGenerateEnemyNumber = 40,
    BattleIsEnemyTurn = 41,
    BattleUseItemIsActed = 42,
    BattleChangeEquipIsActed = 43,
    BattleGuard = 44,
    BattleEscapeCost = 45,
    BattleGuardCost = 46,
    BattleIsActed = 47,
    BattleSuccessEscape = 48,
    BattleTempAttackDamage = 49,
    BattleTempMagicDamage = 50,
    BattleTempEvasion = 51,
    BattleParryProbability = 52,
    BattleOneTimeUseItem = 53,
    BattleOneTimeChangeEquip = 54,
    BattleActionGaugeCount = 55,
    BattleActionGaugeMaxPoint = 56,
    BattleActionGaugePoint = 57,
    BattleIsRewardExists = 58,
    BattleRewardType = 59,
    BattleRewardId = 60,
    BattleCouldTreasureBox = 61,
    BattleIsTreasureBox = 62,
    BattlePlaceBgIndex = 63,
    BattleParryActionId = 64,
    EnemyMaxHp = 65,
    EnemyCurrentHp = 66,
    EnemyIsGuardBreak = 67,
    EnemyTempGuardBreak = 68,
    EnemyAiCurrentTurn = 69,
    EnemyAiWaitTurn = 70,
    EnemyAiIsSkillWait = 71,
    EnemyAiStun = 72,
    EnemyAiNextSkillId = 73,
    EnemyAiIsCursedByCurrentEnemy = 74,
    Language = 75,
    TreasureTrapDifficulty = 76,
    TreasureTrapPanelList = 77,
    TreasurePanelStatus = 78,
    TreasureTrapScore = 79,
    TreasureSuccessNumber = 80,
    TreasureLeftoverChance = 81,
    TreasureEyeQuantity = 82,
    TreasureKeyQuantity = 83,
    TreasureUseEye = 84,
    TreasureUseKey = 85,
    TreasureEndGame = 86,
    TreasureChestStatus = 87,
    TreasureSceneStatus = 88,
    TreasureSaveChestEvent = 89,
    TreasureSaveExists = 90,
    KnightIsReturnAdventure = 91,
    KnightIsOpenWarehouse = 92,
    KnightStatusPrevTowerProgress = 93,
    KnightStatusPrevMonsterCollectionProgress = 94,
    KnightStatusCurrentGetExp = 95,
    KnightStatusCurrentKnightsLevel = 96,
    KnightStatusCurrentKnightsExp = 97,
    KnightStatusTotalGetBlood = 98,
    KnightStatusDeathCount = 99,
    KnightStatusRestartCount = 100,
    KnightStatusTowerProgress = 101,
    KnightStatusLevelOfContribution = 102,
    MonsterCollectionList = 103,
    PlayerNameListUsed = 104,
    ConfigTextSpeed = 105,
    ConfigIsFlash = 106,
    ConfigVolumeBGM = 107,
    ConfigVolumeSE = 108,
    ConfigIsNoDialogUseGemInStorage = 109,
    StorageEquipList = 110,
    StorageDeadChrEquipList = 111,
    StorageExpandLevel = 112,
    TitleIsShowedFirstStory = 113,
    SoundPauseBGMClip = 114,
    GameOverIsRevivalByGem = 115,
    ItemManagerIsDiscount = 116,
    GameManagerIsNotFirstEncount = 117,
    GameManagerLastBossAnswer01 = 118,
    GameManagerLastBossAnswer02 = 119,
    GameManagerLastBossAnswer03 = 120,
    GameManagerShowEnding = 121,
    ReleaseVersion = 122,
    Dummy = 123,
};

inline constexpr int kSaveKeyCount = 124;

// The two keys of the review prompt, kept in the same file under their own texts (booleans).
inline constexpr std::string_view kReviewIsShowReviewDialogKey = "ReviewManager.IsShowReviewDialog";
inline constexpr std::string_view kReviewIsReviewedKey = "ReviewManager.IsReviewed";
// Product ids granted but not yet confirmed to the store (text, joined by ","), kept in the same
// flush as the grant so a purchase the store hands over again is granted once.
inline constexpr std::string_view kPurchaserGrantedUnconfirmedKey = "Purchaser.GrantedUnconfirmed";

// The kind a key is always written and read with; None for the reserved keys, never used.
enum class SaveValueKind { None, Int, Float, Bool, Text };

// Where a read's default comes from.
enum class SaveDefault {
    Fixed,    // the value in SaveKeyInfo::fixedDefault
    Current,  // the value already in memory, so an absent key leaves it unchanged
    Reader,   // worked out by the component that reads it (morale, maximum health, device
              // language, volumes in force)
    NotRead,  // written only, or never used
};

// How a text value is encoded.
enum class SaveEncoding {
    Plain,
    IntegerList,
    ItemIdList,
    CountList,
    CarriedEquipmentList,  // EquipList: version 0 or nothing
    WornEquipmentList,     // EquippedList: one entry per slot
    StorageEquipmentList,  // StorageEquipList: version read by GetVersionAndData
    RelicList,
    ClipName,
};

// A fixed default of the key's kind (std::string_view for texts); monostate when not Fixed.
using SaveDefaultValue = std::variant<std::monostate, int, float, bool, std::string_view>;

struct SaveKeyInfo {
    SaveKey key;
    std::string_view name;
    SaveValueKind kind;
    SaveDefault defaultRule;
    SaveDefaultValue fixedDefault;
    SaveEncoding encoding;
};

// The stored key text of a key.
std::string_view SaveKeyName(SaveKey key);
// The key whose stored text this is; none for any other text.
std::optional<SaveKey> SaveKeyFromName(std::string_view name);
const SaveKeyInfo& SaveKeyInfoOf(SaveKey key);
// Every key, in value order.
std::span<const SaveKeyInfo> AllSaveKeys();

}  // namespace bs
