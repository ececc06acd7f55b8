/*
 * Turns the floor number into enemy numbers and table weights, draws events from weighted tables,
 * and starts battles. Enemy numbers are built on FloorBand, and both event lotteries share the
 * Pick template. StartBattle works through the place and battle singletons, either of which may be
 * absent.
 */
#include "tower/corridor_rolls.h"

#include <algorithm>
#include <string>

#include "battle/battle_manager.h"
#include "platform/log.h"
#include "platform/random.h"
#include "run/game_manager.h"
#include "run/util.h"
#include "tower/place_manager.h"
#include "tower/warp_stone.h"

namespace bs::corridor {
namespace {

constexpr int kTopBand = 20;
constexpr float kWalkEnemyWeight = 35.0f;
constexpr float kTableTotal = 100.0f;

// Util::Lottery gets each entry's position as its id, so the drawn number leads back to the entry.
// An empty list gives a default-built entry.
template <class Entry>
Entry Pick(const std::vector<Entry>& list) {
    if (list.empty()) {
        return Entry{};
    }
    std::vector<std::pair<int, float>> items;
    for (std::size_t i = 0; i < list.size(); ++i) {
        items.emplace_back(static_cast<int>(i), list[i].Probability);
    }
    const int index = Util::Lottery(items);
    // The clamp keeps the access inside the list whatever the lottery returns.
    return list[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(list.size()) - 1))];
}

template <class Battle>
bool BattleStart(Battle& battle, int background) {
    battle.BattleInit();
    battle.ChangeBackGround(background);
    return true;
}

}  // namespace

// Floor 57 gives band 5, so its ordinary enemies are 51 to 54 and its rare one 55; floors 1 and
// 200 both give band 20, so 201 to 205.
int FloorBand(int floor) {
    return floor < 2 || floor >= 200 ? kTopBand : floor / 10;
}

int OrdinaryEnemyNumber(int floor) {
    return FloorBand(floor) * 10 + Random::Shared().Range(1, 5);
}

int RareEnemyNumber(int floor) {
    return FloorBand(floor) * 10 + 5;
}

OutSideEvents LotteryOutSideEvents(const std::vector<OutSideEvents>& list) {
    return Pick(list);
}

InSideEvents LotteryInSideEvents(const std::vector<InSideEvents>& list) {
    return Pick(list);
}

std::vector<OutSideEvents> WalkingWeights(std::vector<OutSideEvents> moveEventList, int floor) {
    if (moveEventList.size() < 2) {
        return moveEventList;  // the content check requires the nothing and enemy entries
    }
    // Whole tens only: floor 57 weighs 35 + 5 = 40. The list came by value, so the caller's table
    // keeps its own weights.
    moveEventList[1].Probability = kWalkEnemyWeight + static_cast<float>(floor / 10);
    float sum = 0;
    for (const OutSideEvents& entry : moveEventList) {
        sum += entry.Probability;
    }
    moveEventList[0].Probability = std::max(0.0f, kTableTotal - sum);
    return moveEventList;
}

void StartBattle(int enemyNumber, bool couldTreasureBox, int background, bool roomBattle) {
    PlaceManager* places = PlaceManager::Inst();
    if (places != nullptr) {
        places->NoteEvent("battle " + std::to_string(enemyNumber));
    }
    BattleManager* battle = BattleManager::Inst();
    if (battle == nullptr) {
        return;
    }
    // Set before BattleStart, which calls BattleInit, so the battle is initialised with this enemy
    // and treasure setting already in place.
    battle->GenerateEnemyNumber = enemyNumber;
    battle->couldTreasureBox = couldTreasureBox;
    if (BattleStart(*battle, background)) {
        return;
    }
    log::Info("battle against enemy " + std::to_string(enemyNumber) +
              " counted as won: the battle is not built yet");
    const GameManager* game = GameManager::Inst();
    if (roomBattle && game != nullptr && game->currentFloor % 10 == 0 && places != nullptr &&
        places->warpStone != nullptr) {
        places->warpStone->SetFlag(game->currentFloor / 10);
    }
    if (places != nullptr && places->currentPlace != nullptr) {
        places->currentPlace->OpenPlace();
    }
}

}  // namespace bs::corridor
