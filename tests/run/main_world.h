#pragma once
// A small main scene for tests: the real managers over tiny tables, in a headless world whose
// save store lives in a temp folder.

#include <map>
#include <string>

#include "battle/battle_manager.h"
#include "character/player_unit.h"
#include "platform/scene.h"
#include "run/game_manager.h"
#include "run/main_scene.h"
#include "run/save_data_manager.h"
#include "shell/text_manager.h"
#include "support/headless_world.h"
#include "tower/place_manager.h"

namespace bs::test {

inline std::map<std::string, std::string> TinyTables() {
    return {
        {"Entity_Name",
         "ID,En,VIT,STR,DEX,INT,CHA,AGI\n"
         "3,Bran,6,6,6,6,6,6\n"
         "4,Aldric,7,8,5,3,4,6\n"
         "9,Cass,5,5,9,5,5,9\n"},
        {"Entity_ItemData",
         "ItemID,ItemNameEn\n1,Salve\n2,Antidote\n4,Bandage\n8,Elixir\n9,Charm\n10,Torch\n"
         "28,Key of thieves\n29,Witch's eye\n"},
        {"Entity_EquipList",
         "EquipID,EquipNameEn,HandType,EquipAtk,Weight\n"
         "1,Fists,0,0,0\n1010,Old Sword,1,3,2\n9010,Buckler,2,0,1\n10010,Jerkin,3,0,2\n"
         "11020,Cap,4,0,1\n12010,Bracers,5,0,1\n13010,Boots,6,0,1\n14030,Cloak,7,0,0\n"
         "15010,Ring,8,0,0\n2020,Long Sword,1,7,4\n"},
        {"Entity_LevelData", "LV,StatusUp\n1,5\n2,8\n3,12\n"},
        {"Entity_ActionData", "ActionId\n1\n2\n3\n"},
        // The resumed battle's enemy (53) knows skill 4, the one it had reserved.
        {"Entity_EnemyData", "EnemyID,EnemyHp,EnemySkillID1\n53,88,4\n"},
        // Skill n is row n: a reserved skill of a resumed battle is read by its position.
        {"Entity_EnemySkillData",
         "EnemySkillID,EnemySkillType,EnemySkillWait\n1,1,1\n2,1,1\n3,1,1\n4,1,2\n"},
    };
}

inline MainSceneSettings TinySettings() {
    MainSceneSettings settings;
    settings.csvTables = TinyTables();
    settings.stores.material01Min = 1;
    settings.stores.material01Max = 3;
    settings.stores.material02Min = 4;
    settings.stores.material02Max = 5;
    settings.defaultMoral = 6;
    return settings;
}

class MainWorld {
  public:
    // Loads "Main" (creation work) and steps its first frame (the start-up hooks). With
    // `readOpening`, the lines the first place opens with are then read to the end (the knights'
    // hall of a new game waits for a tap between its lines).
    void Start(const MainSceneSettings& settings = TinySettings(), bool readOpening = true) {
        MarkTutorialPlayed();
        world.LoadNow("Main", [settings](Scene& scene) { BuildMainScene(scene, settings); });
        world.Frames(1);
        if (readOpening) {
            ReadOpening();
        }
    }
    // Taps the message window until its queue has been read (at most 30 taps).
    void ReadOpening() {
        TextManager* messages = TextManager::Inst();
        for (int tap = 0; tap < 30 && messages != nullptr && !messages->endTextQueue; ++tap) {
            world.Seconds(3);
            if (!messages->endTextQueue) {
                world.engine().Press("message.window");
            }
        }
        world.Seconds(1);
    }
    // Loads "Main" without stepping a frame: only the creation work has run.
    void Create(const MainSceneSettings& settings = TinySettings()) {
        MarkTutorialPlayed();
        world.LoadNow("Main", [settings](Scene& scene) { BuildMainScene(scene, settings); });
    }
    GameManager& game() { return *GameManager::Inst(); }
    PlaceManager& places() { return *PlaceManager::Inst(); }
    BattleManager& battle() { return *BattleManager::Inst(); }
    PlayerUnit& player() { return *battle().player; }
    SaveDataManager& save() { return *SaveDataManager::Inst(); }
    SaveDataManager::PlaceType currentPlaceType() {
        return SaveDataManager::GetPlaceType(places(), places().currentPlace);
    }

    HeadlessWorld world;
    // Whether the save still owes the battle tutorial as the scene starts. A fresh save does;
    // unless a test is about the new game or the tutorial, it starts as if it had been played,
    // so the hall's commands are free and every save is written.
    bool battleTutorialOwed = false;

  private:
    void MarkTutorialPlayed() {
        if (!battleTutorialOwed) {
            SaveDataManager::SetKeyBool(SaveKey::IsNewBattleTutorial, false);
        }
    }
};

}  // namespace bs::test
