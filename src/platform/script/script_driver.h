#pragma once
// Runs script commands against the engine on the virtual clock and prints what it is asked to.

#include <iosfwd>
#include <string>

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

    // Steps frames for `seconds` of virtual time.
    void WaitSeconds(double seconds);
    // Steps until the game is quiet after a frame, at most `seconds`; false when it never was.
    bool Idle(double seconds);
    std::string Dump();
    const std::string& LastDump() const { return lastDump_; }

  private:
    bool PressElement(const std::string& id);
    void Warn(const std::string& message);

    Engine& engine_;
    std::ostream& out_;
    std::ostream& err_;
    std::string lastDump_;
    bool dumped_ = false;
    bool autoIdle_ = true;
};

}  // namespace bs
