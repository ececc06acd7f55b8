/*
 * Shows a band across the scene while saving fails. Awake builds it hidden; Update then compares
 * what is wanted with the band's active flag and the language last shown, and shows or hides it
 * only when they differ. Awake has to run first, since the other methods use the band and its text
 * unchecked.
 */
#include "shell/save_notice.h"

#include "platform/engine.h"
#include "platform/scene.h"
#include "run/save_store.h"
#include "shell/language_manager.h"
#include "shell/shell_layout.h"

namespace bs {

void SaveNotice::Awake() {
    band_ = GetScene().Canvas().Add<ui::Panel>("save.notice", layout::kSaveNoticeBand);
    band_->color = Color::Hex(0x5a0f12).WithAlpha(0.92f);
    // The game goes on under it: presses pass through.
    band_->raycastTarget = false;
    const layout::TextBox& box = layout::kSaveNoticeText;
    text_ = band_->Add<ui::Text>("save.notice.text", box.rect);
    text_->style.size = box.size;
    text_->style.wrap = box.wrap;
    text_->style.hAlign = HAlign::Center;
    text_->style.vAlign = VAlign::Middle;
    // Set without asking CanUseBestFit, so the unwrapped line may shrink from 24 to 14 in every
    // language.
    text_->bestFit = true;
    text_->minSize = box.minSize;
    text_->maxSize = box.size;
    text_->color = Color::Hex(0xfff2e0);
    band_->SetActive(false);
}

bool SaveNotice::IsTopmostScene() const {
    const std::vector<Scene*> loaded = GetEngine().Scenes().Loaded();
    return !loaded.empty() && loaded.back() == &GetScene();
}

void SaveNotice::Show() {
    const LanguageManager* language = LanguageManager::Inst();
    text_->SetText(language != nullptr ? language->GetString(StringKey::SAVE_FAILED_NOTICE)
                                       : std::string());
    text_->style.fontKey = language != nullptr ? language->GetFont() : std::string("en");
    if (language != nullptr) {
        shownIn_ = language->currentLanguage;
    }
    band_->SetActive(true);
    band_->BringToFront();
}

void SaveNotice::Update(double) {
    // Polled, not pushed: a failed write happens at the end of a frame, and the notice changes
    // only when the failing state does, never once a frame.
    const bool wanted = IsSaveStoreOpen() && IsSaveFailing() && IsTopmostScene();
    const LanguageManager* language = LanguageManager::Inst();
    // Without this a language change while the band is up would keep the old text, because wanted
    // and active still agree. Show stores the new language, so the relabel happens once per
    // change.
    const bool relabel = wanted && language != nullptr && language->currentLanguage != shownIn_;
    if (wanted == band_->active && !relabel) {
        return;
    }
    if (wanted) {
        Show();
    } else {
        band_->SetActive(false);
    }
}

void SaveNotice::OnDestroy() {
    // Removing the band takes its text child along; a band without a parent is left alone.
    if (ui::Element* parent = band_->Parent()) {
        parent->RemoveChild(*band_);
    }
}

void SaveNotice::ReportState(StateBlock& block) const {
    if (band_->IsShownInTree()) {
        block.Add(StateSection::Message, "notice", text_->GetText());
    }
}

void AddSaveNotice(Scene& scene) {
    scene.Create<SaveNotice>();
}

}  // namespace bs
