#pragma once
// How the terminal game writes a screen: the messages first, then the numbered choices, then
// the one-line status, every word of its own in the current language; coloured where the
// terminal shows colours.

#include <string>
#include <vector>

#include "app/terminal/terminal_screen.h"
#include "shell/string_key.h"

namespace bs::terminal {

// Colours only on a terminal that has them: standard output is a terminal, TERM is set and is
// not "dumb", and NO_COLOR is unset or empty (no-color.org).
bool WantsColour(bool outputIsTerminal, const char* term, const char* noColor);

class View {
  public:
    explicit View(bool colour) : colour_(colour) {}

    // The screen, with `messages` (each a whole message, oldest first) standing for the
    // message window's text.
    std::string Render(const Screen& screen, const std::vector<std::string>& messages) const;

    // "Floor 2 | HP 120/120 | Blood 300 | Gems 100", in battle followed by
    // "Goblin HP 8/28 | AP 2/6"; empty without a run.
    std::string StatusLine(const Status& status) const;
    // "  1. Depart" a line each; a check box shows its state ("[x]").
    std::string ChoiceLines(const std::vector<Choice>& choices) const;

    std::string Help() const;
    std::string Hint() const;
    // A reply to what was typed: not a command, no such choice, not now.
    std::string Problem(StringKey key, const std::string& detail = {}) const;
    std::string Farewell() const;
    static std::string Prompt() { return "> "; }

  private:
    enum class Paint { Speaker, Message, Question, Description, Number, Status, Danger, Hint };
    std::string Painted(const std::string& text, Paint paint) const;

    bool colour_;
};

// The current language's text of `key` with "{0}", "{1}"... replaced by `values` in order.
std::string Word(StringKey key, const std::vector<std::string>& values = {});

}  // namespace bs::terminal
