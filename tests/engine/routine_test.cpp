/*
 * Drives coroutines through a RoutineRunner one frame at a time and checks on which frame each
 * resumes. Start hands a routine to the runner, with an owner or none, and each Step moves the
 * waiting ones on. StepFrames raises the recorder's frame number after each Step, so whatever
 * happens in the first Step belongs to frame 0. The routines take their counters and flags by
 * reference, and those must stay alive for as long as the routine is stepped.
 */
#include "platform/routine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bs {
namespace {

constexpr double kFrame = 1.0 / 60.0;

struct Recorder {
    std::vector<std::string> events;
    int frame = 0;
    void Note(const std::string& what) { events.push_back(std::to_string(frame) + ":" + what); }
};

// Routines started before the first call were started during frame 0, whose step comes first.
void StepFrames(RoutineRunner& runner, Recorder& recorder, int frames) {
    for (int i = 0; i < frames; ++i) {
        runner.Step(kFrame);
        ++recorder.frame;
    }
}

Routine Inner(Recorder& r) {
    r.Note("inner begins");
    // Begun on frame 0, a wait of two frame times ends on frame 2, which is the number the
    // expected list shows.
    co_await Wait(2 * kFrame);
    r.Note("inner ends");
}

Routine Outer(Recorder& r) {
    r.Note("outer begins");
    // Awaiting a routine directly runs it within the same step, and its end resumes this one in
    // the same step too. Neither hand-over costs a frame.
    co_await Inner(r);
    r.Note("outer after inner");
    co_await NextFrame();
    r.Note("outer ends");
}

TEST(RoutineTest, StepsInOrderAndAwaitedRoutinesStartAtOnce) {
    RoutineRunner runner;
    Recorder r;
    runner.Start(nullptr, Outer(r));
    StepFrames(runner, r, 5);
    const std::vector<std::string> expected = {"0:outer begins", "0:inner begins", "2:inner ends",
                                               "2:outer after inner", "3:outer ends"};
    EXPECT_EQ(r.events, expected);
    EXPECT_EQ(runner.RunningCount(), 0u);
}

// The frame number is taken by reference so that it is read on resuming; a copy would keep the
// number from the start.
Routine WaitFor(double seconds, int& resumedAtFrame, const int& frame) {
    co_await Wait(seconds);
    resumedAtFrame = frame;
}

TEST(RoutineTest, SecondsWaitsEndOnTheFrameTheirTimeIsUp) {
    struct Case {
        double seconds;
        int frame;
    };
    // At 60 frames a second; a wait of no time still lasts until the next frame.
    const Case cases[] = {{0.0, 1}, {kFrame, 1}, {0.5, 30}, {2.0, 120}, {0.51, 31}};
    // A wait ends on the first frame at or after its time: 0.51 s is 30.6 frames, so 31. For 0.5 s
    // it must be exactly 30, even though adding 1/60 thirty times may not give precisely 0.5.
    for (const Case& c : cases) {
        RoutineRunner runner;
        Recorder r;
        int resumedAt = -1;
        runner.Start(nullptr, WaitFor(c.seconds, resumedAt, r.frame));
        // 200 frames outlast the longest wait of 120, so a routine that never resumes leaves -1
        // behind.
        StepFrames(runner, r, 200);
        EXPECT_EQ(resumedAt, c.frame) << c.seconds << " s";
    }
}

Routine WaitForFlag(const bool& flag, bool& done) {
    // The condition refers to a parameter, which lives in the coroutine's own frame and so stays
    // valid while it is suspended.
    co_await Until([&] { return flag; });
    done = true;
}

TEST(RoutineTest, ConditionWaitsAreCheckedEveryFrame) {
    RoutineRunner runner;
    Recorder r;
    bool flag = false;
    bool done = false;
    runner.Start(nullptr, WaitForFlag(flag, done));
    StepFrames(runner, r, 10);
    EXPECT_FALSE(done);
    EXPECT_FALSE(runner.AnyWaitingForTime());
    EXPECT_FALSE(runner.AnyReadyToResume());
    flag = true;
    // Turns true before any Step: the question tests the condition afresh and resumes nothing.
    EXPECT_TRUE(runner.AnyReadyToResume());
    StepFrames(runner, r, 1);
    EXPECT_TRUE(done);
}

Routine Forever(int& ticks) {
    for (;;) {
        ++ticks;
        co_await NextFrame();
    }
}

TEST(RoutineTest, RoutinesEndWithTheirOwner) {
    RoutineRunner runner;
    Recorder r;
    // The owners serve as addresses only; their values are never used.
    int ownerA = 0;
    int ownerB = 0;
    int ticksA = 0;
    int ticksB = 0;
    runner.Start(&ownerA, Forever(ticksA));
    runner.Start(&ownerB, Forever(ticksB));
    StepFrames(runner, r, 3);
    runner.StopAll(&ownerA);
    StepFrames(runner, r, 3);
    // A stops at the 3 ticks it had when its owner was stopped, while B goes on to 3 + 3 = 6.
    EXPECT_EQ(ticksA, 3);
    EXPECT_EQ(ticksB, 6);
    EXPECT_EQ(runner.RunningCount(), 1u);
}

// Takes the handle by reference because Start returns it only after this routine has been created.
// The first co_await puts off its use until the assignment in the test is done.
Routine StopsItself(RoutineRunner& runner, RoutineHandle& self, int& after) {
    co_await NextFrame();
    runner.Stop(self);  // the frame is destroyed only after this step, never while it runs
    ++after;
    co_await NextFrame();
    ++after;
}

TEST(RoutineTest, ARoutineMayStopItselfSafely) {
    RoutineRunner runner;
    Recorder r;
    RoutineHandle self;
    int after = 0;
    self = runner.Start(nullptr, StopsItself(runner, self, after));
    StepFrames(runner, r, 5);
    // The step in which Stop is called runs on to its next co_await, so the first increment
    // happens; the second is never reached.
    EXPECT_EQ(after, 1);
    EXPECT_FALSE(self.IsRunning());
}

Routine AwaitsHandle(RoutineHandle other, bool& done) {
    co_await other;
    done = true;
}

TEST(RoutineTest, AwaitingAStartedRoutineWaitsForItsEnd) {
    RoutineRunner runner;
    Recorder r;
    int resumedAt = -1;
    bool done = false;
    RoutineHandle waiting = runner.Start(nullptr, WaitFor(0.1, resumedAt, r.frame));
    runner.Start(nullptr, AwaitsHandle(waiting, done));
    // 0.1 s is six frames, so five steps are too few and ten are enough.
    StepFrames(runner, r, 5);
    EXPECT_FALSE(done);
    StepFrames(runner, r, 5);
    EXPECT_TRUE(done);
}

Routine Throws() {
    co_await NextFrame();
    throw std::runtime_error("broken rule");
}

TEST(RoutineTest, AnErrorInARoutineReachesTheFrame) {
    RoutineRunner runner;
    runner.Start(nullptr, Throws());
    // The first step gets as far as the co_await. The second runs into the throw, which must leave
    // Step itself, and the failed routine must not stay in the runner.
    runner.Step(kFrame);
    EXPECT_THROW(runner.Step(kFrame), std::runtime_error);
    EXPECT_EQ(runner.RunningCount(), 0u);
}

}  // namespace
}  // namespace bs
