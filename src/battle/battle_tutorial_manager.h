#pragma once
// The scripted first battle, offered the first time the knights' hall opens. A fixed sequence
// of phases: text phases play their explanations and move on once read; wait phases cover every
// control but the one to press and move on when the expected action has happened. The battle is
// a real one against a fixed enemy with a fixed loadout; it ends as a flight and the knight's
// starting kit is put back. Nothing is saved while it runs, so a kill starts it over. The covers
// are built and laid over their controls in battle_tutorial_covers.cpp.

#include <array>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "character/confirm_ui.h"
#include "platform/state_report.h"
#include "platform/ui/element.h"
#include "run/singleton.h"
#include "shell/string_key.h"

namespace bs {

enum class MenuState;

class BattleTutorialManager : public Singleton<BattleTutorialManager>, public StateReporter {
  public:
    enum class Phase : int {
        Start = 0,
        StartYesNo = 1,
        BattleStart = 2,
        PlayTextPushEquipButton = 3,
        WaitPushEquipButton = 4,
        WaitPushEquipItemButton = 5,
        PlayTextPushAttack00 = 6,
        WaitPushAttack00 = 7,
        PlayTextDesc1 = 8,
        WaitPushTurnEnd = 9,
        PlayTextPushAttack01 = 10,
        WaitPushAttack01 = 11,
        PlayTextDesc2 = 12,
        WaitPushTurnEnd2 = 13,
        PlayTextDesc3 = 14,
        WaitPushItemButton = 15,
        WaitPushUseItemButton = 16,
        PlayTextDesc4 = 17,
        WaitPushAttack00_2 = 18,
        PlayTextDesc5 = 19,
        PlayTextDesc6 = 20,
        Complete = 21,
    };
    static const char* PhaseName(Phase phase);

    // The controls a cover can lie over.
    enum class Cover : int {
        Button00,
        Button01,
        Button02,
        Button03,
        Button04,  // the fixed-command area
        Escape,
        Guard,
        TurnEnd,
        Item,
        Equip,
        Status,
        Config,
        StatusPlace,  // the status button of the exploration screen
        MenuOpen,     // the menu's open button: free when a menu tab is
        MenuClose,    // always covered: a wait phase leaves the menu only by its own action
        ItemList,     // the item menu's list and use button: free with the escape and guard areas
        EquipList,    // the equipment menu's slots, pieces and put-on button: likewise
        MenuRest,     // the rest of an open menu (stores, discard, sell, other pages): always
    };
    static constexpr int kCoverCount = 18;

    // While the tutorial is still to be played and not complete.
    bool IsInTutorial() const;
    // Runs the step of the current phase.
    void RunEvent();
    // phase + 1 (unless complete), then its step.
    void NextEvent();
    void SetNextEvent();
    void SetPhase(Phase value) { phase = value; }
    void OnClickYes();
    void OnClickNo();
    // A menu tab was pressed during the tutorial: moves on only where that menu is awaited.
    void OnClickMenu(MenuState menuState);
    // The menu reports an item used or a piece put on in battle.
    void OnMenuAction();
    // The enemy does nothing in this turn.
    bool IsSkipEnemyAttack() const;

    void EnableButton(bool is00, bool is01, bool is02, bool is03, bool is04, bool isEscape,
                      bool isGuard, bool isTurnEnd, bool isItem, bool isEquip, bool isStatus,
                      bool isConfig);
    void DisableAllButton();
    void EnableEquipOnly();
    void EnableEquipItemOnly();
    void EnableTurnEndOnly();
    void EnableYesNoOnly();
    void EnableCover(bool shown);
    // Covers the place commands, queues the texts and plays them in the tap-to-continue mode.
    void PlayText(std::initializer_list<StringKey> listKey, bool isAutoNext, bool isLastWait);
    Routine WaitIsActive(bool isAutoNext);
    void ShowConfirm();
    bool IsCovered(Cover cover) const;

    void ReportState(StateBlock& block) const override;

    int enemyID = 700;
    std::string defaultEquipItems = "0;5010:0";
    Phase phase = Phase::Start;

    std::shared_ptr<ui::Panel> panelBattleTutorialCover;
    // The cover panels in drawing order; a cover may have several.
    std::vector<std::shared_ptr<ui::Panel>> coverPanels;
    std::unique_ptr<ConfirmUI> confirmUI;

  protected:
    void SingletonAwake() override;
    void SingletonStart() override;
    void Update(double deltaSeconds) override;

  private:
    // battle_tutorial_covers.cpp
    void BuildView();
    void SetCover(Cover cover, bool covered);
    void LayCovers();
    ui::Element* CoverTarget(std::size_t slot, const char* id);

    void BattleStart();
    void Complete();
    Routine PlayTextDesc6();
    Routine HideCoverLater(double seconds);
    void CloseMenu();

    std::array<bool, kCoverCount> covered_{};
    std::vector<std::weak_ptr<ui::Element>> coverTargets_;
    float hpBeforeBattle_ = 0;  // the knight's health as the tutorial's battle began
};

}  // namespace bs
