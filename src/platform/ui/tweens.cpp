/*
 * Builds tweens that move, fade, scale and recolour an element or reveal a text. Each function
 * hands Make a reader and a writer for up to four float channels; Make ties the tween to the
 * element without owning it and adds it to the runner. Callers get the shared tween back and can
 * adjust it further, as RevealText does with its easing.
 */
#include "platform/ui/tweens.h"

#include <cmath>

#include "platform/utf8.h"

namespace bs::ui {
namespace {

template <class Get, class Set>
std::shared_ptr<Tween> Make(TweenRunner& runner, const std::shared_ptr<Element>& element,
                            int channels, TweenValue target, double duration, Get get, Set set) {
    // The callbacks hold a weak pointer, so a running tween does not keep its element alive; once
    // the element is gone, reads give zeros and writes do nothing.
    std::weak_ptr<Element> weak = element;
    auto tween = std::make_shared<Tween>(
        channels,
        [weak, get] {
            auto e = weak.lock();
            return e ? get(*e) : TweenValue{};
        },
        [weak, set](const TweenValue& v) {
            if (auto e = weak.lock()) {
                set(*e, v);
            }
        },
        target, duration);
    tween->SetLink(std::weak_ptr<const void>(element));
    return runner.Add(tween);
}

}  // namespace

std::shared_ptr<Tween> MoveTo(TweenRunner& runner, const std::shared_ptr<Element>& element,
                              Vec2 target, double duration) {
    return Make(
        runner, element, 2, {target.x, target.y, 0, 0}, duration,
        [](Element& e) {
            return TweenValue{e.rect.x, e.rect.y, 0, 0};
        },
        [](Element& e, const TweenValue& v) {
            e.SetPosition({v[0], v[1]});
        });
}

std::shared_ptr<Tween> FadeTo(TweenRunner& runner, const std::shared_ptr<Element>& element,
                              float alpha, double duration) {
    return Make(
        runner, element, 1, {alpha, 0, 0, 0}, duration,
        [](Element& e) {
            return TweenValue{e.color.a, 0, 0, 0};
        },
        [](Element& e, const TweenValue& v) { e.color.a = v[0]; });
}

std::shared_ptr<Tween> ScaleTo(TweenRunner& runner, const std::shared_ptr<Element>& element,
                               Vec2 target, double duration) {
    return Make(
        runner, element, 2, {target.x, target.y, 0, 0}, duration,
        [](Element& e) {
            return TweenValue{e.scale.x, e.scale.y, 0, 0};
        },
        [](Element& e, const TweenValue& v) {
            e.scale = {v[0], v[1]};
        });
}

std::shared_ptr<Tween> ColorTo(TweenRunner& runner, const std::shared_ptr<Element>& element,
                               Color target, double duration) {
    return Make(
        runner, element, 4, {target.r, target.g, target.b, target.a}, duration,
        [](Element& e) {
            return TweenValue{e.color.r, e.color.g, e.color.b, e.color.a};
        },
        [](Element& e, const TweenValue& v) {
            e.color = {v[0], v[1], v[2], v[3]};
        });
}

std::shared_ptr<Tween> RevealText(TweenRunner& runner, const std::shared_ptr<Text>& text,
                                  double duration) {
    const auto total = static_cast<float>(CountCodepoints(text->GetText()));
    // Hidden at once, so the full text does not show before the tween's first step.
    text->visibleCharacters = 0;
    auto tween = Make(
        runner, text, 1, {total, 0, 0, 0}, duration, [](Element&) { return TweenValue{}; },
        [total](Element& e, const TweenValue& v) {
            auto& t = static_cast<Text&>(e);
            // The small offset keeps a value such as 2.99995 from being floored to 2. Once the
            // last character is reached the count becomes -1 instead of the total, so a longer
            // text set later is not held to the old length. An empty text gets -1 on the first
            // write.
            const int shown = static_cast<int>(std::floor(v[0] + 1e-4f));
            t.visibleCharacters = shown >= static_cast<int>(total) ? -1 : shown;
        });
    tween->SetEase(Ease::Linear);
    return tween;
}

}  // namespace bs::ui
