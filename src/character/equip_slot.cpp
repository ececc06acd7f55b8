/*
 * Keeps the knight's worn pieces, moves them to and from the carried list, and sums their values
 * for the statistics and for previews. The slot array owns the pieces, while equipItems_ and
 * tempEquipItems_ hold plain pointers, so code that changes a slot must call RefreshEquipList
 * before the worn list is read again. The sum getters rebuild that list themselves.
 * GetPreviewStatus runs the same helpers over the what-if list instead, so a preview leaves the
 * worn slots untouched.
 */
#include "character/equip_slot.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "character/status.h"
#include "data/data_manager.h"
#include "platform/log.h"
#include "run/game_manager.h"
#include "run/save_data_manager.h"

namespace bs {
namespace {

using HandType = Entity_EquipList::HandType;

// The top of the evasion range in GetPreviewStatus, however light the gear is.
constexpr float kMaxEvasion = 50.0f;

std::size_t At(EquipSlot::Type type) {
    return static_cast<std::size_t>(type);
}

// Whatever does not go in a hand counts as armour, so a new kind of hand piece must be added here
// and in SlotOf.
bool IsArmour(HandType hand) {
    return hand != HandType::TwoHand && hand != HandType::Main && hand != HandType::Sub;
}

}  // namespace

void EquipSlot::Init() {
    SaveDataManager::LoadEquippedItem(*this);
    RefreshEquipList();
}

void EquipSlot::DeleteEquip() {
    for (auto& slot : listEquipItems_) {
        slot.reset();
    }
    // The pointers in equipItems_ dangle once the slots are reset, so the list is rebuilt at once.
    RefreshEquipList();
}

void EquipSlot::InitEquip() {
    // The kit fills four slots. Without this, an old arm, leg, mantle or accessory piece would
    // stay on.
    DeleteEquip();
    SetEquipItem(Type::RightHand, 5010, 0);
    SetEquipItem(Type::LeftHand, 9010, 0);
    SetEquipItem(Type::Armor, 11020, 0);
    SetEquipItem(Type::Helm, 10210, 0);
}

// The assignment destroys the piece worn before, along with what GetEquipItem pointers to it refer
// to. To keep the old piece, call TakeEquipItem first.
void EquipSlot::SetEquipItem(Type type, Piece piece) {
    listEquipItems_[At(type)] = std::move(piece);
    RefreshEquipList();
}

void EquipSlot::SetEquipItem(Type type, int equipID, int powerUp) {
    const DataManager* data = DataManager::Inst();
    // Without the data table the slot keeps what it had, unlike an id without a row, which empties
    // it.
    if (data == nullptr) {
        log::Error("SetEquipItem: ERROR type=" + std::to_string(static_cast<int>(type)) +
                   " id=" + std::to_string(equipID) + " pow=" + std::to_string(powerUp));
        return;
    }
    Piece piece = data->GetEquipDataCopy(equipID);
    if (piece) {
        piece->SetPowerUpLevel(powerUp);
    }
    SetEquipItem(type, std::move(piece));
}

// The pointer is borrowed: it holds until the slot is refilled, taken or emptied.
const Entity_EquipList::Param* EquipSlot::GetEquipItem(Type type) const {
    return listEquipItems_[At(type)].get();
}

Entity_EquipList::Param* EquipSlot::GetEquipItem(Type type) {
    return listEquipItems_[At(type)].get();
}

EquipSlot::Piece EquipSlot::TakeEquipItem(Type type) {
    // Moving out of the unique_ptr leaves null, which is what marks the slot as empty. Taking from
    // an empty slot returns null.
    Piece piece = std::move(listEquipItems_[At(type)]);
    RefreshEquipList();
    return piece;
}

void EquipSlot::RefreshEquipList() {
    equipItems_.clear();
    for (const auto& slot : listEquipItems_) {
        if (slot) {
            equipItems_.push_back(slot.get());
        }
    }
}

// A value of 12 at level 3 gets trunc(7.2) = 7 and becomes 19. Levels below 0 count as 0 and those
// above the maximum count as the maximum.
float EquipSlot::GetParamValueWithPowerLevel(float param, int powerLv) {
    const int lv = std::clamp(powerLv, 0, Entity_EquipList::Param::MAX_POWERUP_LEVEL);
    // 32-bit float throughout, truncated toward zero, as the shown numbers are.
    float bonus = std::trunc(param * 0.2f * static_cast<float>(lv));
    // Small values gain at least one point per level: 2 at level 3 would get trunc(1.2) = 1, so
    // the bonus is raised to 3 and the result is 5. Zero and negative values are left out, so a
    // piece without a statistic does not gain one by being powered up.
    if (lv >= 1 && param > 0 && bonus < static_cast<float>(lv)) {
        bonus = static_cast<float>(lv);
    }
    return param + bonus;
}

namespace {

// The bonus is truncated and raised piece by piece, before adding. Two pieces of 4 at level 1 give
// 5 + 5 = 10, while a single 8 would give 9.
template <class Field>
float PowerSum(const std::vector<const Entity_EquipList::Param*>& list, Field field) {
    float sum = 0;
    for (const auto* piece : list) {
        sum += EquipSlot::GetParamValueWithPowerLevel(piece->*field, piece->PowerUpLevel());
    }
    return sum;
}

// For values that the power-up level does not change: weight and guard.
template <class Field>
float PlainSum(const std::vector<const Entity_EquipList::Param*>& list, Field field) {
    float sum = 0;
    for (const auto* piece : list) {
        sum += piece->*field;
    }
    return sum;
}

}  // namespace

float EquipSlot::GetATK() {
    RefreshEquipList();
    return PowerSum(equipItems_, &Entity_EquipList::Param::EquipAtk);
}

float EquipSlot::GetDEF() {
    RefreshEquipList();
    return PowerSum(equipItems_, &Entity_EquipList::Param::EquipDef);
}

float EquipSlot::GetMATK() {
    RefreshEquipList();
    return PowerSum(equipItems_, &Entity_EquipList::Param::EquipMag);
}

float EquipSlot::GetMDEF() {
    RefreshEquipList();
    return PowerSum(equipItems_, &Entity_EquipList::Param::EquipDefMag);
}

float EquipSlot::GetWEIGHT() {
    RefreshEquipList();
    return PlainSum(equipItems_, &Entity_EquipList::Param::Weight);
}

float EquipSlot::GetGUARD() {
    RefreshEquipList();
    return PlainSum(equipItems_, &Entity_EquipList::Param::EquipGuard);
}

int EquipSlot::GetATTR(int attr) {
    RefreshEquipList();
    return static_cast<int>(
        std::count_if(equipItems_.begin(), equipItems_.end(),
                      [attr](const auto* piece) { return piece->Attr == attr; }));
}

EquipSlot::Resist EquipSlot::GetRESIST() {
    RefreshEquipList();
    return GetRESIST(equipItems_);
}

// Functions 1 to 5 feed one resistance and 6 feeds all five. A function 1 piece of 10 with a
// function 6 piece of 5 gives 15 against poison and 5 against the rest.
EquipSlot::Resist EquipSlot::GetRESIST(const std::vector<const Entity_EquipList::Param*>& list) {
    Resist r;
    for (const auto* piece : list) {
        const float v = piece->EquipSpVolume;
        switch (piece->SpecialFunc) {
            case 1:
                r.resist_Poison += v;
                break;
            case 2:
                r.resist_Paralysis += v;
                break;
            case 3:
                r.resist_Bleed += v;
                break;
            case 4:
                r.resist_Petro += v;
                break;
            case 5:
                r.resist_Curse += v;
                break;
            case 6:
                r.resist_Poison += v;
                r.resist_Paralysis += v;
                r.resist_Bleed += v;
                r.resist_Petro += v;
                r.resist_Curse += v;
                break;
            default:
                break;
        }
    }
    return r;
}

EquipSlot::TempStatus EquipSlot::GetTempStatus() {
    RefreshEquipList();
    return GetTempStatus(equipItems_);
}

EquipSlot::TempStatus EquipSlot::GetTempStatus(
    const std::vector<const Entity_EquipList::Param*>& list) {
    TempStatus t;
    for (const auto* piece : list) {
        // The fraction is dropped per piece, before adding: two pieces of 2.7 give 4, not 5.
        // GetRESIST keeps fractions.
        const auto v = static_cast<float>(static_cast<int>(piece->EquipSpVolume));
        switch (piece->SpecialFunc) {
            case 7:
                t.tempVIT += v;
                break;
            case 8:
                t.tempAGI += v;
                break;
            case 9:
                t.tempSTR += v;
                break;
            case 10:
                t.tempDEX += v;
                break;
            case 11:
                t.tempINT += v;
                break;
            case 12:
                t.tempMEN += v;
                break;
            default:
                break;
        }
    }
    return t;
}

EquipSlot::Type EquipSlot::SlotOf(HandType handType) {
    switch (handType) {
        case HandType::TwoHand:
        case HandType::Main:
            return Type::RightHand;
        case HandType::Sub:
            return Type::LeftHand;
        default:
            // This ties the order of HandType to that of Type: hand type value 3 gives slot 2,
            // Armor. Reordering either enum would send armour to the wrong slots.
            return static_cast<Type>(static_cast<int>(handType) - 1);
    }
}

EquipSlot::EquipResult EquipSlot::EquipFromCarried(GameManager& game, int index,
                                                   int maxQuantityOfEquipItems) {
    const Entity_EquipList::Param* piece = game.GetEquipItem(index);
    if (piece == nullptr) {
        return EquipResult::NoPiece;
    }
    // Copied now so that nothing is read through `piece` once the carried list starts to change.
    const HandType hand = piece->HandType;
    // Empties a slot into the carried list and does nothing for an empty one. It leaves
    // equipItems_ stale, which the refresh at the end puts right.
    auto sendBack = [&](Type type) {
        if (Piece old = std::move(listEquipItems_[At(type)])) {
            game.AddEquipItem(std::move(old));
        }
    };
    switch (hand) {
        case HandType::TwoHand:
            // Two pieces come back and one leaves, so a full list of 20 would end at 21. With one
            // hand empty the count does not grow, and the change is allowed. The test comes before
            // the first sendBack, so a refusal changes nothing.
            if (!IsEmpty(Type::RightHand) && !IsEmpty(Type::LeftHand) &&
                game.GetEquipItemCount() == maxQuantityOfEquipItems) {
                return EquipResult::Refused;
            }
            sendBack(Type::RightHand);
            sendBack(Type::LeftHand);
            break;
        case HandType::Main:
            sendBack(Type::RightHand);
            break;
        case HandType::Sub:
            sendBack(Type::LeftHand);
            // A two-handed weapon sits in the right slot but needs both hands, so it has to go
            // when something is put in the left. A one-handed weapon stays.
            if (const auto* right = GetEquipItem(Type::RightHand);
                right != nullptr && right->HandType == HandType::TwoHand) {
                sendBack(Type::RightHand);
            }
            break;
        default:
            sendBack(SlotOf(hand));
            break;
    }
    // The pieces sent back went to the end of the list, so `index` still names the new piece.
    listEquipItems_[At(SlotOf(hand))] = game.TakeEquipItem(index);
    RefreshEquipList();
    return EquipResult::Equipped;
}

bool EquipSlot::TakeOffToCarried(GameManager& game, Type type) {
    Piece piece = TakeEquipItem(type);
    // Stops a null piece from entering the carried list.
    if (!piece) {
        return false;
    }
    game.AddEquipItem(std::move(piece));
    return true;
}

void EquipSlot::AddTempEquipList(Type type) {
    if (const auto* piece = GetEquipItem(type)) {
        tempEquipItems_.push_back(piece);
    }
}

// Mirrors the rules of EquipFromCarried without moving anything, and must change together with
// them. A two-handed piece being put on matches no branch, so neither hand is kept.
void EquipSlot::HandChecker(const Entity_EquipList::Param& piece, bool remove) {
    const HandType hand = piece.HandType;
    if (!remove) {
        if (hand == HandType::Main) {
            AddTempEquipList(Type::LeftHand);
        } else if (hand == HandType::Sub) {
            const auto* right = GetEquipItem(Type::RightHand);
            // The left piece is being replaced and is left out; a two-handed right piece would
            // come off too, so it is not counted either.
            if (right != nullptr && right->HandType != HandType::TwoHand) {
                AddTempEquipList(Type::RightHand);
            }
        } else if (IsArmour(hand)) {
            AddTempEquipList(Type::RightHand);
            AddTempEquipList(Type::LeftHand);
        }
        return;
    }
    if (hand == HandType::TwoHand || hand == HandType::Main) {
        AddTempEquipList(Type::LeftHand);
    } else if (hand == HandType::Sub) {
        AddTempEquipList(Type::RightHand);
    } else {
        AddTempEquipList(Type::RightHand);
        AddTempEquipList(Type::LeftHand);
    }
}

// The list keeps the address of `piece`, so `piece` must outlive the use of tempEquipItems.
// HandChecker and AddTempEquipList only append, hence the clear at the start.
void EquipSlot::RefreshTempEquipList(const Entity_EquipList::Param& piece, bool remove) {
    tempEquipItems_.clear();
    if (!remove) {
        tempEquipItems_.push_back(&piece);
    }
    HandChecker(piece, remove);
    // RightHand stands for "skip nothing" here: it is not in the loop below, so a change of hand
    // piece keeps all six armour slots. For a helm, the worn helm is skipped and the other five
    // stay.
    const Type ownSlot = IsArmour(piece.HandType) ? SlotOf(piece.HandType) : Type::RightHand;
    for (Type type :
         {Type::Armor, Type::Helm, Type::Arm, Type::Leg, Type::Mantle, Type::Accessory}) {
        if (type != ownSlot) {
            AddTempEquipList(type);
        }
    }
}

// `base` must hold the statistics without equipment bonuses, since those of the what-if list are
// added here. Passing values that already include them would count them twice.
EquipSlot::PreviewStatus EquipSlot::GetPreviewStatus(const Entity_EquipList::Param& piece,
                                                     bool remove, const Status& base) {
    RefreshTempEquipList(piece, remove);
    const auto& list = tempEquipItems_;
    const TempStatus bonus = GetTempStatus(list);
    PreviewStatus after;
    after.ATK = base.STR + bonus.tempSTR + PowerSum(list, &Entity_EquipList::Param::EquipAtk);
    after.DEF = base.DEX + bonus.tempDEX + PowerSum(list, &Entity_EquipList::Param::EquipDef);
    after.MATK = base.INT + bonus.tempINT + PowerSum(list, &Entity_EquipList::Param::EquipMag);
    after.MDEF = base.MEN + bonus.tempMEN + PowerSum(list, &Entity_EquipList::Param::EquipDefMag);
    // Weight lowers evasion point for point: 30 agility + 5 bonus - 12 weight = 23. With a weight
    // of 40 the result would be -5 and is held at 0.
    after.EVA =
        std::clamp(base.AGI + bonus.tempAGI - PlainSum(list, &Entity_EquipList::Param::Weight),
                   0.0f, kMaxEvasion);
    return after;
}

}  // namespace bs
