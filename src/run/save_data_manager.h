#pragma once
// Saved data: the key-value operations on the save file, and (below) the groups of saved state
// that Save() and Load() write and read in their fixed orders.

#include <string>
#include <string_view>
#include <vector>

#include "run/save_key.h"
#include "run/save_list_memo.h"
#include "run/singleton.h"
#include "shell/clip.h"
#include "shell/language.h"

namespace bs {

class BasePlace;
class EquipSlot;
class PlaceManager;
class PlayerUnit;
class Status;
class Treasure;

class SaveDataManager : public Singleton<SaveDataManager> {
  public:
    // Key-value operations. Static: they only reach the save store, so they work before any
    // manager is created.
    static void SetKeyBool(SaveKey key, bool flag);
    static void SetKeyValue(SaveKey key, int value);
    static void SetKeyValue(SaveKey key, float value);
    static void SetKeyValue(std::string_view key, int value);
    static void SetKeyString(SaveKey key, std::string_view data);
    static bool GetKeyBool(SaveKey key, bool flag);
    static int GetKeyValue(SaveKey key, int value);
    static float GetKeyValue(SaveKey key, float value);
    static std::string GetKeyString(SaveKey key, std::string_view defaultData);
    // Clears `list` and fills it from an integer list text.
    static void SetIntListData(std::string_view listString, std::vector<int>& list);
    // Writes the store to disk; false when the file could not be replaced (logged).
    static bool Flush();

    // Writes CurrentGem and flushes at once.
    static void SaveGemAndFlush(int currentGem);

    // Settings, volumes, language and paused music (defined with the shell's managers in
    // run/save_data_settings.cpp).
    static void SaveConfig();
    static void LoadConfig();
    static void SaveConfigSound();
    static void LoadConfigSound(class SoundManager& soundManager);
    static Language LoadLanguage();
    static void SaveLanguage(Language language);
    static void SaveSoundBGMClip(Clip clip);
    static Clip LoadSoundBGMClip();

    // How a place is saved (PlaceCurrent, PlacePrev); each value is one place of PlaceManager.
    enum class PlaceType {
        Null = 0,
        TowerRoka1 = 1,
        TowerRoka2 = 2,
        InDoor = 3,
        EvilStatue = 4,
        GoddesStatue = 5,
        BloodShadow = 6,
        Hunter = 7,
        Merchant = 8,
        Priest = 9,
        WarpStone = 10,
        Treasure = 11,
        Observer = 12,
        BaseCamp = 13,
        Knight = 14,
        Storage = 15,
        LastBossBefore = 16,
        LastBossAfter = 17,
        EndingKnight = 18,
        Cyclops = 19,
        Blacksmith = 20,
        Peddler = 21,
    };
    static constexpr int kPlaceTypeCount = 22;
    static std::string_view PlaceTypeName(PlaceType type);

    static constexpr int DefaultCharaId = 4;
    static constexpr int DefaultGem = 100;
    static constexpr std::string_view DefaultItemList = "1,2,1,8,9,10,1,4,1";
    static constexpr std::string_view DefaultEquipList =
        "0;1010:0,9010:0,10010:0,11020:0,12010:0,13010:0,14030:0,15010:0,1:0";
    static constexpr std::string_view DefaultEquippedList =
        "0;-1:0,-1:0,-1:0,-1:0,-1:0,-1:0,-1:0,-1:0";
    static constexpr std::string_view DefaultWarpList = "1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0";

    // --- The whole game, in the fixed orders ---

    // Every group, then the flush; nothing at all while the battle tutorial runs.
    void Save();
    // The application version, then every group read at this point of start-up.
    void Load();

    // --- The groups. They reach the managers of the scene through Inst; a group whose owner
    // is not in the scene is left alone. ---

    static void SaveWarp();
    static void LoadWarp();
    static void SaveItem();
    static void LoadItem();
    // Empties every worn slot, then sets slot i to the i-th saved entry.
    static void LoadEquippedItem(EquipSlot& equipSlot);
    // The starting kit: DefaultEquipList carried, DefaultEquippedList worn.
    static void LoadInitialEquipItem();
    // Clears the normal items and restores them from an item id list text.
    static void SetInitialItem(std::string_view items);
    static void SetInitialDefaultItem();
    static void SaveParam();
    static void LoadParam();
    // The unit: PlayerNameId (a new default knight when none), hit points, the bad-status
    // counts and the blood-up flag.
    static void LoadPlayerUnit(PlayerUnit& playerUnit, float defaultMaxHp);
    static void LoadStatus(Status& status, float defaultVit, float defaultStr, float defaultDex,
                           float defaultInt, float defaultMen, float defaultAgi);
    static void SavePlace(const PlaceManager& placeManager);
    // The current place (none or unknown: the knight place, no previous place) and the
    // previous one.
    static void LoadPlace(PlaceManager& placeManager);
    static PlaceType GetPlaceType(const PlaceManager& placeManager, const BasePlace* place);
    static BasePlace* GetBasePlace(const PlaceManager& placeManager, PlaceType type);
    static void SaveBattle();
    static void SaveBattleRewardInfo();
    static void LoadBattleRewardInfo();
    // With a battle saved in progress: every battle key back into the battle.
    static void LoadBattleForInit();
    static int GetGenerateEnemyNumber();
    static void SaveStorage();
    static void LoadStorage();
    static void SaveMonsterCollection();
    static void LoadMonsterCollection();
    static void SaveKnightStatus();
    static void LoadKnightStatus();
    static void SaveGameOver();
    static void LoadGameOver();
    static void SaveOther();
    static void LoadOther();
    // The treasure game's state; saving also marks it as saved (it reaches the disk with the
    // next flush).
    static void SaveTreasure(const Treasure& treasure);
    static void LoadTreasure(Treasure& treasure);
    static void SaveTreausreSaveExist(bool exists);
    static bool IsTreasureSaveExist();
    static bool IsShowedFirstStory();
    static void SetFlagShowedFirstStory();

    // The Entity_Name id of a new knight, among the names not used before.
    static int GetRandomPlayerNameListId();
    // A save made by an early build (no ReleaseVersion, but blood), and its reset that keeps
    // only the gems and the ad removal.
    static bool IsHaveTestVersionData();
    static void ResetTestVersionData();

  private:
    // The long lists' texts at the last save point, each with the numbers it encodes.
    struct ListMemos {
        ListTextMemo<int> items;
        ListTextMemo<int> materials01;
        ListTextMemo<int> materials02;
        ListTextMemo<int> worn;
        ListTextMemo<int> carried;
        ListTextMemo<int> storage;
        ListTextMemo<int> relics;
        ListTextMemo<int> monsters;
        std::vector<int> numbers;  // the list being compared, reused
    };
    // This scene's memos; none without a SaveDataManager (a group saved from a test).
    static ListMemos* Memos();
    // Puts a list's text under `key`: `fill` appends the numbers the text encodes, and
    // `encode()` makes the text only when they differ from the last save point's.
    template <typename Fill, typename Encode>
    static void PutList(SaveKey key, ListTextMemo<int> ListMemos::*memo, Fill&& fill,
                        Encode&& encode);

    ListMemos listMemos_;
};

}  // namespace bs
