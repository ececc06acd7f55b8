#include "tower/place_manager.h"

#include <string>

#include "battle/battle_manager.h"
#include "platform/engine.h"
#include "platform/scene.h"
#include "run/game_manager.h"
#include "run/save_data_manager.h"
#include "shell/transition_panel.h"
#include "tower/knight.h"
#include "tower/stand_in_place.h"
#include "tower/treasure.h"
#include "tower/warp_stone.h"

namespace bs {
namespace {

using PT = SaveDataManager::PlaceType;

constexpr float kCommandTop = 720;
constexpr float kCommandHeight = 88;
constexpr float kCommandGap = 12;

int Type(PT type) {
    return static_cast<int>(type);
}

StandInPlace::Way Back(PT to) {
    return {4, "Back", Type(to), true};
}

}  // namespace

PlaceManager::PlaceManager() = default;
PlaceManager::~PlaceManager() = default;

void PlaceManager::SingletonAwake() {
    BuildPlaces();
    BuildView();
    Init();
}

void PlaceManager::BuildPlaces() {
    auto make = [this](PT type, std::unique_ptr<BasePlace> place) -> BasePlace* {
        BasePlace* raw = place.get();
        places_[static_cast<std::size_t>(Type(type) - 1)] = std::move(place);
        return raw;
    };
    auto standIn = [&](PT type, const char* name, std::vector<StandInPlace::Way> ways) {
        return make(type, std::make_unique<StandInPlace>(*this, name, std::move(ways)));
    };
    towerRoka1 = standIn(PT::TowerRoka1, "Tower corridor",
                         {{0, "Walk on", Type(PT::TowerRoka2), true}, Back(PT::BaseCamp)});
    towerRoka2 = standIn(PT::TowerRoka2, "Tower corridor, further on",
                         {{0, "Open the door", Type(PT::InDoor), true}, Back(PT::BaseCamp)});
    indoor = standIn(PT::InDoor, "Behind the door", {Back(PT::TowerRoka2)});
    evilStatue = standIn(PT::EvilStatue, "Evil statue", {Back(PT::TowerRoka2)});
    goddessStatue = standIn(PT::GoddesStatue, "Goddess statue", {Back(PT::TowerRoka2)});
    bloodShadow = standIn(PT::BloodShadow, "Shadow of the dead", {Back(PT::TowerRoka2)});
    hunter = standIn(PT::Hunter, "Hunter", {Back(PT::TowerRoka2)});
    merchant = standIn(PT::Merchant, "Merchant", {Back(PT::TowerRoka2)});
    priest = standIn(PT::Priest, "Inn", {Back(PT::TowerRoka2)});
    auto warp = std::make_unique<WarpStone>(*this);
    warpStone = warp.get();
    make(PT::WarpStone, std::move(warp));
    auto chest = std::make_unique<Treasure>(*this);
    treasure = chest.get();
    make(PT::Treasure, std::move(chest));
    observer = standIn(PT::Observer, "Observer", {Back(PT::TowerRoka2)});
    baseCamp = standIn(PT::BaseCamp, "Base camp",
                       {{0, "Climb the tower", Type(PT::TowerRoka1), true},
                        {1, "Warp stone", Type(PT::WarpStone), false},
                        {2, "Blacksmith", Type(PT::Blacksmith), false},
                        {3, "Peddler", Type(PT::Peddler), false},
                        {4, "Knights' hall", Type(PT::Knight), true}});
    auto hall = std::make_unique<Knight>(*this);
    knight = hall.get();
    make(PT::Knight, std::move(hall));
    storageMan = standIn(PT::Storage, "Warehouse keeper", {{4, "Back", Type(PT::Knight), false}});
    lastBossBefore = standIn(PT::LastBossBefore, "Top of the tower", {Back(PT::BaseCamp)});
    lastBossAfter = standIn(PT::LastBossAfter, "Top of the tower, after", {Back(PT::BaseCamp)});
    endingKnight = standIn(PT::EndingKnight, "The order's hall, at the end", {Back(PT::Knight)});
    cyclops = standIn(PT::Cyclops, "Cyclops smith", {Back(PT::TowerRoka2)});
    blacksmith = standIn(PT::Blacksmith, "Blacksmith", {{4, "Back", Type(PT::BaseCamp), false}});
    peddler = standIn(PT::Peddler, "Peddler", {{4, "Back", Type(PT::BaseCamp), false}});
}

void PlaceManager::BuildView() {
    ui::Canvas& canvas = GetScene().Canvas();
    placeName_ = canvas.Add<ui::Text>("place.name", Rect{0, 180, kCanvasWidth, 80});
    placeName_->style.size = 44;
    placeName_->style.hAlign = HAlign::Center;
    placeName_->color = Color::Hex(0xe8dcc8);
    for (int i = 0; i < BasePlace::kCommandCount; ++i) {
        const float y = kCommandTop + static_cast<float>(i) * (kCommandHeight + kCommandGap);
        auto button = canvas.Add<ui::Button>("place.command." + std::to_string(i),
                                             Rect{60, y, 600, kCommandHeight});
        button->Label().style.size = 32;
        button->Label().color = Color::Hex(0xe8dcc8);
        button->SetActive(false);
        button->onClick = [this, i] { OnClickCommand(i); };
        commands_[static_cast<std::size_t>(i)] = button;
    }
    const float coverHeight = 5 * kCommandHeight + 4 * kCommandGap;
    commandCover_ =
        canvas.Add<ui::Panel>("place.commandCover", Rect{60, kCommandTop, 600, coverHeight});
    commandCover_->color = Color::Black().WithAlpha(0.0f);
    commandCover_->raycastTarget = true;
    commandCover_->SetActive(false);
}

void PlaceManager::Init() {
    SaveDataManager::LoadPlace(*this);
}

void PlaceManager::SingletonStart() {
    if (GameManager* game = GameManager::Inst()) {
        game->Init();
    }
    BattleManager* battle = BattleManager::Inst();
    if (battle != nullptr && SaveDataManager::GetKeyBool(SaveKey::BattleInCombat, false)) {
        battle->LoadBattleStatus();
        return;
    }
    if (currentPlace != nullptr) {
        currentPlace->OpenPlace();
    }
}

BasePlace* PlaceManager::PlaceAt(int placeType) const {
    if (placeType < 1 || placeType > kPlaceCount) {
        return nullptr;
    }
    return places_[static_cast<std::size_t>(placeType - 1)].get();
}

void PlaceManager::ShowPlace(const BasePlace& place) {
    placeName_->SetText(place.Name());
    for (int i = 0; i < BasePlace::kCommandCount; ++i) {
        const std::string& label = place.CommandLabels()[static_cast<std::size_t>(i)];
        commands_[static_cast<std::size_t>(i)]->SetLabel(label);
        commands_[static_cast<std::size_t>(i)]->SetActive(!label.empty());
    }
}

void PlaceManager::CommandCover(bool trigger) {
    commandCover_->SetActive(trigger);
}

void PlaceManager::OnClickCommand(int index) {
    GameManager* game = GameManager::Inst();
    if (game == nullptr || !game->isActable || isInTransition || currentPlace == nullptr) {
        return;
    }
    game->isActable = false;
    game->WaitStart();
    if (SaveDataManager* save = SaveDataManager::Inst()) {
        save->Save();
    }
    currentPlace->OnClick(index);
}

void PlaceManager::PlaceChange(BasePlace& nextPlace) {
    prevPlace = currentPlace;
    currentPlace = &nextPlace;
    if (prevPlace != nullptr) {
        prevPlace->ClosePlace();
    }
    nextPlace.OpenPlace();
}

void PlaceManager::PlaceChangeNoTransition(BasePlace& nextPlace) {
    PlaceChange(nextPlace);
}

void PlaceManager::PlaceChanger(BasePlace& nextPlace) {
    StartRoutine(ErPlaceChange(&nextPlace));
}

Routine PlaceManager::ErPlaceChange(BasePlace* nextPlace) {
    isInTransition = true;
    CommandCover(true);
    TransitionPanel* panel = TransitionPanel::Inst();
    if (panel != nullptr) {
        panel->OpenPanel();
        panel->CreateTween();
        auto fadeIn = panel->tween01;
        fadeIn->Play();
        auto fadedIn = [fadeIn] { return fadeIn->IsComplete(); };
        co_await Until(fadedIn);
    }
    PlaceChange(*nextPlace);
    co_await Wait(panel != nullptr ? panel->transitionWaitTime() : 0.0);
    if (SaveDataManager* save = SaveDataManager::Inst()) {
        save->Save();
    }
    if (panel != nullptr) {
        auto fadeOut = panel->tween02;
        fadeOut->Play();
        auto fadedOut = [fadeOut] { return fadeOut->IsComplete(); };
        co_await Until(fadedOut);
        panel->ClosePanel();
    }
    CommandCover(false);
    isInTransition = false;
}

void PlaceManager::ReportState(StateBlock& block) const {
    const auto type = SaveDataManager::GetPlaceType(*this, currentPlace);
    block.Add("place", std::string(SaveDataManager::PlaceTypeName(type)));
}

}  // namespace bs
