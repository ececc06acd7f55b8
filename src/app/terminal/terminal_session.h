#pragma once
// The terminal game for a person: shows the screen, reads what is typed, presses the control
// it names as a tap would, and lets the virtual clock run to the next moment the game waits for
// the player, so that no one waits for text to type itself out.

#include <iosfwd>
#include <string>
#include <vector>

#include "app/terminal/terminal_input.h"
#include "app/terminal/terminal_screen.h"
#include "app/terminal/terminal_view.h"
#include "platform/engine.h"
#include "platform/script/script_driver.h"

namespace bs::terminal {

class Session {
  public:
    Session(Engine& engine, std::istream& in, std::ostream& out, bool colour);

    // As the scripted driver's: off steps every 1/60 s (--frame-stepping).
    void SetClockJumping(bool jumping) { driver_.SetClockJumping(jumping); }
    // Plays until "quit" or the end of input; returns the exit status.
    int Run();

  private:
    // Runs the clock until the game waits for input, keeping each message the window shows.
    void Settle();
    // Keeps the message window's text when a new one has started.
    void NoteMessage();
    void Show();
    void Obey(const Command& command);
    void Choose(int number);
    void Preview(int number);
    void Tap(const std::string& elementId);

    Engine& engine_;
    std::istream& in_;
    std::ostream& out_;
    View view_;
    ScriptDriver driver_;
    Screen screen_;                      // as last shown: the numbers refer to it
    std::vector<std::string> messages_;  // shown in full since the last screen
    std::string lastMessage_;            // the window's last text kept
    bool lastMessageComplete_ = false;
};

}  // namespace bs::terminal
