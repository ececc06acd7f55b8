#pragma once
// A main scene with a small bestiary for battle tests: a few actions the bare-handed knight can
// use, enemies that each show one behaviour, one reserved skill, and the shipped texts.

#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "battle/battle_command_manager.h"
#include "battle/battle_manager.h"
#include "platform/engine.h"
#include "platform/random.h"
#include "run/main_world.h"

namespace bs::test {

// Enemy ids of the bestiary.
enum BattleEnemy : int {
    kWeakling = 10,  // dies to one punch; 12.9 blood and 3 gems
    kRunner = 11,    // always flees
    kCharger = 12,   // reserves its skill on turn 1: one turn of charging, then 2 x attack
    kBrute = 13,     // kills with any hit
    kSandbag = 14,   // much health, weak, drops a salve
    kGuardian = 15,  // drops a long sword into a chest
};

inline std::string ReadContentTable(const std::string& name) {
    std::ifstream in(std::string(BLOODSPIRE_CONTENT_DIR) + "/tables/" + name + ".csv");
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

inline MainSceneSettings BattleSettingsForTests() {
    MainSceneSettings settings = TinySettings();
    auto& tables = *settings.csvTables;
    // Position n holds ActionId n; action 5 is the bare hand's punch.
    tables["Entity_ActionData"] =
        "ActionId,ActionName_En,ActType,ActAnim1,ActAnim2,ActCost,ActPower,ActAtt,ActHitPer,"
        "ActEffect,ActVolume,ActPer,ActionComment1_En,ActionComment2_En\n"
        "1,Slash,1,1,0,2,1.5,0,2,0,0,0,You slash.,\n"
        "2,Fire,6,13,0,2,0,3,2,0,1.5,0,You cast fire.,\n"
        "3,Heal,9,34,0,2,0,0,2,0,1,0,You pray.,\n"
        "4,Focus,10,36,0,1,0,0,2,0,0.2,0,You focus.,Magic up {0}%\n"
        "5,Punch,2,5,6,1,1,0,2,0,0,0,You punch.,\n"
        "6,Parry,5,0,0,1,0,0,2,0,0,0.5,You ready your blade.,You parry!\n";
    const std::string header =
        "EnemyID,EnemyImg,EnemyNameEn,EnmWise,EnemyAtt,EnemyHp,EnemyAtk,EnemyDef,EnemyMag,"
        "EnemyAgi,EnemyRunway,EnemyHeal,EnemySpell,EnemySkillRepert1,EnemySkillTurn1,"
        "EnemySkillID1,Blood,Gem,ItemId,ItemDropRate,EquipId,EquipDropRate\n";
    tables["Entity_EnemyData"] =
        header +
        "10,monster_001,Weakling,1,0,5,1,0,0,0,0,0,0,0,0,0,12.9,3,0,0,0,0\n"
        "11,monster_002,Runner,1,0,50,1,0,0,20,100,0,0,0,0,0,9,0,0,0,0,0\n"
        "12,monster_003,Charger,1,0,500,10,0,0,20,0,0,0,0,1,1,5,0,0,0,0,0\n"
        "13,monster_004,Brute,1,0,500,999,0,0,20,0,0,0,0,0,0,5,0,0,0,0,0\n"
        "14,monster_005,Sandbag,1,0,60,1,0,0,0,0,0,0,0,0,0,7,0,1,100,0,0\n"
        "15,monster_006,Guardian,1,0,5,1,0,0,0,0,0,0,0,0,0,7,0,0,0,2020,100\n";
    tables["Entity_EnemySkillData"] =
        "EnemySkillID,EnemySkillName,EnemySkillType,EnemySkillWait,EnemySkillVolume,"
        "EnemySkillComment1_En,EnemySkillComment2_En,EnemySkillComment3_En\n"
        "1,Charge,1,1,2,{0} gathers strength.,{0} is charging.,{0} unleashes a blow!\n";
    tables["Entity_StringData"] = ReadContentTable("Entity_StringData");
    return settings;
}

class BattleWorld : public MainWorld {
  public:
    void Start() {
        Random::Shared().Seed(11);
        MainWorld::Start(BattleSettingsForTests());
    }
    // Steps frames until nothing moves without input (at most `seconds` of virtual time).
    bool Settle(double seconds = 60) {
        const int frames = static_cast<int>(seconds * 60);
        for (int i = 0; i < frames; ++i) {
            world.Frames(1);
            if (world.engine().IsQuiet()) {
                return true;
            }
        }
        return false;
    }
    // A confirmed command: two taps, then the battle plays until it waits again.
    bool Command(int id) {
        const std::string element = "battle.command." + std::to_string(id);
        if (!world.engine().Press(element) || !world.engine().Press(element)) {
            return false;
        }
        Settle();
        return true;
    }
    bool CommandEnabled(int id) {
        return BattleCommandManager::Inst()
            ->battleCommandList[static_cast<std::size_t>(id)]
            .enabled;
    }
    // A battle against `enemy` that opens with the enemy's turn (no first-strike roll).
    void EnemyFirst(int enemy) {
        battle().GenerateEnemyNumber = enemy;
        battle().EnemyFirstInit(0);
        Settle();
    }
    void KnightFirst(int enemy) {
        battle().GenerateEnemyNumber = enemy;
        battle().BattleInit();
        Settle();
    }
};

}  // namespace bs::test
