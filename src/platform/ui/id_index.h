#pragma once
// The elements of a canvas's tree by id, kept up to date as subtrees come and go, so that a press
// by id finds its element without walking a tree of a thousand elements.

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace bs::ui {

class Element;

class IdIndex {
  public:
    // `root` is the element whose subtree is indexed (it is not itself in the index).
    explicit IdIndex(const Element& root) : root_(root) {}

    void AddSubtree(Element& top);
    void RemoveSubtree(const Element& top);

    // The first element with this id in depth-first order below the root, or null: what a walk
    // of the tree would find.
    Element* Find(std::string_view id) const;

  private:
    void Add(Element& element);
    void Remove(const Element& element);
    // Whether `a` comes before `b` in a depth-first walk from the root.
    bool PrecedesInTree(const Element& a, const Element& b) const;

    // Looked up by a view of the id, without making a string of it.
    struct IdHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view id) const {
            return std::hash<std::string_view>{}(id);
        }
    };

    const Element& root_;
    // The key is a copy: the element whose id it first was may leave while others keep it.
    std::unordered_map<std::string, std::vector<Element*>, IdHash, std::equal_to<>> byId_;
};

}  // namespace bs::ui
