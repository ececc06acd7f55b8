#pragma once
// One entry of a monster book page: its number label, and whether its monster can be read.

#include <memory>

#include "platform/ui/element.h"

namespace bs {

class MonsterCollection;

class MonsterCollectionButton {
  public:
    MonsterCollectionButton(MonsterCollection& book, int id) : book(&book), id(id) {}
    void Build(ui::Element& parent, Rect rect);
    // Shows the entry of `page` at this button's position ("No.001"), or hides the button past
    // the book's last entry.
    void Init(int page);
    void OnClick();
    void Select();
    void Deselect();
    void EnableButton();
    void DisableButton();

    MonsterCollection* book;
    int id;
    bool isActive = false;
    Color activeColor = Color::Hex(0xe8dcc8);
    Color inactiveColor = Color::Hex(0xa89c90);
    std::shared_ptr<ui::Button> text;
    std::shared_ptr<ui::Image> cursor;
};

}  // namespace bs
