#include "run/main_scene.h"

#include "battle/battle_manager.h"
#include "battle/battle_tutorial_manager.h"
#include "character/cyclops_manager.h"
#include "character/game_over_manager.h"
#include "character/item_manager.h"
#include "character/knights_status.h"
#include "character/peddle_manager.h"
#include "character/player_unit.h"
#include "character/status_manager.h"
#include "character/storage_manager.h"
#include "collection/monster_collection.h"
#include "data/data_manager.h"
#include "platform/scene.h"
#include "platform/ui/element.h"
#include "run/save_data_manager.h"
#include "shell/config_manager.h"
#include "shell/dialog_manager.h"
#include "shell/language_manager.h"
#include "shell/sound_manager.h"
#include "shell/text_manager.h"
#include "shell/transition_panel.h"
#include "store/store_managers.h"
#include "tower/place_manager.h"

namespace bs {
namespace {

// Fades the scene in from black once, as it opens.
class MainSceneOpening : public Behaviour {
  protected:
    void Start() override {
        if (TransitionPanel* panel = TransitionPanel::Inst()) {
            panel->OpenPanelBlack();
            panel->CreateTween();
            panel->tween02->OnComplete([panel] { panel->ClosePanel(); });
            panel->tween02->Play();
        }
    }
};

}  // namespace

MainSceneSettings MainSceneSettingsFrom(const SceneSettings& scene) {
    MainSceneSettings settings;
    settings.maxTowerFloor = scene.maxTowerFloor;
    settings.waitTime = scene.waitTime;
    settings.defaultMoral = scene.defaultMoral;
    settings.minMoral = scene.minMoral;
    settings.maxMoral = scene.maxMoral;
    settings.transitionTime = scene.transitionTime;
    settings.transitionWait = scene.transitionWait;
    settings.playInterval = scene.playInterval;
    return settings;
}

void BuildMainScene(Scene& scene, const MainSceneSettings& settings) {
    // Master data first: every later creation step may look rows up.
    DataManager& data = settings.csvTables ? scene.Create<DataManager>(*settings.csvTables)
                                           : scene.Create<DataManager>();
    scene.Create<SaveDataManager>();
    // The shell: the saved language, the message window, dialogs and settings; the sound
    // manager lives for the whole program and takes its volumes as it is first reached.
    auto& language = scene.Create<LanguageManager>(data);
    SoundManager::Inst();
    scene.Create<ConfigManager>();
    auto& text = scene.Create<TextManager>(settings.playInterval);
    scene.Create<DialogManager>();
    // The item manager makes the menus as it is created.
    scene.Create<ItemManager>();
    // The traders' rules hook into the item manager and the menus, so they come after both.
    scene.Create<PeddleManager>();
    scene.Create<CyclopsManager>();
    scene.Create<StorageManager>();
    scene.Create<KnightsStatus>();
    scene.Create<GameOverManager>();
    scene.Create<MonsterCollection>();
    scene.Create<StatusManager>();

    // The place manager reads the saved place as it is created; it reports first in the state.
    scene.Create<PlaceManager>();
    auto& game = scene.Create<GameManager>(settings.stores);
    game.maxTowerFloor = settings.maxTowerFloor;
    game.waitTime = settings.waitTime;
    auto& player = scene.Create<PlayerUnit>();
    player.moral.defaultMoral = settings.defaultMoral;
    player.moral.minMoral = settings.minMoral;
    player.moral.maxMoral = settings.maxMoral;
    player.moral.currentMoral = settings.defaultMoral;
    auto& battle = scene.Create<BattleManager>();
    battle.player = &player;
    // The first battle, offered in the knights' hall while the save still owes it.
    scene.Create<BattleTutorialManager>();
    // "{Player}" is the current knight's name, and the message window turns red at low health.
    // All three live in this scene, so the hooks never outlive what they read.
    language.knightNameId = [&battle]() -> std::optional<int> {
        if (battle.player == nullptr) {
            return std::nullopt;
        }
        return battle.player->nameID;
    };
    text.knightHealth = [&battle]() -> std::optional<std::pair<float, float>> {
        if (battle.player == nullptr) {
            return std::nullopt;
        }
        return std::make_pair(battle.player->currentHp, battle.player->maxHp);
    };

    scene.Create<TransitionPanel>(settings.transitionTime, settings.transitionWait);
    // Purchases, adverts and the review prompt; they need the dialog, language and run managers.
    CreateStoreManagers(scene,
                        settings.storeSettings ? *settings.storeSettings : ShippedStoreSettings());
    scene.Create<MainSceneOpening>();
}

}  // namespace bs
