// The game over: revival for blood and its price, the once-per-knight revival for gems, the
// three ways out of a death and what each keeps, the fallen knight's relics in the save, and
// deaths by petrification and by the curse outside battle.

#include <gtest/gtest.h>

#include "order/order_world.h"
#include "run/save_store.h"
#include "shell/dialog_manager.h"
#include "store/review_manager.h"
#include "tower/outside_view.h"

namespace bs {
namespace {

using test::OrderWorld;

TEST(OrderRevival, BloodBuysOneHitPointPerPriceAndAtLeastOne) {
    struct Case {
        float hp, maxHp, blood;
        int price;
        float hpAfter, bloodAfter;
    };
    const Case cases[] = {
        {0, 50, 0, 10, 1, 0},        // no blood: one hit point all the same
        {0, 50, 5, 10, 1, 5},        // less than one price
        {0, 50, 15, 10, 1, 5},       // one step, and the blood left over stays
        {0, 50, 100, 10, 10, 0},     // the blood runs out
        {0, 50, 1000, 10, 50, 500},  // health full: the rest stays
        {-3, 50, 0, 10, 1, 0},       // an overkill is lifted to 0, then to 1
        {0, 50, 40, 0, 50, 40},      // a free price fills health and takes nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.blood) + " blood at " + std::to_string(c.price));
        const auto r = GameOverManager::RevivalByBloodOf(c.hp, c.maxHp, c.blood, c.price);
        EXPECT_FLOAT_EQ(r.hp, c.hpAfter);
        EXPECT_FLOAT_EQ(r.bloodLeft, c.bloodAfter);
    }
}

TEST(OrderRevival, ForBloodTheKnightRisesAsADeadManAndHisNextDeathIsFinal) {
    OrderWorld main;
    main.Start();
    main.game().currentBlood = 100;
    ASSERT_TRUE(main.DieInBattle());
    EXPECT_TRUE(main.over().continueUI->active);
    EXPECT_FALSE(main.over().gameOverUI->active);
    // The first tap selects; the second runs.
    ASSERT_TRUE(main.Press("gameover.command.0"));
    EXPECT_TRUE(main.over().isGameOver);
    EXPECT_TRUE(main.over().cursorList[0]->active);
    ASSERT_TRUE(main.Press("gameover.command.0"));
    main.Settle();
    EXPECT_FALSE(main.over().isGameOver);
    EXPECT_FALSE(main.over().gameOverParent->active);
    EXPECT_FLOAT_EQ(main.player().currentHp, 10);
    EXPECT_FLOAT_EQ(main.game().currentBlood, 0);
    EXPECT_TRUE(main.game().isDeadman);
    EXPECT_TRUE(main.battle().inCombat);
    EXPECT_TRUE(main.battle().isActable);
    EXPECT_FALSE(main.battle().isEnemyTurn);
    // The saved state is the revived one.
    EXPECT_TRUE(SaveStore().ReadBool("IsDeadman", false));
    for (int turn = 0; turn < 30 && !main.over().isGameOver; ++turn) {
        ASSERT_TRUE(main.Command(BattleCommandManager::kTurnEnd));
    }
    ASSERT_TRUE(main.over().isGameOver);
    EXPECT_TRUE(main.over().gameOverUI->active);
    EXPECT_FALSE(main.over().continueUI->active);
}

// Each option shows one title, above its description (a second title under the same id drew
// the text centred over the description).
TEST(OrderRevival, EachOptionHasOneTitleAboveItsDescription) {
    OrderWorld main;
    main.Start();
    ASSERT_TRUE(main.DieInBattle());
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE("option " + std::to_string(i));
        const ui::Button& button = *main.over().commandButtons[static_cast<std::size_t>(i)];
        int titles = 0;
        const ui::Element* desc = nullptr;
        for (const auto& child : button.Children()) {
            titles += child->Id() == button.Id() + ".label";
            if (child->Id() == button.Id() + ".desc") {
                desc = child.get();
            }
        }
        EXPECT_EQ(titles, 1);
        ASSERT_NE(desc, nullptr);
        const Rect title = button.Label().WorldRect();
        EXPECT_LE(title.y + title.h, desc->WorldRect().y);
        EXPECT_FALSE(button.Label().GetText().empty());
    }
}

TEST(OrderRevival, GemsReviveAtHalfHealthOnceForEachKnight) {
    OrderWorld main;
    main.Start();
    main.game().currentGem = 100;
    ASSERT_TRUE(main.DieInBattle());
    ASSERT_TRUE(main.Choose(1));
    EXPECT_FLOAT_EQ(main.player().currentHp, main.player().maxHp / 2);
    EXPECT_EQ(main.game().currentGem, 70);
    EXPECT_TRUE(main.over().isRevivaledByGem);
    EXPECT_FALSE(main.game().isDeadman);
    ASSERT_FALSE(main.over().isGameOver);
    for (int turn = 0; turn < 30 && !main.over().isGameOver; ++turn) {
        ASSERT_TRUE(main.Command(BattleCommandManager::kTurnEnd));
    }
    ASSERT_TRUE(main.over().isGameOver);
    // Not a dead man: the continue screen again, with the gems greyed out.
    EXPECT_TRUE(main.over().continueUI->active);
    EXPECT_FALSE(main.over().commandButtons[1]->interactable);
    EXPECT_EQ(main.over().commandButtons[1]->Label().color, main.over().textRevivalByGemDesc->color)
        << "the title greys with its description";
    EXPECT_FALSE(main.Press("gameover.command.1"));
    EXPECT_EQ(main.game().currentGem, 70);
    // A new knight may be revived for gems again.
    ASSERT_TRUE(main.Choose(2));
    main.Settle();
    EXPECT_FALSE(main.over().isRevivaledByGem);
}

TEST(OrderRevival, TooFewGemsOfferTheShopAndTheScreenStays) {
    OrderWorld main;
    main.Start();
    main.game().currentGem = 29;
    ASSERT_TRUE(main.DieInBattle());
    ASSERT_TRUE(main.Choose(1));
    EXPECT_TRUE(DialogManager::Inst()->IsShown());
    EXPECT_EQ(main.game().currentGem, 29);
    ASSERT_TRUE(main.Press("dialog.yes"));
    main.Settle();
    EXPECT_TRUE(main.over().isGameOver);
    EXPECT_TRUE(main.over().continueUI->active);
}

TEST(OrderNewKnight, GivingUpLosesTheBloodAndTheUnreportedExperienceButKeepsTheRecords) {
    OrderWorld main;
    main.Start();
    main.order().currentKnightsLevel = 2;
    main.order().totalGetBlood = 500;
    main.game().currentFloor = 7;
    main.game().AddValuableItem(28);
    ASSERT_TRUE(main.DieInBattle());
    main.game().currentBlood = 900;
    main.order().currentGetExp = 40;
    const int oldName = main.player().nameID;
    ASSERT_TRUE(main.Choose(2));
    main.Settle();
    EXPECT_FALSE(main.over().isGameOver);
    EXPECT_EQ(main.order().deathCount, 1);
    EXPECT_FLOAT_EQ(main.order().currentGetExp, 0);
    EXPECT_FLOAT_EQ(main.order().totalGetBlood, 500);
    EXPECT_FLOAT_EQ(main.game().currentBlood, 2 * 300);
    EXPECT_EQ(main.game().currentFloor, 1);
    EXPECT_NE(main.player().nameID, oldName);
    EXPECT_FLOAT_EQ(main.player().currentHp, main.player().maxHp);
    EXPECT_EQ(main.player().poison + main.player().petro + main.player().curse, 0);
    EXPECT_FALSE(main.battle().inCombat);
    EXPECT_EQ(main.currentPlaceType(), SaveDataManager::PlaceType::Knight);
    EXPECT_TRUE(main.game().normalItemList.empty());
    EXPECT_EQ(main.game().GetEquipItemCount(), 0);
    EXPECT_EQ(main.game().valuableItem.GetCount(28), 1);
    EXPECT_TRUE(main.over().isFirstDead);
}

// A new knight starts clean of what the screen kept of the old one: the tower view of his floor,
// the chalice of his blood-up state and the review prompt already shown to him.
TEST(OrderNewKnight, TheNewKnightStartsWithTheHallsViewNoChaliceAndTheReviewOfferedAgain) {
    OrderWorld main;
    main.Start();
    main.game().currentFloor = 37;
    main.places().outsideView().SetPosition();
    main.player().bloodUP = true;
    main.player().UpdateBloodUpIcon();
    ReviewManager::SetFlagShowReviewDialog(true);
    ASSERT_TRUE(main.DieInBattle());
    ASSERT_TRUE(main.Choose(2));
    main.Settle();
    const OutsideView& view = main.places().outsideView();
    ASSERT_TRUE(view.picture);
    EXPECT_FLOAT_EQ(view.picture->rect.y, view.PictureY(1));
    EXPECT_FALSE(main.world.engine().FindElement("knight.chalice")->active);
    EXPECT_FALSE(ReviewManager::IsShowReviewDialog());
}

TEST(OrderNewKnight, KeepingTheBloodWithAdvertsRemovedCostsNothing) {
    OrderWorld main;
    main.Start();
    main.game().isDeleteAds = true;
    ASSERT_TRUE(main.DieInBattle());
    // The ways that lose the blood are closed.
    EXPECT_FALSE(main.over().commandButtons[2]->interactable);
    EXPECT_FALSE(main.over().newChallengeButton->interactable);
    EXPECT_NE(main.over().textNewWithBloodDesc->GetText().find("takes up all the blood"),
              std::string::npos);
    main.game().currentBlood = 450;
    ASSERT_TRUE(main.Press("gameover.keepblood"));
    main.Settle();
    EXPECT_FALSE(main.over().isGameOver);
    EXPECT_FLOAT_EQ(main.game().currentBlood, 300 + 450);
    EXPECT_EQ(main.order().deathCount, 1);
    EXPECT_EQ(main.currentPlaceType(), SaveDataManager::PlaceType::Knight);
}

TEST(OrderNewKnight, KeepingTheBloodWithoutAnAdvertLeavesTheFinalScreen) {
    OrderWorld main;
    main.Start();
    main.game().DeadmanSwitcher(true);
    ASSERT_TRUE(main.DieInBattle());
    ASSERT_TRUE(main.over().gameOverUI->active);
    main.game().currentBlood = 450;
    ASSERT_TRUE(main.Press("gameover.keepblood.final"));
    ASSERT_TRUE(DialogManager::Inst()->IsShown());
    ASSERT_TRUE(main.Press("dialog.yes"));
    main.Settle();
    // No advert was watched: told so, and nothing changed.
    ASSERT_TRUE(DialogManager::Inst()->IsShown());
    EXPECT_NE(DialogManager::Inst()->textMessage->GetText().find("did not play to the end"),
              std::string::npos);
    ASSERT_TRUE(main.Press("dialog.close"));
    main.Settle();
    EXPECT_TRUE(main.over().isGameOver);
    EXPECT_TRUE(main.over().gameOverUI->active);
    EXPECT_FLOAT_EQ(main.game().currentBlood, 450);
    EXPECT_EQ(main.order().deathCount, 0);
    // The new challenge that loses the blood is the way on.
    ASSERT_TRUE(main.Press("gameover.newchallenge"));
    main.Settle();
    EXPECT_FLOAT_EQ(main.game().currentBlood, 300);
    EXPECT_FALSE(main.game().isDeadman);
}

TEST(OrderRelics, TheFallenKnightsEquipmentIsSavedAsHisRelics) {
    OrderWorld main;
    main.Start();
    main.player().equipSlot.SetEquipItem(EquipSlot::Type::RightHand, 2020, 3);
    main.game().ClearEquipItemList();
    main.game().AddEquipItem(1010, 1);
    main.game().AddEquipItem(9010, 0);
    const int name = main.player().nameID;
    ASSERT_TRUE(main.DieInBattle());
    ASSERT_TRUE(main.Choose(2));
    main.Settle();
    ASSERT_EQ(main.storage().GetCountDeadChara(), 1);
    EXPECT_EQ(main.storage().GetDeadCharacterId(0), name);
    ASSERT_EQ(main.storage().GetCountDeadItem(0), 3);
    EXPECT_EQ(main.storage().GetDeadItem(0, 0)->EquipID, 2020);
    EXPECT_EQ(main.storage().GetDeadItem(0, 0)->PowerUpLevel(), 3);
    EXPECT_EQ(main.storage().GetDeadItem(0, 1)->EquipID, 1010);
    EXPECT_EQ(main.storage().GetDeadItem(0, 2)->EquipID, 9010);
    const std::string saved = SaveStore().ReadText("StorageDeadChrEquipList", "");
    EXPECT_NE(saved.find("2020:3"), std::string::npos) << saved;
    EXPECT_NE(saved.find("1010:1"), std::string::npos) << saved;
    // And after a restart.
    main.Start();
    ASSERT_EQ(main.storage().GetCountDeadChara(), 1);
    EXPECT_EQ(main.storage().GetCountDeadItem(0), 3);
    EXPECT_TRUE(main.over().isFirstDead);
}

TEST(OrderDeathOutsideBattle, PetrificationAndTheCurseOpenTheGameOverOverThePlace) {
    for (bool curse : {false, true}) {
        SCOPED_TRACE(curse ? "curse" : "petrification");
        OrderWorld main;
        main.Start();
        main.ReadAll();
        PlayerUnit& knight = main.player();
        if (curse) {
            knight.isCurse = true;
            knight.curse = 1;
            knight.ExecuteCurse();
        } else {
            for (int i = 0; i < PlayerUnit::kPetroDeath; ++i) {
                knight.StartRoutine(knight.AddPetro(false));
            }
        }
        main.Settle();
        ASSERT_TRUE(main.over().isGameOver);
        EXPECT_TRUE(main.over().continueUI->active);
        EXPECT_FALSE(main.battle().inCombat);
        EXPECT_FALSE(main.Press("place.command.4"));
        ASSERT_TRUE(main.Choose(0));
        main.ReadAll();
        EXPECT_FALSE(main.over().isGameOver);
        EXPECT_GE(main.player().currentHp, 1);
        EXPECT_EQ(main.player().petro + main.player().curse, 0);
        EXPECT_FALSE(main.player().isCurse);
        EXPECT_TRUE(main.Press("place.command.1"));
    }
}

}  // namespace
}  // namespace bs

namespace bs {
namespace {

TEST(OrderGameOverRestart, AKillOnTheGameOverScreenRestartsOnIt) {
    test::OrderWorld main;
    main.Start();
    main.game().currentBlood = 50;
    ASSERT_TRUE(main.DieInBattle());
    ASSERT_TRUE(main.over().continueUI->active);
    // Nothing more is saved: the next start reads what the game over wrote.
    main.Start();
    main.Settle();
    EXPECT_TRUE(main.over().isGameOver);
    EXPECT_TRUE(main.over().continueUI->active);
    EXPECT_FLOAT_EQ(main.player().currentHp, 0);
    EXPECT_FLOAT_EQ(main.game().currentBlood, 50);
    ASSERT_TRUE(main.Choose(0));
    EXPECT_FLOAT_EQ(main.player().currentHp, 5);
    EXPECT_TRUE(main.battle().inCombat);
}

}  // namespace
}  // namespace bs
