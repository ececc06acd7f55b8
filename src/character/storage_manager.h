#pragma once
// The warehouse: the pieces handed over, the relics of fallen knights, and the pages bought. The
// windows come with the warehouse keeper.

#include <memory>
#include <vector>

#include "data/entity_equip_list.h"
#include "run/singleton.h"

namespace bs {

class StorageManager : public Singleton<StorageManager> {
  public:
    using Piece = std::unique_ptr<Entity_EquipList::Param>;
    static constexpr int kMaxDeadCharacters = 5;

    bool CanExpandStorage() const;
    // One more page (capped), without saving.
    void ExpandStorage();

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

    int inventoryCapacity = 10;
    int expandLevel = 0;
    std::vector<Piece> storageItemList;
    std::vector<int> deadCharacterList;
    std::vector<std::vector<Piece>> deadItemList;
};

}  // namespace bs
