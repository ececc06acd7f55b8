/*
 * Translate turns one SDL event at a time into at most one InputEvent: it returns true after
 * filling `out`, or returns false and leaves `out` untouched. Keys and controller buttons pass
 * through KeyFor and ButtonFor, mouse positions through MouseToPixels, while finger positions are
 * scaled on the spot. Mouse and finger share a single pointer: whichever presses first holds it
 * until release, so mouseDown_ and fingerDown_ are not both set at once. SetWindowGeometry has to
 * be called before positions come out in drawable pixels, and again whenever the window's size
 * changes.
 */
#include "platform/sdl/input_translator.h"

namespace bs::sdl {
namespace {

// Expects `at` already in drawable pixels; the fields not set here keep InputEvent's defaults.
InputEvent Pointer(InputEvent::Type type, Vec2 at, PointerSource source) {
    InputEvent event;
    event.type = type;
    event.window = at;
    event.source = source;
    return event;
}

// Held keys repeat; only moving the focus should.
bool Repeats(Key key) {
    return key == Key::Up || key == Key::Down || key == Key::Left || key == Key::Right ||
           key == Key::Tab || key == Key::ShiftTab;
}

}  // namespace

void InputTranslator::SetWindowGeometry(Vec2 windowSize, Vec2 drawableSize) {
    windowSize_ = windowSize;
    drawableSize_ = drawableSize;
}

Vec2 InputTranslator::MouseToPixels(int x, int y) const {
    // A window 800 units wide with 1600 drawable pixels gives a scale of 2, so x = 100 becomes
    // 200. A width or height of zero falls back to a scale of 1 instead of dividing by zero.
    const float sx = windowSize_.x > 0 ? drawableSize_.x / windowSize_.x : 1.0f;
    const float sy = windowSize_.y > 0 ? drawableSize_.y / windowSize_.y : 1.0f;
    return {static_cast<float>(x) * sx, static_cast<float>(y) * sy};
}

// Works on keycodes, so letters follow the player's keyboard layout rather than the position of
// the key. Key::None makes Translate drop the event.
Key InputTranslator::KeyFor(SDL_Keycode key, Uint16 modifiers) {
    switch (key) {
        case SDLK_1:
        case SDLK_KP_1:
            return Key::Digit1;
        case SDLK_2:
        case SDLK_KP_2:
            return Key::Digit2;
        case SDLK_3:
        case SDLK_KP_3:
            return Key::Digit3;
        case SDLK_4:
        case SDLK_KP_4:
            return Key::Digit4;
        case SDLK_5:
        case SDLK_KP_5:
            return Key::Digit5;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_TAB:
            // SDL reports Tab with Shift held as the same keycode, so only the modifiers tell the
            // two directions apart; KMOD_SHIFT matches either Shift key.
            return (modifiers & KMOD_SHIFT) != 0 ? Key::ShiftTab : Key::Tab;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Enter;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:  // the back button of a phone
            return Key::Escape;
        case SDLK_F11:
            return Key::Fullscreen;
        case SDLK_e:
            return Key::E;
        case SDLK_f:
            return Key::F;
        case SDLK_g:
            return Key::G;
        case SDLK_i:
            return Key::I;
        default:
            return Key::None;
    }
}

// Buttons map onto the same Keys as the keyboard's, so Translate can send both out as plain
// KeyDown events.
Key InputTranslator::ButtonFor(Uint8 controllerButton) {
    switch (controllerButton) {
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return Key::Up;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return Key::Down;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return Key::Left;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return Key::Right;
        case SDL_CONTROLLER_BUTTON_A:
            return Key::Enter;
        case SDL_CONTROLLER_BUTTON_B:
            return Key::Escape;
        default:
            return Key::None;
    }
}

bool InputTranslator::Translate(const SDL_Event& event, InputEvent& out) {
    switch (event.type) {
        case SDL_QUIT:
            // Starting from a fresh InputEvent clears whatever the caller's object still held from
            // an earlier event.
            out = InputEvent{};
            out.type = InputEvent::Type::Quit;
            return true;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                // Each of these may leave the window's picture out of date or at another size, so
                // they share one event type. Window events not listed, such as a move, are
                // dropped.
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                    out = InputEvent{};
                    out.type = InputEvent::Type::WindowChanged;
                    return true;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    // A press that leaves with the pointer must not stay down for ever.
                    if (mouseDown_) {
                        // With the flag cleared here, a button release that still arrives later is
                        // ignored below, so one press does not end twice. The position -1, -1 lies
                        // outside the window.
                        mouseDown_ = false;
                        out = Pointer(InputEvent::Type::PointerUp, {-1, -1}, PointerSource::Mouse);
                        return true;
                    }
                    return false;
                default:
                    return false;
            }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // Touches are read as fingers; their mouse copies would press twice.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT ||
                fingerDown_) {
                return false;
            }
            const bool down = event.type == SDL_MOUSEBUTTONDOWN;
            // A release counts only if its press did: the press may have been refused while a
            // finger was down, or already ended by the loss of focus.
            if (!down && !mouseDown_) {
                return false;
            }
            mouseDown_ = down;
            out = Pointer(down ? InputEvent::Type::PointerDown : InputEvent::Type::PointerUp,
                          MouseToPixels(event.button.x, event.button.y), PointerSource::Mouse);
            return true;
        }
        case SDL_MOUSEMOTION:
            // While a finger holds the pointer, real mouse movement is dropped as well, so the
            // position does not jump between the two.
            if (event.motion.which == SDL_TOUCH_MOUSEID || fingerDown_) {
                return false;
            }
            // With no button down the mouse only hovers: it may show what a control does.
            out =
                Pointer(mouseDown_ ? InputEvent::Type::PointerMove : InputEvent::Type::PointerHover,
                        MouseToPixels(event.motion.x, event.motion.y), PointerSource::Mouse);
            return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // SDL gives x and y from 0 to 1, so unlike the mouse's they need only the drawable
            // size: 0.5 across 1440 pixels is 720.
            const SDL_TouchFingerEvent& touch = event.tfinger;
            if (event.type == SDL_FINGERDOWN) {
                // A second finger, or a finger during a mouse press, is refused here; its later
                // motion and lift then fail the test on finger_ or fingerDown_.
                if (fingerDown_ || mouseDown_) {
                    return false;
                }
                fingerDown_ = true;
                finger_ = touch.fingerId;
            } else if (!fingerDown_ || touch.fingerId != finger_) {
                return false;
            }
            if (event.type == SDL_FINGERUP) {
                // The type below is chosen from the event and not from this flag, so the lift
                // still goes out as PointerUp.
                fingerDown_ = false;
            }
            // Finger positions are fractions of the window.
            const Vec2 at{touch.x * drawableSize_.x, touch.y * drawableSize_.y};
            const InputEvent::Type type =
                event.type == SDL_FINGERDOWN ? InputEvent::Type::PointerDown
                : event.type == SDL_FINGERUP ? InputEvent::Type::PointerUp
                                             : InputEvent::Type::PointerMove;
            out = Pointer(type, at, PointerSource::Touch);
            return true;
        }
        case SDL_KEYDOWN: {
            const Key key = KeyFor(event.key.keysym.sym, event.key.keysym.mod);
            // Holding Down keeps moving the focus, but holding F11 or Enter gives one event only;
            // otherwise a held F11 would send a stream of Fullscreen keys.
            if (key == Key::None || (event.key.repeat != 0 && !Repeats(key))) {
                return false;
            }
            out = InputEvent{};
            out.type = InputEvent::Type::KeyDown;
            out.key = key;
            return true;
        }
        // SDL sends one event for each controller press, with no repeats to filter. Button
        // releases, like key releases, end in the default case.
        case SDL_CONTROLLERBUTTONDOWN: {
            const Key key = ButtonFor(event.cbutton.button);
            if (key == Key::None) {
                return false;
            }
            out = InputEvent{};
            out.type = InputEvent::Type::KeyDown;
            out.key = key;
            return true;
        }
        default:
            return false;
    }
}

}  // namespace bs::sdl
