/*
 * Maps an id to the elements of one tree that carry it. Ids may repeat, so a key holds a list in
 * order of arrival, and Find settles ties by comparing child positions as they are at that moment;
 * reordering siblings therefore needs no update here. The pointers do not own their elements, so
 * an element must be removed before it is destroyed.
 */
#include "platform/ui/id_index.h"

#include <algorithm>

#include "platform/ui/element.h"

namespace bs::ui {
namespace {

// The child positions from the root down to `element`.
std::vector<std::size_t> PathFromRoot(const Element& root, const Element& element) {
    std::vector<std::size_t> path;
    // Climbs from the element, so the positions come out deepest first and are reversed below.
    for (const Element* e = &element; e != &root && e->Parent() != nullptr; e = e->Parent()) {
        const auto& siblings = e->Parent()->Children();
        const auto it = std::find_if(siblings.begin(), siblings.end(),
                                     [&](const auto& sibling) { return sibling.get() == e; });
        path.push_back(static_cast<std::size_t>(it - siblings.begin()));
    }
    std::reverse(path.begin(), path.end());
    return path;
}

}  // namespace

void IdIndex::AddSubtree(Element& top) {
    Add(top);
    for (const auto& child : top.Children()) {
        AddSubtree(*child);
    }
}

void IdIndex::RemoveSubtree(const Element& top) {
    Remove(top);
    for (const auto& child : top.Children()) {
        RemoveSubtree(*child);
    }
}

void IdIndex::Add(Element& element) {
    byId_[element.Id()].push_back(&element);
}

void IdIndex::Remove(const Element& element) {
    const auto found = byId_.find(std::string_view(element.Id()));
    if (found == byId_.end()) {
        return;
    }
    std::vector<Element*>& holders = found->second;
    const auto it = std::find(holders.begin(), holders.end(), &element);
    if (it != holders.end()) {
        holders.erase(it);
    }
    // No empty list stays in the map, which is what lets Find take the front without a check.
    if (holders.empty()) {
        byId_.erase(found);
    }
}

Element* IdIndex::Find(std::string_view id) const {
    const auto found = byId_.find(id);
    if (found == byId_.end()) {
        return nullptr;
    }
    const std::vector<Element*>& holders = found->second;
    Element* first = holders.front();
    for (std::size_t i = 1; i < holders.size(); ++i) {
        if (PrecedesInTree(*holders[i], *first)) {
            first = holders[i];
        }
    }
    return first;
}

bool IdIndex::PrecedesInTree(const Element& a, const Element& b) const {
    // A parent comes before its children: a shorter path that is a prefix of the other's wins.
    const std::vector<std::size_t> pathA = PathFromRoot(root_, a);
    const std::vector<std::size_t> pathB = PathFromRoot(root_, b);
    // The first differing position decides: {0, 2} comes before {1}, and {1} before {1, 0}.
    return std::lexicographical_compare(pathA.begin(), pathA.end(), pathB.begin(), pathB.end());
}

}  // namespace bs::ui
