/*
 * Runs the battle's command panel: what is lit, what is chosen and what a confirmed command sets
 * going. BattleCommandInit binds the knight's equipped actions to dark buttons, and
 * EnableAffordable lights what the gauge can pay for. A press goes to OnClickCommand, which
 * selects first and acts on the second press, then to OnClick, which starts a skill routine or
 * calls a fixed command. Guard, turn end and a failed escape go on to StartTurnEnd, while a
 * successful escape starts the battle's StageClear instead. The selection, currentCommand, points
 * into battleCommandList.
 */
#include "battle/battle_command_manager.h"

#include <cmath>
#include <string>
#include <vector>

#include "battle/battle_manager.h"
#include "battle/battle_system.h"
#include "battle/battle_text.h"
#include "character/player_unit.h"
#include "platform/log.h"
#include "run/game_manager.h"
#include "run/save_data_manager.h"
#include "run/util.h"
#include "shell/language_manager.h"
#include "shell/shell_layout.h"
#include "shell/text_manager.h"

namespace bs {
namespace {

BattleManager& Battle() {
    return *BattleManager::Inst();
}

float GaugePoint() {
    return Battle().actionGauge.point;
}

}  // namespace

// --- One button ---

void BattleCommand::SkillInit() {
    // An empty slot ends blank and dark. skillCost keeps its old value here, which never counts
    // because CheckAvailable looks at skillData before the cost.
    if (skillData == nullptr) {
        DisableButton();
        if (skillCostImg) {
            skillCostImg->SetActive(false);
            skillIcon->SetActive(false);
            skillName->SetActive(false);
        }
        if (button) {
            button->SetLabel("");
        }
        return;
    }
    selected = false;
    skillCost = skillData->ActCost;
    if (button) {
        const LanguageManager* language = LanguageManager::Inst();
        const std::string name =
            language != nullptr ? language->GetActionName(*skillData) : skillData->ActionName_En;
        button->SetLabel(name);  // the cost is its picture at the right
        skillIcon->picture = "Images/UI/Command/" + std::to_string(skillData->ActType);
        skillName->SetText(name);
        skillCostImg->picture = "Images/UI/Number/Nunber" + std::to_string(skillCost);
        skillCostImg->SetActive(true);
        skillIcon->SetActive(true);
        skillName->SetActive(false);  // the button's label carries the name
    }
    DisableButton();
}

bool BattleCommand::CheckAvailable() const {
    if (skillData == nullptr) {
        return false;
    }
    // An exact match is enough: 3 points pay for a cost of 3, while 2.5 do not.
    if (GaugePoint() < static_cast<float>(skillCost)) {
        return false;
    }
    // An action of type 5 is refused as long as a parry chance is set, whatever the gauge holds.
    return !(skillData->ActType == 5 && Battle().parryProbability != 0);
}

// Unlike guard, escape stays open after the knight has acted, as long as the points suffice.
bool BattleCommand::EscapeCheck() const {
    return GaugePoint() >= static_cast<float>(Battle().escapeCost);
}

// ReducePoint sets isActed, so an action that spent points this turn rules guard out, even with
// enough points left.
bool BattleCommand::GuardCheck() const {
    return !Battle().isActed && GaugePoint() >= static_cast<float>(Battle().guardCost);
}

void BattleCommand::EnableButton() {
    // The fixed commands are given no skillData, so otherButton lets them past; an empty action
    // slot stays dark whatever the caller asks.
    if (skillData == nullptr && !otherButton) {
        return;
    }
    enabled = true;
    if (button) {
        button->interactable = true;
        greyout_Img->SetActive(false);
    }
}

void BattleCommand::DisableButton() {
    enabled = false;
    if (button) {
        button->interactable = false;
        greyout_Img->SetActive(true);
    }
}

// --- The panel ---

void BattleCommandManager::BuildView(ui::Element& parent) {
    for (int i = 0; i < kCommandCount; ++i) {
        BattleCommand& command = battleCommandList[static_cast<std::size_t>(i)];
        command.id = i;
        command.otherButton = i >= kEscape;
        // The four actions form a two by two grid and the fixed commands a row beneath it: button
        // 3 stands at x 360, y 78 and button 5 at x 247, y 156.
        const float x = i < 4 ? 20.0f + static_cast<float>(i % 2) * 340.0f
                              : 20.0f + static_cast<float>(i - 4) * 227.0f;
        const float y = i < 4 ? static_cast<float>(i / 2) * 78.0f : 156.0f;
        const float w = i < 4 ? layout::kBattleActionWidth : layout::kBattleFixedWidth;
        command.button = parent.Add<ui::Button>("battle.command." + std::to_string(i),
                                                Rect{x, y, w, layout::kBattleCommandHeight});
        command.button->Label().style.size = 26;
        command.button->Label().color = Color::Hex(0xe8dcc8);
        if (i >= kEscape) {
            // The fixed labels carry a percentage and are longer in some languages: they wrap
            // onto a second line and shrink, never below a readable size, to fit the narrower
            // button.
            command.button->Label().style.wrap = true;
            command.button->Label().style.lineSpacing = 0.95f;
            command.button->Label().bestFit = true;
            command.button->Label().minSize = layout::kBattleFixedLabel.minSize;
            command.button->Label().maxSize = layout::kBattleFixedLabel.size;
        }
        command.skillIcon = command.button->Add<ui::Image>(
            "battle.command." + std::to_string(i) + ".icon", Rect{8, 9, 52, 52});
        command.skillIcon->SetActive(false);
        command.skillCostImg = command.button->Add<ui::Image>(
            "battle.command." + std::to_string(i) + ".cost", Rect{w - 48, 15, 40, 40});
        command.skillCostImg->SetActive(false);
        command.skillName = command.button->Add<ui::Text>(
            "battle.command." + std::to_string(i) + ".name", Rect{70, 0, w - 120, 70});
        command.skillName->SetActive(false);
        command.greyout_Img = command.button->Add<ui::Panel>(
            "battle.command." + std::to_string(i) + ".grey", Rect{0, 0, w, 70});
        command.greyout_Img->color = Color::Black().WithAlpha(0.5f);
        // The handlers hold this manager's address and the index, so the manager must neither move
        // nor go away while the buttons can still be pressed.
        command.button->onClick = [this, i] { OnClickCommand(i); };
        command.button->onMouseClick = [this, i] { OnMouseClickCommand(i); };
        command.button->onHover = [this, i](bool over) { OnHoverCommand(i, over); };
        command.DisableButton();
    }
}

std::array<const Entity_ActionData::Param*, 4> BattleCommandManager::EquipActions() {
    BattleManager* battle = BattleManager::Inst();
    if (battle == nullptr || battle->player == nullptr) {
        return {};
    }
    EquipAction& equipAction = battle->player->equipAction;
    equipAction.Init();
    return {equipAction.action01, equipAction.action02, equipAction.action03, equipAction.action04};
}

void BattleCommandManager::BattleCommandInit() {
    const auto actions = EquipActions();
    for (int i = 0; i < 4; ++i) {
        BattleCommand& command = battleCommandList[static_cast<std::size_t>(i)];
        command.skillData = actions[static_cast<std::size_t>(i)];
        command.SkillInit();
    }
    UpdateFixedLabels();
    // The selection is dropped because the button behind it may now hold another action: if kept,
    // it would make the next press there count as the confirming one.
    if (currentCommand != nullptr) {
        currentCommand->flashing.Stop();
    }
    currentCommand = nullptr;
}

std::string BattleCommandManager::FixedLabel(int id) {
    if (id == kTurnEnd) {
        return BattleText::Get(StringKey::BATTLE_COMMAND_BUTTON_TURNEND);
    }
    const BattleSystem* system = BattleSystem::Inst();
    const BattleManager* battle = BattleManager::Inst();
    if ((id != kEscape && id != kGuard) || system == nullptr || battle == nullptr ||
        battle->player == nullptr) {
        return "";
    }
    // The same chance and guard the description window shows for the selected button, from the
    // knight's figures as they stand: a label never recomputes the knight.
    return system->Describe(nullptr, id).name;
}

void BattleCommandManager::UpdateFixedLabels() {
    for (int id = kEscape; id < kCommandCount; ++id) {
        BattleCommand& command = battleCommandList[static_cast<std::size_t>(id)];
        if (command.button) {
            command.button->SetLabel(FixedLabel(id));
        }
    }
}

void BattleCommandManager::EnableAffordable() {
    // The guard and the escape chance follow the knight's statistics, which change in battle.
    UpdateFixedLabels();
    for (int i = 0; i < 4; ++i) {
        BattleCommand& command = battleCommandList[static_cast<std::size_t>(i)];
        if (command.CheckAvailable()) {
            command.EnableButton();
        } else {
            command.DisableButton();
        }
    }
    BattleCommand& escape = battleCommandList[kEscape];
    escape.EscapeCheck() ? escape.EnableButton() : escape.DisableButton();
    BattleCommand& guard = battleCommandList[kGuard];
    guard.GuardCheck() ? guard.EnableButton() : guard.DisableButton();
    // Turn end has no cost and is lit without a test, so a knight with an empty gauge can still
    // pass the turn.
    battleCommandList[kTurnEnd].EnableButton();
}

void BattleCommandManager::Update(double deltaSeconds) {
    for (BattleCommand& command : battleCommandList) {
        command.flashing.Advance(deltaSeconds);
    }
}

void BattleCommandManager::DisableAll() {
    for (BattleCommand& command : battleCommandList) {
        command.DisableButton();
    }
    // A command chosen before the commands went out (a menu opened over the battle) is chosen no
    // more: one tap after the menu closed used to carry it out.
    if (currentCommand != nullptr) {
        currentCommand->flashing.Stop();
        currentCommand = nullptr;
        if (BattleSystem* system = BattleSystem::Inst()) {
            system->CloseActionDescription();
        }
    }
}

// Two presses carry a command out: the first selects it, with blink, sound and description, and
// the second on the same button acts. A press on another button moves the selection: action 0,
// then action 1, then action 1 again carries out action 1 alone.
void BattleCommandManager::OnClickCommand(int id) {
    if (id < 0 || id >= kCommandCount) {
        return;
    }
    BattleCommand& command = battleCommandList[static_cast<std::size_t>(id)];
    const BattleManager* battle = BattleManager::Inst();
    // A menu over the battle is the possessions' (it covers the panel while open).
    if (battle == nullptr || !battle->isActable || !command.enabled) {
        return;
    }
    BattleSystem* system = BattleSystem::Inst();
    if (currentCommand == &command) {
        command.flashing.Stop();
        // The selection is gone before OnClick runs, so whatever the command starts finds nothing
        // chosen, and OnMouseClickCommand can tell that it was carried out.
        currentCommand = nullptr;
        if (system != nullptr) {
            system->CloseActionDescription();
        }
        OnClick(id);
        return;
    }
    if (currentCommand != nullptr) {
        currentCommand->flashing.Stop();
    }
    if (command.button) {
        command.flashing.CreateTween(command.button, blinkTime);
        command.flashing.Play();
    }
    Battle().PlaySE(Clip::AudioClipButtonPush);
    currentCommand = &command;
    if (system != nullptr) {
        system->ActionDescriptionView(command.skillData, id);
    }
}

void BattleCommandManager::OnMouseClickCommand(int id) {
    if (id < 0 || id >= kCommandCount) {
        return;
    }
    // The pointer already showed the description on its way here: one click selects and acts.
    OnClickCommand(id);
    // If the first call selected the command, it is current now and the second call acts. If it
    // had already been chosen, the first call acted and cleared the selection, so the test fails
    // and the command is not carried out twice.
    if (currentCommand == &battleCommandList[static_cast<std::size_t>(id)]) {
        OnClickCommand(id);
    }
}

void BattleCommandManager::OnHoverCommand(int id, bool over) {
    const BattleManager* battle = BattleManager::Inst();
    BattleSystem* system = BattleSystem::Inst();
    if (id < 0 || id >= kCommandCount || battle == nullptr || system == nullptr ||
        !battle->isActable || battle->isEnemyTurn) {
        return;
    }
    const BattleCommand& command = battleCommandList[static_cast<std::size_t>(id)];
    // The enabled flag is not asked for, so a dark command still explains itself; entering an
    // empty action slot leaves the description as it is.
    if (over && (command.skillData != nullptr || command.otherButton)) {
        system->ActionDescriptionView(command.skillData, id);
    } else if (!over && currentCommand != nullptr) {
        // Back to the command the player chose, which stays chosen.
        system->ActionDescriptionView(currentCommand->skillData, currentCommand->id);
    } else if (!over) {
        system->CloseActionDescription();
    }
}

void BattleCommandManager::OnClick(int id) {
    if (TextManager* text = TextManager::Inst()) {
        text->FlushText("");
    }
    // Saving comes before the dispatch, while the chosen command has not yet spent points or
    // changed the battle.
    if (SaveDataManager* save = SaveDataManager::Inst()) {
        save->Save();
    }
    if (id >= 0 && id < 4) {
        if (BattleSystem* system = BattleSystem::Inst()) {
            Battle().StartRoutine(
                system->UseSkill(battleCommandList[static_cast<std::size_t>(id)].skillData));
        }
    } else if (id == kEscape) {
        EscapeButton();
    } else if (id == kGuard) {
        GuardButton();
    } else if (id == kTurnEnd) {
        TurnEndButton();
    }
}

float BattleCommandManager::EscapeChance(float enemyAgi, float eva, bool successEscape) {
    // With an enemy agility of 10 and an evasion of 20 the distance is 30 and the chance 80. The
    // lowest result is 50, at an agility of exactly twice the evasion, and a distance over 50
    // gives more than 100.
    return successEscape ? 100.0f : std::fabs(enemyAgi - 2.0f * eva) + 50.0f;
}

void BattleCommandManager::GuardButton() {
    BattleManager& battle = Battle();
    if (!battle.isActable) {
        return;
    }
    // Cleared before the points are spent, so that a second press is turned away at the test
    // above.
    battle.isActable = false;
    // StatusCalc goes before the read so that the guard rests on freshly calculated statistics; a
    // GUARD of 15 then makes 35.
    battle.player->StatusCalc();
    battle.guard = battle.player->status.GUARD + 20.0f;
    battle.actionGauge.ReducePoint(battle.guardCost);
    log::Info("guard: " + BattleText::Number(battle.guard) + "%");
    BattleText::Queue(BattleText::FillName(BattleText::Get(StringKey::BATTLE_GUARD_TEXT), "Player",
                                           BattleText::PlayerForms()));
    BattleText::Play();
    StartTurnEnd();
}

void BattleCommandManager::EscapeButton() {
    BattleManager& battle = Battle();
    if (!battle.isActable) {
        return;
    }
    // The cost is paid before it is known whether escape is possible, so a forbidden or failed
    // attempt costs as much as a successful one, and either of those two also ends the turn.
    battle.actionGauge.ReducePoint(battle.escapeCost);
    battle.PlaySE(Clip::AudioClipRunaway);
    const std::string fleeing = BattleText::FillName(BattleText::Get(StringKey::BATTLE_ESCAPE_TEXT),
                                                     "Player", BattleText::PlayerForms());
    if (!battle.IsEnableEscape()) {
        battle.isActable = false;
        BattleText::Queue(fleeing);
        BattleText::Queue(BattleText::Get(StringKey::BATTLE_ESCAPE_CANNOT));
        BattleText::Play();
        StartTurnEnd();
        return;
    }
    battle.player->StatusCalc();
    const float chance = EscapeChance(battle.enemy.enemyData.EnemyAgi, battle.player->status.EVA,
                                      battle.successEscape);
    log::Info("chance to flee: " + BattleText::Number(chance) + "%");
    const bool success = Util::Probability(chance);
    battle.isActable = false;
    BattleText::Queue(fleeing);
    if (success) {
        BattleText::Queue(BattleText::Get(StringKey::BATTLE_ESCAPE_SUCCESS));
        BattleText::Play();
        // Both flags are set before StageClear is started, so that it runs with them in place. The
        // turn is not ended here as it is after a failure.
        battle.isTreasureBox = false;
        battle.isEscape = true;
        battle.StartRoutine(battle.StageClear());
    } else {
        BattleText::Queue(BattleText::Get(StringKey::BATTLE_ESCAPE_FAILED));
        BattleText::Play();
        StartTurnEnd();
    }
}

void BattleCommandManager::TurnEndButton() {
    BattleManager& battle = Battle();
    if (!battle.isActable) {
        return;
    }
    // No points are spent on this path: what is left stays in the gauge and AddTurnGain adds to
    // it, so 2 left and a gain of 3 make 5, if the current maximum allows.
    battle.isActable = false;
    DisableAll();
    BattleText::Queue(BattleText::Get(StringKey::BATTLE_TUENEND_TEXT));
    BattleText::Play();
    StartTurnEnd();
}

void BattleCommandManager::StartTurnEnd() {
    // The battle manager owns the turn's routines, so that they outlive a reset of the panel.
    Battle().StartRoutine(TurnEnd());
}

Routine BattleCommandManager::TurnEnd() {
    BattleManager& battle = Battle();
    battle.PlaySE(Clip::AudioClipSkillUse);
    // Set before the wait below: while the messages still run, OnHoverCommand then shows no
    // descriptions and a gauge shrunk by ChangeMaxPoint does not have the commands checked again.
    battle.isEnemyTurn = true;
    if (GameManager* game = GameManager::Inst()) {
        game->isMenuButtonNotActable = true;
    }
    DisableAll();
    if (TextManager* text = TextManager::Inst()) {
        auto done = [text] { return text->endTextQueue; };
        co_await Until(done);
    }
    // With a text manager present this runs once the queued messages have ended, so the knight's
    // status moves on after the text the player was reading; the battle manager's own TurnEnd then
    // takes over.
    battle.player->UpdateBattleStatus();
    battle.StartRoutine(battle.TurnEnd());
}

}  // namespace bs
