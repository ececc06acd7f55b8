#pragma once
// A store of valuable items (list mode: one id per entry) or of materials (stack mode: id to
// count). The window and its cells come with the menus.
//
// Stack mode keeps ids in the order they were first added; a removed entry frees its place, and
// the next new id takes the most recently freed place.

#include <optional>
#include <utility>
#include <vector>

namespace bs {

class NewInventory {
  public:
    enum class AddResult { Added = 0, StackFull = 1, StoreFull = 2 };

    NewInventory(int stackQuantity, int inventoryCapacity)
        : stackQuantity(stackQuantity), inventoryCapacity(inventoryCapacity) {}

    bool IsStackMode() const { return stackQuantity > 0; }
    // Adds one unit (AddItem). The make-room flow for a full store comes with the menus.
    AddResult AddItem(int itemId);
    // Takes one unit of this id (list mode: its first entry). False when there is none.
    bool ReduceItemById(int itemId);
    // Removes the whole entry of this id.
    void RemoveItem(int key);
    // Enters every id from minMaterialID to maxMaterialID with count 0.
    void MaterialInit();
    // Sets the count of an id as saved, entering it when absent (loading keeps every saved
    // count, whatever the caps).
    void SetCount(int itemId, int count);
    // Stack mode: the id's count (0 when absent). List mode: how many entries hold the id.
    int GetCount(int itemId) const;
    void Clear();

    // Stack mode: (id, count) in the store's order. List mode: (id, 1) per entry.
    std::vector<std::pair<int, int>> Entries() const;
    const std::vector<int>& inventoryList() const { return inventoryList_; }

    int stackQuantity;
    int inventoryCapacity;
    int minMaterialID = 0;
    int maxMaterialID = -1;

  private:
    int DistinctCount() const;
    std::optional<std::pair<int, int>>* FindEntry(int itemId);
    void Enter(int itemId, int count);

    std::vector<int> inventoryList_;
    std::vector<std::optional<std::pair<int, int>>> inventoryDictionary_;
    std::vector<std::size_t> freed_;  // freed places, most recent last
};

}  // namespace bs
