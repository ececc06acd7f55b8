#pragma once
// The keyboard of the desktop window: which key presses which control. Touch and the mouse
// keep the game's own taps; keys are a shortcut to the same controls.
//
//   Esc          back: No in a question, then the open window's close or leave button
//   Space, Enter the message window (the next line); Enter presses the focused control first
//   1 to 4       the battle's four actions (at once), else the place's commands 1 to 4
//   5            the place's fifth command
//   E, G, F      end the turn, guard, flee (at once)
//   I            the Items button (opens the menu; again closes it)
//   Tab, arrows  move the focus frame; F11 fullscreen

namespace bs {

class Engine;

void BindDesktopKeys(Engine& engine);

}  // namespace bs
