/*
 * Shows one yes/no question at a time: SetMethod stores two actions and reveals the panel, and a
 * click hides it, then runs the chosen action.
 */
#include "character/confirm_ui.h"

#include "shell/language_manager.h"

namespace bs {

ConfirmUI::ConfirmUI(ui::Element& owner, const std::string& id, Rect rect) {
    parent = owner.Add<ui::Panel>(id, rect);
    parent->picture = "Images/UI/Frame";
    parent->color = Color::Hex(0x1e1820);
    parent->raycastTarget = true;
    // The 36 is three gaps of 12: a box 300 wide gives buttons of 132 at x = 12 and x = 156.
    const float w = (rect.w - 36) / 2;
    yesButton = parent->Add<ui::Button>(id + ".yes", Rect{12, 12, w, rect.h - 24}, "Yes");
    noButton = parent->Add<ui::Button>(id + ".no", Rect{24 + w, 12, w, rect.h - 24}, "No");
    // Both handlers capture this, so the object must stay at its address while the buttons can be
    // clicked.
    yesButton->onClick = [this] { OnClickYes(); };
    noButton->onClick = [this] { OnClickNo(); };
    parent->SetActive(false);
}

void ConfirmUI::SetMethod(Action yes, Action no) {
    yes_ = std::move(yes);
    no_ = std::move(no);
    UpdateLabels();
    parent->SetActive(true);
    parent->BringToFront();
}

void ConfirmUI::OnClickYes() {
    parent->SetActive(false);
    // The action may set a new question; take it out first.
    Action action = std::move(yes_);
    // Dropped before the action runs; clearing it afterwards would wipe the answer of a question
    // the action has just set.
    no_ = nullptr;
    if (action) {
        action();
    }
}

void ConfirmUI::OnClickNo() {
    parent->SetActive(false);
    Action action = std::move(no_);
    yes_ = nullptr;
    if (action) {
        action();
    }
}

void ConfirmUI::UpdateLabels() {
    if (const LanguageManager* language = LanguageManager::Inst()) {
        yesButton->SetLabel(language->GetString(StringKey::SELECT_YES));
        noButton->SetLabel(language->GetString(StringKey::SELECT_NO));
        yesButton->Label().style.fontKey = language->GetFont();
        noButton->Label().style.fontKey = language->GetFont();
    }
}

}  // namespace bs
