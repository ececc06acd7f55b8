/*
 * Keeps one yes/no panel that is built once, hidden, and reused for each question. Opening clears
 * the previous answer, and a click stores the new one and informs the place manager if there is
 * one. The click does not hide the panel; that waits for the caller's CloseChoiseCommand. Build
 * must run before the panel is opened, closed or relabelled, since those calls use its elements
 * directly.
 */
#include "tower/two_choise.h"

#include "shell/language_manager.h"
#include "shell/sound_manager.h"
#include "tower/place_manager.h"

namespace bs {

void TwoChoise::Build(Scene& scene) {
    commandParent_ = scene.Canvas().Add<ui::Panel>("choice.panel", Rect{20, 690, 540, 96});
    commandParent_->color = Color::Hex(0x140f14, 0.85f);
    yes_ = commandParent_->Add<ui::Button>("choice.yes", Rect{16, 14, 246, 68});
    no_ = commandParent_->Add<ui::Button>("choice.no", Rect{278, 14, 246, 68});
    for (auto* button : {yes_.get(), no_.get()}) {
        button->picture = "Images/UI/Button";
        button->Label().style.size = 28;
        button->Label().minSize = 10;
        button->Label().maxSize = 28;
        button->Label().color = Color::Hex(0xe8dcc8);
    }
    yes_->onClick = [this] { OnClickYes(); };
    no_->onClick = [this] { OnClickNo(); };
    commandParent_->SetActive(false);
}

// Leaves the label texts alone, so wording from the previous question remains until the caller
// replaces it.
void TwoChoise::OpenChoiseCommand() {
    result = -1;
    selected = false;
    const LanguageManager* language = LanguageManager::Inst();
    const std::string font = language != nullptr ? language->GetFont() : std::string("en");
    const bool fit = language != nullptr && language->CanUseBestFit();
    for (auto* button : {yes_.get(), no_.get()}) {
        button->Label().style.fontKey = font;
        button->Label().bestFit = fit;
    }
    commandParent_->SetActive(true);
    isActive = true;
}

void TwoChoise::OnClickYes() {
    // After a yes, `selected` makes a following no return here, so `result` stays 0 until the
    // panel is reopened.
    if (!isActive || selected) {
        return;
    }
    selected = true;
    result = 0;
    if (PlaceManager* places = PlaceManager::Inst()) {
        places->CommandCover(true);
    }
    SoundManager::Inst().PlaySE(Clip::AudioClipButtonPush);
}

void TwoChoise::OnClickNo() {
    if (!isActive || selected) {
        return;
    }
    selected = true;
    result = 1;
    if (PlaceManager* places = PlaceManager::Inst()) {
        places->CommandCover(false);
    }
    SoundManager::Inst().PlaySE(Clip::AudioClipButtonPush);
}

// `result` and `selected` are kept, so the answer can still be read after closing.
void TwoChoise::CloseChoiseCommand() {
    commandParent_->SetActive(false);
    isActive = false;
}

void TwoChoise::ChangeYesText(std::string text) {
    yes_->SetLabel(std::move(text));
}

void TwoChoise::ChangeNoText(std::string text) {
    no_->SetLabel(std::move(text));
}

// Testing the pointer first lets this be called before Build.
bool TwoChoise::IsShown() const {
    return commandParent_ && commandParent_->active;
}

}  // namespace bs
