// The inn: prices by floor, what each service does and what it takes, a refusal for lack of
// blood, a no to the offer, a cure of a status the knight does not have, and the way out.

#include <gtest/gtest.h>

#include <functional>

#include "rooms/rooms_world.h"
#include "tower/rest.h"

namespace bs {
namespace {

using PT = SaveDataManager::PlaceType;
using Service = Rest::Service;

// The fixture gives the four services small prices per floor, and EnterOn brings the knight to the
// inn with a set amount of blood. Commands 0 to 3 ask for a service and command 4 leaves. A
// service runs in steps: the press leads to an offer with a yes/no panel, and only a yes compares
// the blood with the price and then pays or refuses. A cure for a status the knight lacks stops
// before the offer. The tests therefore play a while after each press and each answer, so that the
// next step is ready.
class RoomsInnTest : public ::testing::Test {
  protected:
    void SetUp() override {
        main.Start();
        inn().hpBlood = 2;
        inn().poisonBlood = 1;
        inn().petroBlood = 3;
        inn().curseBlood = 4;
    }
    // The inn is the place called priest; the unchecked cast relies on the scene having put a Rest
    // there.
    Rest& inn() { return *static_cast<Rest*>(main.places().priest); }
    void EnterOn(int floor, float blood) {
        main.game().currentBlood = blood;
        main.Enter(main.places().priest, floor);
        // The greeting is forgotten here, so a test that wants to see it on arrival has to call
        // Enter itself.
        main.shown.clear();
    }

    test::RoomsWorld main;
};

TEST_F(RoomsInnTest, EveryPriceIsTheFloorTimesItsBloodPerFloor) {
    const struct {
        int floor;
        int hp, poison, petro, curse;
    } cases[] = {
        {1, 2, 1, 3, 4}, {2, 4, 2, 6, 8}, {37, 74, 37, 111, 148}, {199, 398, 199, 597, 796}};
    for (const auto& c : cases) {
        // The price is worked out from the current floor at each call, so setting the floor is
        // enough and nobody has to enter the inn. On floor 37 healing costs 37 times 2, which is
        // 74.
        main.game().currentFloor = c.floor;
        EXPECT_EQ(inn().Price(Service::HpMax), c.hp) << "floor " << c.floor;
        EXPECT_EQ(inn().Price(Service::Poison), c.poison) << "floor " << c.floor;
        EXPECT_EQ(inn().Price(Service::Petro), c.petro) << "floor " << c.floor;
        EXPECT_EQ(inn().Price(Service::Curse), c.curse) << "floor " << c.floor;
    }
}

// One row of the service test: lay puts the knight in the state to be cured just before the press,
// and cured tells afterwards whether nothing of it is left.
struct CureCase {
    const char* name;
    int command;
    Service service;
    std::function<void(PlayerUnit&)> lay;
    std::function<bool(const PlayerUnit&)> cured;
    StringKey offer;
    StringKey result;
};

TEST_F(RoomsInnTest, EachServiceTakesItsPriceAndDoesItsWork) {
    const CureCase cases[] = {
        {"hp", 0, Service::HpMax, [](PlayerUnit& k) { k.currentHp = 1; },
         [](const PlayerUnit& k) { return k.currentHp == k.maxHp; }, StringKey::EVENT_INN_HP,
         StringKey::EVENT_GODSTATUE_BLESS_B},
        {"poison", 1, Service::Poison,
         [](PlayerUnit& k) {
             // Two doses, so that a cure taking away just one would fail.
             k.AddPoison();
             k.AddPoison();
         },
         [](const PlayerUnit& k) { return k.poison == 0; }, StringKey::EVENT_INN_POISON,
         StringKey::RECOVER_INN_POISON},
        {"petrification", 2, Service::Petro,
         [](PlayerUnit& k) {
             // The fields are written directly, and the cure must bring petro to 0 and leave
             // isPetroFirst unset.
             k.petro = 3;
             k.petroCount = 2;
         },
         [](const PlayerUnit& k) { return k.petro == 0 && !k.isPetroFirst; },
         StringKey::EVENT_INN_STONE, StringKey::RECOVER_INN_STONE},
        {"curse", 3, Service::Curse,
         [](PlayerUnit& k) {
             // The curse is a number and a flag, and both have to be cleared.
             k.curse = 12;
             k.isCurse = true;
         },
         [](const PlayerUnit& k) { return k.curse == 0 && !k.isCurse; }, StringKey::EVENT_INN_CURSE,
         StringKey::RECOVER_INN_CURSE},
    };
    for (const CureCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Blood is set to 1000 anew for each case, so the prices do not add up. On floor 37 the
        // cases end with 926, 963, 889 and 852.
        EnterOn(37, 1000);
        PlayerUnit& knight = main.player();
        // The same knight goes through all the cases, so whatever an earlier one left is cleared
        // before the next state is laid.
        knight.RemovalAllDebuff();
        c.lay(knight);
        ASSERT_TRUE(main.Press(c.command));
        main.Play(2);
        // The offer names the price on this floor.
        EXPECT_TRUE(main.ShowedText(std::to_string(inn().Price(c.service)))) << c.name;
        EXPECT_TRUE(main.Showed(c.offer));
        ASSERT_TRUE(main.Answer(true));
        main.Play(8);
        EXPECT_TRUE(c.cured(knight));
        EXPECT_FLOAT_EQ(main.game().currentBlood, 1000.0f - inn().Price(c.service));
        EXPECT_TRUE(main.Showed(StringKey::RECOVER_INN_TEXT));
        EXPECT_TRUE(main.Showed(c.result));
        // A paid service has to end with the screen uncovered and the knight still in the inn,
        // ready for another command.
        EXPECT_FALSE(main.places().Screen().IsCovered());
        EXPECT_EQ(main.currentPlaceType(), PT::Priest);
    }
}

TEST_F(RoomsInnTest, BloodEqualToThePriceIsEnoughAndOneLessIsRefused) {
    const int price = 2 * 20;
    // On floor 20 healing costs 40, so the knight comes with 39.
    EnterOn(20, price - 1);
    main.player().currentHp = 5;
    ASSERT_TRUE(main.Press(0));
    main.Play(2);
    // The offer is made even to a knight who cannot pay; the refusal comes only after his yes.
    ASSERT_TRUE(main.Answer(true));
    main.Play(6);
    EXPECT_TRUE(main.Showed(StringKey::NGTEXT_BLOOD));
    EXPECT_FALSE(main.Showed(StringKey::RECOVER_INN_TEXT));
    EXPECT_FLOAT_EQ(main.game().currentBlood, price - 1);
    EXPECT_FLOAT_EQ(main.player().currentHp, 5);
    // The refusal leaves the commands usable, as a paid service does.
    EXPECT_FALSE(main.places().Screen().IsCovered());

    main.game().currentBlood = price;
    // Without this the refusal's words would still be in the list during the second attempt.
    main.shown.clear();
    ASSERT_TRUE(main.Press(0));
    main.Play(2);
    ASSERT_TRUE(main.Answer(true));
    main.Play(8);
    EXPECT_FLOAT_EQ(main.game().currentBlood, 0);
    EXPECT_FLOAT_EQ(main.player().currentHp, main.player().maxHp);
}

TEST_F(RoomsInnTest, AKnightAtFullHealthCanStillPayForHealing) {
    EnterOn(3, 100);
    // Healing is offered without asking whether it is needed, unlike the cures. Floor 3 costs 6,
    // so 100 falls to 94.
    main.player().currentHp = main.player().maxHp;
    ASSERT_TRUE(main.Press(0));
    main.Play(2);
    ASSERT_TRUE(main.Answer(true));
    main.Play(8);
    EXPECT_FLOAT_EQ(main.game().currentBlood, 94);
}

TEST_F(RoomsInnTest, ANoTakesNothingAndTheKeeperTalksAgain) {
    EnterOn(10, 500);
    main.player().AddPoison();
    ASSERT_TRUE(main.Press(1));
    main.Play(2);
    ASSERT_TRUE(main.Answer(false));
    main.Play(4);
    EXPECT_FLOAT_EQ(main.game().currentBlood, 500);
    EXPECT_EQ(main.player().poison, 1);
    // EnterOn dropped the greeting, so finding these words means that they were said again after
    // the no.
    EXPECT_TRUE(main.Showed(StringKey::EVENT_INN_TALK));
    EXPECT_FALSE(main.places().twoChoise.IsShown());
    EXPECT_FALSE(main.places().Screen().IsCovered());
}

TEST_F(RoomsInnTest, CuringAStatusTheKnightDoesNotHaveOnlyTellsSo) {
    const struct {
        int command;
        StringKey status;
    } cases[] = {{1, StringKey::BE_STATUS_POISON},
                 {2, StringKey::BE_STATUS_STONE},
                 {3, StringKey::BE_STATUS_CURCE}};
    for (const auto& c : cases) {
        EnterOn(12, 300);
        // With no status left, each cure must stop at its message: no panel opens and the 300
        // blood stay.
        main.player().RemovalAllDebuff();
        ASSERT_TRUE(main.Press(c.command));
        main.Play(4);
        EXPECT_FALSE(main.places().twoChoise.IsShown());
        EXPECT_TRUE(main.Showed(StringKey::BE_NOT_BADSTATUS));
        EXPECT_TRUE(main.ShowedText(LanguageManager::Inst()->GetString(c.status)));
        EXPECT_FLOAT_EQ(main.game().currentBlood, 300);
        EXPECT_FALSE(main.places().Screen().IsCovered());
    }
}

TEST_F(RoomsInnTest, WhileAnOfferWaitsForItsAnswerNoSecondOfferStarts) {
    EnterOn(5, 100);
    main.player().AddPoison();
    ASSERT_TRUE(main.Press(0));
    main.Play(2);
    EXPECT_TRUE(main.places().twoChoise.IsShown());
    // TryPress is used because Press would record the expected refusal as a test failure.
    EXPECT_FALSE(main.TryPress(1));
    ASSERT_TRUE(main.Answer(true));
    main.Play(8);
    // Only the healing was paid for; the poison stays.
    EXPECT_FLOAT_EQ(main.game().currentBlood, 90);
    EXPECT_EQ(main.player().poison, 1);
}

TEST_F(RoomsInnTest, LeavingSaysGoodbyeAndWalksOutToTheFirstCorridor) {
    // Leaving costs nothing, so the knight can go with no blood at all.
    EnterOn(7, 0);
    ASSERT_TRUE(main.Press(4));
    main.Play(8);
    EXPECT_TRUE(main.Showed(StringKey::EVENT_INN_BYE));
    EXPECT_TRUE(main.Showed(StringKey::ROOM_LEAVE));
    EXPECT_EQ(main.currentPlaceType(), PT::TowerRoka1);
    EXPECT_FALSE(main.places().IsInTransition());
    EXPECT_FALSE(main.game().inRoom);
}

TEST_F(RoomsInnTest, TheInnShowsItsKeeperItsNameAndItsFiveCommands) {
    // Enter is called directly to keep the greeting, which EnterOn would clear before it could be
    // checked.
    main.Enter(main.places().priest, 4);
    EXPECT_TRUE(main.game().inRoom);
    EXPECT_TRUE(main.Showed(StringKey::EVENT_INN_TALK));
    const StringKey labels[] = {StringKey::EVENT_INN_SELECT_1, StringKey::EVENT_INN_SELECT_2,
                                StringKey::EVENT_INN_SELECT_3, StringKey::EVENT_INN_SELECT_4,
                                StringKey::SELECT_LEAVE};
    // The buttons are numbered in the order of the labels, the same numbers the other tests press.
    for (int id = 0; id < 5; ++id) {
        auto* button = dynamic_cast<ui::Button*>(
            main.world.engine().FindElement("place.command." + std::to_string(id)));
        ASSERT_NE(button, nullptr) << id;
        EXPECT_EQ(button->Label().GetText(), LanguageManager::Inst()->GetString(labels[id])) << id;
    }
}

}  // namespace
}  // namespace bs
