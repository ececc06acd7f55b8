#pragma once
// The eight worn slots of the knight, the sums over what is worn, the hand rules of putting a
// carried piece on, and the what-if list that previews a change. Each worn piece is its own copy
// of an equipment row with its power-up level.

#include <array>
#include <memory>
#include <vector>

#include "data/entity_equip_list.h"

namespace bs {

class GameManager;
class Status;

class EquipSlot {
  public:
    using Piece = std::unique_ptr<Entity_EquipList::Param>;

    // The slots; the value indexes the worn array.
    enum class Type { RightHand, LeftHand, Armor, Helm, Arm, Leg, Mantle, Accessory };
    static constexpr int kSlotCount = 8;

    // The five resistance sums (percentages), by bad status.
    struct Resist {
        float resist_Poison = 0;
        float resist_Bleed = 0;
        float resist_Paralysis = 0;
        float resist_Petro = 0;
        float resist_Curse = 0;
    };
    // The six statistic bonuses, each the sum of whole amounts.
    struct TempStatus {
        float tempVIT = 0;
        float tempSTR = 0;
        float tempDEX = 0;
        float tempINT = 0;
        float tempMEN = 0;
        float tempAGI = 0;
    };
    // What the knight's statistics would be after a change (GetPreviewStatus).
    struct PreviewStatus {
        float ATK = 0;
        float DEF = 0;
        float MATK = 0;
        float MDEF = 0;
        float EVA = 0;
    };
    // What putting a carried piece on did.
    enum class EquipResult { Equipped, Refused, NoPiece };

    // Restores the worn pieces from the save (LoadEquippedItem).
    void Init();
    // Empties all eight slots.
    void DeleteEquip();
    // The starting kit of a knight who lost his possessions: 5010, 9010, 11020, 10210 at level 0.
    void InitEquip();

    void SetEquipItem(Type type, Piece piece);
    // A new copy of row `equipID` at `powerUp`; an id without a row empties the slot.
    void SetEquipItem(Type type, int equipID, int powerUp);
    const Entity_EquipList::Param* GetEquipItem(Type type) const;
    Entity_EquipList::Param* GetEquipItem(Type type);
    // Hands the worn piece over and empties the slot.
    Piece TakeEquipItem(Type type);
    bool IsEmpty(Type type) const { return GetEquipItem(type) == nullptr; }
    // Rebuilds equipItems in slot order, skipping empty slots.
    void RefreshEquipList();
    const std::vector<const Entity_EquipList::Param*>& equipItems() const { return equipItems_; }

    // Sums over the worn pieces; attack and defence include the power-up.
    float GetATK();
    float GetDEF();
    float GetMATK();
    float GetMDEF();
    float GetWEIGHT();
    float GetGUARD();
    // How many worn pieces have this attribute code.
    int GetATTR(int attr);
    Resist GetRESIST();
    TempStatus GetTempStatus();
    static TempStatus GetTempStatus(const std::vector<const Entity_EquipList::Param*>& list);
    static Resist GetRESIST(const std::vector<const Entity_EquipList::Param*>& list);
    // value + trunc(value x 0.2 x lv) with lv = min(powerLv, 5); at least lv for a positive value.
    static float GetParamValueWithPowerLevel(float param, int powerLv);

    // The hand rules of the equipment menu: puts the carried piece at `index` on, sending what it
    // replaces back to the carried list. A two-handed piece is refused when both hands are full
    // and the carried list already holds `maxQuantityOfEquipItems`.
    EquipResult EquipFromCarried(GameManager& game, int index, int maxQuantityOfEquipItems);
    // Takes the worn piece off into the carried list (no cap check). False for an empty slot.
    bool TakeOffToCarried(GameManager& game, Type type);

    // The what-if list for `piece` put on (remove false) or taken off (remove true).
    void RefreshTempEquipList(const Entity_EquipList::Param& piece, bool remove);
    // Adds the worn piece of `type`, if any, to the what-if list.
    void AddTempEquipList(Type type);
    // Adds the hands that stay worn through the change.
    void HandChecker(const Entity_EquipList::Param& piece, bool remove);
    const std::vector<const Entity_EquipList::Param*>& tempEquipItems() const {
        return tempEquipItems_;
    }
    // The knight's attack, defence, magic attack, magic defence and evasion after the change,
    // from his base statistics.
    PreviewStatus GetPreviewStatus(const Entity_EquipList::Param& piece, bool remove,
                                   const Status& base);

    // The slot that holds a piece of this hand type (armour: HandType - 1).
    static Type SlotOf(Entity_EquipList::HandType handType);

    // Forms kept for the save groups and the statistics.
    const Entity_EquipList::Param* Get(Type slot) const { return GetEquipItem(slot); }
    void Set(Type slot, Piece piece) { SetEquipItem(slot, std::move(piece)); }
    void ClearAll() { DeleteEquip(); }

  private:
    std::array<Piece, kSlotCount> listEquipItems_;
    std::vector<const Entity_EquipList::Param*> equipItems_;
    std::vector<const Entity_EquipList::Param*> tempEquipItems_;
};

}  // namespace bs
