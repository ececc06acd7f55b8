#pragma once
// What a person types at the terminal game's prompt, read into one command.

#include <string>
#include <string_view>

namespace bs::terminal {

enum class Verb {
    ReadOn,   // an empty line: the message window's next line
    Choose,   // a number: the choice with that number
    Preview,  // "?" and a number: what a battle action does, before it acts
    Look,     // show the screen again
    Help,
    Quit,
    Unknown,
};

struct Command {
    Verb verb = Verb::Unknown;
    int number = 0;    // Choose and Preview: as typed, from 1
    std::string text;  // the line as typed, trimmed (for the reply to an unknown one)
};

// Spaces around the line are ignored, letters may be capitals, and the full-width digits,
// question mark and space of a Japanese, Chinese or Korean input method count as their ASCII
// forms.
Command ParseCommand(std::string_view line);

}  // namespace bs::terminal
