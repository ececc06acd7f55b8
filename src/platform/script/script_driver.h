#pragma once
// Runs script commands against the engine on the virtual clock and prints what it is asked to.

#include <functional>
#include <iosfwd>
#include <string>

#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/script/script.h"

namespace bs {

class ScriptDriver {
  public:
    enum class Outcome { Continue, Quit, ExpectFailed };

    // Exit statuses of a scripted run.
    static constexpr int kExitOk = 0;
    static constexpr int kExitScriptError = 2;
    static constexpr int kExitExpectFailed = 3;

    ScriptDriver(Engine& engine, std::ostream& out, std::ostream& err);

    Outcome Execute(const ScriptCommand& command);
    // Runs a whole script; returns the exit status.
    int Run(const ParsedScript& script);
    // Plays from a stream of commands (a terminal or a pipe): the state block and a line with
    // only ">" after each. Presses are followed by an idle, so the block shows where the game
    // next waits for input. Returns the exit status.
    int RunInteractive(std::istream& in);

    // Whether a frame may cover many steps of the virtual clock at once, up to the next thing due
    // (on by default; every outcome is the same frame by frame). Only on a virtual clock.
    void SetClockJumping(bool jumping) { jumping_ = jumping; }
    // Called after every frame the driver steps, so that a watcher sees each message the window
    // shows in full, even when the next one replaces it within the same wait.
    void SetFrameObserver(std::function<void()> observer) { frameObserver_ = std::move(observer); }

    // Steps frames for `seconds` of virtual time.
    void WaitSeconds(double seconds);
    // Steps until the game is quiet after a frame, at most `seconds`; false when it never was.
    bool Idle(double seconds);
    std::string Dump();
    const std::string& LastDump() const { return lastDump_; }

  private:
    static long long FramesOf(double seconds);
    // One frame of at most `limit` steps; the steps it covered.
    long long NextFrame(long long limit);
    bool PressElement(const std::string& id, PointerSource source = PointerSource::Touch);
    void Warn(const std::string& message);

    Engine& engine_;
    std::ostream& out_;
    std::ostream& err_;
    std::string lastDump_;
    bool dumped_ = false;
    bool autoIdle_ = true;
    VirtualClock* clock_;  // null on a real clock: no jumping
    bool jumping_ = true;
    bool stopWhenQuiet_ = false;
    std::function<void()> frameObserver_;
};

}  // namespace bs
