/*
 * Builds the settings panel in code and ties its controls to the text speed, the flash setting and
 * the two volumes. The widgets are made at awake, because UpdateView, run at start and at each
 * opening, writes the current values into them. A click on a setting changes its field, refreshes
 * the view and saves at once, while the sliders pass their value to SoundManager and leave the
 * saving to the closing of the panel or another save. Going to the title saves, fades to black in
 * a routine and then loads the scene.
 */
#include "shell/config_manager.h"

#include <filesystem>

#include "run/save_data_manager.h"

#include "platform/device.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/ui/tweens.h"
#include "run/save_data_manager.h"
#include "shell/language_manager.h"
#include "shell/privacy_page.h"
#include "shell/shell_layout.h"
#include "shell/sound_manager.h"

namespace bs {
namespace {

constexpr float kRowHeight = 100.0f;
constexpr float kLabelX = 30.0f;
constexpr float kValueX = 310.0f;
// The four wide buttons under the sliders.
constexpr float kWideHeight = 76.0f;
// Leaves a gap of 9 between buttons that are 76 high.
constexpr float kWideStep = 85.0f;

void PlayButtonSound() {
    SoundManager::Inst().PlaySE(Clip::AudioClipButtonPush);
}

// Gives an empty string while no LanguageManager is registered, so the view can be refreshed
// without one.
std::string TextOf(StringKey key) {
    const LanguageManager* language = LanguageManager::Inst();
    return language != nullptr ? language->GetString(key) : std::string();
}

// Leaves the rect and horizontal alignment to the caller, as the rows place their texts
// themselves.
void StyleText(ui::Text& text, const layout::TextBox& box) {
    text.style.size = box.size;
    text.style.wrap = box.wrap;
    text.style.vAlign = VAlign::Middle;
    text.color = Color::Hex(0xe8dcc8);
}

}  // namespace

void ConfigManager::SingletonAwake() {
    Build();
}

void ConfigManager::Build() {
    Scene& scene = GetScene();
    ui::Canvas& canvas = scene.Canvas();
    panel = canvas.Add<ui::Panel>("config.panel", layout::kConfigPanel);
    panel->color = Color::Hex(0x1c161e);
    panel->picture = "Images/UI/Frame";
    panel->raycastTarget = true;
    panel->SetActive(false);

    // The y inside rect is ignored in favour of the separate argument, which is why callers pass 0
    // there. Each label gets a LocalizationComponents with its key, so UpdateView does not have to
    // write it.
    auto fixedLabel = [&](std::string id, StringKey key, float y, Rect rect) {
        auto text = panel->Add<ui::Text>(std::move(id), Rect{rect.x, y, rect.w, rect.h});
        StyleText(*text, layout::kConfigLabel);
        scene.Create<LocalizationComponents>(text, key);
        return text;
    };
    const Rect labelBox = layout::kConfigLabel.rect;
    const Rect valueBox = layout::kConfigValue.rect;
    auto title = fixedLabel("config.heading", StringKey::CONFIG_TITLE, 20, {kLabelX, 0, 580, 60});
    title->style.hAlign = HAlign::Center;

    // Unlike the fixed labels, these get no LocalizationComponents: their text depends on the
    // setting's value and is written by UpdateView.
    auto valueButton = [&](std::string id, float y) {
        auto button =
            panel->Add<ui::Button>(std::move(id), Rect{kValueX, y, valueBox.w, valueBox.h});
        StyleText(button->Label(), layout::kConfigValue);
        button->Label().rect = {0, 0, valueBox.w, valueBox.h};
        button->Label().style.hAlign = HAlign::Center;
        return button;
    };
    float y = 110;
    fixedLabel("config.speed.label", StringKey::CONFIG_SETTING_SPEED, y,
               {kLabelX, 0, labelBox.w, labelBox.h});
    auto speed = valueButton("config.speed", y);
    speed->onClick = [this] { OnClickChangeTextSpeed(); };
    // This shared_ptr points at the label but shares ownership of the button that contains it, so
    // the label cannot dangle while the pointer is held.
    textTextSpeed = std::shared_ptr<ui::Text>(speed, &speed->Label());

    y += kRowHeight;
    fixedLabel("config.flash.label", StringKey::CONFIG_SETTING_FLASH, y,
               {kLabelX, 0, labelBox.w, labelBox.h});
    auto flash = valueButton("config.flash", y);
    flash->onClick = [this] { OnClickChangeFlash(); };
    textFlash = std::shared_ptr<ui::Text>(flash, &flash->Label());

    y += kRowHeight;
    fixedLabel("config.bgm.label", StringKey::CONFIG_SETTING_BGM, y,
               {kLabelX, 0, labelBox.w, labelBox.h});
    sliderBGM = panel->Add<ui::Slider>("config.bgm", Rect{kValueX, y + 10, valueBox.w, 40});
    sliderBGM->onValueChanged = [this](float) { OnValueChangeBGM(); };

    y += kRowHeight;
    fixedLabel("config.se.label", StringKey::CONFIG_SETTING_SE, y,
               {kLabelX, 0, labelBox.w, labelBox.h});
    sliderSE = panel->Add<ui::Slider>("config.se", Rect{kValueX, y + 10, valueBox.w, 40});
    // Only the release changes the effect volume, so the test sound plays once per drag.
    sliderSE->onReleased = [this](float) { OnValueChangeSE(); };

    // The four rows stand at 110, 210, 310 and 410, so the wide buttons start at 550 and follow at
    // 635, 720 and 805.
    y += kRowHeight + 40;
    auto wideButton = [&](std::string id, StringKey key, float top) {
        auto button = panel->Add<ui::Button>(std::move(id), Rect{kLabelX, top, 580, kWideHeight});
        StyleText(button->Label(), layout::kConfigValue);
        button->Label().rect = {0, 0, 580, kWideHeight};
        button->Label().style.hAlign = HAlign::Center;
        scene.Create<LocalizationComponents>(std::shared_ptr<ui::Text>(button, &button->Label()),
                                             key);
        return button;
    };
    wideButton("config.tutorial", StringKey::CONFIG_BUTTON_TUTORIAL, y)->onClick = [this] {
        OnClickTutorial();
    };
    wideButton("config.privacy", StringKey::TITLE_BUTTON_PRIVACY_POLICY, y + kWideStep)->onClick =
        [this] { OnClickPrivacyPolicy(); };
    wideButton("config.title", StringKey::CONFIG_BUTTON_TITLE, y + 2 * kWideStep)->onClick =
        [this] { OnClickGoToTitle(); };
    wideButton("config.close", StringKey::SELECT_CLOSE, y + 3 * kWideStep)->onClick = [this] {
        // Played here and not in ClosePanel, so that closing the panel from code makes no click
        // sound.
        PlayButtonSound();
        ClosePanel();
    };

    imageCursor = panel->Add<ui::Image>("config.cursor", Rect{0, 0, 24, 24});
    imageCursor->SetActive(false);

    // Added to the canvas and not to the panel, so that it can cover the whole screen. It is a
    // raycast target and stays inactive until the player leaves for the title.
    panelFade = canvas.Add<ui::Image>("config.fade", Rect{0, 0, kCanvasWidth, kCanvasHeight});
    panelFade->color = Color::Black().WithAlpha(0.0f);
    panelFade->raycastTarget = true;
    panelFade->SetActive(false);
}

void ConfigManager::SingletonStart() {
    UpdateView();
}

// Rewrites the whole view from the current state, whichever setting changed, so start, opening and
// clicks can share it. A speed other than SLOW and FAST is shown as normal.
void ConfigManager::UpdateView() {
    switch (textSpeed) {
        case TextSpeed::SLOW:
            textTextSpeed->SetText(TextOf(StringKey::CONFIG_SPEED_SLOW));
            break;
        case TextSpeed::FAST:
            textTextSpeed->SetText(TextOf(StringKey::CONFIG_SPEED_FAST));
            break;
        default:
            textTextSpeed->SetText(TextOf(StringKey::CONFIG_SPEED_NORMAL));
            break;
    }
    textFlash->SetText(TextOf(isFlash ? StringKey::CONFIG_ON : StringKey::CONFIG_OFF));
    // The value texts carry no LocalizationComponents, so their font has to be refreshed here
    // along with their strings.
    if (const LanguageManager* language = LanguageManager::Inst()) {
        textTextSpeed->style.fontKey = language->GetFont();
        textFlash->style.fontKey = language->GetFont();
    }
    SoundManager& sound = SoundManager::Inst();
    sliderBGM->SetValue(sound.BGMVolume(), false);
    sliderSE->SetValue(sound.SEVolume(), false);
    imageCursor->SetActive(false);
}

void ConfigManager::OnClickChangeTextSpeed() {
    PlayButtonSound();
    // Steps to the next speed and wraps from the last to the first. This needs the values to run
    // from 0 without gaps, with MAX right after the last of them.
    const int next = (static_cast<int>(textSpeed) + 1) % static_cast<int>(TextSpeed::MAX);
    textSpeed = static_cast<TextSpeed>(next);
    UpdateView();
    SaveSettings();
}

void ConfigManager::OnClickChangeFlash() {
    PlayButtonSound();
    isFlash = !isFlash;
    UpdateView();
    SaveSettings();
}

void ConfigManager::OnClickTutorial() {
    PlayButtonSound();
    SceneManager& scenes = GetEngine().Scenes();
    // Checked before any load, so that a missing registration costs only a warning and the panel
    // stays usable.
    if (!scenes.IsRegistered("Tutorial")) {
        log::Warning("Tutorial scene is not available");
        return;
    }
    // A second click while the tutorial is loaded must not stack another copy on top.
    if (scenes.Find("Tutorial") == nullptr) {
        scenes.LoadOnTop("Tutorial");
    }
}

void ConfigManager::OnClickPrivacyPolicy() {
    PlayButtonSound();
    // Kept for ReportState, which reports it as long as it is not empty.
    lastOpenedPage = OpenPrivacyPage(openPage, GetEngine().GetBackend().IsHeadless());
}

void ConfigManager::OnClickGoToTitle() {
    PlayButtonSound();
    // Further clicks during the fade still sound, but must not start a second fade and scene load.
    if (leaving_) {
        return;
    }
    leaving_ = true;
    // This way out does not pass through ClosePanel, so volumes moved by the sliders would
    // otherwise not be saved here.
    SaveSettings();
    StartRoutine(ErGoToTitle());
}

Routine ConfigManager::ErGoToTitle() {
    panelFade->color = Color::Black().WithAlpha(0.0f);
    panelFade->SetActive(true);
    // OpenPanel raises the panel above its siblings, so the fade has to be raised in turn or the
    // panel would stay visible over it.
    panelFade->BringToFront();
    auto fade = ui::FadeTo(GetScene().Tweens(), panelFade, 1.0f, timeFadeOut);
    fade->SetEase(Ease::Linear);
    fade->Play();
    // A killed tween may never complete. Waiting for completion alone could then hold the player
    // behind the cover, with leaving_ blocking another try.
    auto faded = [fade] { return fade->IsComplete() || fade->IsKilled(); };
    co_await Until(faded);
    GetEngine().Scenes().Load("Title");
}

void ConfigManager::OnValueChangeBGM() {
    SoundManager::Inst().SetBGMVolume(sliderBGM->Value());
}

void ConfigManager::OnValueChangeSE() {
    PlayButtonSound();
    SoundManager::Inst().SetSEVolume(sliderSE->Value());
}

void ConfigManager::OpenPanel() {
    // Refreshed before showing, as the volumes or the language may have changed while the panel
    // was closed.
    UpdateView();
    panel->SetActive(true);
    panel->BringToFront();
}

void ConfigManager::ClosePanel() {
    panel->SetActive(false);
    // Saves at every close, because the slider handlers change the volumes without saving them.
    SaveSettings();
}

// Only the settings and volumes go to disk here (the rest of the save stays as the last full
// save wrote it): a setting changed just before "To Title" or a kill used to be lost, as they
// waited for the next command's save. The sliders move many times a drag and are written when
// the panel closes.
void ConfigManager::SaveSettings() {
    SaveDataManager::SaveConfig();
    SaveDataManager::SaveConfigSound();
    // Comes after both calls, so that one flush covers the settings and the volumes.
    SaveDataManager::Flush();
}

bool ConfigManager::IsPanelShown() const {
    return panel->active;
}

void ConfigManager::ReportState(StateBlock& block) const {
    // The line reads like "speed 1 | flash on", where the number is the enumeration value and not
    // the shown label. It is left out while the panel is hidden.
    if (IsPanelShown()) {
        block.Add(StateSection::Message, "config",
                  "speed " + std::to_string(static_cast<int>(textSpeed)) + " | flash " +
                      (isFlash ? "on" : "off"));
    }
    if (!lastOpenedPage.empty()) {
        block.Add("privacy", lastOpenedPage);
    }
}

}  // namespace bs
