// Where the knight's possessions come from: every piece of equipment and every item can be had
// somewhere (a drop, the merchant, the peddler, or the kit the game hands out), the merchant has
// body armour at every rarity he sells, the peddler asks at least a gem a rarity point, and no
// enemy drops materials, which nothing in the game uses.

#include <algorithm>
#include <iterator>
#include <map>
#include <set>
#include <string>

#include "check_support.h"
#include "content_settings.h"

namespace bs::content_check {
namespace {

// Handed out by the game itself: a new game's carried kit, the battle tutorial's sword, and the
// kit of a knight who lost his possessions.
constexpr std::int32_t kGivenEquipment[] = {1010,  9010,  10010, 11020, 12010, 13010,
                                            14030, 15010, 1,     5010,  10210};
// A new game's items.
constexpr std::int32_t kGivenItems[] = {1, 2, 4, 8, 9, 10};
// The merchant sells pieces of NotSale 0, the peddler those of NotSale 2.
constexpr std::int32_t kSoldByMerchant = 0;
constexpr std::int32_t kSoldByPeddler = 2;

// The rarities the merchant sells on some floor of the tower, each with the first such floor.
std::map<int, int> RaritiesOnSale(const ContentSettings& settings) {
    std::map<int, int> firstFloor;
    for (int floor = 2; floor <= TopFloor(settings); ++floor) {
        firstFloor.emplace(settings.traders.RareOfFloor(floor), floor);
    }
    return firstFloor;
}

}  // namespace

BS_CONTENT_CHECK(body_armour_on_sale) {
    const MasterData* data = Need(context, MasterTable::EquipList);
    if (!data) {
        return;
    }
    for (const auto& [rare, floor] : RaritiesOnSale(ReadContentSettings(context))) {
        const auto& pieces = data->equipDataList();
        const bool body = std::any_of(pieces.begin(), pieces.end(), [rare = rare](const auto& p) {
            return p.EquipRare == rare && p.NotSale == kSoldByMerchant &&
                   p.HandType == Entity_EquipList::HandType::Body;
        });
        if (!body) {
            Report(problems, MasterTable::EquipList, 0, "EquipRare",
                   "the merchant sells rarity " + Text(rare) + " from floor " + Text(floor) +
                       " but no body armour (HandType 3, NotSale 0) has that rarity");
        }
    }
}

BS_CONTENT_CHECK(possession_sources) {
    const MasterData* data = Need(context, MasterTable::EnemyData);
    if (!data) {
        return;
    }
    const ContentSettings settings = ReadContentSettings(context);
    std::set<std::int32_t> droppedEquipment;
    std::set<std::int32_t> droppedItems;
    for (const auto& enemy : data->enemyDataList()) {
        if (enemy.EquipId != 0 && enemy.EquipDropRate > 0) {
            droppedEquipment.insert(enemy.EquipId);
        }
        if (enemy.ItemId != 0 && enemy.ItemDropRate > 0) {
            droppedItems.insert(enemy.ItemId);
        }
    }
    const std::map<int, int> rarities = RaritiesOnSale(settings);
    const int highestRarity = rarities.empty() ? 0 : std::prev(rarities.end())->first;
    if (data->IsLoaded(MasterTable::EquipList)) {
        ForEachRow(data->equipDataList(), [&](const auto& piece, int row) {
            const bool given = std::find(std::begin(kGivenEquipment), std::end(kGivenEquipment),
                                         piece.EquipID) != std::end(kGivenEquipment);
            const bool sold =
                (piece.NotSale == kSoldByMerchant && rarities.count(piece.EquipRare) != 0) ||
                piece.NotSale == kSoldByPeddler;
            if (!given && !sold && droppedEquipment.count(piece.EquipID) == 0) {
                Report(problems, MasterTable::EquipList, row, "EquipID",
                       "EquipID " + Text(piece.EquipID) +
                           " can never be had: no enemy drops it, no trader sells it (NotSale " +
                           Text(piece.NotSale) + ", EquipRare " + Text(piece.EquipRare) +
                           ") and the game gives it to nobody");
            }
        });
    }
    if (data->IsLoaded(MasterTable::ItemData)) {
        const auto& valuables = settings.traders.valuableItems;
        ForEachRow(data->itemDataList(), [&](const auto& item, int row) {
            const bool given = std::find(std::begin(kGivenItems), std::end(kGivenItems),
                                         item.ItemID) != std::end(kGivenItems);
            const bool sold =
                (item.ItemRare != 0 && item.ItemRare <= highestRarity) ||
                std::find(valuables.begin(), valuables.end(), item.ItemID) != valuables.end();
            if (!given && !sold && droppedItems.count(item.ItemID) == 0) {
                Report(problems, MasterTable::ItemData, row, "ItemID",
                       "ItemID " + Text(item.ItemID) +
                           " can never be had: no enemy drops it, the merchant does not sell "
                           "its ItemRare " +
                           Text(item.ItemRare) + " and the peddler's valuableItems lack it");
            }
        });
    }
}

// Materials fill a page of the inventory and nothing more: no recipe reads Mat1 to Mat4 and no
// one buys them. A dropped material would only take the place of the enemy's gems.
BS_CONTENT_CHECK(material_drops) {
    const MasterData* data = Need(context, MasterTable::EnemyData);
    if (!data) {
        return;
    }
    ForEachRow(data->enemyDataList(), [&](const auto& enemy, int row) {
        if (enemy.MaterialId != 0 && enemy.MaterialDropRate > 0) {
            Report(problems, MasterTable::EnemyData, row, "MaterialId",
                   "EnemyID " + Text(enemy.EnemyID) + " drops material " + Text(enemy.MaterialId) +
                       ", but nothing uses materials (it would replace the gems it gives)");
        }
    });
}

// The ids the traders' settings name, and the peddler's price per rarity point.
BS_CONTENT_CHECK(trader_settings) {
    const ContentSettings settings = ReadContentSettings(context);
    if (settings.traders.equipGemPerRare < 1) {
        ReportSetting(problems, "traders.equipGemPerRare",
                      Text(settings.traders.equipGemPerRare) +
                          " gems a rarity point: the peddler would give his pieces away");
    }
    const MasterData* data = Need(context, MasterTable::ItemData);
    if (!data) {
        return;
    }
    for (const int id : settings.traders.valuableItems) {
        if (!data->GetItemData(id)) {
            ReportSetting(problems, "traders.valuableItems",
                          "ItemID " + Text(id) + " has no row in Entity_ItemData");
        }
    }
}

}  // namespace bs::content_check
