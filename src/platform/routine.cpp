/*
 * Runs coroutines as routines that advance frame by frame. Awaiting something stores the kind of
 * wait in the coroutine's promise and suspends; Step checks that wait and resumes the coroutine
 * once it is met. The runner owns the started routines, steps them in start order and shares a
 * status with their handles, which outlives the entry. Entries are only marked as stopped while
 * any routine may be running, and are erased when the outermost call ends.
 */
#include "platform/routine.h"

#include <algorithm>

namespace bs {
namespace {

// Frames of a sixtieth of a second add up to a little less or more than a round number of
// seconds; a wait that is this close to done is done.
constexpr double kSecondsEpsilon = 1e-7;

}  // namespace

// Each overload records its wait and suspends unconditionally, so even a wait of zero seconds
// gives control back to whoever resumed the routine.
std::suspend_always Routine::promise_type::await_transform(WaitSeconds wait) {
    kind = WaitKind::Seconds;
    secondsLeft = wait.seconds;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitNextFrame) {
    kind = WaitKind::NextFrame;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitCondition&& wait) {
    kind = WaitKind::Condition;
    condition = std::move(wait.ready);
    return {};
}

// Copies the condition, so a wait object that the routine keeps in a variable can be awaited
// again.
std::suspend_always Routine::promise_type::await_transform(const WaitCondition& wait) {
    kind = WaitKind::Condition;
    condition = wait.ready;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Routine&& awaited) {
    kind = WaitKind::Child;
    // The promise owns the awaited routine, so destroying the outer coroutine destroys the whole
    // chain below it.
    child = std::make_unique<Routine>(std::move(awaited));
    return {};
}

std::suspend_always Routine::promise_type::await_transform(const RoutineHandle& awaited) {
    kind = WaitKind::Started;
    // Keeps only the shared status: the awaited routine runs on its own in its runner, and its
    // being stopped ends this wait as well.
    started = awaited.Status();
    return {};
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) {
            handle_.destroy();
        }
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) {
        handle_.destroy();
    }
}

// Returns true once the routine has ended. Otherwise it spends up to `steps` steps on the current
// wait and, if that is met, runs the coroutine to its next wait.
bool Routine::Step(double deltaSeconds, long long steps) {
    if (Done()) {
        return true;
    }
    promise_type& promise = handle_.promise();
    switch (promise.kind) {
        case WaitKind::None:
        case WaitKind::NextFrame:
            break;
        case WaitKind::Seconds: {
            // Step by step, so that a run of steps ends exactly where as many frames would.
            bool due = false;
            // With 0.5 seconds left and 4 steps of 0.25, the wait is due after the second step.
            // The other two are not carried into the next wait, so a caller batching steps should
            // ask StepsUntilDue first.
            for (long long i = 0; i < steps && !due; ++i) {
                promise.secondsLeft -= deltaSeconds;
                due = promise.secondsLeft <= kSecondsEpsilon;
            }
            if (!due) {
                return false;
            }
            break;
        }
        case WaitKind::Condition:
            if (!promise.condition()) {
                return false;
            }
            break;
        case WaitKind::Child:
            // A child that ends in this step lets the awaiting routine go on in the same step.
            if (!promise.child->Step(deltaSeconds, steps)) {
                return false;
            }
            break;
        case WaitKind::Started:
            if (promise.started && !promise.started->finished) {
                return false;
            }
            break;
    }
    return Resume();
}

// Tells how many steps can be taken at once before this routine has something to do; `limit`
// stands for "not within the limit".
long long Routine::StepsUntilDue(double stepSeconds, long long limit) const {
    if (Done()) {
        return limit;
    }
    const promise_type& promise = handle_.promise();
    switch (promise.kind) {
        case WaitKind::None:
        case WaitKind::NextFrame:
            return 1;
        case WaitKind::Seconds: {
            double left = promise.secondsLeft;
            // Repeats the subtraction Step makes instead of dividing, so both round alike: 0.5
            // seconds left at 0.25 a step gives 2.
            for (long long steps = 1; steps < limit; ++steps) {
                left -= stepSeconds;
                if (left <= kSecondsEpsilon) {
                    return steps;
                }
            }
            return limit;
        }
        case WaitKind::Condition:
            // A condition that does not hold yet cannot be predicted. It is called here as well as
            // in Step, so it should have no side effects.
            return promise.condition && promise.condition() ? 1 : limit;
        case WaitKind::Child:
            return promise.child->StepsUntilDue(stepSeconds, limit);
        case WaitKind::Started:
            return !promise.started || promise.started->finished ? 1 : limit;
    }
    return 1;
}

bool Routine::Resume() {
    promise_type& promise = handle_.promise();
    for (;;) {
        // The old wait must be cleared before resuming, because the coroutine stores its next one
        // during the resume. This also destroys a child that has ended.
        promise.kind = WaitKind::None;
        promise.condition = nullptr;
        promise.child.reset();
        promise.started.reset();
        ++promise.resumes;
        handle_.resume();
        if (handle_.done()) {
            // Passes an exception kept in the promise on to the caller of Step, where the runner
            // marks the entry as finished.
            if (promise.error) {
                std::rethrow_exception(std::exchange(promise.error, nullptr));
            }
            return true;
        }
        if (promise.kind != WaitKind::Child) {
            return false;
        }
        // An awaited routine starts in the same frame, and when it ends without waiting the
        // awaiting one goes on in the same frame too.
        if (!promise.child->Step(0.0)) {
            return false;
        }
    }
}

// Follows awaited children down to the innermost wait. Waiting on a separately started routine
// answers false, as that one has an entry of its own to answer for it.
bool Routine::IsWaitingForTime() const {
    if (Done()) {
        return false;
    }
    const promise_type& promise = handle_.promise();
    switch (promise.kind) {
        case WaitKind::Seconds:
        case WaitKind::NextFrame:
            return true;
        case WaitKind::Child:
            return promise.child->IsWaitingForTime();
        default:
            return false;
    }
}

// Tells whether the routine could go on without time passing, so waits for seconds or for the next
// frame answer false.
bool Routine::IsReadyToResume() const {
    if (Done()) {
        return false;
    }
    const promise_type& promise = handle_.promise();
    switch (promise.kind) {
        case WaitKind::None:
            return true;
        case WaitKind::Condition:
            return promise.condition && promise.condition();
        case WaitKind::Child:
            return promise.child->IsReadyToResume();
        case WaitKind::Started:
            return !promise.started || promise.started->finished;
        default:
            return false;
    }
}

std::uint64_t Routine::ResumeCount() const {
    if (!handle_) {
        return 0;
    }
    const promise_type& promise = handle_.promise();
    std::uint64_t count = promise.resumes;
    if (promise.kind == WaitKind::Child && promise.child) {
        count += promise.child->ResumeCount();
    }
    return count;
}

// Runs the routine up to its first wait before returning, so a short one may already be finished
// when the caller gets the handle.
RoutineHandle RoutineRunner::Start(const void* owner, Routine routine) {
    auto status = std::make_shared<RoutineStatus>();
    if (!routine.Valid()) {
        // An empty routine yields a finished handle, so awaiting it does not block.
        status->finished = true;
        return RoutineHandle(status);
    }
    // Entries are held by pointer because a running routine may start others, and the growing
    // vector would otherwise move the entry in use.
    entries_.push_back(
        std::make_unique<Entry>(Entry{owner, std::move(routine), status, false, steps_}));
    Entry* entry = entries_.back().get();
    // While depth_ is above zero, nested calls to Start, Stop or Step leave the list unswept, so
    // no running coroutine is destroyed under itself.
    ++depth_;
    bool finished = false;
    try {
        finished = entry->routine.Step(0.0);
    } catch (...) {
        --depth_;
        entry->stopped = true;
        status->finished = true;
        throw;
    }
    --depth_;
    if (finished) {
        entry->stopped = true;
        status->finished = true;
    }
    if (depth_ == 0) {
        Sweep();
    }
    return RoutineHandle(status);
}

// Marks the status finished at once, which releases routines awaiting it. A routine that stops
// itself still runs to its next suspension before it is destroyed.
void RoutineRunner::Stop(const RoutineHandle& handle) {
    for (auto& entry : entries_) {
        if (entry->status == handle.Status()) {
            entry->stopped = true;
            entry->status->finished = true;
        }
    }
    if (depth_ == 0) {
        Sweep();
    }
}

void RoutineRunner::StopAll(const void* owner) {
    for (auto& entry : entries_) {
        if (entry->owner == owner) {
            entry->stopped = true;
            entry->status->finished = true;
        }
    }
    if (depth_ == 0) {
        Sweep();
    }
}

void RoutineRunner::StopEverything() {
    for (auto& entry : entries_) {
        entry->stopped = true;
        entry->status->finished = true;
    }
    if (depth_ == 0) {
        Sweep();
    }
}

void RoutineRunner::Step(double deltaSeconds, long long steps) {
    resumedLastStep_ = 0;
    // A routine started since the last step has already run up to its first wait; its waits
    // count from the next step, as a frame's routines run after its updates.
    const std::uint64_t bornBefore = steps_++;
    // Routines started during the loop are appended past this count and wait for the next call.
    const std::size_t count = entries_.size();
    ++depth_;
    for (std::size_t i = 0; i < count; ++i) {
        Entry* entry = entries_[i].get();
        // A routine born since the last step sits out the first step of this frame.
        const long long own = entry->bornAt == bornBefore ? steps - 1 : steps;
        if (entry->stopped || own == 0) {
            continue;
        }
        const std::uint64_t before = entry->routine.ResumeCount();
        bool finished = false;
        try {
            finished = entry->routine.Step(deltaSeconds, own);
        } catch (...) {
            entry->stopped = true;
            entry->status->finished = true;
            // depth_ must be brought back down before rethrowing, or later calls would never sweep
            // again.
            --depth_;
            if (depth_ == 0) {
                Sweep();
            }
            throw;
        }
        if (finished) {
            entry->stopped = true;
            entry->status->finished = true;
            ++resumedLastStep_;
        } else if (entry->routine.ResumeCount() != before) {
            ++resumedLastStep_;
        }
    }
    --depth_;
    if (depth_ == 0) {
        Sweep();
    }
}

std::size_t RoutineRunner::RunningCount() const {
    return static_cast<std::size_t>(std::count_if(
        entries_.begin(), entries_.end(), [](const auto& entry) { return !entry->stopped; }));
}

long long RoutineRunner::StepsUntilDue(double stepSeconds, long long limit) const {
    long long steps = limit;
    for (const auto& entry : entries_) {
        if (entry->stopped) {
            continue;
        }
        // One not yet stepped sits out its first step.
        const long long skip = entry->bornAt == steps_ ? 1 : 0;
        // Each entry is searched only up to the smallest result so far. One that is due in 3 steps
        // but has yet to sit one out counts as 4.
        steps = std::min(steps, skip + entry->routine.StepsUntilDue(stepSeconds, steps - skip));
    }
    // At least one step is reported even for a limit of zero, so a caller advancing by the result
    // keeps moving.
    return std::max(steps, 1LL);
}

bool RoutineRunner::AnyWaitingForTime() const {
    return std::any_of(entries_.begin(), entries_.end(), [](const auto& entry) {
        return !entry->stopped && entry->routine.IsWaitingForTime();
    });
}

bool RoutineRunner::AnyReadyToResume() const {
    return std::any_of(entries_.begin(), entries_.end(), [](const auto& entry) {
        return !entry->stopped && entry->routine.IsReadyToResume();
    });
}

// Erasing an entry destroys its suspended coroutine along with its locals, hence the depth_ check
// before each call.
void RoutineRunner::Sweep() {
    std::erase_if(entries_, [](const auto& entry) { return entry->stopped; });
}

}  // namespace bs
