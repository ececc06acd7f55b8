#pragma once
// A main scene for the rooms' tests: the battle tests' small bestiary with the figures' enemies
// added (the hunter 600, the shadows 601 to 604, the goddess statue 701, the guardians 901 and
// 910), the shipped texts, and helpers that put the knight in a room, press its commands,
// answer the yes/no panel and collect every message the window showed.

#include <gtest/gtest.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "battle/battle_world.h"
#include "character/status_manager.h"
#include "shell/language_manager.h"
#include "shell/text_manager.h"

namespace bs::test {

inline MainSceneSettings RoomsSettingsForTests() {
    MainSceneSettings settings = BattleSettingsForTests();
    auto& enemies = (*settings.csvTables)["Entity_EnemyData"];
    for (int id : {600, 601, 602, 603, 604, 701, 901, 910}) {
        enemies += std::to_string(id) + ",monster_001,Figure " + std::to_string(id) +
                   ",1,0,40,1,0,0,0,0,0,0,0,0,0,5,0,0,0,0,0\n";
    }
    settings.defaultMoral = 6;
    return settings;
}

// The text of `key` with `token` replaced by `value`.
inline std::string Replaced(StringKey key, const std::string& token, const std::string& value) {
    std::string text = LanguageManager::Inst()->GetString(key);
    if (const std::size_t at = text.find(token); at != std::string::npos) {
        text.replace(at, token.size(), value);
    }
    return text;
}

class RoomsWorld : public BattleWorld {
  public:
    void Start() {
        Random::Shared().Seed(5);
        MainWorld::Start(RoomsSettingsForTests());
        world.Seconds(2);
        // A new game opens in the knights' hall with words that wait for taps.
        // It then offers the battle tutorial, which is declined.
        for (int round = 0; round < 2; ++round) {
            for (int i = 0; i < 20 && !TextManager::Inst()->endTextQueue; ++i) {
                world.engine().Press("message.window");
                world.Seconds(1);
            }
            world.engine().Press("tutorial.confirm.no");
            world.Seconds(1);
        }
    }
    // Puts the knight in `place` on `floor`, coming from `from` (the first corridor when none),
    // and lets the arrival play.
    void Enter(BasePlace* place, int floor, BasePlace* from = nullptr) {
        game().currentFloor = floor;
        // A knight leaves a place only once it offers its commands: some bands' corridor words
        // are long, and a place's own wait for them must not free the commands of the next.
        UntilCommandsOffered();
        BasePlace& corridor = from != nullptr ? *from : *places().towerRoka1;
        places().PlaceChangeNoTransition(corridor);
        Play(3);
        UntilCommandsOffered();
        places().PlaceChangeNoTransition(*place);
        // Until the arrival words are played and the commands are offered (a battle or a dead
        // man's hunter offers none).
        for (int i = 0; i < 12 * 60; ++i) {
            Play(1.0 / 60);
            if (TextManager::Inst()->endTextQueue && !places().Screen().IsCovered() &&
                !places().IsInTransition()) {
                break;
            }
        }
        Play(0.5);
    }
    // Until the current place offers its commands (a place that offers none: four seconds).
    void UntilCommandsOffered() {
        for (int i = 0; i < 4 * 60; ++i) {
            const BasePlace* here = places().currentPlace;
            if ((here == nullptr || here->isActiveCommand) && !places().IsInTransition() &&
                TextManager::Inst()->endTextQueue) {
                return;
            }
            Play(1.0 / 60);
        }
    }
    // Steps `seconds`, remembering each text the message window showed.
    void Play(double seconds) {
        const int frames = static_cast<int>(seconds * 60);
        for (int i = 0; i < frames; ++i) {
            world.Frames(1);
            Note();
        }
    }
    bool Press(int id) {
        std::string reason;
        const bool pressed = world.engine().Press("place.command." + std::to_string(id), &reason);
        if (!pressed) {
            ADD_FAILURE() << "place.command." << id << ": " << reason
                          << " (shown: " << (shown.empty() ? std::string("nothing") : shown.back())
                          << ")";
        }
        Play(0.1);
        return pressed;
    }
    // A press that may be refused (covered, hidden): whether it was taken.
    bool TryPress(int id) {
        const bool pressed = world.engine().Press("place.command." + std::to_string(id));
        Play(0.1);
        return pressed;
    }
    bool Answer(bool yes) {
        const bool pressed = world.engine().Press(yes ? "choice.yes" : "choice.no");
        Play(0.1);
        return pressed;
    }
    // Whether a message with the text of `key` (placeholders cut off) was shown.
    bool Showed(StringKey key) const {
        // The pieces of the text between its placeholders must all be there.
        const std::string text = LanguageManager::Inst()->GetString(key);
        std::vector<std::string> pieces;
        std::size_t start = 0;
        while (start <= text.size()) {
            const std::size_t open = text.find('{', start);
            pieces.push_back(
                text.substr(start, open == std::string::npos ? std::string::npos : open - start));
            if (open == std::string::npos) {
                break;
            }
            const std::size_t close = text.find('}', open);
            start = close == std::string::npos ? text.size() + 1 : close + 1;
        }
        return std::any_of(shown.begin(), shown.end(), [&](const std::string& line) {
            return std::all_of(pieces.begin(), pieces.end(), [&](const std::string& piece) {
                return line.find(piece) != std::string::npos;
            });
        });
    }
    bool ShowedText(const std::string& text) const {
        return std::any_of(shown.begin(), shown.end(), [&](const std::string& line) {
            return line.find(text) != std::string::npos;
        });
    }
    StatusManager& levels() { return *game().GetScene().Find<StatusManager>(); }

    std::vector<std::string> shown;

  private:
    void Note() {
        const TextManager* messages = TextManager::Inst();
        if (messages == nullptr || !messages->text) {
            return;
        }
        const std::string& text = messages->text->GetText();
        if (!text.empty() && (shown.empty() || shown.back() != text)) {
            shown.push_back(text);
        }
    }
};

}  // namespace bs::test
