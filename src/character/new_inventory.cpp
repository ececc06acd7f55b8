/*
 * Stores item ids in one of two containers, chosen by IsStackMode on each call: a plain list with
 * one element per unit, or slots that pair an id with its count. In stack mode FindEntry locates a
 * slot, Enter fills one and RemoveItem empties one, noting its index in freed_ for Enter to reuse.
 * The limits are checked in AddItem alone; SetCount and MaterialInit pass them by.
 */
#include "character/new_inventory.h"

#include <algorithm>

#include "platform/log.h"

namespace bs {

// The pointer leads into the vector itself, so it must not be kept across an Enter, which may
// reallocate, or a Clear.
std::optional<std::pair<int, int>>* NewInventory::FindEntry(int itemId) {
    for (auto& entry : inventoryDictionary_) {
        if (entry && entry->first == itemId) {
            return &entry;
        }
    }
    return nullptr;
}

// Emptied slots are skipped, but an id held with count 0 still counts towards the capacity.
int NewInventory::DistinctCount() const {
    return static_cast<int>(std::count_if(inventoryDictionary_.begin(), inventoryDictionary_.end(),
                                          [](const auto& e) { return e.has_value(); }));
}

void NewInventory::Enter(int itemId, int count) {
    // freed_ holds indices rather than pointers, so they stay valid when the vector grows.
    if (!freed_.empty()) {
        inventoryDictionary_[freed_.back()] = std::make_pair(itemId, count);
        freed_.pop_back();
    } else {
        inventoryDictionary_.emplace_back(std::make_pair(itemId, count));
    }
}

NewInventory::AddResult NewInventory::AddItem(int itemId) {
    if (!IsStackMode()) {
        if (static_cast<int>(inventoryList_.size()) >= inventoryCapacity) {
            return AddResult::StoreFull;
        }
        inventoryList_.push_back(itemId);
        return AddResult::Added;
    }
    if (auto* entry = FindEntry(itemId)) {
        if ((*entry)->second >= stackQuantity) {
            log::Info("stack full: AddItem refused");
            return AddResult::StackFull;
        }
        ++(*entry)->second;
        return AddResult::Added;
    }
    // Tested only for an id not yet held, so a full store still stacks: with capacity 2 and ids 7
    // and 9 inside, another 7 is added if its stack has room, while 8 gets StoreFull.
    if (DistinctCount() >= inventoryCapacity) {
        return AddResult::StoreFull;
    }
    Enter(itemId, 1);
    return AddResult::Added;
}

bool NewInventory::ReduceItemById(int itemId) {
    if (!IsStackMode()) {
        auto it = std::find(inventoryList_.begin(), inventoryList_.end(), itemId);
        if (it == inventoryList_.end()) {
            return false;
        }
        inventoryList_.erase(it);
        return true;
    }
    auto* entry = FindEntry(itemId);
    if (entry == nullptr) {
        return false;
    }
    if (--(*entry)->second <= 0) {
        // The slot still carries its id at count 0, so RemoveItem can find it again and record the
        // place.
        RemoveItem(itemId);
    }
    return true;
}

void NewInventory::RemoveItem(int key) {
    if (!IsStackMode()) {
        auto it = std::find(inventoryList_.begin(), inventoryList_.end(), key);
        if (it != inventoryList_.end()) {
            inventoryList_.erase(it);
        }
        return;
    }
    if (auto* entry = FindEntry(key)) {
        // Only the pair is destroyed; the slot stays in the vector, which keeps the other indices
        // unchanged and lets the next line work out its own.
        entry->reset();
        freed_.push_back(static_cast<std::size_t>(entry - inventoryDictionary_.data()));
    }
}

void NewInventory::MaterialInit() {
    for (int id = minMaterialID; id <= maxMaterialID; ++id) {
        if (FindEntry(id) == nullptr) {
            Enter(id, 0);
        }
    }
}

void NewInventory::SetCount(int itemId, int count) {
    if (!IsStackMode()) {
        for (int i = 0; i < count; ++i) {
            inventoryList_.push_back(itemId);
        }
        return;
    }
    if (auto* entry = FindEntry(itemId)) {
        (*entry)->second = count;
    } else {
        Enter(itemId, count);
    }
}

int NewInventory::GetCount(int itemId) const {
    if (!IsStackMode()) {
        return static_cast<int>(std::count(inventoryList_.begin(), inventoryList_.end(), itemId));
    }
    for (const auto& entry : inventoryDictionary_) {
        if (entry && entry->first == itemId) {
            return entry->second;
        }
    }
    return 0;
}

void NewInventory::Clear() {
    inventoryList_.clear();
    inventoryDictionary_.clear();
    // Must be emptied together with the slots: an index left here would make Enter write past the
    // end of the cleared vector.
    freed_.clear();
}

std::vector<std::pair<int, int>> NewInventory::Entries() const {
    std::vector<std::pair<int, int>> entries;
    if (!IsStackMode()) {
        for (int id : inventoryList_) {
            entries.emplace_back(id, 1);
        }
        return entries;
    }
    for (const auto& entry : inventoryDictionary_) {
        if (entry) {
            entries.push_back(*entry);
        }
    }
    return entries;
}

}  // namespace bs
