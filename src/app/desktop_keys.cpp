/*
 * Ties keys to lists of control names on the engine. A list is in order of preference and a press
 * goes to the first control that can take it, so one key serves several screens without this code
 * asking which is open. Battle commands are bound with two taps, and a place's command that shares
 * a key with one gets a single tap. The names are plain strings and must match those the controls
 * carry.
 */
#include "app/desktop_keys.h"

#include <string>
#include <vector>

#include "platform/engine.h"

namespace bs {
namespace {

// A battle command acts on its second tap; a key is one deliberate press, so it gives both.
constexpr int kActNow = 2;

// The battle's control comes first, so the place's command gets the key only when that one can't
// be pressed. The index counts from 0: 2 gives battle.command.2 with two taps, then
// place.command.2 with one.
std::vector<Engine::KeyTarget> CommandAndPlace(int index) {
    return {{"battle.command." + std::to_string(index), kActNow},
            {"place.command." + std::to_string(index), 1}};
}

}  // namespace

void BindDesktopKeys(Engine& engine) {
    // The first pressable of these wins, so a question is answered before its window closes.
    engine.BindKey(Key::Escape, std::vector<std::string>{"dialog.no",
                                                         "dialog.close",
                                                         "choice.no",
                                                         "store.sim.cancel",
                                                         "advert.close",
                                                         "tutorial.close",
                                                         "tutorial.page.close",
                                                         "title.story.skipall",
                                                         "title.back",
                                                         "menu.close",
                                                         "config.close",
                                                         "status.close",
                                                         "book.close",
                                                         "knights.report.close",
                                                         "addgem.close",
                                                         "peddle.blood.close",
                                                         "shop.items.leave",
                                                         "shop.equipment.leave",
                                                         "storage.handover.close",
                                                         "storage.receive.close",
                                                         "storage.relics.close",
                                                         "treasure.leave",
                                                         "warp.leave",
                                                         "hud.cancel"});
    for (Key key : {Key::Space, Key::Enter}) {
        engine.BindKey(key, std::vector<std::string>{"message.window"});
    }
    const Key digits[] = {Key::Digit1, Key::Digit2, Key::Digit3, Key::Digit4};
    for (int i = 0; i < 4; ++i) {
        // Keys count from 1 and commands from 0, so key 1 reaches command 0 and key 4 command 3.
        engine.BindKey(digits[i], CommandAndPlace(i));
    }
    // The place's fifth command has index 4. The battle command of that index is on F, so this key
    // has no battle entry.
    engine.BindKey(Key::Digit5, std::vector<std::string>{"place.command.4"});
    engine.BindKey(Key::E, std::vector<std::string>{"battle.command.6"}, kActNow);
    engine.BindKey(Key::F, std::vector<std::string>{"battle.command.4"}, kActNow);
    engine.BindKey(Key::G, std::vector<std::string>{"battle.command.5"}, kActNow);
    // The order makes the key a toggle: menu.close is reached only while menu.open can't be
    // pressed.
    engine.BindKey(Key::I, std::vector<std::string>{"menu.open", "menu.close"});
}

}  // namespace bs
