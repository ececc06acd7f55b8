/*
 * Turns script text into commands for the driver without running any. ParseScript cuts the text
 * into lines and hands each to ParseScriptLine, which splits off the first word and checks the
 * rest against what that word accepts. A line gives a command, an error, or neither when it is
 * blank or a comment. Errors are gathered next to the commands, so one pass reports every bad
 * line.
 */
#include "platform/script/script.h"

#include "platform/input_event.h"

#include <cctype>
#include <charconv>
#include <cmath>

namespace bs {
namespace {

// The cast matters: isspace is undefined for a negative char, which a byte above 127 can be. A
// carriage return counts as space, so lines ending in CR LF parse the same.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) {
        s.remove_prefix(1);
    }
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) {
        s.remove_suffix(1);
    }
    return s;
}

// Accepts a whole number or fraction from 0 to kMaxScriptSeconds and nothing after it: "2.5"
// passes, while "", "5s", "nan" and "-1" fail. strtod needs a terminated string, hence the copy.
// seconds is overwritten even on failure, so the caller must then discard it.
bool ParseSeconds(std::string_view text, double& seconds) {
    const std::string copy(text);
    char* end = nullptr;
    seconds = std::strtod(copy.c_str(), &end);
    return end != copy.c_str() && *end == '\0' && std::isfinite(seconds) && seconds >= 0.0 &&
           seconds <= kMaxScriptSeconds;
}

}  // namespace

// An empty result has two meanings, told apart by error: empty for a blank line or comment, filled
// for a mistake. That is why error is cleared first.
std::optional<ScriptCommand> ParseScriptLine(std::string_view line, int lineNumber,
                                             std::string& error) {
    error.clear();
    line = Trim(line);
    // Only a '#' at the start makes a comment; later in the line it belongs to the argument, so a
    // regex or id may contain one.
    if (line.empty() || line.front() == '#') {
        return std::nullopt;
    }
    const std::size_t space = line.find_first_of(" \t");
    const std::string_view word = line.substr(0, space);
    // "wait   2.5" gives the word "wait" and the rest "2.5". With no space, find_first_of returns
    // npos, so the word is the whole line and the rest is empty.
    const std::string_view rest = space == std::string_view::npos ? "" : Trim(line.substr(space));
    ScriptCommand command;
    command.line = lineNumber;
    auto fail = [&](const std::string& what) -> std::optional<ScriptCommand> {
        error = "line " + std::to_string(lineNumber) + ": " + what;
        return std::nullopt;
    };
    auto noArgument = [&](ScriptOp op) -> std::optional<ScriptCommand> {
        if (!rest.empty()) {
            return fail(std::string(word) + " takes no argument");
        }
        command.op = op;
        return command;
    };

    if (word == "press") {
        int number = -1;
        const auto [ptr, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
        // from_chars stops at the first character that is no digit, so comparing ptr with the end
        // rejects "3x". An empty rest sets ec, and "12" parses but falls outside the range.
        if (ec != std::errc() || ptr != rest.data() + rest.size() || number < 0 || number > 9) {
            return fail("press needs a command number from 0 to 9");
        }
        command.op = ScriptOp::Press;
        command.number = number;
        return command;
    }
    if (word == "click" || word == "mouse" || word == "hover" || word == "expect" ||
        word == "screenshot") {
        if (rest.empty()) {
            return fail(std::string(word) + " needs an argument");
        }
        command.op = word == "click"    ? ScriptOp::Click
                     : word == "mouse"  ? ScriptOp::MouseClick
                     : word == "hover"  ? ScriptOp::Hover
                     : word == "expect" ? ScriptOp::Expect
                                        : ScriptOp::Screenshot;
        // The rest is kept as one argument, inner spaces included, so a regex or file name needs
        // no quotes.
        command.argument = std::string(rest);
        return command;
    }
    if (word == "wait") {
        command.op = ScriptOp::Wait;
        if (!ParseSeconds(rest, command.seconds)) {
            return fail("wait needs a number of seconds");
        }
        return command;
    }
    if (word == "idle") {
        command.op = ScriptOp::Idle;
        // The default stands only when no time is given; a time that is given but invalid is an
        // error, not a fallback to it.
        command.seconds = kDefaultIdleSeconds;
        if (!rest.empty() && !ParseSeconds(rest, command.seconds)) {
            return fail("idle takes a number of seconds");
        }
        return command;
    }
    if (word == "autoidle") {
        if (rest != "on" && rest != "off") {
            return fail("autoidle takes on or off");
        }
        command.op = ScriptOp::AutoIdle;
        command.number = rest == "on" ? 1 : 0;
        return command;
    }
    if (word == "tap") {
        return noArgument(ScriptOp::Tap);
    }
    if (word == "key") {
        // The names a script may use for keys. The key travels in command.number as an int and
        // Execute casts it back, so a new key needs only a row here, plus its name in the message
        // below.
        static constexpr std::pair<std::string_view, Key> kKeys[] = {{"esc", Key::Escape},
                                                                     {"space", Key::Space},
                                                                     {"enter", Key::Enter},
                                                                     {"tab", Key::Tab},
                                                                     {"shift-tab", Key::ShiftTab},
                                                                     {"up", Key::Up},
                                                                     {"down", Key::Down},
                                                                     {"left", Key::Left},
                                                                     {"right", Key::Right},
                                                                     {"1", Key::Digit1},
                                                                     {"2", Key::Digit2},
                                                                     {"3", Key::Digit3},
                                                                     {"4", Key::Digit4},
                                                                     {"5", Key::Digit5},
                                                                     {"e", Key::E},
                                                                     {"f", Key::F},
                                                                     {"g", Key::G},
                                                                     {"i", Key::I}};
        for (const auto& [name, key] : kKeys) {
            if (rest == name) {
                command.op = ScriptOp::Key;
                command.number = static_cast<int>(key);
                return command;
            }
        }
        return fail("key takes esc, space, enter, tab, shift-tab, an arrow, 1 to 5, e, f, g or i");
    }
    if (word == "dump") {
        return noArgument(ScriptOp::Dump);
    }
    if (word == "kill") {
        return noArgument(ScriptOp::Kill);
    }
    if (word == "quit") {
        return noArgument(ScriptOp::Quit);
    }
    // Words are compared exactly, so "Press" with a capital ends up here too.
    return fail("unknown command '" + std::string(word) + "'");
}

ParsedScript ParseScript(std::string_view text) {
    ParsedScript script;
    int lineNumber = 0;
    // The second condition lets an empty text through once, as a single blank line. For
    // "dump\nquit\n" the loop takes "dump", then "quit", and stops because the text is used up, so
    // the final newline adds no third line.
    while (!text.empty() || lineNumber == 0) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        ++lineNumber;
        std::string error;
        // An error does not stop the parse. Whether the good commands still run is for the caller
        // to decide; ScriptDriver::Run refuses them all.
        if (auto command = ParseScriptLine(line, lineNumber, error)) {
            script.commands.push_back(std::move(*command));
        } else if (!error.empty()) {
            script.errors.push_back(error);
        }
        if (end == std::string_view::npos) {
            break;
        }
        text.remove_prefix(end + 1);
    }
    return script;
}

}  // namespace bs
