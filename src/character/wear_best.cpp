#include "character/wear_best.h"

#include <optional>

#include "run/game_manager.h"

namespace bs {
namespace {

using HandType = Entity_EquipList::HandType;
using Type = EquipSlot::Type;

// What a piece adds to attack and defence, physical and magical, at its power-up level.
float Strength(const Entity_EquipList::Param& piece) {
    const int lv = piece.PowerUpLevel();
    return EquipSlot::GetParamValueWithPowerLevel(piece.EquipAtk, lv) +
           EquipSlot::GetParamValueWithPowerLevel(piece.EquipMag, lv) +
           EquipSlot::GetParamValueWithPowerLevel(piece.EquipDef, lv) +
           EquipSlot::GetParamValueWithPowerLevel(piece.EquipDefMag, lv);
}

struct Pick {
    int index = -1;
    float strength = 0;
};

// The strongest carried piece of this hand type, if any (the first of equals).
std::optional<Pick> Best(const GameManager& game, HandType hand) {
    std::optional<Pick> best;
    for (int i = 0; i < game.GetEquipItemCount(); ++i) {
        const Entity_EquipList::Param* piece = game.GetEquipItem(i);
        if (piece == nullptr || piece->HandType != hand) {
            continue;
        }
        const float strength = Strength(*piece);
        if (!best || strength > best->strength) {
            best = Pick{i, strength};
        }
    }
    return best;
}

bool HoldsTwoHanded(const EquipSlot& worn) {
    const auto* right = worn.GetEquipItem(Type::RightHand);
    return right != nullptr && right->HandType == HandType::TwoHand;
}

constexpr HandType kArmour[] = {HandType::Body, HandType::Head,   HandType::Arm,
                                HandType::Leg,  HandType::Mantle, HandType::Accessory};

// The hand types that could go on now, in the order they are put on.
std::optional<HandType> NextFit(const EquipSlot& worn, const GameManager& game) {
    const bool rightFree = worn.IsEmpty(Type::RightHand);
    const bool leftFree = worn.IsEmpty(Type::LeftHand) && !HoldsTwoHanded(worn);
    if (rightFree) {
        const auto main = Best(game, HandType::Main);
        const auto two = leftFree ? Best(game, HandType::TwoHand) : std::nullopt;
        const auto sub = leftFree ? Best(game, HandType::Sub) : std::nullopt;
        const float pair = (main ? main->strength : 0) + (sub ? sub->strength : 0);
        if (two && (!main || two->strength > pair)) {
            return HandType::TwoHand;
        }
        if (main) {
            return HandType::Main;
        }
    }
    if (leftFree && Best(game, HandType::Sub)) {
        return HandType::Sub;
    }
    for (HandType hand : kArmour) {
        if (worn.IsEmpty(EquipSlot::SlotOf(hand)) && Best(game, hand)) {
            return hand;
        }
    }
    return std::nullopt;
}

}  // namespace

bool CanWearMore(const EquipSlot& worn, const GameManager& game) {
    return NextFit(worn, game).has_value();
}

int WearBest(EquipSlot& worn, GameManager& game, int maxQuantityOfEquipItems) {
    int count = 0;
    // Each piece put on fills a slot, so this ends after at most eight rounds.
    while (const auto hand = NextFit(worn, game)) {
        const auto pick = Best(game, *hand);
        if (!pick || worn.EquipFromCarried(game, pick->index, maxQuantityOfEquipItems) !=
                         EquipSlot::EquipResult::Equipped) {
            break;
        }
        ++count;
    }
    return count;
}

}  // namespace bs
