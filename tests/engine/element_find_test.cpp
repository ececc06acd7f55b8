#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/ui/element.h"

namespace bs::ui {
namespace {

// What Find answered before a canvas kept an index: the first match of a depth-first walk.
Element* WalkFind(Element& element, const std::string& id) {
    if (element.Id() == id) {
        return &element;
    }
    for (const auto& child : element.Children()) {
        if (Element* found = WalkFind(*child, id)) {
            return found;
        }
    }
    return nullptr;
}

bool Contains(const Element& tree, const Element* element) {
    for (; element != nullptr; element = element->Parent()) {
        if (element == &tree) {
            return true;
        }
    }
    return false;
}

void Collect(Element& element, std::vector<Element*>& out) {
    out.push_back(&element);
    for (const auto& child : element.Children()) {
        Collect(*child, out);
    }
}

// A canvas's Find answers as a walk of its tree after any sequence of additions, removals, moves
// between parents, reorderings and clearings, with ids shared by many elements, subtrees built
// apart and then attached, and a canvas nested in another.
TEST(ElementFind, CanvasIndexAnswersAsATreeWalk) {
    const std::vector<std::string> ids = {"a", "b", "c", "panel", "", "label", "missing"};
    std::mt19937 random(7);
    auto pick = [&](std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
    };
    Canvas outer("outer");
    auto inner = std::make_shared<Canvas>("inner");
    std::vector<std::shared_ptr<Element>> loose;  // subtrees built apart from any canvas
    for (int step = 0; step < 4000; ++step) {
        std::vector<Element*> all;
        Collect(outer, all);
        for (const auto& tree : loose) {
            Collect(*tree, all);
        }
        Collect(*inner, all);
        Element* target = all[pick(all.size())];
        switch (pick(6)) {
            case 0:
            case 1:
                target->Add<Panel>(ids[pick(ids.size() - 1)]);
                break;
            case 2:
                if (target->Parent() != nullptr) {
                    target->Parent()->RemoveChild(*target);
                }
                break;
            case 3:
                target->BringToFront();
                break;
            case 4:
                if (pick(8) == 0) {
                    target->RemoveAllChildren();
                } else if (pick(3) == 0) {
                    loose.push_back(std::make_shared<Panel>(ids[pick(ids.size() - 1)]));
                } else if (!loose.empty()) {
                    // A loose subtree attached whole (or moved between parents).
                    const std::size_t which = pick(loose.size());
                    if (!Contains(*loose[which], target)) {
                        target->AddChild(loose[which]);
                        loose.erase(loose.begin() + static_cast<long>(which));
                    }
                }
                break;
            default:
                if (inner->Parent() == nullptr && !Contains(*inner, target)) {
                    target->AddChild(inner);
                } else if (inner->Parent() != nullptr) {
                    inner->Parent()->RemoveChild(*inner);
                }
                break;
        }
        for (const std::string& id : ids) {
            ASSERT_EQ(outer.Find(id), WalkFind(outer, id)) << "id '" << id << "' at step " << step;
            ASSERT_EQ(inner->Find(id), WalkFind(*inner, id))
                << "id '" << id << "' at step " << step;
        }
    }
}

}  // namespace
}  // namespace bs::ui
