#pragma once
// A main scene for the ending's tests: the rooms' small world with the last boss added (a foe
// that falls to one punch, under the id the settings give him), a title scene to return to, and
// helpers that read the tap-by-tap words, restart the program from the save on disk and follow
// the staff roll's lines.

#include <string>
#include <vector>

#include "data/scene_settings.h"
#include "platform/scene.h"
#include "rooms/rooms_world.h"
#include "run/save_store.h"
#include "tower/ending_knight.h"
#include "tower/place_manager.h"

namespace bs::test {

inline int LastBossID() {
    return ShippedSceneSettings().lastBossEnemyID;
}

inline MainSceneSettings EndingSettingsForTests() {
    MainSceneSettings settings = RoomsSettingsForTests();
    (*settings.csvTables)["Entity_EnemyData"] +=
        std::to_string(LastBossID()) + ",monster_001,Lord,1,0,5,1,0,0,0,0,0,0,0,0,0,50,0,0,0,0,0\n";
    return settings;
}

class EndingWorld : public RoomsWorld {
  public:
    // A knight of a started game in the knights' hall, the hall's words read.
    void Start(const MainSceneSettings& settings = EndingSettingsForTests()) {
        settings_ = settings;
        world.engine().Scenes().Register("Title", [](Scene&) {});
        Random::Shared().Seed(5);
        MainWorld::Start(settings);
        ReadAll();
    }
    // The program killed and started again: what was not flushed to the save file is lost.
    void Restart() {
        CloseSaveStore();
        OpenSaveStore(world.dataFolder(), PrefsFile::Durability::Unsynced);
        shown.clear();
        Start(settings_);
    }
    // Taps the message window until every queued message has been shown.
    void ReadAll() {
        for (int i = 0; i < 40; ++i) {
            Play(1.5);
            const TextManager* messages = TextManager::Inst();
            if (messages == nullptr || messages->endTextQueue) {
                break;
            }
            world.engine().Press("message.window");
        }
        Play(0.5);
    }
    // Steps until the game waits for input (or `seconds` have passed).
    void Settle(double seconds = 30) {
        for (int i = 0; i < static_cast<int>(seconds * 60) && !world.engine().IsQuiet(); ++i) {
            Play(1.0 / 60);
        }
    }
    // The messages of `keys` that were shown, in the order shown.
    std::vector<StringKey> ShownOf(const std::vector<StringKey>& keys) const {
        std::vector<StringKey> seen;
        for (const std::string& line : shown) {
            for (StringKey key : keys) {
                if (line == LanguageManager::Inst()->GetString(key)) {
                    seen.push_back(key);
                    break;
                }
            }
        }
        return seen;
    }
    bool InMain() { return world.engine().Scenes().Find("Main") != nullptr; }
    EndingKnight& ending() { return *static_cast<EndingKnight*>(places().endingKnight); }
    bool CommandsFree() {
        return TextManager::Inst()->endTextQueue && !places().Screen().IsCovered() &&
               !places().IsInTransition();
    }

  private:
    MainSceneSettings settings_;
};

}  // namespace bs::test
