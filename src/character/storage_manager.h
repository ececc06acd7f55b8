#pragma once
// The warehouse: the pieces handed over, the relics of fallen knights, and the pages bought,
// with its three windows (hand over, take back, relics) that the warehouse keeper opens.

#include <memory>
#include <vector>

#include "character/storage_window.h"
#include "data/entity_equip_list.h"
#include "platform/state_report.h"
#include "run/singleton.h"

namespace bs {

class StorageManager : public Singleton<StorageManager>, public StateReporter {
  public:
    using Piece = std::unique_ptr<Entity_EquipList::Param>;
    static constexpr int kMaxDeadCharacters = 5;

    // `capacity`: cells per warehouse page (below 1: the shipped scene value); `carriedCap`:
    // the carried list's cap (the cells of the hand-over window, and with the eight worn slots
    // those of the relic window).
    explicit StorageManager(int capacity = 0, int carriedCap = 30);
    ~StorageManager() override;

    bool CanExpandStorage() const;
    // One more page (capped at 19 bought), then the game is saved.
    void ExpandStorage();
    // The pieces the warehouse can hold: inventoryCapacity x (expandLevel + 1).
    int Capacity() const { return inventoryCapacity * (expandLevel + 1); }
    // Takes a piece out (later pieces move up); null outside the list.
    Piece TakeStorageItem(int index);
    // Takes relic `itemIndex` of fallen knight `index` out; null outside the lists.
    Piece TakeDeadItem(int index, int itemIndex);
    // An open window, or null.
    Storage* OpenStorage() const;
    void ReportState(StateBlock& block) const override;

    // The warehouse contents, in the order they were handed over.
    int GetCountStorageItem() const { return static_cast<int>(storageItemList.size()); }
    const Entity_EquipList::Param* GetStorageItem(int index) const;
    void AddStorageItem(Piece piece);
    void ClearItemList();

    // The fallen knights, most recent first, each with his relics.
    int GetCountDeadChara() const { return static_cast<int>(deadCharacterList.size()); }
    int GetDeadCharacterId(int index) const;
    int GetCountDeadItem(int index) const;
    const Entity_EquipList::Param* GetDeadItem(int index, int itemIndex) const;
    // Records a fallen knight in front (isInsert) or at the end; beyond five knights the oldest
    // (the last) is dropped with his relics.
    void AddDeadItemList(int charaId, std::vector<Piece> listEquip, bool isInsert);
    void ClearDeadItemList();

    std::unique_ptr<Storage> handOverStorage;
    std::unique_ptr<Storage> itemStorage;
    std::unique_ptr<Storage> deadItemStorage;
    int inventoryCapacity = 20;
    int expandLevel = 0;
    std::vector<Piece> storageItemList;
    std::vector<int> deadCharacterList;
    std::vector<std::vector<Piece>> deadItemList;

  protected:
    void SingletonAwake() override;
};

}  // namespace bs
