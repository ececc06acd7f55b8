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

// What a pointer press came from: a tap on a touch screen asks for a confirming second tap
// where a mouse click acts at once.
enum class PointerSource { Touch, Mouse };

struct InputEvent {
    // PointerHover: the mouse moved with no button down (touch has no such thing).
    enum class Type {
        PointerDown,
        PointerMove,
        PointerUp,
        PointerHover,
        KeyDown,
        Quit,
        WindowChanged
    };
    Type type = Type::Quit;
    Vec2 window;  // pointer position in window pixels
    PointerSource source = PointerSource::Touch;
    Key key = Key::None;
};

}  // namespace bs
