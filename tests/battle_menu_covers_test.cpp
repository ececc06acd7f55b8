// The battle's item and equipment covers, seen as a tap sees them: once the turn's item use or
// equipment change is spent, the cover lies on that menu tab and on nothing else (not while the
// menu is closed, not where the old bottom bar was), and the menu button no longer reopens the
// spent window.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "possessions/possessions_world.h"

namespace bs {
namespace {

using test::PossessionsWorld;

// A wounded knight in battle with a sword in the pack and two herbs.
void StartInBattle(PossessionsWorld& w) {
    w.Start();
    w.game().ClearEquipItemList();
    w.game().AddEquipItem(1010, 0);
    w.player().equipSlot.DeleteEquip();
    w.SetItems({1, 1});
    w.player().currentHp = 1;  // a herb is refused at full health
    w.battle().inCombat = true;
}

// The element a tap at the point would reach first.
ui::Element* TopAt(PossessionsWorld& w, Vec2 point) {
    ui::InputRouter& input = w.world.engine().Input();
    input.SetCanvases(w.world.engine().Canvases());
    return input.HitTest(point);
}

ui::Element* TopAtCentreOf(PossessionsWorld& w, const std::string& id) {
    const Rect rect = w.canvas().Find(id)->WorldRect();
    return TopAt(w, {rect.x + rect.w / 2, rect.y + rect.h / 2});
}

// Opens the menu on `menu` with the menu button and, when it shows another window, the tab.
void OpenOn(PossessionsWorld& w, MenuState menu, const char* tab) {
    w.Press("menu.open");
    if (w.menu().CurrentMenu() != menu) {
        w.Press(tab);
    }
}

void ChangeEquipment(PossessionsWorld& w) {
    OpenOn(w, MenuState::Equip, "menu.tab.equip");
    w.Press("menu.equip.0");
    w.Press("menu.equip.main");
}

void UseItem(PossessionsWorld& w) {
    OpenOn(w, MenuState::Item, "menu.tab.item");
    w.Press("menu.item.0");
    w.Press("menu.item.use");
}

TEST(BattleMenuCovers, TheSpentCommandsTabIsCoveredWhileTheMenuIsOpenAndNothingElse) {
    struct Case {
        const char* name;
        void (*spend)(PossessionsWorld&);
        const char* coveredTab;
        const char* freeTab;
        std::shared_ptr<ui::Panel> BattleManager::*cover;
        MenuState reopened;  // what the menu button shows afterwards
    };
    const Case cases[] = {
        {"equipment changed", &ChangeEquipment, "menu.tab.equip", "menu.tab.item",
         &BattleManager::equipCover, MenuState::Item},
        {"item used", &UseItem, "menu.tab.item", "menu.tab.equip", &BattleManager::itemCover,
         MenuState::Equip},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PossessionsWorld w;
        StartInBattle(w);
        c.spend(w);
        ASSERT_FALSE(w.menu().IsOpen());
        const ui::Panel& cover = *(w.battle().*c.cover);
        EXPECT_TRUE(cover.active);
        // Menu closed: the cover draws and blocks nothing, at the bottom of the screen or
        // elsewhere.
        EXPECT_FALSE(cover.IsShownInTree());
        for (Vec2 point : {Vec2{440, 1240}, Vec2{280, 1240}, Vec2{90, 136}, Vec2{222, 136}}) {
            EXPECT_NE(TopAt(w, point), &cover) << point.x << "," << point.y;
        }
        // Menu open: exactly over the spent tab, which a tap cannot reach.
        ASSERT_TRUE(w.world.engine().Press("menu.open"));
        w.world.Frames(1);
        EXPECT_EQ(w.menu().CurrentMenu(), c.reopened);
        ASSERT_TRUE(cover.IsShownInTree());
        const Rect tab = w.canvas().Find(c.coveredTab)->WorldRect();
        const Rect box = cover.WorldRect();
        EXPECT_FLOAT_EQ(box.x, tab.x);
        EXPECT_FLOAT_EQ(box.y, tab.y);
        EXPECT_FLOAT_EQ(box.w, tab.w);
        EXPECT_FLOAT_EQ(box.h, tab.h);
        EXPECT_EQ(TopAtCentreOf(w, c.coveredTab), &cover);
        EXPECT_FALSE(w.world.engine().Press(c.coveredTab));
        EXPECT_NE(TopAtCentreOf(w, c.freeTab), &cover);
        EXPECT_TRUE(w.Pressable(c.freeTab));
    }
}

TEST(BattleMenuCovers, TheMenuButtonDoesNotReopenASpentWindow) {
    PossessionsWorld w;
    StartInBattle(w);
    ChangeEquipment(w);
    UseItem(w);  // through the item window the menu button now shows
    ASSERT_TRUE(w.world.engine().Press("menu.open"));
    w.world.Frames(1);
    EXPECT_EQ(w.menu().CurrentMenu(), MenuState::Status);
    EXPECT_FALSE(w.Shown("menu.equip.main"));
    EXPECT_FALSE(w.Shown("menu.item.use"));
}

}  // namespace
}  // namespace bs
