/*
 * Runs a shop visit in which the four trading commands go to the item and menu managers, while
 * this class keeps the commands' lock and whether anything was bought. Opening the place hooks a
 * callback into ItemManager that sets buyItem, and closing or destroying it unhooks the callback.
 * The buying commands build a fresh stock list from the floor's rarity before opening the shop;
 * the selling commands switch the menu to a tab. Leaving picks its farewell by buyItem, then a
 * routine waits for the words and moves the knight to towerRoka1.
 */
#include "tower/merchant.h"

#include "character/item_manager.h"
#include "character/menu_manager.h"
#include "data/data_manager.h"
#include "run/game_manager.h"
#include "shell/sound_manager.h"
#include "shell/text_manager.h"
#include "tower/place_manager.h"

namespace bs {

Merchant::Merchant(PlaceManager& manager, const TradersSettings& settings)
    : BasePlace(manager), settings_(settings) {
    textData = UIButtonTextData{};
    commandStringList = {StringKey::SHOP_SELECT_1, StringKey::SHOP_SELECT_2,
                         StringKey::SHOP_SELECT_3, StringKey::SHOP_SELECT_4,
                         StringKey::SELECT_LEAVE};
}

Merchant::~Merchant() {
    // The callback set in OpenPlace captures this object, so it must not outlive it.
    if (ItemManager* items = ItemManager::Inst()) {
        items->onBought = nullptr;
    }
}

void Merchant::OpenPlace() {
    CountOpen();
    SoundManager::Inst().StopBGM();
    npcComment = {Text(StringKey::SHOP_TEXT_1)};
    SetBackgroundImage(BG::TowerRoom);
    Manager().Screen().ShowNpc(npcImage);
    Manager().Screen().SetSpeaker(Text(StringKey::NPCNAME_DEADMAN01));
    QueueAndPlay(npcComment);
    UpdateText();
    isActiveCommand = true;
    // Each visit starts as if nothing was bought; otherwise an earlier purchase would choose the
    // farewell in OnClick_04.
    buyItem = false;
    if (ItemManager* items = ItemManager::Inst()) {
        items->onBought = [this] { buyItem = true; };
    }
}

void Merchant::ClosePlace() {
    ClearNPC(true);
    if (ItemManager* items = ItemManager::Inst()) {
        items->onBought = nullptr;
    }
}

void Merchant::OnClick(int id) {
    if (!isActiveCommand) {
        return;
    }
    switch (id) {
        case 0:
            OnClick_00();
            break;
        case 1:
            OnClick_01();
            break;
        case 2:
            OnClick_02();
            break;
        case 3:
            OnClick_03();
            break;
        case 4:
            OnClick_04();
            break;
        default:
            break;
    }
}

int Merchant::GetRare() const {
    const GameManager* game = GameManager::Inst();
    return settings_.RareOfFloor(game != nullptr ? game->currentFloor : 1);
}

std::vector<int> Merchant::GetItemShopList(int rare) {
    std::vector<int> ids;
    if (const DataManager* data = DataManager::Inst()) {
        for (const auto& item : data->itemDataList()) {
            // Rarity 0 keeps an item out of the shop. With `rare` 2, items of rarity 1 and 2 pass
            // and one of rarity 3 does not.
            if (item.ItemRare != 0 && item.ItemRare <= rare) {
                ids.push_back(item.ItemID);
            }
        }
    }
    return ids;
}

std::vector<int> Merchant::GetEquipShopList(int rare) {
    std::vector<int> ids;
    if (const DataManager* data = DataManager::Inst()) {
        for (const auto& piece : data->equipDataList()) {
            // Unlike the items, lower rarities drop out: with `rare` 2, a piece of rarity 1 is
            // skipped, as is any piece whose NotSale is not 0.
            if (piece.EquipRare == rare && piece.NotSale == 0) {
                ids.push_back(piece.EquipID);
            }
        }
    }
    return ids;
}

void Merchant::OnClick_00() {
    if (ItemManager* items = ItemManager::Inst()) {
        items->GenerateItemShopList(GetItemShopList(GetRare()));
        items->OpenItemShop();
    }
}

void Merchant::OnClick_01() {
    ItemManager* items = ItemManager::Inst();
    MenuManager* menu = MenuManager::Inst();
    // Both managers are checked before the flag is touched, so isItemShop is not changed when no
    // tab can open.
    if (items == nullptr || menu == nullptr) {
        return;
    }
    items->isItemShop = true;
    menu->OnClickTab(MenuState::ItemShop);
}

void Merchant::OnClick_02() {
    if (ItemManager* items = ItemManager::Inst()) {
        items->GenerateEquipShopList(GetEquipShopList(GetRare()));
        items->OpenEquipShop();
    }
}

void Merchant::OnClick_03() {
    ItemManager* items = ItemManager::Inst();
    MenuManager* menu = MenuManager::Inst();
    if (items == nullptr || menu == nullptr) {
        return;
    }
    items->isItemShop = true;
    menu->OnClickTab(MenuState::EquipShop);
}

void Merchant::OnClick_04() {
    // Locks OnClick against further presses while Leave is waiting; the next OpenPlace unlocks it.
    isActiveCommand = false;
    QueueAndPlay({Text(buyItem ? StringKey::SHOP_TEXT_4 : StringKey::SHOP_TEXT_2)});
    if (ItemManager* items = ItemManager::Inst()) {
        items->ResetDiscount();
    }
    Manager().StartRoutine(Leave());
}

Routine Merchant::Leave() {
    Manager().CommandCover(true);
    auto done = [] {
        const TextManager* messages = TextManager::Inst();
        return messages == nullptr || messages->endTextQueue;
    };
    co_await Until(done);
    // Looked up again, since other code runs while the routine is suspended.
    const TextManager* messages = TextManager::Inst();
    co_await Wait(messages != nullptr ? messages->playInterval : 0.0);
    SoundManager::Inst().PlaySE(Clip::AudioClipDoorOpen);
    // Queued before the move starts: PlaceChange waits for the text queue to end, so this line is
    // finished before the place changes.
    QueueAndPlay({Text(StringKey::ROOM_LEAVE)});
    Manager().PlaceChanger(*Manager().towerRoka1);
}

void Merchant::ReportState(StateBlock& block) const {
    block.Add("merchant", "rarity " + std::to_string(GetRare()) + (buyItem ? " bought" : ""));
}

}  // namespace bs
