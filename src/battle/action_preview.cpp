/*
 * Shows which battle actions a piece of equipment grants and, on a press, what one of them does. A
 * menu selection or an equipment id is resolved to a piece or to null and handed to ShowPiece,
 * which refills the buttons and actionList together. Button n stands for entry n of that list, so
 * a press carries just its index to OnClick, which looks the action up again and fills the box.
 * The box's figures come from the battle's own description code, fed with the current knight's
 * statistics.
 */
#include "battle/action_preview.h"

#include "battle/battle_manager.h"
#include "character/item_button.h"
#include "character/menu_manager.h"
#include "character/player_unit.h"
#include "character/status.h"
#include "data/data_manager.h"
#include "platform/log.h"
#include "run/game_manager.h"
#include "shell/language_manager.h"
#include "shell/shell_layout.h"

namespace bs {
namespace {

const Color kInk = Color::Hex(0xe8dcc8);

// Returns a reference, so the fallback for a world without a battle or a knight is a static: a
// plain local would be gone before Describe read it.
const Status& KnightStatus() {
    static const Status none;
    const BattleManager* battle = BattleManager::Inst();
    return battle != nullptr && battle->player != nullptr ? battle->player->status : none;
}

}  // namespace

// --- One preview button ---

void ActionPreviewCommand::UpdateView(const Entity_ActionData::Param& row) {
    // Stored first because the cost picture's name is made from it: a cost of 3 gives a name
    // ending in 3. Without a language manager the English name and font stand in.
    skillCost = row.ActCost;
    const LanguageManager* language = LanguageManager::Inst();
    const std::string name = language != nullptr ? language->GetActionName(row) : row.ActionName_En;
    skillName->style.wrap = wrapsAnyName || layout::ActionNameMayWrap(name);
    skillName->style.fontKey = language != nullptr ? language->GetFont() : "en";
    skillName->SetText(name);
    skillIcon->picture = "Images/UI/Command/" + std::to_string(row.ActType);
    skillCostImg->picture = "Images/UI/Number/Nunber" + std::to_string(skillCost);
    skillName->SetActive(true);
    skillIcon->SetActive(true);
    skillCostImg->SetActive(true);
    button->interactable = true;
}

// Only the contents vanish; the button's own frame stays in the row but takes no press. UpdateView
// undoes each of these four changes, so a button can go back and forth between the two states.
void ActionPreviewCommand::DisableView() {
    skillName->SetActive(false);
    skillIcon->SetActive(false);
    skillCostImg->SetActive(false);
    button->interactable = false;
}

void ActionPreviewCommand::OnClick() {
    if (actionPreview != nullptr) {
        actionPreview->OnClick(id);
    }
}

// --- The preview ---

ActionPreview::ActionPreview(ui::Element& parent, const std::string& id, Rect rowRect,
                             Rect boxRect) {
    actionPreviewCommandParent = parent.Add<ui::Panel>(id + ".actions", rowRect);
    actionPreviewCommandParent->color = Color::Black().WithAlpha(0);
    for (int i = 0; i < 4; ++i) {
        ActionPreviewCommand& command = actionPreviewCommandList[static_cast<std::size_t>(i)];
        const std::string name = id + ".action." + std::to_string(i);
        // The name inside its button, beside or under the icon and the cost, shrunk to fit:
        // the layout check measures every action name in this box.
        const layout::ActionButtonBoxes boxes =
            layout::ActionPreviewButton(rowRect.w, rowRect.h, i);
        command.actionPreview = this;
        command.id = i;
        command.button = actionPreviewCommandParent->Add<ui::Button>(name, boxes.button);
        command.button->picture = "Images/UI/Button";
        command.skillIcon = command.button->Add<ui::Image>(name + ".icon", boxes.icon);
        command.skillCostImg = command.button->Add<ui::Image>(name + ".cost", boxes.cost);
        command.skillName = command.button->Add<ui::Text>(name + ".name", boxes.name.rect);
        command.skillName->style.size = boxes.name.size;
        command.wrapsAnyName = boxes.wrapsAnyName;
        command.skillName->style.hAlign = HAlign::Center;
        command.skillName->style.vAlign = VAlign::Middle;
        command.skillName->bestFit = true;
        command.skillName->minSize = boxes.name.minSize;
        command.skillName->maxSize = boxes.name.size;
        command.skillName->color = kInk;
        // The handler keeps a reference to this array element, whose address holds as long as the
        // preview itself; a container that moved its elements would leave it dangling.
        command.button->onClick = [&command] { command.OnClick(); };
        command.DisableView();
    }
    actionPreviewCommandParent->SetActive(false);

    previewBox = parent.Add<ui::Panel>(id + ".box", boxRect);
    // A flat, opaque fill: the figures it lies over must not show through its lines.
    previewBox->color = Color::Hex(0x140c10);
    // Four equal lines between margins of 10 above and below: a box 140 high gives lines of 30, at
    // 10, 40, 70 and 100.
    const float line = (boxRect.h - 20.0f) / 4.0f;
    actionName = previewBox->Add<ui::Text>(id + ".box.name", Rect{16, 10, boxRect.w - 32, line});
    attack =
        previewBox->Add<ui::Text>(id + ".box.power", Rect{16, 10 + line, boxRect.w - 32, line});
    hitRate =
        previewBox->Add<ui::Text>(id + ".box.hit", Rect{16, 10 + 2 * line, boxRect.w - 32, line});
    description =
        previewBox->Add<ui::Text>(id + ".box.text", Rect{16, 10 + 3 * line, boxRect.w - 32, line});
    for (ui::Text* text : {actionName.get(), attack.get(), hitRate.get(), description.get()}) {
        text->style.size = 22;
        text->color = kInk;
    }
    previewBox->SetActive(false);
}

void ActionPreview::EquipSelected() {
    const MenuManager* menu = MenuManager::Inst();
    const ItemButton* selected = menu != nullptr ? menu->currentItemButton : nullptr;
    const BattleManager* battle = BattleManager::Inst();
    const Entity_EquipList::Param* piece = nullptr;
    // The piece stays null with nothing selected, for a worn slot other than the hands, or for a
    // worn hand without a battle's knight, and the row then comes up empty. A carried piece needs
    // no knight, just the game manager.
    if (selected != nullptr && selected->isEquipSlot) {
        const auto slot = static_cast<EquipSlot::Type>(selected->slotID);
        if ((slot == EquipSlot::Type::RightHand || slot == EquipSlot::Type::LeftHand) &&
            battle != nullptr && battle->player != nullptr) {
            piece = battle->player->equipSlot.Get(slot);
        }
    } else if (selected != nullptr) {
        if (const GameManager* game = GameManager::Inst()) {
            piece = game->GetEquipItem(selected->id);
        }
    }
    ShowPiece(piece);
}

void ActionPreview::EquipDeselected() {
    actionPreviewCommandParent->SetActive(false);
    ClosePreviewBox();
}

void ActionPreview::CloseEquipWindow() {
    EquipDeselected();
}

void ActionPreview::ActionPreviewFromEquipID(int equipID) {
    const DataManager* data = DataManager::Inst();
    ShowPiece(data != nullptr ? data->GetEquipData(equipID) : nullptr);
}

// Zero marks an unused skill field and is dropped, so the list closes up: skills 12, 0, 7, 0 give
// 12 and 7.
std::vector<int> ActionPreview::ActionsOf(const Entity_EquipList::Param& piece) {
    std::vector<int> list;
    for (int skill : {piece.EquipSkill1, piece.EquipSkill2, piece.EquipSkill3, piece.EquipSkill4}) {
        if (skill != 0) {
            list.push_back(skill);
        }
    }
    return list;
}

// The previous piece's buttons, list and box are cleared before the null test, so nothing of it
// stays behind when the new piece has no actions.
void ActionPreview::ShowPiece(const Entity_EquipList::Param* piece) {
    actionList.clear();
    for (ActionPreviewCommand& command : actionPreviewCommandList) {
        command.DisableView();
    }
    ClosePreviewBox();
    actionPreviewCommandParent->SetActive(true);
    if (piece == nullptr) {
        return;
    }
    const DataManager* data = DataManager::Inst();
    for (int action : ActionsOf(*piece)) {
        const Entity_ActionData::Param* row =
            data != nullptr ? data->GetActionDataAt(action) : nullptr;
        if (row == nullptr) {
            // A content fault the checker reports; the slot stays empty instead of crashing.
            log::Warning("equipment " + std::to_string(piece->EquipID) + " names action " +
                         std::to_string(action) + " that the action table lacks");
            continue;
        }
        // The position is counted from the entries accepted so far, not from the skill field, so
        // an action skipped above leaves no gap: with 12, 99 and 7, where 99 has no row, 7 goes to
        // button 1 and stays in step with actionList.
        const std::size_t at = actionList.size();
        if (at >= actionPreviewCommandList.size()) {
            break;
        }
        actionList.push_back(action);
        actionPreviewCommandList[at].UpdateView(*row);
    }
}

void ActionPreview::OnClick(int id) {
    // With two entries, ids 0 and 1 pass and 2 is ignored.
    if (id < 0 || static_cast<std::size_t>(id) >= actionList.size()) {
        return;
    }
    const DataManager* data = DataManager::Inst();
    const Entity_ActionData::Param* row =
        data != nullptr ? data->GetActionDataAt(actionList[static_cast<std::size_t>(id)]) : nullptr;
    if (row != nullptr) {
        ActionDescriptionView(*row);
    }
}

BattleSystem::Description ActionPreview::Describe(const Entity_ActionData::Param& row,
                                                  const Status& s) {
    // ActHitPer is a fraction while the description takes a percentage: 0.5 is passed as 50.
    return BattleSystem::DescribeAction(row, s, row.ActHitPer * 100.0f);
}

void ActionPreview::ActionDescriptionView(const Entity_ActionData::Param& row) {
    if (row.ActType == 5 || row.ActType == 11) {
        log::Info("koko");
    }
    const BattleSystem::Description d = Describe(row, KnightStatus());
    actionName->SetText(d.name);
    attack->SetText(d.power);
    attack->SetActive(!d.power.empty());
    hitRate->SetText(d.hit);
    hitRate->SetActive(true);
    description->SetText(d.desc);
    description->SetActive(true);
    previewBox->SetActive(true);
}

// The three lines are switched off as well as the box, so ActionDescriptionView has to switch them
// on again and not just the box.
void ActionPreview::ClosePreviewBox() {
    attack->SetActive(false);
    hitRate->SetActive(false);
    description->SetActive(false);
    previewBox->SetActive(false);
}

}  // namespace bs
