#pragma once
// The script language of the scripted driver: one command a line, '#' starts a comment.
//
//   press N          place command N (battle command N in battle); N as in the id, 0 to 6
//   click ID         any element by its id
//   mouse ID         the same with a click of the mouse (a battle command acts at once)
//   hover ID         the mouse over the element, no button down ("hover none" over nothing)
//   tap              the message window
//   wait S           let S virtual seconds pass
//   idle [S]         step until the game waits for input, at most S seconds (default 120)
//   dump             print the state block
//   expect REGEX     fail (exit status 3) unless the last dump matches
//   screenshot FILE  render the frame to a PNG
//   kill             end the process at once, with no save and no clean-up
//   quit             end the run
//   autoidle on|off  (terminal play) whether presses are followed by an idle; on by default

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bs {

enum class ScriptOp {
    Press,
    Click,
    Tap,
    Wait,
    Idle,
    Dump,
    Expect,
    Screenshot,
    Kill,
    Quit,
    AutoIdle,
    Key,
    MouseClick,
    Hover
};

struct ScriptCommand {
    ScriptOp op = ScriptOp::Dump;
    std::string argument;  // id, regex or file
    double seconds = 0.0;  // wait and idle
    int number = 0;        // press; autoidle: 1 on, 0 off; key: the Key
    int line = 0;          // 1-based line in the script
};

struct ParsedScript {
    std::vector<ScriptCommand> commands;
    std::vector<std::string> errors;  // "line N: what is wrong"
};

// One line: a command, nothing (blank or comment), or an error.
std::optional<ScriptCommand> ParseScriptLine(std::string_view line, int lineNumber,
                                             std::string& error);
ParsedScript ParseScript(std::string_view text);

inline constexpr double kDefaultIdleSeconds = 120.0;
// The longest `wait` or `idle`: an hour of game time. A script asking for more (1e7 s stepped
// frame by frame) would keep the run busy for hours.
inline constexpr double kMaxScriptSeconds = 3600.0;
// The largest script file read; /dev/zero or a huge file is refused, not read without end.
inline constexpr std::size_t kMaxScriptBytes = 16u << 20;

}  // namespace bs
