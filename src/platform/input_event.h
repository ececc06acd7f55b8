#pragma once
// Input as the backends report it.

#include "platform/geometry.h"

namespace bs {

enum class Key {
    None,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Up,
    Down,
    Left,
    Right,
    Tab,
    ShiftTab,
    Enter,
    Space,
    Escape,
    Fullscreen,
    // Letters with a meaning of their own in the game (end turn, guard, flee, items).
    E,
    F,
    G,
    I
};

struct InputEvent {
    enum class Type { PointerDown, PointerMove, PointerUp, KeyDown, Quit, WindowChanged };
    Type type = Type::Quit;
    Vec2 window;  // pointer position in window pixels
    Key key = Key::None;
};

}  // namespace bs
