/*
 * Owns the place objects and carries the knight between them. Waking builds the screen and the
 * places, then loads the saved position; starting resumes a saved battle or opens the current
 * place. A command press goes to the current place, which may ask for a faded move:
 * ErTransitionEvents fades, runs the inner routine that swaps the places, fades back and starts
 * ExecuteDebuff, which saves and ends the transition. currentPlace, isInTransition and
 * GameManager's isMenuButtonNotActable are the state these steps share.
 */
#include "tower/place_manager.h"

#include <string>

#include "battle/battle_manager.h"
#include "character/game_over_manager.h"
#include "character/player_unit.h"
#include "character/status_manager.h"
#include "data/scene_settings.h"
#include "platform/scene.h"
#include "run/game_manager.h"
#include "run/save_data_manager.h"
#include "shell/sound_manager.h"
#include "shell/text_manager.h"
#include "shell/transition_panel.h"
#include "tower/base_camp.h"
#include "tower/blacksmith.h"
#include "tower/blood_shadow.h"
#include "tower/cyclops.h"
#include "tower/ending_knight.h"
#include "tower/evil_statue.h"
#include "tower/goddess_statue.h"
#include "tower/hunter.h"
#include "tower/indoor_place.h"
#include "tower/knight.h"
#include "tower/last_boss_after.h"
#include "tower/last_boss_before.h"
#include "tower/merchant.h"
#include "tower/observer.h"
#include "tower/peddler.h"
#include "tower/rest.h"
#include "tower/storage_man.h"
#include "tower/tower_roka1.h"
#include "tower/tower_roka2.h"
#include "tower/traders_settings.h"
#include "tower/treasure.h"
#include "tower/warp_stone.h"

namespace bs {
namespace {

using PT = SaveDataManager::PlaceType;

int Type(PT type) {
    return static_cast<int>(type);
}

// Drops the const so that const methods such as IsMenuOpen can use the same lookup as
// SingletonAwake, which writes to the manager it finds.
StatusManager* TheStatusManager(const Scene& scene) {
    return const_cast<Scene&>(scene).Find<StatusManager>();
}

}  // namespace

// `settings` is kept as a pointer and must outlive this manager, while `rooms` is copied.
PlaceManager::PlaceManager(const SceneSettings* settings, const RoomsSettings* rooms)
    : settings_(settings != nullptr ? settings : &ShippedSceneSettings()),
      rooms_(rooms != nullptr ? *rooms : ShippedRoomsSettings()) {}

PlaceManager::~PlaceManager() = default;

void PlaceManager::SingletonAwake() {
    screen_.Build(
        GetScene(), [this](int id) { OnClickCommand(id); }, [this] { OpenStatus(); });
    screen_.outsideView.defaultY = settings_->outsideViewDefaultY;
    screen_.outsideView.distance = settings_->outsideViewDistance;
    twoChoise.Build(GetScene());
    BuildPlaces();
    if (StatusManager* status = TheStatusManager(GetScene())) {
        status->maxLevel = settings_->maxLevel;
        status->maxStatus = settings_->maxStatus;
    }
    // Comes after BuildPlaces, since the saved current and previous place have to point at objects
    // that already exist.
    Init();
}

void PlaceManager::BuildPlaces() {
    const TradersSettings traders = ShippedTradersSettings();
    // Stores the place in slot type - 1 (type 1 in slot 0, type 21 in slot 20) and returns a plain
    // pointer of the concrete type, which is what lets warpStone, treasure and knight keep theirs.
    // The array owns the object, so using one type twice would destroy the first place and leave
    // its pointer dangling.
    auto make = [this](PT type, auto place) {
        auto* raw = place.get();
        raw->fadeTime = settings_->fadeTime;
        places_[static_cast<std::size_t>(Type(type) - 1)] = std::move(place);
        return raw;
    };
    towerRoka1 = make(PT::TowerRoka1, std::make_unique<TowerRoka1>(*this, *settings_));
    towerRoka2 = make(PT::TowerRoka2, std::make_unique<TowerRoka2>(*this, *settings_));
    indoor = make(PT::InDoor, std::make_unique<IndoorPlace>(*this));
    evilStatue = make(PT::EvilStatue, std::make_unique<EvilStatue>(*this, rooms_));
    goddessStatue = make(PT::GoddesStatue, std::make_unique<GoddessStatue>(*this, rooms_));
    bloodShadow = make(PT::BloodShadow, std::make_unique<BloodShadow>(*this, rooms_));
    hunter = make(PT::Hunter, std::make_unique<Hunter>(*this, rooms_));
    merchant = make(PT::Merchant, std::make_unique<Merchant>(*this, traders));
    priest = make(PT::Priest, std::make_unique<Rest>(*this, rooms_));
    warpStone = make(PT::WarpStone, std::make_unique<WarpStone>(*this, settings_->warpFloors));
    treasure = make(PT::Treasure, std::make_unique<Treasure>(*this));
    observer = make(PT::Observer, std::make_unique<Observer>(*this));
    baseCamp = make(PT::BaseCamp, std::make_unique<BaseCamp>(*this));
    knight = make(PT::Knight, std::make_unique<Knight>(*this));
    storageMan = make(PT::Storage, std::make_unique<StorageMan>(*this));
    lastBossBefore = make(PT::LastBossBefore,
                          std::make_unique<LastBossBefore>(*this, settings_->lastBossEnemyID));
    lastBossAfter = make(PT::LastBossAfter, std::make_unique<LastBossAfter>(*this));
    endingKnight = make(PT::EndingKnight, std::make_unique<EndingKnight>(*this, *settings_));
    cyclops = make(PT::Cyclops, std::make_unique<Cyclops>(*this, traders));
    blacksmith = make(PT::Blacksmith, std::make_unique<Blacksmith>(*this, traders));
    peddler = make(PT::Peddler, std::make_unique<Peddler>(*this, traders));
}

void PlaceManager::Init() {
    SaveDataManager::LoadPlace(*this);
}

void PlaceManager::SingletonStart() {
    if (GameManager* game = GameManager::Inst()) {
        game->Init();
    }
    screen_.outsideView.SetPosition();
    // Must precede LoadBattleStatus, so that a resumed battle already knows the enemy numbers of
    // these figures.
    TellBattleTheFigures();
    BattleManager* battle = BattleManager::Inst();
    if (battle != nullptr && SaveDataManager::GetKeyBool(SaveKey::BattleInCombat, false)) {
        battle->LoadBattleStatus();
        // A resumed battle returns here, so the current place is not opened beneath it.
        return;
    }
    if (currentPlace != nullptr) {
        currentPlace->OpenPlace();
    }
}

void PlaceManager::Update(double) {
    // An instance that is not the registered singleton leaves the screen alone.
    if (!IsRegisteredInstance()) {
        return;
    }
    const BattleManager* battle = BattleManager::Inst();
    const StatusManager* status = TheStatusManager(GetScene());
    const GameManager* game = GameManager::Inst();
    screen_.Update(battle != nullptr && battle->inCombat,
                   status != nullptr ? status->currentLevel : 1,
                   game == nullptr || !game->isMenuButtonNotActable);
}

void PlaceManager::TellBattleTheFigures() {
    BattleManager* battle = BattleManager::Inst();
    const GameManager* game = GameManager::Inst();
    if (battle == nullptr) {
        return;
    }
    // The casts rely on BuildPlaces having stored a Hunter and a LastBossBefore behind these base
    // pointers.
    battle->hunterEnemyID = static_cast<const Hunter*>(hunter)->EnemyID();
    battle->lastBossEnemyID = static_cast<const LastBossBefore*>(lastBossBefore)->EnemyID();
    // A resumed battle against the observer is on the floor it stands on.
    battle->observerEnemyID = Observer::EnemyIDFor(game != nullptr ? game->currentFloor : 1);
}

BasePlace* PlaceManager::PlaceAt(int placeType) const {
    if (placeType < 1 || placeType > kPlaceCount) {
        return nullptr;
    }
    return places_[static_cast<std::size_t>(placeType - 1)].get();
}

void PlaceManager::CommandCover(bool trigger) {
    screen_.CommandCover(trigger);
}

void PlaceManager::SetDeadGreyOut() {
    // The grey-out is the warehouse keeper's cover on the relic command. It used to be a wash
    // over the scene picture, left behind in every later place until a restart.
    screen_.deadGreyout->SetActive(false);
    if (currentPlace != nullptr && currentPlace == storageMan) {
        static_cast<StorageMan*>(storageMan)->UpdateRelicCover();
    }
}

bool PlaceManager::IsInRoomPrevPlace() const {
    const BasePlace* prev = prevPlace;
    // No previous place counts as a room. The separate null test matters before BuildPlaces, when
    // the corridor pointers are null too and would match.
    return !(prev == towerRoka1 || prev == towerRoka2 || prev == hunter || prev == bloodShadow ||
             prev == observer) ||
           prev == nullptr;
}

bool PlaceManager::IsMenuOpen() const {
    const StatusManager* status = TheStatusManager(GetScene());
    return status != nullptr && status->IsOpen();
}

void PlaceManager::OpenStatus() {
    GameManager* game = GameManager::Inst();
    StatusManager* status = TheStatusManager(GetScene());
    // The menu stays shut during the whole transition, including the poison and curse step,
    // because isInTransition is cleared at the end of ExecuteDebuff.
    if (status == nullptr || game == nullptr || !game->isActable || isInTransition ||
        game->isMenuButtonNotActable) {
        return;
    }
    SoundManager::Inst().PlaySE(Clip::AudioClipButtonPush);
    status->OpenStatusScreen();
}

void PlaceManager::OnClickCommand(int id) {
    GameManager* game = GameManager::Inst();
    if (game == nullptr || !game->isActable || IsMenuOpen() || currentPlace == nullptr) {
        return;
    }
    // Locked before the command runs, so a second press is refused until the lock is lifted again.
    game->isActable = false;
    game->WaitStart();
    if (SaveDataManager* save = SaveDataManager::Inst()) {
        // Saves before the command is handed over, so this save holds the state from before its
        // effects.
        save->Save();
    }
    // OnClick may replace currentPlace at once, as the observer's fight does. The local copy makes
    // the sound follow the place that was pressed.
    BasePlace* place = currentPlace;
    place->OnClick(id);
    SoundManager::Inst().PlaySE(place == treasure ? Clip::AudioClipTreasureBoxButton
                                                  : Clip::AudioClipButtonPush);
}

void PlaceManager::PlaceChangeNow(BasePlace& nextPlace) {
    BasePlace* old = currentPlace;
    // Both pointers move before either place is called, so the old place's ClosePlace already sees
    // the new one as current and itself as previous.
    prevPlace = currentPlace;
    currentPlace = &nextPlace;
    if (old != nullptr) {
        old->ClosePlace();
    }
    nextPlace.OpenPlace();
}

void PlaceManager::PlaceChangeNoTransition(BasePlace& nextPlace) {
    PlaceChangeNow(nextPlace);
}

void PlaceManager::PlaceChanger(BasePlace& nextPlace) {
    StartRoutine(ErTransitionEvents(PlaceChange(&nextPlace)));
}

namespace {

// Holds the swap back until the panel's pause has passed and the queued text has ended. A missing
// panel means no pause, and a missing TextManager counts as finished text, so neither can stall
// the move.
Routine WaitPanelAndText() {
    const TransitionPanel* panel = TransitionPanel::Inst();
    co_await Wait(panel != nullptr ? panel->wait : 0.0);
    auto done = [] {
        const TextManager* messages = TextManager::Inst();
        return messages == nullptr || messages->endTextQueue;
    };
    co_await Until(done);
}

}  // namespace

Routine PlaceManager::PlaceChange(BasePlace* nextPlace) {
    co_await WaitPanelAndText();
    PlaceChangeNow(*nextPlace);
}

void PlaceManager::UpStairs() {
    CommandCover(true);
    StartRoutine(ErTransitionEvents(ErUpStairs()));
}

void PlaceManager::DownStairs() {
    CommandCover(true);
    StartRoutine(ErTransitionEvents(ErDownStairs()));
}

Routine PlaceManager::ErUpStairs() {
    SoundManager::Inst().PlaySE(Clip::AudioClipFootStep);
    co_await WaitPanelAndText();
    // The floor changes after the wait and before the two calls below, so the outside view and the
    // opening corridor both see the new number. From floor 4 the knight arrives in towerRoka1 of
    // floor 5.
    GameManager::Inst()->currentFloor += 1;
    screen_.outsideView.SetPosition();
    PlaceChangeNow(*towerRoka1);
}

Routine PlaceManager::ErDownStairs() {
    SoundManager::Inst().PlaySE(Clip::AudioClipFootStep);
    co_await WaitPanelAndText();
    GameManager::Inst()->currentFloor -= 1;
    screen_.outsideView.SetPosition();
    // Going down ends in the other corridor: from floor 5 the knight arrives in towerRoka2 of
    // floor 4.
    PlaceChangeNow(*towerRoka2);
}

// Names the places whose commands remain covered when a transition fades back; elsewhere
// ErTransitionEvents lifts the cover at that point.
bool PlaceManager::KeepsCommandsCovered(const BasePlace* place) const {
    return place == evilStatue || place == goddessStatue || place == lastBossBefore ||
           place == lastBossAfter || place == endingKnight || place == cyclops ||
           place == blacksmith;
}

Routine PlaceManager::ErTransitionEvents(Routine events) {
    // Set before the first wait, so that the menu and the commands are blocked from the moment the
    // fade begins.
    isInTransition = true;
    CommandCover(true);
    GameManager* game = GameManager::Inst();
    if (game != nullptr) {
        game->isMenuButtonNotActable = true;
    }
    TransitionPanel* panel = TransitionPanel::Inst();
    if (panel != nullptr) {
        panel->OpenPanel();
        panel->CreateTween();
        auto fadeIn = panel->tween01;
        fadeIn->Play();
        auto fadedIn = [fadeIn] { return fadeIn->IsComplete(); };
        co_await Until(fadedIn);
    }
    // Runs between the two fades, so the change of place happens behind the closed panel. Without
    // a panel the events simply run at once.
    co_await std::move(events);
    if (panel != nullptr) {
        auto fadeOut = panel->tween02;
        fadeOut->Play();
        auto fadedOut = [fadeOut] { return fadeOut->IsComplete(); };
        co_await Until(fadedOut);
        panel->ClosePanel();
    }
    // Read after the events, because they usually change currentPlace and the cover depends on
    // where the knight has arrived.
    CommandCover(KeepsCommandsCovered(currentPlace));
    twoChoise.CloseChoiseCommand();
    // Started as a routine of its own, so this one does not wait for it; isInTransition is still
    // true until that routine finishes.
    StartRoutine(ExecuteDebuff());
}

Routine PlaceManager::ExecuteDebuff() {
    BattleManager* battle = BattleManager::Inst();
    PlayerUnit* player = battle != nullptr ? battle->player : nullptr;
    TextManager* messages = TextManager::Inst();
    // With neither poison nor curse the waits are skipped, and the routine goes straight on to
    // unlocking the menu and saving.
    if (player != nullptr && (player->poison > 0 || player->curse > 0)) {
        CommandCover(true);
        const double interval = messages != nullptr ? messages->playInterval : 0.0;
        auto done = [messages] { return messages == nullptr || messages->endTextQueue; };
        co_await Wait(interval);
        // Lets the words of the arrival finish before the effects are applied. The same test is
        // used again afterwards, for whatever text the effects have queued.
        co_await Until(done);
        player->ExecutePoison();
        player->ExecuteCurse();
        co_await Until(done);
        co_await Wait(interval);
        CommandCover(false);
    }
    GameManager* game = GameManager::Inst();
    // At the evil statue the menu button stays locked after the transition; elsewhere it is
    // released here.
    if (game != nullptr && currentPlace != evilStatue) {
        game->isMenuButtonNotActable = false;
    }
    if (SaveDataManager* save = SaveDataManager::Inst()) {
        // Saves after poison and curse have been applied, so that reloading does not undo them.
        save->Save();
    }
    FinishTransition();
}

void PlaceManager::ReportState(StateBlock& block) const {
    const auto type = SaveDataManager::GetPlaceType(*this, currentPlace);
    block.Add("place", std::string(SaveDataManager::PlaceTypeName(type)));
    // Places that report state add their own lines. The cast gives null for other places and also
    // when there is no current place, so both are passed over.
    if (const auto* room = dynamic_cast<const StateReporter*>(currentPlace)) {
        room->ReportState(block);
    }
    if (!lastEvent_.empty()) {
        block.Add(StateSection::Tail, "event", lastEvent_);
    }
}

}  // namespace bs
