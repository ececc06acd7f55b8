/*
 * Carries out parsed script commands on the engine, stepping its frames and reporting on two
 * streams. Run plays a finished script and stops at the first failed expect; RunInteractive reads
 * line by line and answers each with a state block. Both go through Execute. Time passes only in
 * WaitSeconds and Idle, which share NextFrame and tell it through stopWhenQuiet_ how far to go
 * when nothing is due. lastDump_ links dump to expect, which matches that stored text and not the
 * live state.
 */
#include "platform/script/script_driver.h"

#include <signal.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <iostream>

#include "platform/clock.h"
#include "platform/log.h"
#include "platform/script/bounded_pattern.h"

namespace bs {

ScriptDriver::ScriptDriver(Engine& engine, std::ostream& out, std::ostream& err)
    : engine_(engine),
      out_(out),
      err_(err),
      clock_(dynamic_cast<VirtualClock*>(&engine.GetClock())) {}

void ScriptDriver::Warn(const std::string& message) {
    err_ << "warning: " << message << '\n';
    err_.flush();
}

// Rounds up to whole frames, so a wait is never cut short by part of one. The small slack absorbs
// division error: a quotient of 60.0000000001 gives 60 frames, not 61. Zero seconds gives zero
// frames.
long long ScriptDriver::FramesOf(double seconds) {
    return static_cast<long long>(std::ceil(seconds / VirtualClock::kFrameSeconds - 1e-6));
}

// With a limit of 10 the engine is asked about 11 steps. An answer of 4 jumps 4 steps, to the
// event; an answer of 11 means nothing is due within the limit, so a wait jumps all 10 while an
// idle takes a single step and lets its caller test for quiet.
long long ScriptDriver::NextFrame(long long limit) {
    long long steps = 1;
    if (jumping_ && clock_ != nullptr && limit > 1) {
        // One more than the limit tells "nothing due before it" from "due at it".
        steps = engine_.StepsToNextEvent(limit + 1);
        if (steps > limit) {
            steps = stopWhenQuiet_ ? 1 : limit;
        }
        // Has to be set before Frame, which is where the clock ticks.
        clock_->JumpNextTick(steps);
    }
    engine_.Frame();
    if (frameObserver_) {
        frameObserver_();
    }
    return steps;
}

// Clears the flag an earlier Idle may have left set. NextFrame is given what remains and covers no
// more than that, so the wait ends on the exact frame.
void ScriptDriver::WaitSeconds(double seconds) {
    stopWhenQuiet_ = false;
    const long long frames = FramesOf(seconds);
    for (long long done = 0; done < frames && !engine_.QuitRequested();) {
        done += NextFrame(frames - done);
    }
}

bool ScriptDriver::Idle(double seconds) {
    // Nothing due means the next frame is the quiet one, as frame by frame.
    stopWhenQuiet_ = true;
    // At least one frame is stepped, even for zero seconds, because quiet is judged only after a
    // frame. Without it, input just given might not have taken effect yet.
    const long long limit = std::max(FramesOf(seconds), 1LL);
    for (long long done = 0; done < limit && !engine_.QuitRequested();) {
        done += NextFrame(limit - done);
        if (engine_.IsQuiet()) {
            return true;
        }
    }
    return engine_.IsQuiet();
}

std::string ScriptDriver::Dump() {
    lastDump_ = engine_.CollectState().Render();
    dumped_ = true;
    return lastDump_;
}

// A refused press is only a warning: the script goes on and its exit status does not change.
bool ScriptDriver::PressElement(const std::string& id, PointerSource source) {
    std::string reason;
    if (!engine_.Press(id, &reason, source)) {
        Warn("press on " + id + " ignored: " + reason);
        return false;
    }
    return true;
}

ScriptDriver::Outcome ScriptDriver::Execute(const ScriptCommand& command) {
    switch (command.op) {
        case ScriptOp::Press: {
            // In battle the battle commands are shown and the place commands are not.
            const std::string battle = "battle.command." + std::to_string(command.number);
            const std::string place = "place.command." + std::to_string(command.number);
            // The battle command must be both present and shown; if it is missing or hidden, the
            // press goes to the place command of the same number.
            ui::Element* inBattle = engine_.FindElement(battle);
            PressElement(inBattle != nullptr && inBattle->IsShownInTree() ? battle : place);
            break;
        }
        case ScriptOp::Click:
            PressElement(command.argument);
            break;
        case ScriptOp::MouseClick:
            PressElement(command.argument, PointerSource::Mouse);
            break;
        case ScriptOp::Hover:
            engine_.Hover(command.argument);
            break;
        case ScriptOp::Tap:
            PressElement("message.window");
            break;
        case ScriptOp::Key:
            engine_.HandleKey(static_cast<Key>(command.number));
            break;
        case ScriptOp::Wait:
            WaitSeconds(command.seconds);
            break;
        case ScriptOp::Idle:
            // Running out of time warns but does not fail the script; a later expect has to catch
            // a wrong state.
            if (!Idle(command.seconds)) {
                Warn("line " + std::to_string(command.line) + ": still busy after " +
                     std::to_string(command.seconds) + " s");
            }
            break;
        case ScriptOp::Dump:
            out_ << Dump();
            out_.flush();
            break;
        case ScriptOp::Expect: {
            // The first expect takes its own dump if there is none. Later ones reuse the last
            // dump, so a script must dump again after acting to test the new state.
            if (!dumped_) {
                Dump();
            }
            std::string problem;
            const script::MatchResult match =
                script::SearchBounded(command.argument, lastDump_, problem);
            if (match == script::MatchResult::BadPattern ||
                match == script::MatchResult::TooCostly) {
                err_ << "line " << command.line
                     << (match == script::MatchResult::TooCostly ? ": pattern too costly ("
                                                                 : ": bad pattern (")
                     << problem << "): " << command.argument << '\n';
                return Outcome::ExpectFailed;
            }
            if (match == script::MatchResult::NotFound) {
                err_ << "line " << command.line << ": expect failed: " << command.argument << '\n'
                     << lastDump_;
                err_.flush();
                return Outcome::ExpectFailed;
            }
            break;
        }
        case ScriptOp::Screenshot:
            if (!engine_.Screenshot(command.argument)) {
                Warn("screenshot " + command.argument + " failed");
            }
            break;
        case ScriptOp::Kill:
            // As when the system kills the app: nothing is saved or cleaned up.
            out_.flush();
            err_.flush();
            std::fflush(nullptr);
            ::kill(::getpid(), SIGKILL);
            ::_exit(137);
        case ScriptOp::Quit:
            return Outcome::Quit;
        case ScriptOp::AutoIdle:
            autoIdle_ = command.number != 0;
            break;
    }
    // The game may ask to quit during any command, and that ends the run just as a quit line does.
    return engine_.QuitRequested() ? Outcome::Quit : Outcome::Continue;
}

int ScriptDriver::Run(const ParsedScript& script) {
    // One bad line stops the whole script before its first command, so no half-meant run touches
    // the game.
    if (!script.errors.empty()) {
        for (const std::string& error : script.errors) {
            err_ << error << '\n';
        }
        return kExitScriptError;
    }
    for (const ScriptCommand& command : script.commands) {
        const Outcome outcome = Execute(command);
        if (outcome == Outcome::ExpectFailed) {
            return kExitExpectFailed;
        }
        if (outcome == Outcome::Quit) {
            break;
        }
    }
    return kExitOk;
}

int ScriptDriver::RunInteractive(std::istream& in) {
    // Settles the game first, so the opening block shows it waiting for input.
    Idle(kDefaultIdleSeconds);
    out_ << Dump() << ">\n";
    out_.flush();
    std::string line;
    int lineNumber = 0;
    int status = kExitOk;
    while (std::getline(in, line)) {
        ++lineNumber;
        std::string error;
        auto command = ParseScriptLine(line, lineNumber, error);
        if (!command) {
            if (!error.empty()) {
                err_ << error << '\n';
            }
            // Blank, comment and faulty lines get a block and ">" too, so a program that waits for
            // the prompt after each line it sends does not hang. Parse errors leave the status
            // alone.
            out_ << Dump() << ">\n";
            out_.flush();
            continue;
        }
        const Outcome outcome = Execute(*command);
        if (outcome == Outcome::Quit) {
            break;
        }
        // Play continues after a failed expect, unlike in Run, but the status stays at failed to
        // the end.
        if (outcome == Outcome::ExpectFailed) {
            status = kExitExpectFailed;
        }
        const ScriptOp op = command->op;
        // Only input commands are followed by an idle. Wait and idle set their own time, and an
        // extra idle would move the game past the moment asked for.
        if (autoIdle_ &&
            (op == ScriptOp::Press || op == ScriptOp::Click || op == ScriptOp::Tap ||
             op == ScriptOp::Key || op == ScriptOp::MouseClick || op == ScriptOp::Hover)) {
            Idle(kDefaultIdleSeconds);
        }
        // Execute has already printed the block for a dump, so only the prompt is due.
        if (op != ScriptOp::Dump) {
            out_ << Dump();
        }
        out_ << ">\n";
        out_.flush();
    }
    return status;
}

}  // namespace bs
