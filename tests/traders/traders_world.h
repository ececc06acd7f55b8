#pragma once
// A main scene with the traders standing in it: items and equipment of several rarities, texts
// that read as their own keys, and the merchant, the peddler and both smiths built beside the
// place manager's places so that each can be made the current place.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "character/cyclops_manager.h"
#include "character/peddle_manager.h"
#include "possessions/possessions_world.h"
#include "tower/blacksmith.h"
#include "tower/cyclops.h"
#include "tower/merchant.h"
#include "tower/peddler.h"

namespace bs::test {

// The texts the traders queue; each reads as its key, so a test sees which was said.
inline std::string TraderTexts() {
    std::string rows;
    for (const char* key :
         {"SHOP_TEXT_1", "SHOP_TEXT_2", "SHOP_TEXT_4", "ROOM_LEAVE", "MARCHANT_TALK01",
          "MARCHANT_TALK02", "MARCHANT_THANKS", "MARCHANT_STONE_LACK", "ERROR_ENOUGH_BLOOD",
          "KNIGHT_UNDER_CONSTRUCTION", "CYCLOPS_TALK01", "CYCLOPS_TALK02", "CYCLOPS_TALK03",
          "CYCLOPS_TALK04", "SELECT_POWERUP", "SELECT_QUIT", "EQUIP_BUTTON_EQUIP",
          "ITEM_BUTTON_DISPOSE", "ERROR_NOT_ENOUGH_GEM_AND_BUY"}) {
        std::string text = key;
        if (text == "CYCLOPS_TALK02") {
            text = "Reborn: {Item}.";
        }
        rows += std::string(key);
        for (int n = 0; n < 6; ++n) {
            rows += "," + text;
        }
        rows += "\n";
    }
    return rows;
}

inline MainSceneSettings TradersSceneSettings() {
    MainSceneSettings settings = PossessionsSettings();
    auto& tables = *settings.csvTables;
    // Rarity 1 and 2 items, one never sold (0) and the valuables (99).
    tables["Entity_ItemData"] =
        "ItemID,ItemImage,ItemNameEn,ItemRare,ItemType,ItemAtt,ItemUse,EffectVolume,ItemPrice,"
        "ItemComment1En,ItemComment2En\n"
        "1,herb,Herb,1,1,0,1,30,100,A herb.,You heal {0}.\n"
        "2,antidote,Antidote,1,3,0,1,0,2,Cures poison.,Poison gone.\n"
        "3,potion,Potion,2,1,0,1,80,300,A potion.,You heal {0}.\n"
        "12,locket,Locket,0,0,0,0,0,10,A locket.,\n"
        "28,key,Key,99,15,0,0,0,10,A key.,\n"
        "29,eye,Eye,99,14,0,1,0,25,An eye.,You look.\n";
    // NotSale 0 the merchant's, 2 the peddler's, 1 nobody's.
    tables["Entity_EquipList"] =
        "EquipID,EquipImage,EquipNameEn,Lv_En,NotSale,EquipRare,HandType,EquipAtk,Weight,Price,"
        "EquipSkill1,EquipSkill2\n"
        "1,fists,Fists,,1,0,0,0,0,0,1,0\n"
        "1010,sword,Old Sword,,0,1,1,3,2,90,1,2\n"
        "1020,blade,Blade,,0,2,1,5,2,400,1,2\n"
        "1030,relic,Relic Blade,,1,1,1,5,2,400,1,2\n"
        "1040,star,Star Blade,,2,4,1,9,2,900,1,2\n"
        "9010,buckler,Buckler,,0,1,2,0,1,40,3,0\n"
        "10010,jerkin,Jerkin,,2,2,3,0,2,40,0,0\n"
        "11020,cap,Cap,,1,1,4,0,1,40,0,0\n"
        "12010,bracers,Bracers,,1,1,5,0,1,40,0,0\n"
        "13010,boots,Boots,,1,1,6,0,1,40,0,0\n"
        "14030,cloak,Cloak,,1,1,7,0,0,40,0,0\n"
        "15010,ring,Ring,,1,1,8,0,0,40,0,0\n";
    tables["Entity_StringData"] += TraderTexts();
    return settings;
}

class TradersWorld : public PossessionsWorld {
  public:
    void Start() {
        MainWorld::Start(TradersSceneSettings());
        merchant = std::make_unique<Merchant>(places(), settings);
        peddler = std::make_unique<Peddler>(places(), settings);
        blacksmith = std::make_unique<Blacksmith>(places(), settings);
        world.Frames(1);
    }
    // Makes `place` the current place at once and lets its opening text play out.
    void Enter(BasePlace& place) {
        places().PlaceChangeNoTransition(place);
        Settle();
    }
    void Settle(double seconds = 30) { world.Seconds(seconds); }
    PeddleManager& peddle() { return *PeddleManager::Inst(); }
    CyclopsManager& workshop() { return *CyclopsManager::Inst(); }
    // The texts queued or shown, joined.
    std::string Said() { return Messages(); }
    void ClearSaid() {
        TextManager* text = TextManager::Inst();
        text->messageQueue.clear();
        text->text->SetText("");
    }
    // Presses a place command once the command lock allows it.
    void Command(int id) {
        Settle(1);
        Press("place.command." + std::to_string(id));
    }

    TradersSettings settings;
    std::unique_ptr<Merchant> merchant;
    std::unique_ptr<Peddler> peddler;
    std::unique_ptr<Blacksmith> blacksmith;
};

}  // namespace bs::test
