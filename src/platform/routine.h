#pragma once
// Resumable routines: C++20 coroutines that the engine steps once per frame on the main thread.
//
//   Routine ErFadeAndOpen() {
//       co_await Wait(0.5);                          // virtual or real seconds
//       co_await Until([&] { return queueDone; });   // a condition, checked once per frame
//       co_await ErOpenDoor();                       // another routine, run to its end
//   }
//
// A routine does nothing until it is started on a RoutineRunner (Behaviour::StartRoutine), or
// awaited by a running routine. It ends when its body returns, when it is stopped, or when its
// owner is destroyed.

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>
#include "platform/routine_coroutine.h"

namespace bs {

class Routine;

// What a suspended routine waits for.
struct WaitSeconds {
    double seconds;
};
struct WaitCondition {
    std::function<bool()> ready;
};
struct WaitNextFrame {};

inline WaitSeconds Wait(double seconds) {
    return WaitSeconds{seconds};
}
// A condition written inside a co_await may capture only references, pointers and plain
// values: g++ 12 destroys the captures of a lambda made in a co_await expression twice. Name
// such a lambda first (`auto done = [tween] {...}; co_await Until(done);`).
template <class F>
WaitCondition Until(F&& ready) {
    static_assert(
        std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<std::remove_cvref_t<F>>,
        "name this condition before the co_await: g++ 12 destroys the captures of a "
        "lambda made in a co_await expression twice");
    return WaitCondition{std::function<bool()>(std::forward<F>(ready))};
}
template <class F>
WaitCondition While(F&& busy) {
    static_assert(
        std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<std::remove_cvref_t<F>>,
        "name this condition before the co_await: g++ 12 destroys the captures of a "
        "lambda made in a co_await expression twice");
    std::function<bool()> check(std::forward<F>(busy));
    return WaitCondition{[check = std::move(check)] { return !check(); }};
}
inline WaitNextFrame NextFrame() {
    return {};
}

// Shared between a runner's entry and every handle to it: tells whether the routine has ended.
struct RoutineStatus {
    bool finished = false;
};

// A routine started on a runner; it can be stopped or awaited by another routine.
class RoutineHandle {
  public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineStatus> status) : status_(std::move(status)) {}
    bool IsRunning() const { return status_ && !status_->finished; }
    const std::shared_ptr<RoutineStatus>& Status() const { return status_; }

  private:
    std::shared_ptr<RoutineStatus> status_;
};

class Routine {
  public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    enum class WaitKind { None, Seconds, NextFrame, Condition, Child, Started };

    struct promise_type {
        WaitKind kind = WaitKind::None;
        double secondsLeft = 0.0;
        std::function<bool()> condition;
        std::unique_ptr<Routine> child;
        std::shared_ptr<RoutineStatus> started;
        std::exception_ptr error;
        std::uint64_t resumes = 0;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        // Awaited values are taken by reference: g++ 12 destroys by-value temporaries of a
        // co_await expression twice.
        std::suspend_always await_transform(WaitSeconds wait);
        std::suspend_always await_transform(WaitNextFrame wait);
        std::suspend_always await_transform(WaitCondition&& wait);
        std::suspend_always await_transform(const WaitCondition& wait);
        std::suspend_always await_transform(Routine&& child);
        std::suspend_always await_transform(const RoutineHandle& started);
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool Valid() const { return static_cast<bool>(handle_); }
    bool Done() const { return !handle_ || handle_.done(); }
    // Advances by one frame of `deltaSeconds`; true once the routine has ended. The first call
    // runs the body up to its first wait (pass 0).
    bool Step(double deltaSeconds, long long steps = 1);
    // How many steps of `stepSeconds` until the next step would resume it, `limit` at most (and
    // when it waits for a condition that does not hold: only a change elsewhere can free it).
    long long StepsUntilDue(double stepSeconds, long long limit) const;
    // True while the routine (or the routine it awaits) waits for time to pass rather than for
    // a condition; the scripted driver's idle check uses it.
    bool IsWaitingForTime() const;
    // True when the next step would resume it (its condition holds, its awaited routine ended).
    bool IsReadyToResume() const;
    // How often the body (or the routine it awaits now) has resumed; a change means it moved.
    std::uint64_t ResumeCount() const;

  private:
    explicit Routine(Handle handle) : handle_(handle) {}
    bool Resume();

    Handle handle_;
};

// Steps the routines of one scene. Routines are owned by an object and end with it.
class RoutineRunner {
  public:
    RoutineRunner() = default;
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;

    // Starts `routine` for `owner` and runs it at once up to its first wait.
    RoutineHandle Start(const void* owner, Routine routine);
    void Stop(const RoutineHandle& handle);
    void StopAll(const void* owner);
    void StopEverything();

    // One frame of `steps` steps of `deltaSeconds` each: steps every routine that was running
    // when the frame began.
    void Step(double deltaSeconds, long long steps = 1);
    // Steps until some routine resumes, at least 1 and at most `limit`.
    long long StepsUntilDue(double stepSeconds, long long limit) const;

    std::size_t RunningCount() const;
    bool AnyWaitingForTime() const;
    bool AnyReadyToResume() const;
    // How many times routines resumed during the last Step (0 means nothing moved).
    int ResumedLastStep() const { return resumedLastStep_; }

  private:
    struct Entry {
        const void* owner;
        Routine routine;
        std::shared_ptr<RoutineStatus> status;
        bool stopped = false;
        std::uint64_t bornAt = 0;  // the step count when it was started
    };
    void Sweep();

    std::vector<std::unique_ptr<Entry>> entries_;
    int depth_ = 0;  // > 0 while stepping: removal is deferred to the sweep
    int resumedLastStep_ = 0;
    std::uint64_t steps_ = 0;
};

}  // namespace bs
