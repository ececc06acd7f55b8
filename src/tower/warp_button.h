#pragma once
// One destination of the warp stone: its floor, label and cursor. Locked destinations cannot be
// chosen.

#include <memory>

#include "platform/ui/element.h"

namespace bs {

class WarpStone;

class WarpButton {
  public:
    WarpButton(WarpStone& stone, int floor) : warpStone(&stone), floor(floor) {}
    void Build(ui::Element& parent, Rect rect);
    // The label: the base camp for floor 1, else "Floor {0}".
    void Init();
    void OnClick();
    void Select();
    void Deselect();
    void EnableButton();
    void DisableButton();

    WarpStone* warpStone;
    int floor;
    bool isActive = false;
    Color activeColor = Color::Hex(0xe8dcc8);
    Color inactiveColor = Color::Hex(0x5a5058);
    std::shared_ptr<ui::Button> text;
    std::shared_ptr<ui::Image> cursor;
};

}  // namespace bs
