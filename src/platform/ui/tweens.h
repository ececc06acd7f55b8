#pragma once
// The usual tweens of interface elements. Each dies with its element.

#include <memory>

#include "platform/tween.h"
#include "platform/ui/element.h"

namespace bs::ui {

std::shared_ptr<Tween> MoveTo(TweenRunner& runner, const std::shared_ptr<Element>& element,
                              Vec2 target, double duration);
std::shared_ptr<Tween> FadeTo(TweenRunner& runner, const std::shared_ptr<Element>& element,
                              float alpha, double duration);
std::shared_ptr<Tween> ScaleTo(TweenRunner& runner, const std::shared_ptr<Element>& element,
                               Vec2 target, double duration);
std::shared_ptr<Tween> ColorTo(TweenRunner& runner, const std::shared_ptr<Element>& element,
                               Color target, double duration);
// Reveals the text's characters one after another, evenly over the duration (linear).
std::shared_ptr<Tween> RevealText(TweenRunner& runner, const std::shared_ptr<Text>& text,
                                  double duration);

}  // namespace bs::ui
