/*
 * Keeps one canvas-sized image, switches its colour and visibility, and holds two paused tweens
 * that fade its opacity. Init has to run first, because opening, closing and CreateTween need the
 * image to exist; SingletonAwake sees to that. No method here plays the tweens.
 */
#include "shell/transition_panel.h"

#include "platform/scene.h"
#include "platform/ui/tweens.h"

namespace bs {

TransitionPanel::TransitionPanel(float fadeSeconds, float waitSeconds)
    : time(fadeSeconds), wait(waitSeconds) {}

void TransitionPanel::SingletonAwake() {
    // The fades are built ahead and played when a transition needs them.
    GetScene().Tweens().SetAutoPlay(false);
    Init();
}

void TransitionPanel::Init() {
    // A repeated Init reuses the image and only resets it to transparent and hidden.
    if (!targetImg_) {
        targetImg_ = GetScene().Canvas().Add<ui::Image>("transition.panel",
                                                        Rect{0, 0, kCanvasWidth, kCanvasHeight});
    }
    targetImg_->color = transparentColor_;
    targetImg_->SetActive(false);
}

void TransitionPanel::OpenPanel() {
    targetImg_->color = transparentColor_;
    targetImg_->raycastTarget = true;  // nothing below takes a tap while the screen fades
    targetImg_->SetActive(true);
    targetImg_->BringToFront();
}

void TransitionPanel::OpenPanelBlack() {
    OpenPanel();
    // Set after OpenPanel, which would otherwise reset the colour to transparent.
    targetImg_->color = Color::Black();
}

void TransitionPanel::ClosePanel() {
    targetImg_->SetActive(false);
}

// The tweens are built with auto-kill off, so a rebuild kills the earlier pair before replacing
// it.
void TransitionPanel::CreateTween() {
    if (tween01) {
        tween01->Kill();
    }
    if (tween02) {
        tween02->Kill();
    }
    TweenRunner& tweens = GetScene().Tweens();
    tween01 = ui::FadeTo(tweens, targetImg_, 1.0f, time);
    tween01->SetEase(Ease::Linear).SetAutoKill(false).Pause();
    tween02 = ui::FadeTo(tweens, targetImg_, 0.0f, time);
    tween02->SetEase(Ease::Linear).SetAutoKill(false).Pause();
}

bool TransitionPanel::IsShown() const {
    return targetImg_ && targetImg_->IsShownInTree();
}

float TransitionPanel::Opacity() const {
    return targetImg_ ? targetImg_->color.a : 0.0f;
}

}  // namespace bs
