/*
 * Gives one floor its button and cursor mark, and hands a press on to the warp stone. `floor` must
 * be set before Build, which puts it in the element names, and Build must run before Init or the
 * state changes, which use those elements.
 */
#include "tower/warp_button.h"

#include <string>

#include "shell/language_manager.h"
#include "tower/warp_stone.h"

namespace bs {

void WarpButton::Build(ui::Element& parent, Rect rect) {
    text = parent.Add<ui::Button>("warp.floor." + std::to_string(floor), rect);
    text->picture = "Images/UI/Button";
    text->Label().style.size = 24;
    text->Label().minSize = 10;
    text->Label().maxSize = 24;
    text->onClick = [this] { OnClick(); };
    cursor = text->Add<ui::Image>("warp.floor." + std::to_string(floor) + ".cursor",
                                  Rect{4, (rect.h - 24) / 2, 24, 24});
    cursor->picture = "Images/UI/Cursor";
    cursor->SetActive(false);
}

// Floor 1 has its own string; other floors fill "{0}" in a shared one, so "{0}F" gives "12F" for
// floor 12. An empty or unavailable string falls back to that same form.
void WarpButton::Init() {
    const LanguageManager* language = LanguageManager::Inst();
    std::string label;
    if (language != nullptr) {
        label =
            language->GetString(floor == 1 ? StringKey::WARP_FLOOR1 : StringKey::WARP_FLOOR_FORMAT);
        text->Label().style.fontKey = language->GetFont();
        text->Label().bestFit = language->CanUseBestFit();
    }
    const std::size_t at = label.find("{0}");
    if (at != std::string::npos) {
        label.replace(at, 3, std::to_string(floor));
    }
    if (label.empty()) {
        label = std::to_string(floor) + "F";
    }
    text->SetLabel(label);
}

void WarpButton::OnClick() {
    // `isActive` is tested here as well, so a direct call on a disabled floor chooses nothing.
    if (!isActive) {
        return;
    }
    warpStone->Choose(this);
}

void WarpButton::Select() {
    cursor->SetActive(true);
}

void WarpButton::Deselect() {
    cursor->SetActive(false);
}

void WarpButton::EnableButton() {
    isActive = true;
    text->interactable = true;
    text->Label().color = activeColor;
}

void WarpButton::DisableButton() {
    isActive = false;
    text->interactable = false;
    text->Label().color = inactiveColor;
}

}  // namespace bs
