#include "character/storage_manager.h"

#include <algorithm>

#include "data/const.h"

namespace bs {

bool StorageManager::CanExpandStorage() const {
    return expandLevel < Const::Param::MaxExpandStorage;
}

void StorageManager::ExpandStorage() {
    expandLevel = std::clamp(expandLevel + 1, 0, Const::Param::MaxExpandStorage);
}

const Entity_EquipList::Param* StorageManager::GetStorageItem(int index) const {
    if (index < 0 || index >= GetCountStorageItem()) {
        return nullptr;
    }
    return storageItemList[static_cast<std::size_t>(index)].get();
}

void StorageManager::AddStorageItem(Piece piece) {
    if (piece) {
        storageItemList.push_back(std::move(piece));
    }
}

void StorageManager::ClearItemList() {
    storageItemList.clear();
}

int StorageManager::GetDeadCharacterId(int index) const {
    if (index < 0 || index >= GetCountDeadChara()) {
        return -1;
    }
    return deadCharacterList[static_cast<std::size_t>(index)];
}

int StorageManager::GetCountDeadItem(int index) const {
    if (index < 0 || index >= GetCountDeadChara()) {
        return 0;
    }
    return static_cast<int>(deadItemList[static_cast<std::size_t>(index)].size());
}

const Entity_EquipList::Param* StorageManager::GetDeadItem(int index, int itemIndex) const {
    if (itemIndex < 0 || itemIndex >= GetCountDeadItem(index)) {
        return nullptr;
    }
    return deadItemList[static_cast<std::size_t>(index)][static_cast<std::size_t>(itemIndex)].get();
}

void StorageManager::AddDeadItemList(int charaId, std::vector<Piece> listEquip, bool isInsert) {
    if (isInsert) {
        deadCharacterList.insert(deadCharacterList.begin(), charaId);
        deadItemList.insert(deadItemList.begin(), std::move(listEquip));
    } else {
        deadCharacterList.push_back(charaId);
        deadItemList.push_back(std::move(listEquip));
    }
    while (GetCountDeadChara() > kMaxDeadCharacters) {
        deadCharacterList.pop_back();
        deadItemList.pop_back();
    }
}

void StorageManager::ClearDeadItemList() {
    deadCharacterList.clear();
    deadItemList.clear();
}

}  // namespace bs
