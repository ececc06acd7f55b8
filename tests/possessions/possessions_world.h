/*
 * Feeds small CSV tables written as literals to a MainWorld and lets tests drive and read the
 * result. PossessionsSettings puts its own tables over those of TinySettings, and Start hands them
 * to the main world; it has to run first, because the helpers reach for singletons and the loaded
 * scene. Button helpers go through the canvas by element id, as the player would. SetItems
 * bypasses the menus and writes the game state directly, while Items, Carried and Messages read
 * back what a press has changed.
 */
#pragma once
// A main scene with enough item, equipment and action rows to use, sell, buy and wear things,
// and helpers to press the menus' buttons as a tap would.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "character/item_manager.h"
#include "character/menu_manager.h"
#include "platform/scene.h"
#include "platform/ui/element.h"
#include "run/main_world.h"
#include "shell/text_manager.h"

namespace bs::test {

// Assigning to a table name replaces that table's whole text, so rows TinySettings had under the
// same name are gone; its other tables stay. csvTables is used without a check, so TinySettings
// must have filled it.
inline MainSceneSettings PossessionsSettings() {
    MainSceneSettings settings = TinySettings();
    auto& tables = *settings.csvTables;
    // No two rows share an ItemType, and the ItemUse values 0 to 3 all occur, so a test can pick
    // one item per kind. A row without a second comment still needs its closing comma to keep the
    // column count, as the bomb does.
    tables["Entity_ItemData"] =
        "ItemID,ItemImage,ItemNameEn,ItemRare,ItemType,ItemAtt,ItemUse,EffectVolume,ItemPrice,"
        "ItemComment1En,ItemComment2En\n"
        "1,herb,Herb,1,1,0,1,30,100,A herb.,You heal {0}.\n"
        "2,antidote,Antidote,1,3,0,1,0,2,Cures poison.,Poison gone.\n"
        "3,softener,Softener,1,4,0,1,0,30,Cures stone.,Stone gone.\n"
        "4,holy,Holy water,1,5,0,1,0,30,Cures curse.,Curse gone.\n"
        "5,smoke,Smoke,1,6,0,2,0,30,Flee.,You vanish in smoke.\n"
        "6,warp,Warp stone,1,8,0,3,0,30,Home.,Home.\n"
        "7,elixir,Elixir,1,9,0,1,0,15,All.,Restored.\n"
        "8,chalice,Chalice,1,11,0,1,0,30,Blood.,Blood flows for {Player}.\n"
        "9,bomb,Bomb,1,2,3,2,0,30,Boom.,\n"
        "10,wine,Wine,1,16,0,1,3,30,Courage.,Courage.\n"
        "11,pardon,Pardon,1,17,0,1,0,30,Pardon.,Pardoned.\n"
        "12,doll,Doll,1,7,0,0,0,30,Doll.,\n"
        "28,key,Key,99,15,0,0,0,0,A key.,\n"
        "29,eye,Eye,99,14,0,1,0,0,An eye.,You look.\n";
    // HandType 1 to 8 occur once each, and 0 is shared by the fists and the axe. The nonzero skill
    // numbers, 1 to 3, have rows with the same ids in Entity_ActionData below.
    tables["Entity_EquipList"] =
        "EquipID,EquipImage,EquipNameEn,HandType,EquipAtk,Weight,Price,EquipSkill1,EquipSkill2\n"
        "1,fists,Fists,0,0,0,0,1,0\n"
        "1010,sword,Old Sword,1,3,2,90,1,2\n"
        "9010,buckler,Buckler,2,0,1,40,3,0\n"
        "10010,jerkin,Jerkin,3,0,2,40,0,0\n"
        "11020,cap,Cap,4,0,1,40,0,0\n"
        "12010,bracers,Bracers,5,0,1,40,0,0\n"
        "13010,boots,Boots,6,0,1,40,0,0\n"
        "14030,cloak,Cloak,7,0,0,40,0,0\n"
        "15010,ring,Ring,8,0,0,40,0,0\n"
        "2020,axe,Great Axe,0,7,4,301,2,3\n";
    // The six language columns of a row hold the same English text, so what a test expects does
    // not depend on the language chosen. The texts contain no commas, which would split a column.
    tables["Entity_StringData"] =
        "Enum,Jp,En,Ch,Fr,Pr,Ko\n"
        "NGTEXT_USEITEM,That cannot be used now.,That cannot be used now.,That cannot be used "
        "now.,That cannot be used now.,That cannot be used now.,That cannot be used now.\n"
        "BE_NOT_BADSTATUS,You are not suffering from {Badstatus}.,You are not suffering from "
        "{Badstatus}.,You are not suffering from {Badstatus}.,You are not suffering from "
        "{Badstatus}.,You are not suffering from {Badstatus}.,You are not suffering from "
        "{Badstatus}.\n"
        "BE_STATUS_POISON,Poison,Poison,Poison,Poison,Poison,Poison\n"
        "BE_STATUS_STONE,Stone,Stone,Stone,Stone,Stone,Stone\n"
        "BE_STATUS_CURCE,Curse,Curse,Curse,Curse,Curse,Curse\n"
        "BATTLE_ESCAPE_CANNOT,You cannot escape.,You cannot escape.,You cannot escape.,You cannot "
        "escape.,You cannot escape.,You cannot escape.\n"
        "STRAGEFULL_TEXT01,Your pack is full.,Your pack is full.,Your pack is full.,Your pack is "
        "full.,Your pack is full.,Your pack is full.\n"
        "STRAGEFULL_TEXT02,Make room?,Make room?,Make room?,Make room?,Make room?,Make room?\n"
        "ITEM_DISPOSE,You threw away {Item}.,You threw away {Item}.,You threw away {Item}.,You "
        "threw away {Item}.,You threw away {Item}.,You threw away {Item}.\n"
        "ITEM_DISPOSE_CONFIRM,Throw it away?,Throw it away?,Throw it away?,Throw it away?,Throw it "
        "away?,Throw it away?\n"
        "SELECT_YES,Yes,Yes,Yes,Yes,Yes,Yes\n"
        "SELECT_NO,No,No,No,No,No,No\n"
        "SHOP_TEXT_3,A fine choice.,A fine choice.,A fine choice.,A fine choice.,A fine choice.,A "
        "fine choice.\n"
        "EQUIP_BUTTON_TAKEOFF,Remove,Remove,Remove,Remove,Remove,Remove\n"
        "NGTEXT_BLOOD,Not enough blood.,Not enough blood.,Not enough blood.,Not enough blood.,Not "
        "enough blood.,Not enough blood.\n";
    tables["Entity_ActionData"] =
        "ActionId,ActionName_En,ActCost\n1,Slash,2\n2,Thrust,2\n3,Bash,1\n"
        "4,Cut,1\n5,Punch,1\n";
    return settings;
}

// The accessors look their object up on each call instead of keeping it, so they do not hold on to
// one from before a new Start.
class PossessionsWorld : public MainWorld {
  public:
    // Hides the Start of MainWorld that takes settings, so a test calling Start on this class gets
    // these tables.
    void Start() { MainWorld::Start(PossessionsSettings()); }

    ItemManager& items() { return *ItemManager::Inst(); }
    MenuManager& menu() { return *MenuManager::Inst(); }
    // The canvas of the scene loaded last; at least one scene must be loaded, since back() on an
    // empty list is undefined.
    ui::Canvas& canvas() { return world.engine().Scenes().Loaded().back()->Canvas(); }

    // Presses an element as a tap would; fails the test when it is not there to press.
    void Press(const std::string& id) {
        // A failed ASSERT ends Press but not the calling test, which goes on without the press.
        // The three checks name the reason: missing, hidden or disabled.
        auto* button = canvas().FindAs<ui::Button>(id);
        ASSERT_NE(button, nullptr) << id;
        ASSERT_TRUE(button->IsShownInTree()) << id << " is hidden";
        ASSERT_TRUE(button->interactable) << id << " is disabled";
        button->Press();
        // One frame runs so that what the press set off can take effect before the next check.
        world.Frames(1);
    }
    // False for a missing element as well as for a hidden one.
    bool Shown(const std::string& id) {
        auto* element = canvas().Find(id);
        return element != nullptr && element->IsShownInTree();
    }
    // The same three conditions as in Press, but without failing or pressing, for checking that a
    // button is out of reach.
    bool Pressable(const std::string& id) {
        auto* button = canvas().FindAs<ui::Button>(id);
        return button != nullptr && button->IsShownInTree() && button->interactable;
    }
    // Replaces what the pack held; an empty list of ids leaves it empty.
    void SetItems(const std::vector<int>& ids) {
        game().normalItemList.clear();
        for (int id : ids) {
            game().AddNormalItem(id);
        }
    }
    // The ids come in the order of the list, and an item held twice appears twice.
    std::vector<int> Items() {
        std::vector<int> ids;
        for (const auto* item : game().normalItemList) {
            ids.push_back(item->ItemID);
        }
        return ids;
    }
    std::vector<int> Carried() {
        std::vector<int> ids;
        for (int i = 0; i < game().GetEquipItemCount(); ++i) {
            ids.push_back(game().GetEquipItem(i)->EquipID);
        }
        return ids;
    }
    // Everything the message window and the item field were told.
    std::string Messages() {
        std::string all;
        // Joins the lines still queued, the text on show and both item descriptions, so a search
        // finds a message wherever it went. The bars keep the end of one text from forming a false
        // match with the start of the next. The queue is read without being emptied.
        TextManager* text = TextManager::Inst();
        for (const auto& m : text->messageQueue) {
            all += m + "|";
        }
        all += text->text->GetText() + "|" + text->itemDescText->GetText() + "|" +
               menu().itemDescriptionText->GetText();
        return all;
    }
};

}  // namespace bs::test
