// The battle tutorial's covers: panels over the controls a phase may leave free, laid every
// frame over wherever those controls are drawn, and the yes/no prompt of the opening question,
// which lies over the first two action commands.
//
// A cover lies over what can be tapped of its controls and nothing more: it leaves out the part
// that a window drawn above its controls hides (the window already catches those taps). So the
// covers of the battle commands never lie over the open menu's own list and buttons, which have
// covers of their own, and the exploration screen's status button has no cover showing through
// the battle screen.

#include <algorithm>
#include <array>
#include <iterator>

#include "battle/battle_tutorial_manager.h"
#include "platform/scene.h"
#include "shell/dialog_manager.h"
#include "shell/transition_panel.h"

namespace bs {
namespace {

using C = BattleTutorialManager::Cover;

// When a cover's region counts as shown.
enum class Shown {
    Targets,  // its first control is shown
    Window,   // the window holding its controls is shown (a list's empty cells hide)
};

struct CoverRule {
    C cover;
    const char* id;
    // The region is the bounding box of these controls ("" ends the list).
    std::array<const char*, 3> targets;
    Shown shown;
    bool belowTabs;  // a menu page: the tab row keeps its own covers
};

// In drawing order: a later cover lies over an earlier one, so the discard and sell buttons
// stay covered inside a freed list's box.
constexpr CoverRule kCoverRules[] = {
    {C::Button00, "tutorial.cover.00", {"battle.command.0", "", ""}, Shown::Targets, false},
    {C::Button01, "tutorial.cover.01", {"battle.command.1", "", ""}, Shown::Targets, false},
    {C::Button02, "tutorial.cover.02", {"battle.command.2", "", ""}, Shown::Targets, false},
    {C::Button03, "tutorial.cover.03", {"battle.command.3", "", ""}, Shown::Targets, false},
    {C::Button04,
     "tutorial.cover.04",
     {"battle.command.4", "battle.command.5", "battle.command.6"},
     Shown::Targets,
     false},
    {C::Escape, "tutorial.cover.escape", {"battle.command.4", "", ""}, Shown::Targets, false},
    {C::Guard, "tutorial.cover.guard", {"battle.command.5", "", ""}, Shown::Targets, false},
    {C::TurnEnd, "tutorial.cover.turnEnd", {"battle.command.6", "", ""}, Shown::Targets, false},
    {C::StatusPlace, "tutorial.cover.statusPlace", {"place.status", "", ""}, Shown::Targets, false},
    {C::MenuOpen, "tutorial.cover.menuOpen", {"menu.open", "", ""}, Shown::Targets, false},
    {C::Item, "tutorial.cover.item", {"menu.tab.item", "", ""}, Shown::Targets, false},
    {C::Equip, "tutorial.cover.equip", {"menu.tab.equip", "", ""}, Shown::Targets, false},
    {C::Status, "tutorial.cover.status", {"menu.tab.status", "", ""}, Shown::Targets, false},
    {C::Config, "tutorial.cover.config", {"menu.tab.config", "", ""}, Shown::Targets, false},
    {C::MenuClose, "tutorial.cover.menuClose", {"menu.close", "", ""}, Shown::Targets, false},
    {C::ItemList,
     "tutorial.cover.itemList",
     {"menu.item.0", "menu.item.29", "menu.item.use"},
     Shown::Window,
     false},
    {C::EquipList,
     "tutorial.cover.equipList",
     {"menu.equip.slot.0", "menu.equip.31", "menu.equip.main"},
     Shown::Window,
     false},
    {C::MenuRest,
     "tutorial.cover.stores",
     {"menu.store.0", "menu.store.3", ""},
     Shown::Window,
     false},
    {C::MenuRest,
     "tutorial.cover.itemRest",
     {"menu.item.dispose", "menu.item.sell", ""},
     Shown::Window,
     false},
    {C::MenuRest,
     "tutorial.cover.equipRest",
     {"menu.equip.dispose", "menu.equip.sell", ""},
     Shown::Window,
     false},
    {C::MenuRest, "tutorial.cover.statusPage", {"menu.status", "", ""}, Shown::Targets, true},
    {C::MenuRest, "tutorial.cover.configPage", {"menu.config", "", ""}, Shown::Targets, true},
};
constexpr std::size_t kPanelCount = std::size(kCoverRules);

// The windows that catch every tap on them and hide what is drawn below.
constexpr const char* kBlockers[] = {"battle.screen", "menu.window"};
constexpr std::size_t kBlockerCount = std::size(kBlockers);

// The height of the menu's tab row, which a page's cover leaves to the tab covers.
constexpr float kMenuTabRow = 72;

std::size_t At(C cover) {
    return static_cast<std::size_t>(cover);
}

Rect Union(const Rect& a, const Rect& b) {
    const float left = std::min(a.x, b.x);
    const float top = std::min(a.y, b.y);
    const float right = std::max(a.x + a.w, b.x + b.w);
    const float bottom = std::max(a.y + a.h, b.y + b.h);
    return {left, top, right - left, bottom - top};
}

// The part of `rect` outside `window`, when that part is a rectangle (the window spans the
// rect's width, or its height); the whole rect otherwise, so that a cover errs on covering.
// Empty when the window holds all of it.
Rect Outside(const Rect& rect, const Rect& window) {
    const float left = rect.x, right = rect.x + rect.w, top = rect.y, bottom = rect.y + rect.h;
    const float wLeft = window.x, wRight = window.x + window.w, wTop = window.y,
                wBottom = window.y + window.h;
    if (wRight <= left || wLeft >= right || wBottom <= top || wTop >= bottom) {
        return rect;  // apart
    }
    const bool spansWidth = wLeft <= left && wRight >= right;
    const bool spansHeight = wTop <= top && wBottom >= bottom;
    if (spansWidth && spansHeight) {
        return Rect{rect.x, rect.y, 0, 0};
    }
    if (spansWidth) {
        if (wTop <= top) {
            return Rect{left, wBottom, rect.w, bottom - wBottom};
        }
        if (wBottom >= bottom) {
            return Rect{left, top, rect.w, wTop - top};
        }
    }
    if (spansHeight) {
        if (wLeft <= left) {
            return Rect{wRight, top, right - wRight, rect.h};
        }
        if (wRight >= right) {
            return Rect{left, top, wLeft - left, rect.h};
        }
    }
    return rect;
}

}  // namespace

void BattleTutorialManager::BuildView() {
    ui::Canvas& canvas = GetScene().Canvas();
    panelBattleTutorialCover = canvas.Add<ui::Panel>("tutorial.covers", Rect{0, 0, 720, 1280});
    panelBattleTutorialCover->color = Color::Clear();
    coverPanels.clear();
    for (const CoverRule& rule : kCoverRules) {
        auto cover = panelBattleTutorialCover->Add<ui::Panel>(rule.id, Rect{});
        cover->color = Color::Black().WithAlpha(0.45f);
        cover->raycastTarget = true;
        cover->SetActive(false);
        coverPanels.push_back(cover);
    }
    confirmUI = std::make_unique<ConfirmUI>(*panelBattleTutorialCover, "tutorial.confirm",
                                            Rect{10, 664, 700, 100});
    panelBattleTutorialCover->SetActive(false);
}

void BattleTutorialManager::SetCover(Cover cover, bool covered) {
    covered_[At(cover)] = covered;
}

bool BattleTutorialManager::IsCovered(Cover cover) const {
    return panelBattleTutorialCover && panelBattleTutorialCover->active && covered_[At(cover)];
}

void BattleTutorialManager::EnableButton(bool is00, bool is01, bool is02, bool is03, bool is04,
                                         bool isEscape, bool isGuard, bool isTurnEnd, bool isItem,
                                         bool isEquip, bool isStatus, bool isConfig) {
    SetCover(C::Button00, !is00);
    SetCover(C::Button01, !is01);
    SetCover(C::Button02, !is02);
    SetCover(C::Button03, !is03);
    SetCover(C::Button04, !(is04 || isEscape || isGuard || isTurnEnd));
    SetCover(C::Escape, !isEscape);
    SetCover(C::Guard, !isGuard);
    SetCover(C::TurnEnd, !isTurnEnd);
    SetCover(C::Item, !isItem);
    SetCover(C::Equip, !isEquip);
    SetCover(C::Status, !isStatus);
    SetCover(C::StatusPlace, !isStatus);
    SetCover(C::Config, !isConfig);
    SetCover(C::MenuOpen, !(isItem || isEquip || isStatus || isConfig));
    SetCover(C::MenuClose, true);
    // The escape and guard areas free what the menu's steps need: the list to choose from and
    // the button that uses or puts on the choice.
    SetCover(C::ItemList, !(isEscape || isGuard));
    SetCover(C::EquipList, !(isEscape || isGuard));
    SetCover(C::MenuRest, true);
    EnableCover(true);
}

void BattleTutorialManager::DisableAllButton() {
    EnableButton(false, false, false, false, false, false, false, false, false, false, false,
                 false);
}

void BattleTutorialManager::EnableEquipOnly() {
    EnableButton(false, false, false, false, false, false, false, false, false, true, false, false);
}

void BattleTutorialManager::EnableEquipItemOnly() {
    EnableButton(false, false, false, false, false, true, true, false, false, false, false, false);
}

void BattleTutorialManager::EnableTurnEndOnly() {
    EnableButton(false, false, false, false, false, false, false, true, false, false, false, false);
}

void BattleTutorialManager::EnableYesNoOnly() {
    DisableAllButton();
    // The prompt's answers lie where the first two action commands are.
    SetCover(C::Button00, false);
    SetCover(C::Button01, false);
}

void BattleTutorialManager::EnableCover(bool shown) {
    panelBattleTutorialCover->SetActive(shown);
    if (shown) {
        LayCovers();
    } else {
        confirmUI->Hide();
    }
}

void BattleTutorialManager::Update(double) {
    if (!IsRegisteredInstance() || !panelBattleTutorialCover->active) {
        return;
    }
    LayCovers();
}

ui::Element* BattleTutorialManager::CoverTarget(std::size_t slot, const char* id) {
    // Looked up once and kept while the element lives: the covers are laid every frame.
    if (coverTargets_.size() <= slot) {
        coverTargets_.resize(slot + 1);
    }
    std::weak_ptr<ui::Element>& cached = coverTargets_[slot];
    if (auto target = cached.lock()) {
        return target.get();
    }
    ui::Element* found = GetScene().Canvas().Find(id);
    if (found != nullptr) {
        cached = found->weak_from_this();
    }
    return found;
}

void BattleTutorialManager::LayCovers() {
    ui::Canvas& canvas = GetScene().Canvas();
    const auto& layers = canvas.Children();
    // The drawing position of the canvas layer holding an element.
    auto layerOf = [&canvas, &layers](const ui::Element* e) {
        while (e != nullptr && e->Parent() != &canvas) {
            e = e->Parent();
        }
        for (std::size_t i = 0; i < layers.size(); ++i) {
            if (layers[i].get() == e) {
                return static_cast<int>(i);
            }
        }
        return -1;
    };
    struct Blocker {
        Rect rect;
        int layer;
    };
    std::array<Blocker, kBlockerCount> blockers{};
    std::size_t blockerCount = 0;
    for (std::size_t b = 0; b < kBlockerCount; ++b) {
        const ui::Element* window = CoverTarget(kPanelCount * 3 + b, kBlockers[b]);
        if (window != nullptr && window->IsShownInTree() && window->raycastTarget) {
            blockers[blockerCount++] = {window->WorldRect(), layerOf(window)};
        }
    }
    for (std::size_t i = 0; i < kPanelCount; ++i) {
        const CoverRule& rule = kCoverRules[i];
        Rect rect{};
        bool shown = true;
        const ui::Element* first = nullptr;
        for (std::size_t t = 0; t < rule.targets.size(); ++t) {
            const char* id = rule.targets[t];
            if (id[0] == '\0') {
                break;
            }
            const ui::Element* target = CoverTarget(i * 3 + t, id);
            if (target == nullptr) {
                shown = false;
                break;
            }
            const ui::Element* holder = rule.shown == Shown::Window ? target->Parent() : target;
            if (first == nullptr && (holder == nullptr || !holder->IsShownInTree())) {
                shown = false;
                break;
            }
            rect = first != nullptr ? Union(rect, target->WorldRect()) : target->WorldRect();
            if (first == nullptr) {
                first = target;
            }
        }
        shown = shown && first != nullptr;
        if (shown && rule.belowTabs) {
            rect.y += kMenuTabRow;
            rect.h -= kMenuTabRow;
        }
        if (shown) {
            const int layer = layerOf(first);
            for (std::size_t b = 0; b < blockerCount; ++b) {
                if (blockers[b].layer > layer) {
                    rect = Outside(rect, blockers[b].rect);
                }
            }
            shown = rect.w > 0 && rect.h > 0;
        }
        ui::Panel& panel = *coverPanels[i];
        panel.rect = rect;
        panel.SetActive(shown && covered_[At(rule.cover)]);
    }
    // Over the controls, but under a dialog or a fade that came after them.
    const DialogManager* dialogs = DialogManager::Inst();
    const TransitionPanel* fade = TransitionPanel::Inst();
    const bool somethingOnTop =
        (dialogs != nullptr && dialogs->IsShown()) || (fade != nullptr && fade->IsShown());
    const auto& children = canvas.Children();
    if (!somethingOnTop && !children.empty() && children.back() != panelBattleTutorialCover) {
        panelBattleTutorialCover->BringToFront();
    }
}

}  // namespace bs
