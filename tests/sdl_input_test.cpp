// SDL events as the game's input, through the letterbox to the element under a finger.
#ifdef BLOODSPIRE_HAVE_SDL

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/sdl/input_translator.h"
#include "platform/ui/element.h"
#include "platform/ui/input_router.h"
#include "platform/viewport_fit.h"

namespace bs::sdl {
namespace {

// SDL_Event{} zeroes the event first, so a field left unset reads as 0. SDL sets repeat on the
// key-downs it sends while a key is held.
SDL_Event KeyDown(SDL_Keycode key, Uint16 mod = KMOD_NONE, bool repeat = false) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    e.key.keysym.mod = mod;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

// SDL gives touch positions as fractions of the window, from 0 to 1, not as pixels. A caller that
// thinks in pixels must divide by the window's size first.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// SDL_Event is a union, so only the member that belongs to the type is filled. A motion made here
// leaves its button mask at 0: where a test expects PointerMove after a press, the translator must
// remember the press from the earlier button event. Passing SDL_TOUCH_MOUSEID as which marks a
// copy of a touch.
SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.which = which;
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.which = which;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
    }
    return e;
}

TEST(InputTranslatorTest, KeysAndControllerButtons) {
    struct KeyCase {
        SDL_Keycode sdl;
        Uint16 mod;
        Key key;
    };
    // Key::None marks a key the translator must refuse: 6 is refused although 5 is taken. Tab
    // appears twice because only the modifier tells Tab from ShiftTab.
    const KeyCase keys[] = {
        {SDLK_1, KMOD_NONE, Key::Digit1},       {SDLK_5, KMOD_NONE, Key::Digit5},
        {SDLK_KP_3, KMOD_NONE, Key::Digit3},    {SDLK_6, KMOD_NONE, Key::None},
        {SDLK_UP, KMOD_NONE, Key::Up},          {SDLK_DOWN, KMOD_NONE, Key::Down},
        {SDLK_LEFT, KMOD_NONE, Key::Left},      {SDLK_RIGHT, KMOD_NONE, Key::Right},
        {SDLK_TAB, KMOD_NONE, Key::Tab},        {SDLK_TAB, KMOD_LSHIFT, Key::ShiftTab},
        {SDLK_RETURN, KMOD_NONE, Key::Enter},   {SDLK_KP_ENTER, KMOD_NONE, Key::Enter},
        {SDLK_SPACE, KMOD_NONE, Key::Space},    {SDLK_ESCAPE, KMOD_NONE, Key::Escape},
        {SDLK_F11, KMOD_NONE, Key::Fullscreen}, {SDLK_a, KMOD_NONE, Key::None},
    };
    for (const KeyCase& c : keys) {
        InputTranslator input;
        InputEvent event;
        const bool taken = input.Translate(KeyDown(c.sdl, c.mod), event);
        EXPECT_EQ(taken, c.key != Key::None) << SDL_GetKeyName(c.sdl);
        if (taken) {
            EXPECT_EQ(event.type, InputEvent::Type::KeyDown);
            EXPECT_EQ(event.key, c.key) << SDL_GetKeyName(c.sdl);
        }
    }
    struct ButtonCase {
        Uint8 button;
        Key key;
    };
    const ButtonCase buttons[] = {{SDL_CONTROLLER_BUTTON_DPAD_UP, Key::Up},
                                  {SDL_CONTROLLER_BUTTON_DPAD_DOWN, Key::Down},
                                  {SDL_CONTROLLER_BUTTON_DPAD_LEFT, Key::Left},
                                  {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, Key::Right},
                                  {SDL_CONTROLLER_BUTTON_A, Key::Enter},
                                  {SDL_CONTROLLER_BUTTON_B, Key::Escape},
                                  {SDL_CONTROLLER_BUTTON_X, Key::None}};
    for (const ButtonCase& c : buttons) {
        SDL_Event e{};
        e.type = SDL_CONTROLLERBUTTONDOWN;
        e.cbutton.button = c.button;
        InputTranslator input;
        InputEvent event;
        // The button is a Uint8, which a stream would print as a character; int{} makes the
        // failure message show its number.
        EXPECT_EQ(input.Translate(e, event), c.key != Key::None) << int{c.button};
        if (c.key != Key::None) {
            EXPECT_EQ(event.key, c.key) << int{c.button};
        }
    }
}

// Down goes on giving events while it is held, but a repeated Enter or digit returns false, so one
// long press does not act twice.
TEST(InputTranslatorTest, OnlyFocusMovesRepeatWhenAKeyIsHeld) {
    InputTranslator input;
    InputEvent event;
    EXPECT_TRUE(input.Translate(KeyDown(SDLK_DOWN, KMOD_NONE, true), event));
    EXPECT_FALSE(input.Translate(KeyDown(SDLK_RETURN, KMOD_NONE, true), event));
    EXPECT_FALSE(input.Translate(KeyDown(SDLK_1, KMOD_NONE, true), event));
}

TEST(InputTranslatorTest, MouseCoordinatesBecomeDrawablePixels) {
    InputTranslator input;
    // The window's size comes first, then the drawable's. The scale is 1080 / 540 = 2, so a click
    // at (100, 200) must arrive as (200, 400).
    input.SetWindowGeometry({540, 960}, {1080, 1920});  // a double-density screen
    InputEvent event;
    ASSERT_TRUE(input.Translate(Mouse(SDL_MOUSEBUTTONDOWN, 100, 200), event));
    EXPECT_EQ(event.type, InputEvent::Type::PointerDown);
    EXPECT_EQ(event.source, PointerSource::Mouse);
    EXPECT_FLOAT_EQ(event.window.x, 200);
    EXPECT_FLOAT_EQ(event.window.y, 400);
    ASSERT_TRUE(input.Translate(Mouse(SDL_MOUSEMOTION, 110, 200), event));
    EXPECT_EQ(event.type, InputEvent::Type::PointerMove);
    ASSERT_TRUE(input.Translate(Mouse(SDL_MOUSEBUTTONUP, 110, 200), event));
    EXPECT_EQ(event.type, InputEvent::Type::PointerUp);
    EXPECT_EQ(event.source, PointerSource::Mouse);
    // With no button down a moving mouse hovers; a release without a press means nothing.
    ASSERT_TRUE(input.Translate(Mouse(SDL_MOUSEMOTION, 120, 200), event));
    EXPECT_EQ(event.type, InputEvent::Type::PointerHover);
    EXPECT_FLOAT_EQ(event.window.x, 240);
    EXPECT_FALSE(input.Translate(Mouse(SDL_MOUSEBUTTONUP, 120, 200), event));
}

TEST(InputTranslatorTest, OneFingerDrivesThePointerAndTouchCopiesAreIgnored) {
    InputTranslator input;
    input.SetWindowGeometry({1000, 1000}, {1000, 1000});
    InputEvent event;
    // The first finger down owns the pointer until it lifts. Its fractions become pixels: 0.5 *
    // 1000 = 500 and 0.25 * 1000 = 250.
    ASSERT_TRUE(input.Translate(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f), event));
    EXPECT_EQ(event.type, InputEvent::Type::PointerDown);
    EXPECT_EQ(event.source, PointerSource::Touch);
    EXPECT_FLOAT_EQ(event.window.x, 500);
    EXPECT_FLOAT_EQ(event.window.y, 250);
    // A second finger, and the mouse copy SDL makes of a touch, press nothing.
    EXPECT_FALSE(input.Translate(Finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f), event));
    // Lifting finger 8 must not end finger 7's press; the PointerMove from finger 7 further down
    // shows it is still held.
    EXPECT_FALSE(input.Translate(Finger(SDL_FINGERUP, 8, 0.1f, 0.1f), event));
    // Taken as well, this copy would turn one touch into two presses.
    EXPECT_FALSE(input.Translate(Mouse(SDL_MOUSEBUTTONDOWN, 500, 250, SDL_TOUCH_MOUSEID), event));
    EXPECT_FALSE(input.Translate(Mouse(SDL_MOUSEMOTION, 500, 250, SDL_TOUCH_MOUSEID), event));
    ASSERT_TRUE(input.Translate(Finger(SDL_FINGERMOTION, 7, 0.6f, 0.25f), event));
    EXPECT_EQ(event.type, InputEvent::Type::PointerMove);
    ASSERT_TRUE(input.Translate(Finger(SDL_FINGERUP, 7, 0.6f, 0.25f), event));
    EXPECT_EQ(event.type, InputEvent::Type::PointerUp);
    // A finger, unlike a mouse, has no hover, so its motion after the release yields nothing.
    EXPECT_FALSE(input.Translate(Finger(SDL_FINGERMOTION, 7, 0.6f, 0.25f), event));
}

TEST(InputTranslatorTest, LosingFocusMidPressReleasesThePointerOffEveryControl) {
    InputTranslator input;
    input.SetWindowGeometry({720, 1280}, {720, 1280});
    InputEvent event;
    ASSERT_TRUE(input.Translate(Mouse(SDL_MOUSEBUTTONDOWN, 100, 100), event));
    SDL_Event lost{};
    lost.type = SDL_WINDOWEVENT;
    lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    // The mouse may be released over another window, and this one would not hear of it, so the
    // translator ends the press itself. The real release that follows is then refused, or the
    // press would end twice.
    ASSERT_TRUE(input.Translate(lost, event));
    EXPECT_EQ(event.type, InputEvent::Type::PointerUp);
    EXPECT_FALSE(input.Translate(Mouse(SDL_MOUSEBUTTONUP, 100, 100), event));
}

// A tap on the screen, from the finger event through the translator and the letterbox to the
// element the player sees under it, for windows of every shape.
TEST(InputTranslatorTest, ATouchReachesTheElementUnderItInEveryWindowShape) {
    auto canvas = std::make_shared<ui::Canvas>("c");
    // The corner button ends at (720, 1280), the canvas's far corner, where an error in scale is
    // largest; the middle one is centred on (360, 640).
    auto corner = canvas->Add<ui::Button>("corner", Rect{620, 1180, 100, 100}, "corner");
    auto middle = canvas->Add<ui::Button>("middle", Rect{260, 590, 200, 100}, "middle");
    int cornerPresses = 0, middlePresses = 0;
    corner->onClick = [&] { ++cornerPresses; };
    middle->onClick = [&] { ++middlePresses; };
    ui::InputRouter router;
    router.SetCanvases({canvas.get()});

    struct Case {
        const char* name;
        float w, h;
    };
    // The canvas is 720 x 1280, so the shapes leave different bars. Tall fits at scale 1 with 1600
    // - 1280 = 320 rows to spare, wide has spare columns, and small is exactly 0.375 of the canvas
    // with no bars.
    const Case cases[] = {
        {"tall", 720, 1600}, {"wide", 1920, 1080}, {"square", 900, 900}, {"small", 270, 480}};
    int expected = 0;
    for (const Case& c : cases) {
        InputTranslator input;
        input.SetWindowGeometry({c.w, c.h}, {c.w, c.h});
        const Letterbox box(c.w, c.h);
        auto tap = [&](Vec2 canvasPoint) {
            // The canvas point becomes a window pixel, then the fraction SDL reports; the
            // translator and WindowToCanvas undo both steps. In the small window (360, 640)
            // becomes pixel (135, 240), fraction 0.5 each way, and comes back as (360, 640).
            const Vec2 pixel = box.CanvasToWindow(canvasPoint);
            for (Uint32 type : {SDL_FINGERDOWN, SDL_FINGERUP}) {
                InputEvent event;
                // When it fails, ASSERT_TRUE leaves only this lambda, not the test; the press
                // counts checked after the taps still run.
                ASSERT_TRUE(input.Translate(Finger(type, 1, pixel.x / c.w, pixel.y / c.h), event));
                const Vec2 at = box.WindowToCanvas(event.window);
                type == SDL_FINGERDOWN ? router.PointerDown(at) : router.PointerUp(at);
            }
        };
        tap({670, 1230});
        tap({360, 640});
        tap({100, 100});  // on no control
        // The counters run on from window to window, so both must equal the number of windows
        // tried. A tap at (100, 100) that hit a button would push its count past that.
        ++expected;
        EXPECT_EQ(cornerPresses, expected) << c.name;
        EXPECT_EQ(middlePresses, expected) << c.name;
    }
}

// The mouse through the translator and the router: hovering tells a button it is pointed at and
// then left; a click of the mouse calls its mouse handler, a tap of a finger its tap handler.
TEST(InputTranslatorTest, TheMouseHoversAndClicksWhereAFingerTaps) {
    auto canvas = std::make_shared<ui::Canvas>("c");
    auto button = canvas->Add<ui::Button>("b", Rect{100, 100, 200, 100}, "b");
    std::vector<std::string> heard;
    button->onClick = [&] { heard.push_back("tap"); };
    button->onMouseClick = [&] { heard.push_back("click"); };
    button->onHover = [&](bool over) { heard.push_back(over ? "over" : "left"); };
    ui::InputRouter router;
    router.SetCanvases({canvas.get()});
    InputTranslator input;
    // Window, drawable and canvas are all 720 x 1280, so window pixels can go to the router as
    // canvas points with no letterbox between.
    input.SetWindowGeometry({720, 1280}, {720, 1280});
    auto send = [&](const SDL_Event& e) {
        InputEvent event;
        if (!input.Translate(e, event)) {
            return;
        }
        switch (event.type) {
            case InputEvent::Type::PointerHover:
                router.PointerHover(event.window);
                break;
            case InputEvent::Type::PointerDown:
                // The source goes in with the press only. PointerUp carries none, so the press
                // settles whether the mouse handler or the tap handler is called.
                router.PointerDown(event.window, event.source);
                break;
            case InputEvent::Type::PointerUp:
                router.PointerUp(event.window);
                break;
            default:
                break;
        }
    };
    send(Mouse(SDL_MOUSEMOTION, 150, 150));
    send(Mouse(SDL_MOUSEMOTION, 160, 150));  // still over it: told once
    send(Mouse(SDL_MOUSEBUTTONDOWN, 160, 150));
    send(Mouse(SDL_MOUSEBUTTONUP, 160, 150));
    send(Mouse(SDL_MOUSEMOTION, 600, 600));
    send(Finger(SDL_FINGERDOWN, 1, 200.0f / 720, 150.0f / 1280));
    send(Finger(SDL_FINGERUP, 1, 200.0f / 720, 150.0f / 1280));
    const std::vector<std::string> expected = {"over", "click", "left", "tap"};
    EXPECT_EQ(heard, expected);
    // A button with no mouse handler takes a click as a tap.
    button->onMouseClick = nullptr;
    heard.clear();
    send(Mouse(SDL_MOUSEBUTTONDOWN, 160, 150));
    send(Mouse(SDL_MOUSEBUTTONUP, 160, 150));
    EXPECT_EQ(heard, (std::vector<std::string>{"tap"}));
}

}  // namespace
}  // namespace bs::sdl

#endif  // BLOODSPIRE_HAVE_SDL
