// The battle tutorial played through with the real controls: at every step the control it asks
// for is reachable by the same hit testing a tap goes through, and no other control of the
// battle, the menus or the place is; the end leaves the knight as the tutorial found him.

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <vector>

#include "character/player_unit.h"
#include "order/order_world.h"
#include "platform/engine.h"
#include "platform/ui/input_router.h"
#include "run/save_store.h"
#include "shell/config_manager.h"
#include "shell/language_manager.h"

namespace bs {
namespace {

using test::OrderWorld;
using Phase = BattleTutorialManager::Phase;

BattleTutorialManager& Tutorial() {
    return *BattleTutorialManager::Inst();
}

// What a step does before its check.
enum class Act {
    None,
    Read,     // taps the message window until the texts have been read
    Click,    // presses `arg` (failing the step when the press is refused)
    Command,  // a confirmed battle command: two presses of battle.command.`arg`
    Wound,    // the knight is hurt badly, then ends the turn (so the herb steps are always played)
};

struct Step {
    Act act;
    std::string arg;
    Phase phase;                        // the phase the step lands in
    std::vector<std::string> awaited;   // must be reachable
    std::vector<std::string> harmless;  // may be reachable too (patterns)
};

// The controls a tap would reach now, by the hit testing of the driver's presses; the message
// window is always free (tapping it only reads on).
std::set<std::string> Reachable(Engine& engine) {
    engine.Input().SetCanvases(engine.Canvases());
    std::set<std::string> ids;
    for (ui::Element* canvas : engine.Canvases()) {
        canvas->Visit([&](ui::Element& e) {
            const ui::Kind kind = e.GetKind();
            const bool control =
                kind == ui::Kind::Button || kind == ui::Kind::Slider || kind == ui::Kind::CheckBox;
            if (control && e.IsShownInTree() &&
                engine.Input().ControlAt(e.WorldRect().Center()) == &e) {
                ids.insert(e.Id());
            }
        });
    }
    ids.erase("message.window");
    return ids;
}

const std::vector<std::string> kNone;
// The menu steps free the escape and guard areas, whose commands lie below the menu window
// (disabled while a menu is open), and the lists to choose from.
const std::vector<std::string> kEquipMenu = {"battle\\.command\\.[45]",
                                             "menu\\.equip\\.slot\\.\\d+", "menu\\.equip\\.\\d+",
                                             "menu\\.preview\\.action\\.\\d+"};
const std::vector<std::string> kItemMenu = {"battle\\.command\\.[45]", "menu\\.item\\.\\d+"};

// The whole tutorial, step by step, with what each step must leave free.
const std::vector<Step> kWalk = {
    {Act::None, "", Phase::StartYesNo, {"tutorial.confirm.yes", "tutorial.confirm.no"}, kNone},
    {Act::Click, "tutorial.confirm.yes", Phase::PlayTextPushEquipButton, {}, kNone},
    {Act::Read, "", Phase::WaitPushEquipButton, {"menu.open"}, kNone},
    // The open button shows the item menu first: only its equipment tab is free.
    {Act::Click, "menu.open", Phase::WaitPushEquipButton, {"menu.tab.equip"}, kNone},
    {Act::Click,
     "menu.tab.equip",
     Phase::WaitPushEquipItemButton,
     {"menu.equip.0", "menu.equip.main"},
     kEquipMenu},
    {Act::Click, "menu.equip.0", Phase::WaitPushEquipItemButton, {"menu.equip.main"}, kEquipMenu},
    {Act::Click, "menu.equip.main", Phase::WaitPushAttack00, {"battle.command.0"}, kNone},
    {Act::Command, "0", Phase::PlayTextDesc1, {}, kNone},
    {Act::Read, "", Phase::WaitPushTurnEnd, {"battle.command.6"}, kNone},
    {Act::Command, "6", Phase::WaitPushAttack01, {"battle.command.1"}, kNone},
    {Act::Command, "1", Phase::PlayTextDesc2, {}, kNone},
    {Act::Read, "", Phase::WaitPushTurnEnd2, {"battle.command.6"}, kNone},
    {Act::Wound, "", Phase::PlayTextDesc3, {}, kNone},
    {Act::Read, "", Phase::WaitPushItemButton, {"menu.open"}, kNone},
    // Now the open button shows the equipment menu last opened: only the item tab is free.
    {Act::Click, "menu.open", Phase::WaitPushItemButton, {"menu.tab.item"}, kNone},
    {Act::Click,
     "menu.tab.item",
     Phase::WaitPushUseItemButton,
     {"menu.item.0", "menu.item.use"},
     kItemMenu},
    {Act::Click, "menu.item.0", Phase::WaitPushUseItemButton, {"menu.item.use"}, kItemMenu},
    {Act::Click, "menu.item.use", Phase::WaitPushAttack00_2, {"battle.command.0"}, kNone},
    {Act::Command, "0", Phase::PlayTextDesc5, {}, kNone},
};

class TutorialWalk : public ::testing::Test {
  protected:
    void SetUp() override {
        // The texts show at once: the walk is about the covers, not the typing.
        SaveDataManager::SetKeyValue(SaveKey::ConfigTextSpeed,
                                     static_cast<int>(ConfigManager::TextSpeed::MAX));
        main.StartShipped(true);
        main.ReadAll();
        hpBefore = main.battle().player->currentHp;
    }

    // Runs a step; false (with a failure) when its action was refused.
    bool Do(const Step& step) {
        switch (step.act) {
            case Act::None:
                return true;
            case Act::Read:
                main.ReadAll();
                return true;
            case Act::Click: {
                std::string reason;
                const bool pressed = main.world.engine().Press(step.arg, &reason);
                EXPECT_TRUE(pressed) << step.arg << ": " << reason;
                main.Settle();
                return pressed;
            }
            case Act::Command:
                return Confirm(step.arg);
            case Act::Wound: {
                PlayerUnit& knight = *main.battle().player;
                knight.currentHp = 10;
                knight.UpdateView();
                return Confirm("6");
            }
        }
        return false;
    }

    // A battle command pressed twice (read, then done), and the battle played until it waits.
    bool Confirm(const std::string& command) {
        const std::string id = "battle.command." + command;
        std::string reason;
        const bool pressed =
            main.world.engine().Press(id, &reason) && main.world.engine().Press(id, &reason);
        EXPECT_TRUE(pressed) << id << ": " << reason;
        main.Settle();
        return pressed;
    }

    // The free controls are the awaited ones and, at most, the harmless ones.
    void ExpectOnlyFree(const Step& step) {
        const std::set<std::string> reachable = Reachable(main.world.engine());
        for (const std::string& id : step.awaited) {
            EXPECT_TRUE(reachable.count(id) == 1) << id << " covered";
        }
        for (const std::string& id : reachable) {
            bool allowed = false;
            for (const std::string& awaited : step.awaited) {
                allowed = allowed || id == awaited;
            }
            for (const std::string& pattern : step.harmless) {
                allowed = allowed || std::regex_match(id, std::regex(pattern));
            }
            EXPECT_TRUE(allowed) << id << " is free";
        }
    }

    // Plays every step of the walk, checking each.
    void Walk() {
        for (std::size_t i = 0; i < kWalk.size(); ++i) {
            const Step& step = kWalk[i];
            SCOPED_TRACE("step " + std::to_string(i) + " to " +
                         BattleTutorialManager::PhaseName(step.phase));
            ASSERT_TRUE(Do(step));
            ASSERT_EQ(Tutorial().phase, step.phase)
                << "in " << BattleTutorialManager::PhaseName(Tutorial().phase);
            ExpectOnlyFree(step);
        }
    }

    OrderWorld main;
    float hpBefore = 0;
};

TEST_F(TutorialWalk, EachStepLeavesOnlyItsControlFree) {
    Walk();
}

TEST_F(TutorialWalk, TheEndPutsBackTheKnightAsTheTutorialFoundHim) {
    ASSERT_NO_FATAL_FAILURE(Walk());
    // The closing words wait for a tap on their last line, which is shown and not passed over.
    const std::string last = LanguageManager::Inst()->GetString(StringKey::BATTLE_TUTORIAL25);
    for (int tap = 0; tap < 10 && main.Message() != last; ++tap) {
        main.Press("message.window");
        main.Settle();
    }
    ASSERT_EQ(main.Message(), last);
    main.Settle();
    EXPECT_EQ(Tutorial().phase, Phase::PlayTextDesc5);
    main.ReadAll();
    main.Settle();

    EXPECT_FALSE(Tutorial().IsInTutorial());
    EXPECT_FALSE(main.battle().inCombat);
    EXPECT_FALSE(Tutorial().panelBattleTutorialCover->active);
    EXPECT_EQ(main.battle().player->currentHp, hpBefore) << "the practice's wounds stay behind";
    EXPECT_EQ(main.game().normalItemList.size(), 9u);
    EXPECT_EQ(main.game().GetEquipItemCount(), 9);
    EXPECT_EQ(main.battle().player->equipSlot.GetEquipItem(EquipSlot::Type::RightHand), nullptr);
    // The hall is free again, and its first command saves the tutorial as done.
    const std::set<std::string> reachable = Reachable(main.world.engine());
    EXPECT_EQ(reachable.count("place.command.4"), 1u);
    ASSERT_TRUE(main.Press("place.command.4"));
    main.Settle();
    EXPECT_FALSE(SaveStore().ReadBool("IsNewBattleTutorial", true));
    EXPECT_FALSE(SaveStore().ReadBool("BattleInCombat", true));
}

}  // namespace
}  // namespace bs
