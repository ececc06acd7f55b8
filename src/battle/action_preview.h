#pragma once
// The preview of a piece of equipment's battle actions in the menus, the warehouse and the shop:
// a row of up to four buttons ("<id>.action.0" to "3": cost, kind icon and name) and, when one
// is pressed, a box with the action's name, power, hit chance and description ("<id>.box").

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "battle/battle_system.h"
#include "data/entity_action_data.h"
#include "data/entity_equip_list.h"
#include "platform/ui/element.h"

namespace bs {

class ActionPreview;
class Status;

// One preview button.
struct ActionPreviewCommand {
    ActionPreview* actionPreview = nullptr;
    int id = 0;
    int skillCost = 0;
    std::shared_ptr<ui::Button> button;
    std::shared_ptr<ui::Image> skillCostImg;
    std::shared_ptr<ui::Image> skillIcon;
    std::shared_ptr<ui::Text> skillName;
    bool wrapsAnyName = false;  // the button is too narrow to keep a long word whole

    void UpdateView(const Entity_ActionData::Param& row);
    void DisableView();
    // Forwards its `id` to the owner.
    void OnClick();
};

class ActionPreview {
  public:
    // Builds the hidden row in `rowRect` and the hidden box in `boxRect` under `parent`.
    ActionPreview(ui::Element& parent, const std::string& id, Rect rowRect, Rect boxRect);
    // The buttons' press handlers point into this object.
    ActionPreview(const ActionPreview&) = delete;
    ActionPreview& operator=(const ActionPreview&) = delete;

    // The row for the equipment selected in the equipment menu: a worn right or left hand's
    // piece, or the carried piece at the button's position; any other slot shows no actions.
    void EquipSelected();
    void EquipDeselected();
    void CloseEquipWindow();
    // The row for an equipment id (the warehouse and the shop); an unknown id shows no actions.
    void ActionPreviewFromEquipID(int equipID);
    // The row for a piece (worn, carried or a table row); null shows no actions.
    void ShowPiece(const Entity_EquipList::Param* piece);
    // Preview button `id` pressed: the description of entry `id`, when there is one.
    void OnClick(int id);
    void ActionDescriptionView(const Entity_ActionData::Param& row);
    // Hides the power, hit and description lines and the box.
    void ClosePreviewBox();

    // The box's lines for a knight of statistics `s`: the hit is the action's own chance.
    static BattleSystem::Description Describe(const Entity_ActionData::Param& row, const Status& s);
    // The non-zero EquipSkill1 to 4 of `piece`, in that order.
    static std::vector<int> ActionsOf(const Entity_EquipList::Param& piece);

    std::array<ActionPreviewCommand, 4> actionPreviewCommandList;
    std::vector<int> actionList;
    std::shared_ptr<ui::Panel> actionPreviewCommandParent;
    std::shared_ptr<ui::Panel> previewBox;
    std::shared_ptr<ui::Text> actionName;
    std::shared_ptr<ui::Text> attack;
    std::shared_ptr<ui::Text> hitRate;
    std::shared_ptr<ui::Text> description;
};

}  // namespace bs
