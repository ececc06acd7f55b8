/*
 * Builds and updates one list button that serves as a wide row or as a small cell. The constructor
 * works out two layouts, with and without a price, and SetPrice switches between them. The owner
 * fills the button with Show, then sets price and cursor separately, since Show leaves both as
 * they were. A press goes through OnClick to the owner's handler.
 */
#include "character/item_button.h"

#include <algorithm>

#include "shell/language_manager.h"
#include "shell/sound_manager.h"

namespace bs {

// Starts hidden until Show is called. The press handler captures this object's address, so the
// object must stay where it was built.
ItemButton::ItemButton(ui::Element& parent, const std::string& elementId, Rect rect, Kind k,
                       int index)
    : kind(k),
      isEquipMenu(k == Kind::Equip || k == Kind::EquipSlot),
      isEquipSlot(k == Kind::EquipSlot),
      isShop(k == Kind::Shop),
      id(index),
      slotID(k == Kind::EquipSlot ? index : 0) {
    button = parent.Add<ui::Button>(elementId, rect, "");
    button->picture = "Images/UI/Button";
    button->onClick = [this] { OnClick(); };
    cursorObject = button->Add<ui::Panel>(elementId + ".cursor", Rect{0, 0, rect.w, rect.h});
    cursorObject->picture = "Images/UI/ButtonSelected";
    cursorObject->SetActive(false);
    // The icon is 48 at most in a row and half the height in a cell, less when the height minus 8
    // is smaller. For example, 300 by 60 is a row with min(52, 48) = 48, and 100 by 100 is a cell
    // with min(92, 50) = 50.
    const float icon = std::min(rect.h - 8, rect.w >= rect.h * 2.5f ? 48.0f : rect.h * 0.5f);
    const bool row = rect.w >= rect.h * 2.5f;  // a wide button shows its name beside the icon
    constexpr float kPriceW = 76;
    constexpr float kPriceH = 22;
    imageRect_ =
        row ? Rect{6, (rect.h - icon) / 2, icon, icon} : Rect{(rect.w - icon) / 2, 4, icon, icon};
    // A cell's picture moves to the left so that the price beside it covers neither the
    // picture nor the name under it.
    imageRectPriced_ = row ? imageRect_ : Rect{4, 4, icon, icon};
    // In a row of 300 by 60 the name starts at 48 + 12 = 60 and is 300 - 48 - 16 = 236 wide. With
    // a price it loses 80 and keeps 156.
    labelRect_ = row ? Rect{icon + 12, 2, rect.w - icon - 16, rect.h - 4}
                     : Rect{2, icon + 4, rect.w - 4, rect.h - icon - 6};
    labelRectPriced_ = labelRect_;
    if (row) {
        labelRectPriced_.w -= kPriceW + 4;
    }
    itemImage = button->Add<ui::Image>(elementId + ".icon", imageRect_);
    itemImage->preserveAspect = true;
    ui::Text& label = button->Label();
    label.rect = labelRect_;
    label.style.size = row ? 20 : 14;
    label.style.lineSpacing = 0.9f;
    label.style.wrap = !row;
    label.style.hAlign = row ? HAlign::Left : HAlign::Center;
    label.style.vAlign = VAlign::Middle;
    label.color = Color::Hex(0xe8dcc8);
    const Rect priceRect =
        row ? Rect{rect.w - kPriceW - 4, (rect.h - kPriceH) / 2, kPriceW, kPriceH}
            : Rect{rect.w - kPriceW - 4, 4, kPriceW, kPriceH};
    priceObject = button->Add<ui::Panel>(elementId + ".price", priceRect);
    priceObject->color = Color::Black().WithAlpha(0.75f);
    priceIcon = priceObject->Add<ui::Image>(elementId + ".price.icon", Rect{2, 2, 18, 18});
    priceIcon->preserveAspect = true;
    priceText =
        priceObject->Add<ui::Text>(elementId + ".price.text", Rect{22, 0, kPriceW - 24, 22});
    priceText->style.size = 18;
    priceText->style.hAlign = HAlign::Right;
    priceText->style.vAlign = VAlign::Middle;
    priceObject->SetActive(false);
    // The name and the price draw over the cursor.
    label.BringToFront();
    priceObject->BringToFront();
    button->SetActive(false);
}

void ItemButton::OnClick() {
    SoundManager::Inst().PlaySE(Clip::AudioClipButtonPush);
    // The old description closes before the owner's handler runs, so one opened by that handler
    // stays up. Either callback may be unset.
    if (closeDescription) {
        closeDescription();
    }
    if (onClick) {
        onClick(*this);
    }
}

void ItemButton::Show(const std::string& picture, const std::string& name) {
    button->SetActive(true);
    itemImage->picture = picture;
    itemImage->SetActive(!picture.empty());
    button->SetLabel(name);
    if (const LanguageManager* language = LanguageManager::Inst()) {
        button->Label().style.fontKey = language->GetFont();
    }
}

void ItemButton::Hide() {
    button->SetActive(false);
    cursorObject->SetActive(false);
    // Clears the price and restores the unpriced layout, so a reused button does not show the last
    // entry's price.
    SetPrice("", Color::White());
}

void ItemButton::SetPrice(const std::string& text, Color color, Currency currency) {
    const bool shown = !text.empty();
    priceObject->SetActive(shown);
    priceText->SetText(text);
    priceText->color = color;
    priceIcon->picture = currency == Currency::Gem ? "Images/UI/Gem" : "Images/UI/Blood";
    itemImage->rect = shown ? imageRectPriced_ : imageRect_;
    button->Label().rect = shown ? labelRectPriced_ : labelRect_;
}

void ItemButton::SetCursor(bool shown) {
    cursorObject->SetActive(shown);
}

}  // namespace bs
