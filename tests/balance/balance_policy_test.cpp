// The simulated players' choices where the old climb player went wrong: a gate opened at any
// health, the item menu pressed again after the turn's one use, and what each policy does when
// the knight falls.

#include <gtest/gtest.h>

#include <string>

#include "balance/balance_screens.h"
#include "balance/player_policy.h"

namespace bs::balance {
namespace {

using testing::Screen;

const ContentFacts& SmallWorld() {
    static const ContentFacts facts(MasterData::FromCsv({
        {"Entity_ActionData",
         "ActionId,ActType,ActCost,ActPower,ActHitPer,ActVolume\n1,1,1,1,0.95,0\n"},
        {"Entity_EquipList", "EquipID,HandType,EquipAtk,EquipDef\n1010,1,5,0\n"},
    }));
    return facts;
}

StateBlock Corridor(const std::string& place, int floor, int hp, const std::string& items) {
    return Screen({"scene: Main", "place: " + place, "floor: " + std::to_string(floor), "blood: 0",
                   "gems: 0", "hp: " + std::to_string(hp) + "/100", "statuses: none",
                   "items: " + items, "worn: 1010:0,-,-,-,-,-,-,-", "equipment: none",
                   "button: place.status | Lv 20 | on", "button: place.command.0 | Walk | on",
                   "button: place.command.1 | Door | on", "button: place.command.2 | Search | on",
                   "button: place.command.3 | Down | on", "button: menu.open | Items | on"});
}

StateBlock GateCorridor(int hp, const std::string& items) {
    return Corridor("TowerRoka1", 30, hp, items);
}

TEST(BalancePolicy, TheCarefulKnightTakesAGateOnlyReady) {
    struct Case {
        const char* name;
        int hp;
        std::string items;
        std::string command;
    };
    const Case cases[] = {
        {"whole, two herbs: the door", 100, "1,1", "press 1"},
        {"low, a warp stone: home by it", 50, "8", "click menu.open"},
        {"low, no stone, no heal: down the stairs, not the door", 50, "none", "press 3"},
        {"whole, one herb: down the stairs", 100, "1", "press 3"},
    };
    for (const Case& c : cases) {
        PlayerPolicy careful(PolicyKind::Careful, SmallWorld());
        EXPECT_EQ(careful.Next(PlayerView(GateCorridor(c.hp, c.items))), c.command) << c.name;
    }
    // The last boss's door needs him whole, not two heals: nothing comes after that fight.
    PlayerPolicy atTheTop(PolicyKind::Careful, SmallWorld());
    EXPECT_EQ(atTheTop.Next(PlayerView(Corridor("TowerRoka1", 200, 90, "none"))), "press 1");
    // Back from a room that was not his (the corridor kept the room of the floor below), the
    // door again.
    EXPECT_EQ(atTheTop.Next(PlayerView(Corridor("TowerRoka1", 200, 90, "none"))), "press 1");
    // The reckless knight searches the floor once (the band's rare enemy is met so), then
    // opens it anyway.
    PlayerPolicy reckless(PolicyKind::Reckless, SmallWorld());
    EXPECT_EQ(reckless.Next(PlayerView(GateCorridor(50, "none"))), "press 2");
    EXPECT_EQ(reckless.Next(PlayerView(GateCorridor(50, "none"))), "press 1");
}

TEST(BalancePolicy, AWalkDownForHealsDoesNotTurnBackBelowTheGate) {
    // Whole but without heals at the gate of floor 200's last climb: he walks down, and on the
    // floor below (no gate there) he keeps walking down instead of going up to the gate again.
    PlayerPolicy careful(PolicyKind::Careful, SmallWorld());
    EXPECT_EQ(careful.Next(PlayerView(Corridor("TowerRoka1", 190, 100, "1"))), "press 3");
    EXPECT_EQ(careful.Next(PlayerView(Corridor("TowerRoka2", 189, 100, "1"))), "press 2");
    EXPECT_EQ(careful.Next(PlayerView(Corridor("TowerRoka1", 189, 100, "1"))), "press 3");
    // A walk down for health ends once he is whole again.
    PlayerPolicy hurt(PolicyKind::Careful, SmallWorld());
    EXPECT_EQ(hurt.Next(PlayerView(Corridor("TowerRoka1", 25, 40, "none"))), "press 3");
    EXPECT_EQ(hurt.Next(PlayerView(Corridor("TowerRoka2", 24, 100, "none"))), "press 0");
}

TEST(BalancePolicy, GoingHomeByALitGateHeTurnsBackFromADoorWithSomeoneBehindIt) {
    PlayerPolicy careful(PolicyKind::Careful, SmallWorld());
    // He lights the stone of floor 30 and leaves it.
    EXPECT_EQ(careful.Next(PlayerView(
                  Screen({"scene: Main", "place: WarpStone", "floor: 30", "hp: 100/100",
                          "button: warp.go | Warp | on", "button: warp.leave | Leave | on"}))),
              "click warp.leave");
    // Back on floor 30 hurt and without heals: home through the door of the lit stone.
    EXPECT_EQ(careful.Next(PlayerView(Corridor("TowerRoka1", 30, 40, "none"))), "press 1");
    auto door = [](const std::string& sign) {
        return Screen({"scene: Main", "place: TowerRoka1", "floor: 30", "hp: 40/100",
                       "message: " + sign, "button: choice.yes | Yes | on",
                       "button: choice.no | No | on"});
    };
    EXPECT_EQ(careful.Next(PlayerView(door("Something stirs beyond the door. Open it?"))),
              "click choice.no");
    // On to the second corridor and back, for the door to be chosen again; then the door.
    EXPECT_EQ(careful.Next(PlayerView(Corridor("TowerRoka1", 30, 40, "none"))), "press 0");
    EXPECT_EQ(careful.Next(PlayerView(Corridor("TowerRoka2", 30, 40, "none"))), "press 2");
    EXPECT_EQ(careful.Next(PlayerView(Corridor("TowerRoka1", 30, 40, "none"))), "press 1");
    EXPECT_EQ(careful.Next(PlayerView(door("All is silent beyond the door. Open it?"))),
              "click choice.yes");
}

StateBlock Shadow(const std::string& request, int blood, int morale) {
    return Screen({"scene: Main", "place: BloodShadow", "floor: 12", "hp: 100/100",
                   "blood: " + std::to_string(blood), "morale: " + std::to_string(morale),
                   "statuses: none", "items: none", "room: blood shadow " + request,
                   "button: place.command.0 | Give | on", "button: place.command.1 | Attack | on",
                   "button: place.command.2 | Refuse | on"});
}

TEST(BalancePolicy, TheCarefulKnightKeepsHisMoraleAtTheShadow) {
    // Morale 0 turns every goddess statue against him: attacking the shadow costs a point, a
    // gift raises one (a second request always does), refusing costs none.
    struct Case {
        const char* name;
        std::string request;
        int blood;
        int morale;
        std::string command;
    };
    const Case cases[] = {
        {"the blood for it: given", "asks 400", 400, 5, "press 0"},
        {"asked again: given again", "asks again 200", 200, 5, "press 0"},
        {"too little blood, low morale: refused", "asks 400", 399, 5, "press 2"},
        {"too little blood, high morale: fought", "asks 400", 50, 12, "press 1"},
    };
    for (const Case& c : cases) {
        PlayerPolicy careful(PolicyKind::Careful, SmallWorld());
        EXPECT_EQ(careful.Next(PlayerView(Shadow(c.request, c.blood, c.morale))), c.command)
            << c.name;
    }
    // The same request after a gift: the gift did not go through, so he does not press again.
    PlayerPolicy careful(PolicyKind::Careful, SmallWorld());
    EXPECT_EQ(careful.Next(PlayerView(Shadow("asks 400", 400, 5))), "press 0");
    EXPECT_EQ(careful.Next(PlayerView(Shadow("asks 400", 400, 5))), "press 2");
}

StateBlock LowInBattle(int turn, bool menu) {
    StateBlock block =
        Screen({"scene: Main", "place: TowerRoka2", "floor: 12", "hp: 20/100", "statuses: none",
                "items: 1,1", "actions: 1,0,0,0", "enemy: 11 | 30/50",
                "turn: " + std::to_string(turn) + " | knight",
                "button: battle.command.0 | Slash | on", "button: battle.command.4 | Flee | off",
                "button: battle.command.6 | End turn | on", "button: menu.open | Items | on"});
    if (menu) {
        block.Add("menu", "item");
    }
    return block;
}

TEST(BalancePolicy, OneItemATurnThenTheBattleGoesOn) {
    PlayerPolicy careful(PolicyKind::Careful, SmallWorld());
    EXPECT_EQ(careful.Next(PlayerView(LowInBattle(3, false))), "click menu.open");
    EXPECT_EQ(careful.Next(PlayerView(LowInBattle(3, true))), "click menu.item.0");
    EXPECT_EQ(careful.Next(PlayerView(LowInBattle(3, true))), "click menu.item.use");
    EXPECT_EQ(careful.Next(PlayerView(LowInBattle(3, true))), "click menu.close");
    // Still low in the same turn: the herb waits for the next one, the sword does not.
    EXPECT_EQ(careful.Next(PlayerView(LowInBattle(3, false))), "press 0");
    // A command is pressed twice: once to choose it, once to carry it out.
    EXPECT_EQ(careful.Next(PlayerView(LowInBattle(3, false))), "press 0");
    EXPECT_EQ(careful.Next(PlayerView(LowInBattle(4, false))), "click menu.open");
}

StateBlock Fallen(const std::string& selected) {
    return Screen({"scene: Main", "place: TowerRoka2", "floor: 12", "hp: 0/100", "gems: 100",
                   "gameover: continue" + selected,
                   "button: gameover.command.0 | Revive for blood | on",
                   "button: gameover.command.1 | Revive for gems | on",
                   "button: gameover.command.2 | Give up | on"});
}

TEST(BalancePolicy, OnlyTheSpenderRevivesForGems) {
    PlayerPolicy careful(PolicyKind::Careful, SmallWorld());
    EXPECT_EQ(careful.Next(PlayerView(Fallen(""))), "click gameover.command.2");
    EXPECT_EQ(careful.Next(PlayerView(Fallen(" | selected 2"))), "click gameover.command.2");
    PlayerPolicy spender(PolicyKind::Spender, SmallWorld());
    EXPECT_EQ(spender.Next(PlayerView(Fallen(""))), "click gameover.command.1");
    EXPECT_EQ(spender.Next(PlayerView(Fallen(" | selected 1"))), "click gameover.command.1");
    // Once a knight: the next fall gives up.
    EXPECT_EQ(spender.Next(PlayerView(Fallen(""))), "click gameover.command.2");
}

// Two swords beside the one he wears (attack 5): a weaker one he can spare, a better one he keeps.
const ContentFacts& ArmouryWorld() {
    static const ContentFacts facts(MasterData::FromCsv({
        {"Entity_ActionData",
         "ActionId,ActType,ActCost,ActPower,ActHitPer,ActVolume\n1,1,1,1,0.95,0\n"},
        {"Entity_EquipList",
         "EquipID,HandType,EquipAtk,EquipDef\n1010,1,5,0\n1020,1,2,0\n1030,1,9,0\n"},
    }));
    return facts;
}

StateBlock FullPack(const std::string& kind, const std::string& carried, bool inMenu) {
    const std::string adjustment = "adjustment: " + kind;
    const std::string equipment = "equipment: " + carried;
    if (inMenu) {
        return Screen({"scene: Main", adjustment, "place: Treasure", "floor: 187", "hp: 100/100",
                       "worn: 1010:0,-,-,-,-,-,-,-", equipment, "menu: equip",
                       "button: hud.cancel | Cancel | on"});
    }
    return Screen({"scene: Main", adjustment, "place: Treasure", "floor: 187", "hp: 100/100",
                   "worn: 1010:0,-,-,-,-,-,-,-", equipment, "button: confirm.yes | Yes | on",
                   "button: confirm.no | No | on"});
}

// With the pack full, new equipment is taken by throwing away the spare piece worth least (the
// summit's pieces come no other way); other loot is let go, and so is a piece when nothing
// carried can be spared.
TEST(BalancePolicy, AFullPackMakesRoomForEquipmentOnlyByASparePiece) {
    struct Case {
        const char* name;
        std::string kind;
        std::string carried;
        std::string command;
    };
    const Case cases[] = {
        {"items: let go", "items", "1020", "click confirm.no"},
        {"equipment, a weaker sword carried: room made", "equipment", "1030,1020",
         "click confirm.yes"},
        {"equipment, only a better sword carried: let go", "equipment", "1030", "click confirm.no"},
    };
    for (const Case& c : cases) {
        PlayerPolicy careful(PolicyKind::Careful, ArmouryWorld());
        EXPECT_EQ(careful.Next(PlayerView(FullPack(c.kind, c.carried, false))), c.command)
            << c.name;
    }
    PlayerPolicy careful(PolicyKind::Careful, ArmouryWorld());
    ASSERT_EQ(careful.Next(PlayerView(FullPack("equipment", "1030,1020", false))),
              "click confirm.yes");
    // The equipment menu: the weaker sword (second in the list) thrown away, then the menu left
    // by its cancel button, which takes the loot.
    EXPECT_EQ(careful.Next(PlayerView(FullPack("equipment", "1030,1020", true))),
              "click menu.equip.1");
    EXPECT_EQ(careful.Next(PlayerView(FullPack("equipment", "1030,1020", true))),
              "click menu.equip.dispose");
    EXPECT_EQ(careful.Next(PlayerView(FullPack("equipment", "1030,1020", true))),
              "click menu.confirm.yes");
    EXPECT_EQ(careful.Next(PlayerView(FullPack("equipment", "1030", true))), "click hud.cancel");
    // Asked again at once (still full): the loot goes, no second round of throwing away.
    EXPECT_EQ(careful.Next(PlayerView(FullPack("equipment", "1030,1020", false))),
              "click confirm.no");
}

StateBlock ItemMenu(const std::string& items, const std::string& statuses) {
    return Screen({"scene: Main", "place: TowerRoka2", "floor: 41", "hp: 100/100",
                   "statuses: " + statuses, "items: " + items, "menu: item",
                   "button: menu.close | Close | on"});
}

TEST(BalancePolicy, ANearlyFullPackMakesRoomAndTheGoldenFruitCures) {
    // 24 items: heals, stones and cures are kept, the fire crystal (19) he never throws goes.
    const std::string full = "1,1,1,1,1,1,2,2,2,4,4,4,8,8,5,6,19,1,1,1,1,1,1,1";
    PlayerPolicy careful(PolicyKind::Careful, SmallWorld());
    EXPECT_EQ(careful.Next(PlayerView(Corridor("TowerRoka2", 41, 100, full))), "click menu.open");
    EXPECT_EQ(careful.Next(PlayerView(ItemMenu(full, "none"))), "click menu.item.16");
    EXPECT_EQ(careful.Next(PlayerView(ItemMenu(full, "none"))), "click menu.item.dispose");
    EXPECT_EQ(careful.Next(PlayerView(ItemMenu(full, "none"))), "click menu.confirm.yes");
    // With room to spare nothing goes.
    PlayerPolicy roomy(PolicyKind::Careful, SmallWorld());
    EXPECT_EQ(roomy.Next(PlayerView(Corridor("TowerRoka2", 41, 100, "19,1"))), "press 0");
    // Poisoned without an antidote, the golden fruit (11) is the cure.
    PlayerPolicy poisoned(PolicyKind::Careful, SmallWorld());
    const StateBlock corridor =
        Screen({"scene: Main", "place: TowerRoka2", "floor: 41", "blood: 0", "hp: 100/100",
                "statuses: poison 3", "items: 1,11", "button: place.command.0 | Up | on",
                "button: menu.open | Items | on"});
    EXPECT_EQ(poisoned.Next(PlayerView(corridor)), "click menu.open");
    EXPECT_EQ(poisoned.Next(PlayerView(ItemMenu("1,11", "poison 3"))), "click menu.item.1");
}

}  // namespace
}  // namespace bs::balance
