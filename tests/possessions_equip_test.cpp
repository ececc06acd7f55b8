// Worn equipment: the hand rules of putting a carried piece on, taking off, the sums over worn
// pieces with their power-up, the what-if list and its preview, and the battle actions of the
// held weapons.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "character/equip_action.h"
#include "character/equip_slot.h"
#include "character/status.h"
#include "character/wear_best.h"
#include "data/master_data.h"
#include "run/game_manager.h"

namespace bs {
namespace {

using Type = EquipSlot::Type;

// A few pieces of every hand type. Ids name what they are: 1xx two-handed, 2xx main hand, 3xx
// sub hand, 4xx and up armour.
const MasterData& World() {
    // Built on the first call and kept until the program ends, so row pointers that the tests get
    // from this table stay valid from one test to the next.
    static const MasterData data = MasterData::FromCsv({
        {"Entity_EquipList",
         "EquipID,HandType,EquipAtk,EquipMag,EquipDef,EquipDefMag,EquipGuard,Weight,Attr,"
         "SpecialFunc,EquipSpVolume,EquipSkill1,EquipSkill2,EquipSkill3,EquipSkill4\n"
         "101,0,10,0,0,0,0,6,3,0,0,11,12,0,0\n"  // axe: two actions
         "201,1,3,0,0,0,0,2,0,0,0,1,2,3,4\n"     // sword: four actions
         "202,1,5,1,0,0,0,3,1,9,2.9,6,0,0,0\n"   // light blade, STR +2
         "301,2,0,0,4,1,20,4,0,0,0,7,8,0,0\n"    // shield: two actions
         "401,3,0,0,8,2,0,5,2,6,10,0,0,0,0\n"    // armour, all resist 10
         "402,3,0,0,3,0,0,1,0,1,15,0,0,0,0\n"    // light armour, poison resist 15
         "501,4,0,0,2,3,0,1,3,8,3,0,0,0,0\n"     // helm, AGI +3
         "601,5,0,0,1,0,5,1,0,12,4.5,0,0,0,0\n"  // gloves, MEN +4
         "701,6,0,0,1,0,0,1,0,3,7,0,0,0,0\n"     // boots, bleed 7
         "801,7,0,1,0,1,0,0,0,10,1,0,0,0,0\n"    // mantle, DEX +1
         "901,8,0,2,0,0,0,0,4,7,2,0,0,0,0\n"},   // ring, VIT +2
        {"Entity_ActionData", "ActionId\n1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12\n"},
    });
    return data;
}

// Hands out a fresh copy that the caller owns, so powering it up leaves the table row alone. The
// check is EXPECT and not ASSERT because gtest's ASSERT macros can only be used in functions that
// return void.
EquipSlot::Piece Make(int id, int power = 0) {
    auto piece = World().GetEquipDataCopy(id);
    EXPECT_NE(piece, nullptr) << id;
    // EXPECT_NE lets the function run on after a failure, so an unknown id still has to be kept
    // away from this call.
    if (piece) {
        piece->SetPowerUpLevel(power);
    }
    return piece;
}

// Worn ids by slot (0 for empty) and the carried ids in order.
struct Possessions {
    // Snapshot writes one entry per slot, so an expected value has to spell out its trailing
    // zeros. The shorter worn lists given to Dress do not need them.
    std::vector<int> worn;
    std::vector<int> carried;
    // Compares both lists element by element. Order counts: pieces sent back in the wrong order
    // fail the test even when the ids are right.
    bool operator==(const Possessions&) const = default;
};

// gtest finds this operator through the namespace of the type and prints readable ids when a
// comparison fails, for example "worn 201 301 / carried 101".
std::ostream& operator<<(std::ostream& out, const Possessions& p) {
    out << "worn";
    for (int id : p.worn) {
        out << " " << id;
    }
    out << " / carried";
    for (int id : p.carried) {
        out << " " << id;
    }
    return out;
}

// Reduces the state to ids, which makes a whole situation comparable in one step. Power-up levels
// are lost here, so tests that care about them ask the pieces directly.
Possessions Snapshot(const EquipSlot& slot, const GameManager& game) {
    Possessions p;
    for (int i = 0; i < EquipSlot::kSlotCount; ++i) {
        const auto* piece = slot.GetEquipItem(static_cast<Type>(i));
        p.worn.push_back(piece != nullptr ? piece->EquipID : 0);
    }
    for (int i = 0; i < game.GetEquipItemCount(); ++i) {
        p.carried.push_back(game.GetEquipItem(i)->EquipID);
    }
    return p;
}

// Sets the starting state directly through SetEquipItem, not through EquipFromCarried, so the
// rules under test play no part in the setup. Position in the worn list is the slot number; a
// short list leaves the remaining slots empty.
void Dress(EquipSlot& slot, GameManager& game, const std::vector<int>& worn,
           const std::vector<int>& carried) {
    // The index is cast straight to a slot type, so the list must not be longer than kSlotCount.
    for (std::size_t i = 0; i < worn.size(); ++i) {
        if (worn[i] != 0) {
            slot.SetEquipItem(static_cast<Type>(i), Make(worn[i]));
        }
    }
    for (int id : carried) {
        game.AddEquipItem(Make(id));
    }
}

TEST(PossessionsEquipSlot, HandRulesOfPuttingACarriedPieceOn) {
    struct Case {
        const char* name;
        std::vector<int> worn;  // by slot
        std::vector<int> carried;
        // Position in the carried list, not an equipment id. The last case uses 3 on a list of one
        // to go past the end.
        int index;
        // The size limit for the carried list that is handed to EquipFromCarried. A value of 30
        // keeps it out of play; the small values test the limit itself.
        int cap;
        EquipSlot::EquipResult result;
        Possessions after;
    };
    using R = EquipSlot::EquipResult;
    // The two cases at cap 2 show where the refusal starts. With 201 and 301 worn, 101 would leave
    // the list and two pieces would return, giving 2 - 1 + 2 = 3, so nothing moves. With one hand
    // free, one piece returns and the list stays at 2. Returned pieces go to the end, right hand
    // before left.
    const Case cases[] = {
        {"two-handed sends sword then shield back",
         {201, 301},
         {101},
         0,
         30,
         R::Equipped,
         {{101, 0, 0, 0, 0, 0, 0, 0}, {201, 301}}},
        {"two-handed refused with both hands full and the list exactly full",
         {201, 301},
         {101, 401},
         0,
         2,
         R::Refused,
         {{201, 301, 0, 0, 0, 0, 0, 0}, {101, 401}}},
        {"two-handed with one hand free is not refused at the cap",
         {201, 0},
         {101, 401},
         0,
         2,
         R::Equipped,
         {{101, 0, 0, 0, 0, 0, 0, 0}, {401, 201}}},
        {"two-handed over an empty knight",
         {},
         {401, 101},
         1,
         30,
         R::Equipped,
         {{101, 0, 0, 0, 0, 0, 0, 0}, {401}}},
        {"shield on a two-handed knight sends the axe back and empties the right hand",
         {101},
         {301},
         0,
         30,
         R::Equipped,
         {{0, 301, 0, 0, 0, 0, 0, 0}, {101}}},
        {"shield replaces a shield and keeps the sword",
         {201, 301},
         {301},
         0,
         30,
         R::Equipped,
         {{201, 301, 0, 0, 0, 0, 0, 0}, {301}}},
        {"main hand over a two-handed weapon keeps the left hand empty",
         {101},
         {201},
         0,
         30,
         R::Equipped,
         {{201, 0, 0, 0, 0, 0, 0, 0}, {101}}},
        {"main hand replaces the sword and keeps the shield",
         {201, 301},
         {202},
         0,
         30,
         R::Equipped,
         {{202, 301, 0, 0, 0, 0, 0, 0}, {201}}},
        {"armour goes to HandType - 1 and the old piece is appended",
         {0, 0, 402},
         {501, 401},
         1,
         30,
         R::Equipped,
         {{0, 0, 401, 0, 0, 0, 0, 0}, {501, 402}}},
        {"ring into the accessory slot; pieces sent back may pass the cap",
         {0, 0, 0, 0, 0, 0, 0, 901},
         {901},
         0,
         1,
         R::Equipped,
         {{0, 0, 0, 0, 0, 0, 0, 901}, {901}}},
        {"an index past the carried list does nothing",
         {201},
         {301},
         3,
         30,
         R::NoPiece,
         {{201, 0, 0, 0, 0, 0, 0, 0}, {301}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EquipSlot slot;
        GameManager game;
        Dress(slot, game, c.worn, c.carried);
        // The result alone is not enough: the snapshot that follows also proves that Refused and
        // NoPiece leave both the worn and the carried pieces untouched.
        EXPECT_EQ(slot.EquipFromCarried(game, c.index, c.cap), c.result);
        EXPECT_EQ(Snapshot(slot, game), c.after);
    }
}

TEST(PossessionsEquipSlot, APieceKeepsItsPowerUpThroughEquipAndTakeOff) {
    EquipSlot slot;
    GameManager game;
    game.AddEquipItem(Make(201, 4));
    // The two swords get different levels, 4 carried and 2 worn, so a swap that rebuilt a piece
    // from its id or mixed up the levels would show.
    slot.SetEquipItem(Type::RightHand, Make(202, 2));
    ASSERT_EQ(slot.EquipFromCarried(game, 0, 30), EquipSlot::EquipResult::Equipped);
    EXPECT_EQ(slot.GetEquipItem(Type::RightHand)->PowerUpLevel(), 4);
    EXPECT_EQ(game.GetEquipItem(0)->PowerUpLevel(), 2);

    EXPECT_TRUE(slot.TakeOffToCarried(game, Type::RightHand));
    EXPECT_TRUE(slot.IsEmpty(Type::RightHand));
    // 202 came back first, through the swap, and 201 is appended after it by the take-off. That is
    // why level 4 is then looked for at index 1.
    EXPECT_EQ(Snapshot(slot, game).carried, (std::vector<int>{202, 201}));
    EXPECT_EQ(game.GetEquipItem(1)->PowerUpLevel(), 4);
    // Taking off from an empty slot reports false and must not append anything, which the
    // unchanged count of 2 confirms.
    EXPECT_FALSE(slot.TakeOffToCarried(game, Type::RightHand));
    EXPECT_EQ(game.GetEquipItemCount(), 2);
}

TEST(PossessionsEquipSlot, PowerAdjustedValue) {
    struct Case {
        float value;
        int level;
        float expected;
    };
    // The expected values follow a gain of a fifth of the value per level, truncated toward zero,
    // and for positive values never less than the level. So 10 at level 3 gains 6, and 25 at level
    // 5 gains 25. Zero gains nothing, and a negative level counts as none.
    const Case cases[] = {
        {10, 3, 16},  // 6
        {3, 2, 5},    // 1.2 truncates to 1, raised to the level 2
        {3, 7, 8},    // level 7 counts as 5: 3 -> at least 5
        {0, 5, 0},    {10, 0, 10}, {25, 5, 50}, {7, 1, 8},  // 1.4 -> 1, at least 1
        {-4, 3, -6},  // a negative value gets no minimum: trunc(-2.4) = -2
        {10, -2, 10},
    };
    for (const Case& c : cases) {
        // Exact comparison of floats works here because the gain is truncated, so whole inputs
        // give whole results.
        EXPECT_EQ(EquipSlot::GetParamValueWithPowerLevel(c.value, c.level), c.expected)
            << c.value << " at " << c.level;
    }
}

TEST(PossessionsEquipSlot, SumsOverWornPiecesWithPowerUp) {
    EquipSlot slot;
    slot.SetEquipItem(Type::RightHand, Make(202, 2));  // atk 5 -> 7, mag 1 -> 3
    slot.SetEquipItem(Type::LeftHand, Make(301, 7));   // def 4 -> 9, mdef 1 -> 6
    slot.SetEquipItem(Type::Armor, Make(401));
    slot.SetEquipItem(Type::Helm, Make(501, 1));  // def 2 -> 3, mdef 3 -> 4
    slot.SetEquipItem(Type::Arm, Make(601));
    slot.SetEquipItem(Type::Leg, Make(701));
    slot.SetEquipItem(Type::Mantle, Make(801));
    slot.SetEquipItem(Type::Accessory, Make(901, 3));  // mag 2 -> 5

    // The light blade is the sole worn piece with attack, so its powered-up 7 is the whole sum.
    EXPECT_EQ(slot.GetATK(), 7);
    EXPECT_EQ(slot.GetMATK(), 3 + 1 + 5);
    EXPECT_EQ(slot.GetDEF(), 9 + 8 + 3 + 1 + 1);
    EXPECT_EQ(slot.GetMDEF(), 6 + 2 + 4 + 1);
    EXPECT_EQ(slot.GetWEIGHT(), 3 + 4 + 5 + 1 + 1 + 1);  // power-up does not change weight
    // Shield 20 plus gloves 5. The shield is worn at level 7 and still gives its plain 20, so
    // guard does not grow with power-up.
    EXPECT_EQ(slot.GetGUARD(), 25);
    // GetATTR counts the worn pieces that carry the given Attr value. Blade, armour, helm and ring
    // have 1, 2, 3 and 4, one piece for each number.
    EXPECT_EQ(slot.GetATTR(1), 1);
    EXPECT_EQ(slot.GetATTR(2), 1);
    EXPECT_EQ(slot.GetATTR(3), 1);
    EXPECT_EQ(slot.GetATTR(4), 1);
    EXPECT_EQ(slot.GetATTR(5), 0);
    // Pieces with Attr 0 are counted as well: shield, gloves, boots and mantle.
    EXPECT_EQ(slot.GetATTR(0), 4);
    EXPECT_EQ(slot.equipItems().size(), 8u);

    const EquipSlot::Resist r = slot.GetRESIST();
    EXPECT_EQ(r.resist_Poison, 10);
    EXPECT_EQ(r.resist_Paralysis, 10);
    // The armour gives 10 to all five resistances and the boots add 7 to this one, so
    // contributions from different pieces add up.
    EXPECT_EQ(r.resist_Bleed, 17);
    EXPECT_EQ(r.resist_Petro, 10);
    EXPECT_EQ(r.resist_Curse, 10);

    const EquipSlot::TempStatus t = slot.GetTempStatus();
    // Power-up does not reach these bonuses: the blade is at level 2, the helm at 1 and the ring
    // at 3, yet they give the plain 2, 3 and 2 of their rows.
    EXPECT_EQ(t.tempSTR, 2);  // 2.9 truncated
    EXPECT_EQ(t.tempAGI, 3);
    EXPECT_EQ(t.tempMEN, 4);  // 4.5 truncated
    EXPECT_EQ(t.tempDEX, 1);
    EXPECT_EQ(t.tempVIT, 2);
    EXPECT_EQ(t.tempINT, 0);

    // The sums always follow what is worn now.
    slot.TakeEquipItem(Type::RightHand);
    // The removed blade was the source of both the attack and the strength bonus, so both fall to
    // 0 with no separate refresh call.
    EXPECT_EQ(slot.GetATK(), 0);
    EXPECT_EQ(slot.GetTempStatus().tempSTR, 0);
    slot.DeleteEquip();
    EXPECT_EQ(slot.GetWEIGHT(), 0);
    EXPECT_TRUE(slot.equipItems().empty());
}

// Keeps the order of the list, because the cases check it too: a piece being put on comes first,
// and the pieces that stay follow in slot order.
std::vector<int> TempIds(const EquipSlot& slot) {
    std::vector<int> ids;
    for (const auto* piece : slot.tempEquipItems()) {
        ids.push_back(piece->EquipID);
    }
    return ids;
}

TEST(PossessionsEquipSlot, WhatIfListKeepsWhatStaysWorn) {
    struct Case {
        const char* name;
        std::vector<int> worn;
        // Within a case, a piece to be taken off must have an id that is worn once, since the loop
        // below finds it by id.
        int piece;  // carried (put on) or the id of a worn piece (taken off)
        bool remove;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {"two-handed on: no hand, all armour", {201, 301, 401, 501}, 101, false, {101, 401, 501}},
        {"main hand on: keeps the left", {201, 301, 401}, 202, false, {202, 301, 401}},
        {"sub on: keeps a one-handed right", {201, 301}, 301, false, {301, 201}},
        {"sub on: drops a two-handed right", {101, 0, 402}, 301, false, {301, 402}},
        {"armour on: both hands, not its own slot",
         {201, 301, 402, 501},
         401,
         false,
         {401, 201, 301, 501}},
        {"two-handed off: only the left (none)", {101, 0, 401}, 101, true, {401}},
        {"main off: keeps the left", {201, 301, 401}, 201, true, {301, 401}},
        {"sub off: keeps the right", {201, 301, 401}, 301, true, {201, 401}},
        {"armour off: both hands, other armour",
         {201, 301, 401, 501, 0, 0, 0, 901},
         401,
         true,
         {201, 301, 501, 901}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EquipSlot slot;
        GameManager game;
        Dress(slot, game, c.worn, {});
        // This variable owns the copy while piece merely borrows it, so it has to outlive both the
        // refresh and the reading of the list.
        auto carried = Make(c.piece);
        const Entity_EquipList::Param* piece = carried.get();
        // For a take-off the call gets the worn object itself and not the copy with the same id.
        if (c.remove) {
            for (int i = 0; i < EquipSlot::kSlotCount; ++i) {
                const auto* worn = slot.GetEquipItem(static_cast<Type>(i));
                if (worn != nullptr && worn->EquipID == c.piece) {
                    piece = worn;
                }
            }
        }
        slot.RefreshTempEquipList(*piece, c.remove);
        EXPECT_EQ(TempIds(slot), c.expected);
    }
}

TEST(PossessionsEquipSlot, PreviewStatusOfAChange) {
    EquipSlot slot;
    GameManager game;
    Dress(slot, game, {201, 301, 402}, {});
    Status base;
    // From the second argument on, these are the bases of attack, defence, magic attack, magic
    // defence and evasion used in the sums below. The last one is AGI, which the end of the test
    // overwrites.
    base.SetBase(5, 10, 6, 4, 3, 12);

    // Putting the light blade (+2 at level 1: 5 -> 6 atk, 1 -> 2 mag, STR +2) on for the sword.
    auto blade = Make(202, 1);
    const auto on = slot.GetPreviewStatus(*blade, false, base);
    // Base 10, strength bonus 2 and the blade's powered-up 6. The sword's 3 is missing because the
    // blade would take its slot.
    EXPECT_EQ(on.ATK, 10 + 2 + 6);
    EXPECT_EQ(on.DEF, 6 + 4 + 3);
    EXPECT_EQ(on.MATK, 4 + 2);
    EXPECT_EQ(on.MDEF, 3 + 1);
    // Evasion is AGI less the weight of what would be worn: blade 3, shield 4 and light armour 1,
    // so 12 - 8 = 4.
    EXPECT_EQ(on.EVA, 12 - (3 + 4 + 1));

    // Taking the shield off keeps the sword in the list.
    const auto off = slot.GetPreviewStatus(*slot.GetEquipItem(Type::LeftHand), true, base);
    // The sword counts again, which shows that the earlier preview of the blade did not change
    // what is really worn.
    EXPECT_EQ(off.ATK, 10 + 3);
    EXPECT_EQ(off.DEF, 6 + 3);
    EXPECT_EQ(off.EVA, 12 - (2 + 1));

    // Evasion is clamped to 0 ... 50.
    auto armour = Make(401);
    // The heavy armour would replace the light one, making the weight 2 + 4 + 5 = 11. AGI 2 then
    // gives -9, raised to 0, and AGI 90 gives 79, lowered to 50.
    base.AGI = 2;
    EXPECT_EQ(slot.GetPreviewStatus(*armour, false, base).EVA, 0);
    base.AGI = 90;
    EXPECT_EQ(slot.GetPreviewStatus(*armour, false, base).EVA, 50);
}

TEST(PossessionsEquipAction, ActionsOfTheHeldWeapons) {
    struct Case {
        const char* name;
        int right;
        int left;
        std::vector<int> slots;
    };
    // Actions of the right hand come first, then those of the left, up to four, with 0 for an
    // unused place. An empty right hand contributes action 5, while an empty left hand adds
    // nothing. In the first case the sword fills all four places, so the shield's 7 and 8 are
    // dropped.
    const Case cases[] = {
        {"four in the right hand crowd out the left", 201, 301, {1, 2, 3, 4}},
        {"two-handed axe", 101, 0, {11, 12, 0, 0}},
        {"bare hand then the shield", 0, 301, {5, 7, 8, 0}},
        {"nothing held", 0, 0, {5, 0, 0, 0}},
        {"one action then the shield's two", 202, 301, {6, 7, 8, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EquipSlot slot;
        if (c.right != 0) {
            slot.SetEquipItem(Type::RightHand, Make(c.right));
        }
        if (c.left != 0) {
            slot.SetEquipItem(Type::LeftHand, Make(c.left));
        }
        EquipAction action(slot);
        // Runs after the hands are filled, because the actions read below are worked out from the
        // weapons held at this point.
        action.Init(&World());
        std::vector<int> slots;
        for (int i = 0; i < EquipAction::kActionCount; ++i) {
            slots.push_back(action.Slot(i));
            if (action.Slot(i) == 0) {
                EXPECT_EQ(action.Action(i), nullptr);
            } else {
                // ASSERT stops the test here, since the next line reads through the pointer.
                ASSERT_NE(action.Action(i), nullptr);
                EXPECT_EQ(action.Action(i)->ActionId, action.Slot(i));
            }
        }
        EXPECT_EQ(slots, c.slots);
    }
}

TEST(PossessionsEquipAction, AShieldReplacingAnAxeMakesTheBareHandFirst) {
    EquipSlot slot;
    GameManager game;
    Dress(slot, game, {101}, {301});
    // The axe goes back to the carried list and leaves the right hand empty, so the actions start
    // with the bare hand although a weapon was held before.
    ASSERT_EQ(slot.EquipFromCarried(game, 0, 30), EquipSlot::EquipResult::Equipped);
    EquipAction action(slot);
    action.Init(&World());
    EXPECT_EQ(action.slot01, EquipAction::kBareHandAction);
    EXPECT_EQ(action.slot02, 7);
    // Unlike the numbered slots, this list has no zeros at the end: three actions give three
    // entries.
    EXPECT_EQ(action.actionList, (std::vector<int>{5, 7, 8}));
}

TEST(PossessionsEquipAction, AnActionPastTheTableGivesNoRow) {
    // The weapon names actions 2 and 40 while the action table ends at 2, so one lookup succeeds
    // and the other finds no row.
    static const MasterData tiny = MasterData::FromCsv({
        {"Entity_EquipList", "EquipID,HandType,EquipSkill1,EquipSkill2\n1,1,2,40\n"},
        {"Entity_ActionData", "ActionId\n1\n2\n"},
    });
    EquipSlot slot;
    slot.SetEquipItem(Type::RightHand, tiny.GetEquipDataCopy(1));
    EquipAction action(slot);
    action.Init(&tiny);
    // The number from the weapon is kept even without a row, so a slot that is not 0 does not
    // guarantee an action pointer.
    EXPECT_EQ(action.slot02, 40);
    ASSERT_NE(action.action01, nullptr);
    EXPECT_EQ(action.action02, nullptr);
}

TEST(PossessionsWearBest, FillsEmptySlotsWithTheStrongestFittingPiece) {
    struct Case {
        const char* name;
        std::vector<int> worn;
        std::vector<int> carried;
        Possessions after;
    };
    // The sums of attack, magic, defence and magic defence agree with the first two cases: 202
    // with 301 gives 6 + 5 = 11 against the axe's 10, while 201 with 301 gives 3 + 5 = 8. Adding
    // the shield's guard of 20 would turn the second result around.
    const Case cases[] = {
        {"sword and shield together beat the two-handed axe",
         {},
         {101, 202, 301},
         {{202, 301, 0, 0, 0, 0, 0, 0}, {101}}},
        {"the axe beats a weaker pair",
         {},
         {201, 301, 101},
         {{101, 0, 0, 0, 0, 0, 0, 0}, {201, 301}}},
        {"the stronger of two swords", {}, {201, 202}, {{202, 0, 0, 0, 0, 0, 0, 0}, {201}}},
        {"worn pieces stay on; only empty slots are filled",
         {201},
         {202, 301, 401},
         {{201, 301, 401, 0, 0, 0, 0, 0}, {202}}},
        {"beside a worn shield only a one-handed weapon is taken",
         {0, 301},
         {101, 201},
         {{201, 301, 0, 0, 0, 0, 0, 0}, {101}}},
        {"no shield beside a worn two-handed weapon",
         {101},
         {301},
         {{101, 0, 0, 0, 0, 0, 0, 0}, {301}}},
        {"every armour slot, the stronger body armour",
         {},
         {402, 401, 501, 601, 701, 801, 901},
         {{0, 0, 401, 501, 601, 701, 801, 901}, {402}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EquipSlot slot;
        GameManager game;
        Dress(slot, game, c.worn, c.carried);
        const int before = game.GetEquipItemCount();
        // Has to be asked before WearBest changes the state, so that the prediction can be
        // compared with what was really put on.
        const bool couldWearMore = CanWearMore(slot, game);
        const int putOn = WearBest(slot, game, 30);
        EXPECT_EQ(Snapshot(slot, game), c.after);
        // Worn pieces are not replaced, so nothing returns to the carried list and its shrinkage
        // equals the number put on. In the first case it goes from 3 to 1, and 2 are put on.
        EXPECT_EQ(putOn, before - game.GetEquipItemCount());
        EXPECT_EQ(couldWearMore, putOn > 0);
        // One call is enough to reach the end state; pieces may still be carried, but none of them
        // fits a free slot any more.
        EXPECT_FALSE(CanWearMore(slot, game));
    }
}

}  // namespace
}  // namespace bs
