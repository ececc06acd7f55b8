#pragma once
// Turns SDL events into the engine's input: pointer positions in window pixels (the engine
// letterboxes them), keys and game-controller buttons as Keys.

#include <SDL.h>

#include "platform/input_event.h"

namespace bs::sdl {

class InputTranslator {
  public:
    // The window's size in window units (mouse coordinates) and in drawable pixels; they
    // differ on high-density screens.
    void SetWindowGeometry(Vec2 windowSize, Vec2 drawableSize);

    // False when the event means nothing to the game (a touch's mouse copy, a second finger, a
    // key with no use). Mouse presses are marked as the mouse's, fingers as touches.
    bool Translate(const SDL_Event& event, InputEvent& out);

    static Key KeyFor(SDL_Keycode key, Uint16 modifiers);
    static Key ButtonFor(Uint8 controllerButton);

  private:
    Vec2 MouseToPixels(int x, int y) const;

    Vec2 windowSize_{1, 1};
    Vec2 drawableSize_{1, 1};
    // The one finger that drives the pointer; others are ignored until it lifts.
    bool fingerDown_ = false;
    SDL_FingerID finger_ = 0;
    bool mouseDown_ = false;
};

}  // namespace bs::sdl
