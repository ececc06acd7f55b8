/*
 * Covers the screen while the store is working and then shows the outcome. Awake builds the
 * widgets, which the setters use unchecked, so it has to run first. ShowButtonDelay opens a wait
 * by hiding the quit button and starting a timer routine that reveals it. Showing the button or
 * pressing it stops that routine through the shared handle waitForButton_. Update turns the icon
 * from the elapsed time for as long as the message has text.
 */
#include "store/lock_screen_for_purchase.h"

#include <cmath>
#include <numbers>

#include "platform/scene.h"
#include "shell/language_manager.h"
#include "shell/sound_manager.h"

namespace bs {
namespace {

std::string FontKey() {
    const LanguageManager* language = LanguageManager::Inst();
    return language != nullptr ? language->GetFont() : std::string("en");
}

void Centre(ui::Text& text, float size) {
    text.style.size = size;
    text.style.hAlign = HAlign::Center;
    text.style.vAlign = VAlign::Middle;
    text.color = Color::Hex(0xe8dcc8);
}

}  // namespace

LockScreenForPurchase::LockScreenForPurchase(float waitSecondShowButton, float rotateImageAngle)
    : waitSecondShowButton(waitSecondShowButton), rotateImageAngle(rotateImageAngle) {}

void LockScreenForPurchase::Awake() {
    ui::Canvas& canvas = GetScene().Canvas();
    // Catches every press below it while a purchase is under way.
    panel = canvas.Add<ui::Panel>("purchase.lock", Rect{0, 0, kCanvasWidth, kCanvasHeight});
    panel->color = Color::Black().WithAlpha(0.8f);
    panel->raycastTarget = true;
    panel->SetActive(false);
    // Title, icon, message and button share one centre line at x = 360: 60 + 300, 296 + 64 and 210
    // + 150.
    title = panel->Add<ui::Text>("purchase.lock.title", Rect{60, 360, 600, 120});
    Centre(*title, 34.0f);
    icon = panel->Add<ui::Image>("purchase.lock.icon", Rect{296, 520, 128, 128});
    icon->picture = "Images/UI/Gem";
    icon->preserveAspect = true;
    message = panel->Add<ui::Text>("purchase.lock.message", Rect{60, 680, 600, 160});
    Centre(*message, 28.0f);
    buttonQuit = panel->Add<ui::Button>("purchase.lock.quit", Rect{210, 880, 300, 80});
    buttonQuit->picture = "Images/UI/Button";
    buttonQuit->Label().rect = Rect{0, 0, 300, 80};
    Centre(buttonQuit->Label(), 30.0f);
    buttonQuit->onClick = [this] { OnClickQuit(); };
    buttonQuit->SetActive(false);
}

// The quit handler holds this object's address, so the panel must not stay in the canvas after it.
void LockScreenForPurchase::OnDestroy() {
    if (ui::Element* parent = panel->Parent()) {
        parent->RemoveChild(*panel);
    }
}

// The font is looked up with each new text, so both follow the language in use at that moment.
void LockScreenForPurchase::SetTitle(const std::string& text) {
    title->SetText(text);
    title->style.fontKey = FontKey();
}

void LockScreenForPurchase::SetMessage(const std::string& text) {
    message->SetText(text);
    message->style.fontKey = FontKey();
}

void LockScreenForPurchase::SetTextButtonQuit(StringKey key) {
    const LanguageManager* language = LanguageManager::Inst();
    buttonQuit->SetLabel(language != nullptr ? language->GetString(key) : std::string());
    buttonQuit->Label().style.fontKey = FontKey();
}

// Hiding leaves a running timer alone; ShowButtonDelay stops that one itself.
void LockScreenForPurchase::ShowButtunQuit(bool shown) {
    if (shown) {
        StopRoutine(waitForButton_);
    }
    buttonQuit->SetActive(shown);
}

void LockScreenForPurchase::SetActive(bool shown) {
    panel->SetActive(shown);
    if (shown) {
        panel->BringToFront();
    }
}

void LockScreenForPurchase::ShowButtonDelay() {
    ShowButtunQuit(false);
    SetActive(true);
    // An earlier timer would reveal the button too soon: with a wait of 30 seconds, one started 20
    // seconds ago would fire 10 seconds into the new wait.
    StopRoutine(waitForButton_);
    waitForButton_ = StartRoutine(ErShowButtonAfterWait());
}

Routine LockScreenForPurchase::ErShowButtonAfterWait() {
    co_await Wait(waitSecondShowButton);
    // Kept as the last step, because ShowButtunQuit stops this routine's own handle.
    ShowButtunQuit(true);
}

// Hides the screen and leaves the store request running; its result can show the screen again.
void LockScreenForPurchase::OnClickQuit() {
    SoundManager::Inst().PlaySE(Clip::AudioClipButtonPush);
    StopRoutine(waitForButton_);
    SetActive(false);
}

void LockScreenForPurchase::Update(double deltaSeconds) {
    if (!panel->active || message->GetText().empty()) {
        return;
    }
    // At 360 degrees a second, a step of 0.25 s reaches 90 degrees and a width of zero, and 0.5 s
    // reaches 180 degrees and a mirrored icon. The remainder keeps the angle small, so small steps
    // are not lost to float rounding.
    angle_ = std::fmod(angle_ + rotateImageAngle * static_cast<float>(deltaSeconds), 360.0f);
    // A turn about the vertical axis, seen from the front: the width follows the cosine.
    icon->scale.x = std::cos(angle_ * std::numbers::pi_v<float> / 180.0f);
}

void LockScreenForPurchase::ReportState(StateBlock& block) const {
    if (IsShown()) {
        block.Add(StateSection::Message, "purchase.lock",
                  title->GetText() + " | " + message->GetText());
    }
}

}  // namespace bs
