#pragma once
// The battle's command panel: seven buttons (four actions of the held weapons, escape, guard and
// turn end, ids "battle.command.0" to "battle.command.6"), chosen with two taps (select, then
// confirm) or one mouse click (the hover showed the description), and the guard, escape and
// turn-end rules.

#include <array>
#include <memory>
#include <string>

#include "battle/dot_effects.h"
#include "data/entity_action_data.h"
#include "platform/routine.h"
#include "platform/ui/element.h"
#include "run/singleton.h"

namespace bs {

class BattleCommandManager;

// One selectable button of the panel: an action, guard, escape or the turn end, with its cost,
// its state and its view.
struct BattleCommand {
    int id = 0;
    bool selected = false;
    bool otherButton = false;  // escape, guard, turn end: enabled without an action
    bool enabled = false;
    int skillCost = 0;
    const Entity_ActionData::Param* skillData = nullptr;
    DOTFlashing flashing;

    std::shared_ptr<ui::Button> button;
    std::shared_ptr<ui::Image> skillCostImg;
    std::shared_ptr<ui::Image> skillIcon;
    std::shared_ptr<ui::Text> skillName;
    std::shared_ptr<ui::Panel> greyout_Img;

    // Battle set-up of an action button: its cost, icon and name, then disabled.
    void SkillInit();
    bool CheckAvailable() const;
    bool EscapeCheck() const;
    bool GuardCheck() const;
    void EnableButton();
    void DisableButton();
};

class BattleCommandManager : public Singleton<BattleCommandManager> {
  public:
    static constexpr int kCommandCount = 7;
    static constexpr int kEscape = 4;
    static constexpr int kGuard = 5;
    static constexpr int kTurnEnd = 6;

    // Battle set-up: the knight's weapon actions into the first four buttons.
    void BattleCommandInit();
    // A tap on button `id`: the first selects it, the second confirms it.
    void OnClickCommand(int id);
    // A mouse click on button `id`: selected and confirmed at once.
    void OnMouseClickCommand(int id);
    // The mouse came over (or left) button `id`: its description is shown while the knight may
    // act; on leaving, the chosen command's comes back, or none.
    void OnHoverCommand(int id, bool over);
    // The confirmed command.
    void OnClick(int id);
    void EscapeButton();
    void GuardButton();
    void TurnEndButton();
    // Hands the turn on once the queue has played.
    Routine TurnEnd();

    // Enables the affordable commands (BattleSystem.CheckCommand) / disables all seven and drops
    // the one chosen.
    void EnableAffordable();
    void DisableAll();

    // Up to four actions of the held weapons, by the worn pieces' EquipSkill columns.
    static std::array<const Entity_ActionData::Param*, 4> EquipActions();
    // Escape chance in percent (100 and more always succeeds).
    static float EscapeChance(float enemyAgi, float eva, bool successEscape);

    std::array<BattleCommand, kCommandCount> battleCommandList;
    BattleCommand* currentCommand = nullptr;
    float blinkTime = 0.4f;

    // Builds the panel's buttons under `parent`.
    void BuildView(ui::Element& parent);
    // The label of fixed button `id` (escape, guard, turn end) in the current language, with the
    // escape chance and the guard percentage filled in.
    static std::string FixedLabel(int id);
    void UpdateFixedLabels();

  protected:
    void Update(double deltaSeconds) override;

  private:
    void StartTurnEnd();
};

}  // namespace bs
