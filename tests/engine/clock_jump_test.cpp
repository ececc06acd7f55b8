// A frame of many clock steps ends exactly where as many one-step frames would: routines resume
// and tweens end on the same step, a tween started inside a jump plays as from its own frame, and
// the steps to the next event are foretold right.

#include <gtest/gtest.h>

#include <vector>

#include "platform/routine.h"
#include "platform/tween.h"

namespace bs {
namespace {

constexpr double kStep = 1.0 / 60.0;
constexpr long long kLimit = 100000;

// Waits each of `waits` in turn and notes the step count at every resumption.
Routine Waits(std::vector<double> waits, const long long& step, std::vector<long long>& resumed) {
    for (double seconds : waits) {
        co_await Wait(seconds);
        resumed.push_back(step);
    }
}

// Runs the routine to its end; jumping, each frame covers the steps until the next resumption.
std::vector<long long> ResumeSteps(const std::vector<double>& waits, bool jumping) {
    RoutineRunner runner;
    long long step = 0;
    std::vector<long long> resumed;
    runner.Start(nullptr, Waits(waits, step, resumed));
    while (runner.RunningCount() > 0 && step < kLimit) {
        const long long steps = jumping ? runner.StepsUntilDue(kStep, kLimit) : 1;
        step += steps;
        runner.Step(kStep, steps);
    }
    return resumed;
}

TEST(ClockJumpTest, RoutinesResumeOnTheSameStepJumpingAsFrameByFrame) {
    const std::vector<std::vector<double>> cases = {
        {0.5}, {1.0, 0.05}, {0.1, 0.1, 0.1}, {7 * kStep, 3 * kStep + 1e-9},
        {0.0}, {2.0, 0.0},  {0.3333},        {1.0 / 3.0, 2.0 / 3.0, 0.25},
    };
    for (const auto& waits : cases) {
        const std::vector<long long> stepping = ResumeSteps(waits, false);
        EXPECT_EQ(stepping.size(), waits.size());
        EXPECT_EQ(ResumeSteps(waits, true), stepping) << waits.front();
    }
}

TEST(ClockJumpTest, ARoutineStartedBetweenFramesSitsOutTheFirstStepOfAJump) {
    for (bool jumping : {false, true}) {
        RoutineRunner runner;
        runner.Step(kStep);
        long long step = 1;
        std::vector<long long> resumed;
        runner.Start(nullptr, Waits({0.5}, step, resumed));
        const long long steps = jumping ? runner.StepsUntilDue(kStep, kLimit) : 1;
        EXPECT_EQ(steps, jumping ? 31 : 1);
        while (runner.RunningCount() > 0) {
            const long long n = jumping ? runner.StepsUntilDue(kStep, kLimit) : 1;
            step += n;
            runner.Step(kStep, n);
        }
        EXPECT_EQ(resumed, std::vector<long long>{32}) << jumping;
    }
}

struct TweenRun {
    long long finishedAt = -1;
    float value = 0.0f;
};

// A tween of `duration` after `delay`; jumping covers the steps to its end in one frame, except
// that the first jump stops `stopShort` steps early to look at the value on the way.
TweenRun RunTween(double delay, double duration, int loops, bool jumping, long long stopShort,
                  float* valueOnTheWay) {
    TweenRunner runner;
    TweenRun run;
    long long step = 0;
    auto tween = runner.To(
        1,
        [] {
            return TweenValue{0, 0, 0, 0};
        },
        [&run](const TweenValue& v) { run.value = v[0]; }, TweenValue{12, 0, 0, 0}, duration);
    tween->SetEase(Ease::Linear).SetDelay(delay).SetLoops(loops, LoopType::Yoyo);
    tween->OnComplete([&] { run.finishedAt = step; });
    bool first = true;
    while (run.finishedAt < 0 && step < kLimit) {
        long long steps = jumping ? runner.StepsToNextFinish(kStep, kLimit) : 1;
        if (jumping && first && stopShort > 0 && steps > stopShort) {
            steps -= stopShort;
            step += steps;
            runner.Step(kStep, steps);
            *valueOnTheWay = run.value;
            first = false;
            continue;
        }
        step += steps;
        runner.Step(kStep, steps);
    }
    return run;
}

TEST(ClockJumpTest, TweensEndOnTheSameStepAndShowTheSameValueOnTheWay) {
    struct Case {
        double delay;
        double duration;
        int loops;
    };
    const std::vector<Case> cases = {
        {0.0, 0.5, 1}, {0.25, 1.0, 1}, {0.0, 0.4, 3}, {1.0 / 3.0, 0.05, 2}, {0.0, 0.0, 1},
    };
    for (const Case& c : cases) {
        float unused = 0.0f;
        const TweenRun stepping = RunTween(c.delay, c.duration, c.loops, false, 0, &unused);
        const TweenRun jumping = RunTween(c.delay, c.duration, c.loops, true, 0, &unused);
        EXPECT_EQ(jumping.finishedAt, stepping.finishedAt) << c.duration;
        EXPECT_EQ(jumping.value, stepping.value) << c.duration;
    }
    // Twelve characters revealed over 0.4 s: after 12 of 24 steps, exactly six are shown.
    float onTheWay = -1.0f;
    RunTween(0.0, 0.4, 1, true, 12, &onTheWay);
    TweenRunner runner;
    float stepped = 0.0f;
    runner
        .To(
            1,
            [] {
                return TweenValue{0, 0, 0, 0};
            },
            [&stepped](const TweenValue& v) { stepped = v[0]; }, TweenValue{12, 0, 0, 0}, 0.4)
        ->SetEase(Ease::Linear);
    for (int i = 0; i < 12; ++i) {
        runner.Step(kStep);
    }
    EXPECT_EQ(onTheWay, stepped);
}

// Frames of `frames` steps each; the tween starts before the first frame begins (a press between
// frames) or inside it (a routine resuming on the frame's last step, as a jump is cut to end on
// that step). Returns the revealed count after the frames.
float RevealedAfter(const std::vector<long long>& frames, bool startsInsideFirstFrame) {
    TweenRunner runner;
    float shown = 0.0f;
    auto start = [&] {
        runner
            .To(
                1,
                [] {
                    return TweenValue{0, 0, 0, 0};
                },
                [&shown](const TweenValue& v) { shown = v[0]; }, TweenValue{12, 0, 0, 0}, 0.4)
            ->SetEase(Ease::Linear);
    };
    if (!startsInsideFirstFrame) {
        start();
    }
    bool first = true;
    for (long long steps : frames) {
        runner.BeginFrame();
        if (first && startsInsideFirstFrame) {
            start();
        }
        first = false;
        runner.Step(kStep, steps);
    }
    return shown;
}

TEST(ClockJumpTest, ATweenStartedInsideAJumpPlaysOnlyItsLastStep) {
    struct Case {
        bool startsInside;
        std::vector<long long> jumping;
        std::vector<long long> stepping;  // the same frames, one step each
    };
    const std::vector<long long> twelve(12, 1);
    std::vector<long long> fortyOne(41, 1);
    const std::vector<Case> cases = {
        // Started by the routine that ends a jump of 30 steps: the jump's earlier 29 steps were
        // before it existed, so 12 frames later it shows what 12 single frames show.
        {true, {30, 11}, twelve},
        // Started between frames: a jump of 30 plays it for all 30 steps.
        {false, {30, 11}, fortyOne},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RevealedAfter(c.jumping, c.startsInside),
                  RevealedAfter(c.stepping, c.startsInside))
            << c.startsInside;
    }
    EXPECT_EQ(RevealedAfter(twelve, true), 6.0f);
}

}  // namespace
}  // namespace bs
