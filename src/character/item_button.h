#pragma once
// One button of a list of possessions: a normal item, a carried piece, a worn slot or a shop's
// stock entry. It shows a picture, a name and, in shops and selling menus, a price; the screen
// that owns it decides what a press does.

#include <functional>
#include <memory>
#include <string>

#include "platform/ui/element.h"

namespace bs {

class ItemButton {
  public:
    enum class Kind { Item, Equip, EquipSlot, Shop };
    // What a price is paid in; its icon stands beside the figure.
    enum class Currency { Blood, Gem };

    // Builds the hidden button under `parent` with id `elementId`.
    ItemButton(ui::Element& parent, const std::string& elementId, Rect rect, Kind kind, int id);

    // The button sound, the owner's description box closed, then the owner's handler.
    void OnClick();
    // Shows a picture and a name (hidden when `picture` is empty and `isEquipSlot` is false).
    void Show(const std::string& picture, const std::string& name);
    void Hide();
    // A price with its currency's icon in the button's top-right corner (the picture moves
    // aside, a row's name narrows to make room); an empty text hides it.
    void SetPrice(const std::string& text, Color color, Currency currency = Currency::Blood);
    void SetCursor(bool shown);
    bool IsShown() const { return button->active; }

    Kind kind;
    bool isEquipMenu;
    bool isEquipSlot;
    bool isShop;
    int id;      // position in the list it shows
    int slotID;  // the worn slot it shows (EquipSlot.Type)
    std::function<void(ItemButton&)> onClick;
    std::function<void()> closeDescription;

    std::shared_ptr<ui::Button> button;
    std::shared_ptr<ui::Image> itemImage;
    std::shared_ptr<ui::Panel> cursorObject;
    std::shared_ptr<ui::Panel> priceObject;
    std::shared_ptr<ui::Text> priceText;
    std::shared_ptr<ui::Image> priceIcon;

  private:
    // Where the picture and the name lie with and without a price shown.
    Rect imageRect_, imageRectPriced_, labelRect_, labelRectPriced_;
};

}  // namespace bs
