/*
 * Checks the tween engine by driving a local runner in fixed frames and reading the tweened
 * element after each batch. Most tests build a runner and an element, start a tween through the ui
 * helpers, step a counted number of frames and compare the value with the one worked out by hand.
 * No real clock is read, so every expected value follows from the frame count alone.
 */
#include "platform/tween.h"

#include <gtest/gtest.h>

#include "platform/ui/element.h"
#include "platform/ui/tweens.h"

namespace bs {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// Advances by whole frames, so 30 frames make half a second. Tolerances in the tests absorb the
// rounding of 1/60 added up many times.
void Step(TweenRunner& runner, int frames) {
    for (int i = 0; i < frames; ++i) {
        runner.Step(kFrame);
    }
}

TEST(TweenTest, EasingsStartAtZeroAndEndAtOne) {
    for (Ease ease : {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::InCubic,
                      Ease::OutCubic, Ease::InOutCubic, Ease::OutBack, Ease::OutBounce}) {
        EXPECT_NEAR(EaseValue(ease, 0.0f), 0.0f, 1e-5f);
        EXPECT_NEAR(EaseValue(ease, 1.0f), 1.0f, 1e-5f);
    }
    // 1 - (1 - 0.5)² = 0.75, which tells an ease-out from the linear 0.5 and the ease-in 0.25.
    EXPECT_FLOAT_EQ(EaseValue(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_GT(EaseValue(Ease::OutBack, 0.8f), 1.0f);  // overshoots before settling
}

TEST(TweenTest, FadeTakesItsDurationToTheFrame) {
    TweenRunner runner;
    auto panel = std::make_shared<ui::Panel>("p");
    panel->SetAlpha(0.0f);
    bool completed = false;
    auto fade = ui::FadeTo(runner, panel, 1.0f, 0.5);
    fade->SetEase(Ease::Linear).OnComplete([&] { completed = true; });
    Step(runner, 15);
    EXPECT_NEAR(panel->Alpha(), 0.5f, 1e-4f);
    // 29 frames are about 0.483 s of the 0.5 s, so completion must wait for the 30th.
    Step(runner, 14);
    EXPECT_FALSE(completed);
    Step(runner, 1);
    EXPECT_TRUE(completed);
    EXPECT_FLOAT_EQ(panel->Alpha(), 1.0f);
}

TEST(TweenTest, DelayThenMoveFromWhereTheElementStandsWhenItStarts) {
    TweenRunner runner;
    auto panel = std::make_shared<ui::Panel>("p", Rect{0, 0, 10, 10});
    auto move = ui::MoveTo(runner, panel, {100, 0}, 1.0);
    move->SetEase(Ease::Linear).SetDelay(0.5);
    Step(runner, 15);
    panel->rect.x = 50;  // moved before the tween begins: it starts from here
    Step(runner, 15);
    EXPECT_FLOAT_EQ(panel->rect.x, 50.0f);
    // The delay used up the first 30 frames. Half of the one-second move from 50 to 100 gives 75;
    // a start captured at creation would give 50.
    Step(runner, 30);
    EXPECT_NEAR(panel->rect.x, 75.0f, 0.01f);
}

TEST(TweenTest, YoyoLoopsComeBack) {
    TweenRunner runner;
    auto panel = std::make_shared<ui::Panel>("p");
    auto scale = ui::ScaleTo(runner, panel, {2, 2}, 0.5);
    scale->SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
    Step(runner, 30);
    EXPECT_NEAR(panel->scale.x, 2.0f, 1e-4f);
    // 45 frames are 0.75 s: halfway through the second loop, which runs from 2 back to 1.
    Step(runner, 15);
    EXPECT_NEAR(panel->scale.x, 1.5f, 1e-3f);
    Step(runner, 15);
    EXPECT_NEAR(panel->scale.x, 1.0f, 1e-4f);
    EXPECT_TRUE(scale->IsComplete());
}

TEST(TweenTest, PausedTweensWaitAndRewindGoesBack) {
    TweenRunner runner;
    // Set before the fade is created, so the fade waits for Play() and the first 30 frames leave
    // alpha at 0.
    runner.SetAutoPlay(false);
    auto panel = std::make_shared<ui::Panel>("p");
    panel->SetAlpha(0.0f);
    auto fade = ui::FadeTo(runner, panel, 1.0f, 1.0);
    fade->SetEase(Ease::Linear).SetAutoKill(false);
    Step(runner, 30);
    EXPECT_FLOAT_EQ(panel->Alpha(), 0.0f);
    fade->Play();
    Step(runner, 30);
    EXPECT_NEAR(panel->Alpha(), 0.5f, 1e-3f);
    fade->Pause();
    Step(runner, 30);
    EXPECT_NEAR(panel->Alpha(), 0.5f, 1e-3f);
    fade->Rewind();
    EXPECT_FLOAT_EQ(panel->Alpha(), 0.0f);
    fade->Complete();
    EXPECT_FLOAT_EQ(panel->Alpha(), 1.0f);
    EXPECT_TRUE(fade->IsComplete());
}

TEST(TweenTest, ATweenDiesWithItsElement) {
    TweenRunner runner;
    auto panel = std::make_shared<ui::Panel>("p");
    ui::FadeTo(runner, panel, 0.0f, 1.0);
    // Drops the test's only reference, so the tween must not keep the panel alive.
    panel.reset();
    Step(runner, 2);
    EXPECT_EQ(runner.Count(), 0u);
}

TEST(TweenTest, TextRevealShowsCharactersLinearly) {
    TweenRunner runner;
    auto text = std::make_shared<ui::Text>("t", Rect{}, "騎士団は塔を登る");  // 8 characters
    ui::RevealText(runner, text, 0.8);
    Step(runner, 6);  // 0.1 s: one character
    EXPECT_EQ(text->ShownText(), "騎");
    Step(runner, 24);  // 0.5 s
    EXPECT_EQ(text->ShownText(), "騎士団は塔");
    Step(runner, 18);
    EXPECT_EQ(text->visibleCharacters, -1);
    EXPECT_EQ(text->ShownText(), "騎士団は塔を登る");
}

}  // namespace
}  // namespace bs
