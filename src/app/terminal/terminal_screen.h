#pragma once
// What a person at the terminal reads of the game at one moment: the speaker, the message
// window, an open question, the choices by their on-screen labels, and the status figures.
// Read from the interface the window draws (and the battle's enemy by name); never changes it.

#include <optional>
#include <string>
#include <vector>

#include "platform/engine.h"

namespace bs::terminal {

enum class ChoiceKind {
    Button,
    BattleCommand,  // acts on its second tap; the first shows what it does
    CheckBox,
};

struct Choice {
    std::string label;      // as the screen shows it, on one line
    int cost = 0;           // a battle action's action points (a picture on the screen)
    std::string elementId;  // what is tapped; never shown
    ChoiceKind kind = ChoiceKind::Button;
    bool checked = false;  // a check box's state
};

// The figures of the status line, as the game shows them ("120/120"); empty when not shown.
struct Status {
    std::string floor;
    std::string health;
    std::string blood;
    std::string gems;
    bool lowHealth = false;  // at most 30% of the maximum, as the message window turns red
    // In battle only.
    std::string enemyName;
    std::string enemyHealth;
    std::string gauge;  // action points now / most
};

struct Screen {
    std::string speaker;      // the place's or the character's name plate
    std::string message;      // the message window's whole text (typed or not)
    std::string itemMessage;  // the small item message line
    std::string question;     // an open dialog's text
    std::string description;  // a battle command's or an item's description
    std::string notice;       // the band that says the game could not be saved
    // The texts of an open window that is there to be read (a tutorial page, the knight's
    // status, the report, the bestiary, the staff roll...), one a line, buttons left out.
    std::vector<std::string> reading;
    bool readOn = false;  // the message window waits for a tap to go on
    bool messageTappable = false;
    std::optional<Status> status;  // none on the title
    std::vector<Choice> choices;   // every control a tap would press now, in drawing order
};

Screen ReadScreen(Engine& engine);

// The message window's whole text when it is shown (empty otherwise): the text that types
// itself out in the main scene, the story's page on the title.
std::string MessageWindowText(Engine& engine);

// Whether this choice is the battle command a first tap has already selected (its description
// is shown, and the next tap acts).
bool IsBattleCommandSelected(const Choice& choice);

}  // namespace bs::terminal
