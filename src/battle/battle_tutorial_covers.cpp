// The battle tutorial's covers: one panel over each control a phase may leave free, laid every
// frame over wherever that control is drawn, and the yes/no prompt of the opening question,
// which lies over the first two action commands.

#include <algorithm>

#include "battle/battle_tutorial_manager.h"
#include "platform/scene.h"
#include "shell/dialog_manager.h"
#include "shell/transition_panel.h"

namespace bs {
namespace {

using C = BattleTutorialManager::Cover;

constexpr const char* kCoverIds[BattleTutorialManager::kCoverCount] = {
    "tutorial.cover.00",          "tutorial.cover.01",       "tutorial.cover.02",
    "tutorial.cover.03",          "tutorial.cover.04",       "tutorial.cover.escape",
    "tutorial.cover.guard",       "tutorial.cover.turnEnd",  "tutorial.cover.item",
    "tutorial.cover.equip",       "tutorial.cover.status",   "tutorial.cover.config",
    "tutorial.cover.statusPlace", "tutorial.cover.menuOpen", "tutorial.cover.menuClose",
    "tutorial.cover.menuBody"};

// The control each cover lies over (the fixed-command area and the menu's contents are
// worked out from several).
constexpr const char* kTargets[BattleTutorialManager::kCoverCount] = {"battle.command.0",
                                                                      "battle.command.1",
                                                                      "battle.command.2",
                                                                      "battle.command.3",
                                                                      "",
                                                                      "battle.command.4",
                                                                      "battle.command.5",
                                                                      "battle.command.6",
                                                                      "menu.tab.item",
                                                                      "menu.tab.equip",
                                                                      "menu.tab.status",
                                                                      "menu.tab.config",
                                                                      "place.status",
                                                                      "menu.open",
                                                                      "menu.close",
                                                                      "menu.window"};

// The height of the menu's tab row, which the contents' cover leaves to the tab covers.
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

}  // namespace

void BattleTutorialManager::BuildView() {
    ui::Canvas& canvas = GetScene().Canvas();
    panelBattleTutorialCover = canvas.Add<ui::Panel>("tutorial.covers", Rect{0, 0, 720, 1280});
    panelBattleTutorialCover->color = Color::Clear();
    for (int i = 0; i < kCoverCount; ++i) {
        auto cover = panelBattleTutorialCover->Add<ui::Panel>(kCoverIds[i], Rect{});
        cover->color = Color::Black().WithAlpha(0.45f);
        cover->raycastTarget = true;
        cover->SetActive(false);
        covers[static_cast<std::size_t>(i)] = cover;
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
    SetCover(C::MenuBody, !(isEscape || isGuard));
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

void BattleTutorialManager::LayCovers() {
    ui::Canvas& canvas = GetScene().Canvas();
    auto shownRect = [&canvas](const char* id, Rect& rect) {
        ui::Element* target = id[0] != '\0' ? canvas.Find(id) : nullptr;
        if (target == nullptr || !target->IsShownInTree()) {
            return false;
        }
        rect = target->WorldRect();
        return true;
    };
    for (int i = 0; i < kCoverCount; ++i) {
        const auto cover = static_cast<Cover>(i);
        ui::Panel& panel = *covers[At(cover)];
        Rect rect{};
        bool shown = false;
        if (cover == C::Button04) {
            Rect a{}, b{}, c{};
            shown = shownRect("battle.command.4", a) && shownRect("battle.command.5", b) &&
                    shownRect("battle.command.6", c);
            rect = Union(Union(a, b), c);
        } else {
            shown = shownRect(kTargets[i], rect);
            if (cover == C::MenuBody) {
                rect.y += kMenuTabRow;
                rect.h -= kMenuTabRow;
            }
        }
        panel.rect = rect;
        panel.SetActive(shown && covered_[At(cover)]);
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
