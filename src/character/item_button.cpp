#include "character/item_button.h"

#include <algorithm>

#include "shell/language_manager.h"
#include "shell/sound_manager.h"

namespace bs {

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
    const float icon = std::min(rect.h - 8, rect.w >= rect.h * 2.5f ? 48.0f : rect.h * 0.5f);
    const bool row = rect.w >= rect.h * 2.5f;  // a wide button shows its name beside the icon
    itemImage =
        button->Add<ui::Image>(elementId + ".icon", row ? Rect{6, (rect.h - icon) / 2, icon, icon}
                                                        : Rect{(rect.w - icon) / 2, 4, icon, icon});
    itemImage->preserveAspect = true;
    ui::Text& label = button->Label();
    label.rect = row ? Rect{icon + 12, 2, rect.w - icon - 16, rect.h - 4}
                     : Rect{2, icon + 4, rect.w - 4, rect.h - icon - 6};
    label.style.size = row ? 20 : 13;
    label.style.lineSpacing = 0.9f;
    label.style.wrap = !row;
    label.style.hAlign = row ? HAlign::Left : HAlign::Center;
    label.style.vAlign = VAlign::Middle;
    label.color = Color::Hex(0xe8dcc8);
    priceObject =
        button->Add<ui::Panel>(elementId + ".price", Rect{rect.w - 70, rect.h - 24, 68, 22});
    priceObject->color = Color::Black().WithAlpha(0.6f);
    priceText = priceObject->Add<ui::Text>(elementId + ".price.text", Rect{2, 0, 64, 22});
    priceText->style.size = 16;
    priceText->style.hAlign = HAlign::Right;
    priceObject->SetActive(false);
    // The name and the price draw over the cursor.
    label.BringToFront();
    priceObject->BringToFront();
    button->SetActive(false);
}

void ItemButton::OnClick() {
    SoundManager::Inst().PlaySE(Clip::AudioClipButtonPush);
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
    priceObject->SetActive(false);
}

void ItemButton::SetPrice(const std::string& text, Color color) {
    priceObject->SetActive(!text.empty());
    priceText->SetText(text);
    priceText->color = color;
}

void ItemButton::SetCursor(bool shown) {
    cursorObject->SetActive(shown);
}

}  // namespace bs
