/*
 * Keeps the warehouse contents and the relics of fallen knights, and owns the three windows that
 * show them. Pieces are held by unique_ptr, so a take moves the piece out and closes the gap,
 * while the getters only lend a pointer. The windows read these lists by index and call back here
 * to move pieces. deadCharacterList and deadItemList run in parallel: one index names a knight in
 * both, so both must change together.
 */
#include "character/storage_manager.h"

#include <algorithm>

#include "collection/vault_settings.h"
#include "data/const.h"
#include "platform/scene.h"
#include "run/save_data_manager.h"
#include "shell/language_manager.h"

namespace bs {

StorageManager::StorageManager(int capacity, int carriedCap)
    : handOverStorage(std::make_unique<Storage>(*this, Storage::Kind::HandOver, carriedCap)),
      itemStorage(std::make_unique<Storage>(*this, Storage::Kind::Recieve, capacity)),
      deadItemStorage(std::make_unique<Storage>(*this, Storage::Kind::DeadItem, carriedCap + 8)),
      inventoryCapacity(capacity > 0 ? capacity : VaultSettings::Shipped().inventoryCapacity) {
    // The window made in the initialiser list got the raw `capacity`, and with 0 it would have a
    // single cell. This one replaces it, using the page size settled by inventoryCapacity.
    itemStorage = std::make_unique<Storage>(*this, Storage::Kind::Recieve, inventoryCapacity);
}

StorageManager::~StorageManager() = default;

void StorageManager::SingletonAwake() {
    ui::Canvas& canvas = GetScene().Canvas();
    handOverStorage->Build(canvas, "storage.handover");
    itemStorage->Build(canvas, "storage.receive");
    deadItemStorage->Build(canvas, "storage.relics");
}

Storage* StorageManager::OpenStorage() const {
    // Should several be open, the first in this order is returned.
    for (Storage* window : {handOverStorage.get(), itemStorage.get(), deadItemStorage.get()}) {
        if (window->IsOpen()) {
            return window;
        }
    }
    return nullptr;
}

StorageManager::Piece StorageManager::TakeStorageItem(int index) {
    if (index < 0 || index >= GetCountStorageItem()) {
        return nullptr;
    }
    // Moved out before the erase, which would otherwise destroy the piece along with its entry.
    Piece piece = std::move(storageItemList[static_cast<std::size_t>(index)]);
    storageItemList.erase(storageItemList.begin() + index);
    return piece;
}

StorageManager::Piece StorageManager::TakeDeadItem(int index, int itemIndex) {
    if (index < 0 || index >= GetCountDeadChara() || itemIndex < 0 ||
        itemIndex >= GetCountDeadItem(index)) {
        return nullptr;
    }
    auto& relics = deadItemList[static_cast<std::size_t>(index)];
    Piece piece = std::move(relics[static_cast<std::size_t>(itemIndex)]);
    // Only the relic goes. A knight whose last relic is taken stays listed with an empty relic
    // list, so the indexes of the other knights hold.
    relics.erase(relics.begin() + itemIndex);
    return piece;
}

void StorageManager::ReportState(StateBlock& block) const {
    // With 20 cells a page, expandLevel 2 and 43 pieces this begins "43/60 | pages 3".
    block.Add(StateSection::Tail, "warehouse",
              std::to_string(GetCountStorageItem()) + "/" + std::to_string(Capacity()) +
                  " | pages " + std::to_string(expandLevel + 1) + " | fallen " +
                  std::to_string(GetCountDeadChara()));
    if (const Storage* window = OpenStorage()) {
        block.Add("storage", window->Describe());
    }
}

bool StorageManager::CanExpandStorage() const {
    return expandLevel < Const::Param::MaxExpandStorage;
}

void StorageManager::ExpandStorage() {
    // At the limit the level stays as it is, and the save still runs.
    expandLevel = std::clamp(expandLevel + 1, 0, Const::Param::MaxExpandStorage);
    if (SaveDataManager* save = SaveDataManager::Inst()) {
        save->Save();
    }
}

const Entity_EquipList::Param* StorageManager::GetStorageItem(int index) const {
    if (index < 0 || index >= GetCountStorageItem()) {
        return nullptr;
    }
    return storageItemList[static_cast<std::size_t>(index)].get();
}

void StorageManager::AddStorageItem(Piece piece) {
    // Null is dropped, so readers of the list can take each entry as a real piece. Capacity is not
    // tested here; the hand-over window does that before it calls.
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
    // Trims both lists from the back. When five knights are already recorded, an insert in front
    // pushes out the last one, while an append is itself the entry dropped.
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
