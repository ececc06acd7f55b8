#pragma once
// A main scene for the knights order's tests: the battle tests' small bestiary and the shipped
// texts, the battle tutorial created as the game creates it, and helpers to read the message
// window and to tap through it.

#include <string>

#include "battle/battle_tutorial_manager.h"
#include "battle/battle_world.h"
#include "character/game_over_manager.h"
#include "character/knights_status.h"
#include "character/storage_manager.h"
#include "run/save_data_manager.h"
#include "shell/text_manager.h"

namespace bs::test {

class OrderWorld : public BattleWorld {
  public:
    // `tutorial`: a new save still owes the battle tutorial; otherwise it was played.
    void Start(bool tutorial = false) {
        MainSceneSettings settings = BattleSettingsForTests();
        // The tutorial's own enemy and blade.
        (*settings.csvTables)["Entity_EquipList"] += "5010,Falchion,1,5,1\n";
        (*settings.csvTables)["Entity_EnemyData"] +=
            "700,monster_700,Husk,1,0,240,14,0,0,20,0,0,0,0,0,0,0,0,0,0,0,0\n";
        StartWith(settings, tutorial);
    }
    // The same over the shipped tables, where the tutorial's blade has its actions and its herb
    // its effect.
    void StartShipped(bool tutorial = false) {
        MainSceneSettings settings = BattleSettingsForTests();
        for (const char* table : {"Entity_ActionData", "Entity_EnemyData", "Entity_EnemySkillData",
                                  "Entity_EquipList", "Entity_ItemData", "Entity_LevelData",
                                  "Entity_MaterialData", "Entity_Name", "Entity_StringData"}) {
            (*settings.csvTables)[table] = ReadContentTable(table);
        }
        StartWith(settings, tutorial);
    }
    void StartWith(const MainSceneSettings& settings, bool tutorial) {
        Random::Shared().Seed(11);
        if (!tutorial) {
            SaveDataManager::SetKeyBool(SaveKey::IsNewBattleTutorial, false);
        }
        world.LoadNow("Main", [settings](Scene& scene) {
            BuildMainScene(scene, settings);
            if (BattleTutorialManager::Inst() == nullptr) {
                scene.Create<BattleTutorialManager>();
            }
        });
        world.Frames(1);
    }
    KnightsStatus& order() { return *KnightsStatus::Inst(); }
    GameOverManager& over() { return *GameOverManager::Inst(); }
    StorageManager& storage() { return *StorageManager::Inst(); }
    std::string Message() { return TextManager::Inst()->text->GetText(); }
    bool Press(const std::string& id) { return world.engine().Press(id); }
    // Taps the message window until the queue has been read (at most `taps` taps).
    void ReadAll(int taps = 40) {
        Settle();
        for (int i = 0; i < taps && !TextManager::Inst()->endTextQueue; ++i) {
            Press("message.window");
            Settle();
        }
    }
    // Two taps on a command of the continue screen.
    bool Choose(int id) {
        const std::string element = "gameover.command." + std::to_string(id);
        const bool pressed = Press(element) && Press(element);
        Settle();
        return pressed;
    }
    // The knight dies in battle against the brute and the game over opens.
    bool DieInBattle() {
        KnightFirst(kBrute);
        for (int turn = 0; turn < 30 && !over().isGameOver; ++turn) {
            if (!Command(BattleCommandManager::kTurnEnd)) {
                return false;
            }
        }
        Settle();
        return over().isGameOver;
    }
};

}  // namespace bs::test
