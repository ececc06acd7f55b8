#pragma once
// The before/after comparison window of a piece of equipment: its name, weight and slot, the
// knight's attack, defence, magic attack, magic defence and evasion now and after the change
// (coloured by which way they go), its special function, its attribute, and its actions.

#include <array>
#include <memory>
#include <string>

#include "data/entity_equip_list.h"
#include "platform/ui/element.h"

namespace bs {

class EquipPreview {
  public:
    // Builds the hidden window under `parent` with ids "<id>.*".
    EquipPreview(ui::Element& parent, const std::string& id, Rect rect);

    // For `piece` put on (remove false) or taken off (remove true).
    void ShowEquipPreview(const Entity_EquipList::Param& piece, bool remove);
    void CloseEquipPreview();
    bool IsShown() const { return previewWindow->active; }
    // Red below the current value, green above, white when equal.
    static void ColorChanger(ui::Text& text, float currentValue, float afterValue);
    void ShowSpecialFuncDescription(const Entity_EquipList::Param& piece);
    // The special function's text in the current language (empty for none).
    static std::string GenerateFuncText(const Entity_EquipList::Param& piece);
    // The attribute symbol's picture of the piece.
    static std::string ChangeSymbolIcon(const Entity_EquipList::Param& piece);
    // The piece's actions, one "name (cost)" a line.
    static std::string ActionListText(const Entity_EquipList::Param& piece);

    std::shared_ptr<ui::Panel> previewWindow;
    std::shared_ptr<ui::Text> equipName;
    std::shared_ptr<ui::Text> equipWeight;
    std::shared_ptr<ui::Text> equipPartText;
    std::shared_ptr<ui::Text> funcDescText;
    std::shared_ptr<ui::Text> actionText;
    std::shared_ptr<ui::Image> attSymbolIcon;
    // ATK, DEF, MATK, MDEF, EVA: the label, the current and the after value.
    std::array<std::shared_ptr<ui::Text>, 5> labels;
    std::array<std::shared_ptr<ui::Text>, 5> current;
    std::array<std::shared_ptr<ui::Text>, 5> after;
};

}  // namespace bs
