// The simulated players at the traders: the tower's merchant (blood), the camp's peddler (gems)
// and the blacksmith's power-ups (gems).

#include "balance/player_policy.h"

#include "balance/known_items.h"

namespace bs::balance {

namespace {

using namespace items;

struct StockLine {
    int item;
    int keep;
    int price;
};
// Kept in the pack when blood allows, in this order. Two stones and every cure: a merchant is
// behind one door in eight, and a knight poisoned without a stone or an antidote died walking
// down to the nearest lit one.
constexpr StockLine kStock[] = {{kWarpStone, 1, kWarpPrice},
                                {kHighPotion, 3, kHighPotionPrice},
                                {kPotion, 3, kPotionPrice},
                                {kAntidote, 1, kAntidotePrice},
                                {kHerb, 6, kHerbPrice},
                                {kAntidote, 2, kAntidotePrice},
                                {kWarpStone, 2, kWarpPrice},
                                {kAntidote, 3, kAntidotePrice},
                                {kAngelTears, 1, kAngelTearsPrice},
                                {kCurseStone, 1, kCurseStonePrice}};

// What a raise adds to the knight in a piece's score (a point of strength is about two of
// attack), and its price beyond the level's square.
constexpr double kRaiseScore = 3;
constexpr double kRaiseBase = 29;
// The least gain in a piece's score the raises wait for.
constexpr double kWorthSavingFor = 10;
// Blood or gems kept aside from a trial purchase beyond its price.
constexpr int kTrialMargin = 100;

}  // namespace

bool PlayerPolicy::WantsToTry(const PlayerView& view, int item, int spare) const {
    if (tried_.count(item) || view.Count(item) > 0) {
        return false;
    }
    for (int held : IdList(view.Value("valuables"), false)) {
        if (held == item) {
            return false;
        }
    }
    const int price = facts_.ItemPrice(item);
    return price > 0 && price <= spare;
}

std::string PlayerPolicy::AtMerchant(const PlayerView& view) {
    const int blood = view.Blood();
    if (!view.Has("shop")) {
        // The items first (the stock), then the gear, then on.
        merchantStep_ = (merchantStep_ + 1) % 3;
        static constexpr const char* kSteps[] = {"press 4", "press 0", "press 2"};
        return kSteps[merchantStep_];
    }
    const bool equipment = view.Value("shop").rfind("equipment", 0) == 0;
    const std::vector<int> worn = view.Worn();
    for (const ShownButton& button : view.Buttons()) {
        if (button.id.rfind("shop.item.", 0) != 0 || !button.on) {
            continue;
        }
        if (equipment) {
            const auto piece = facts_.EquipByLabel(button.label);
            if (!piece || worn.size() < 8) {
                continue;
            }
            const int slot = facts_.Slot(*piece);
            const int current = worn[static_cast<std::size_t>(slot)];
            // The stock comes first: gear only from what is left over.
            const int spare = blood - Reserve(view, "Merchant");
            const std::string key = button.id + " e";
            if (!bought_.count(key) && facts_.EquipPrice(*piece) <= spare &&
                (current == 0 || Worth(view, *piece) > Worth(view, current) + 0.5)) {
                bought_.insert(key);
                queued_ = {"click shop.equipment.buy"};
                return "click " + button.id;
            }
            continue;
        }
        const auto item = facts_.ItemByLabel(button.label);
        if (!item) {
            continue;
        }
        // Beyond the stock, a ware never carried is tried once, before blood goes to raises.
        const int spareForTrial = blood - Reserve(view, "Merchant") - kTrialMargin;
        if (WantsToTry(view, *item, spareForTrial)) {
            tried_.insert(*item);
            queued_ = {"click shop.items.buy"};
            return "click " + button.id;
        }
        for (const StockLine& line : kStock) {
            const int have = IsHeal(line.item) ? HealCount(view) : view.Count(line.item);
            const std::string key =
                button.id + " " + std::to_string(line.item) + " " + std::to_string(have);
            // A high potion is worth its price once a potion mends less than a sixth of him.
            const bool worthIt =
                line.item != kHighPotion || view.Health().second > 6 * HealAmount(kPotion);
            if (*item == line.item && have < line.keep && blood >= line.price && worthIt &&
                !bought_.count(key)) {
                bought_.insert(key);
                queued_ = {"click shop.items.buy"};
                return "click " + button.id;
            }
        }
    }
    if (equipment) {
        SaveForBestUpgrade(view);
    }
    bought_.clear();
    return equipment ? "click shop.equipment.leave" : "click shop.items.leave";
}

void PlayerPolicy::SaveForBestUpgrade(const PlayerView& view) {
    // The piece that adds most for its price among those the blood does not reach yet: the
    // raises wait for it (a raise adds one point; a new set's weapon adds dozens).
    const std::vector<int> worn = view.Worn();
    savingFor_ = 0;
    double bestRatio = 0;
    for (const ShownButton& button : view.Buttons()) {
        if (button.id.rfind("shop.item.", 0) != 0 || worn.size() < 8) {
            continue;
        }
        const auto piece = facts_.EquipByLabel(button.label);
        if (!piece) {
            continue;
        }
        const int current = worn[static_cast<std::size_t>(facts_.Slot(*piece))];
        double now = current == 0 ? 0 : Worth(view, current);
        if (facts_.IsTwoHanded(*piece)) {
            now = (worn[0] == 0 ? 0 : Worth(view, worn[0])) +
                  (worn[1] == 0 ? 0 : Worth(view, worn[1]));
        }
        const double gain = Worth(view, *piece) - now;
        const double price = facts_.EquipPrice(*piece);
        // Worth the wait only when the blood buys more in it than in raises at this level.
        const double raiseRatio = kRaiseScore / (view.Level() * view.Level() + kRaiseBase);
        if (gain > kWorthSavingFor && price > view.Blood() && gain / price > raiseRatio &&
            gain / price > bestRatio) {
            bestRatio = gain / price;
            savingFor_ = static_cast<int>(price);
        }
    }
}

std::string PlayerPolicy::AtPeddler(const PlayerView& view) {
    if (view.Value("shop").rfind("items", 0) == 0) {
        // The valuables: the chest's eye and key whenever none is held, the others once each.
        const int spare = view.Gems() - kRevivalGems;
        for (const ShownButton& button : view.Buttons()) {
            if (button.id.rfind("shop.item.", 0) != 0 || !button.on) {
                continue;
            }
            const auto item = facts_.ItemByLabel(button.label);
            const std::string key = button.id + " v";
            if (!item || bought_.count(key)) {
                continue;
            }
            const bool chestTool = *item == kWitchsEye || *item == kKeyOfThieves;
            if (WantsToTry(view, *item, spare)) {
                bought_.insert(key);
                if (!chestTool) {
                    tried_.insert(*item);
                }
                queued_ = {"click shop.items.buy"};
                return "click " + button.id;
            }
        }
        bought_.clear();
        return "click shop.items.leave";
    }
    if (view.Has("shop")) {
        const std::vector<int> worn = view.Worn();
        const int spare = view.Gems() - kRevivalGems;
        for (const ShownButton& button : view.Buttons()) {
            if (button.id.rfind("shop.item.", 0) != 0 || !button.on || worn.size() < 8) {
                continue;
            }
            const auto piece = facts_.EquipByLabel(button.label);
            if (!piece) {
                continue;
            }
            const int price = facts_.PeddlerPrice(*piece);
            const int current = worn[static_cast<std::size_t>(facts_.Slot(*piece))];
            const std::string key = button.id + " g";
            if (!bought_.count(key) && price <= spare &&
                (current == 0 || Worth(view, *piece) > Worth(view, current) + 0.5)) {
                bought_.insert(key);
                queued_ = {"click shop.equipment.buy"};
                return "click " + button.id;
            }
        }
        bought_.clear();
        return "click shop.equipment.leave";
    }
    // The equipment and the valuables once a visit, then back to the camp.
    if (peddlerStep_ == 1 && view.IsOn("place.command.2")) {
        peddlerStep_ = 2;
        return "press 2";
    }
    if (peddlerStep_ == 2 && view.IsOn("place.command.3")) {
        peddlerStep_ = 3;
        return "press 3";
    }
    return view.IsOn("place.command.4") ? "press 4" : "";
}

std::string PlayerPolicy::AtWorkshop(const PlayerView& view) {
    if (view.Value("workshop") == "hammering") {
        return "tap";
    }
    if (view.Value("workshop") == "open" && view.Has("menu")) {
        return "";  // handled in the menu
    }
    // Again while the last visit to the menu took gems: each power-up closes the menu.
    const bool tookGems = workshopStep_ == 1 || view.Gems() < workshopGemsAtOpen_;
    if (tookGems && workshopSlot_ < 8 && view.Gems() > kRevivalGems &&
        view.IsOn("place.command.0")) {
        workshopStep_ = 2;
        workshopGemsAtOpen_ = view.Gems();
        return "press 0";
    }
    return view.IsOn("place.command.1") ? "press 1" : "";
}

}  // namespace bs::balance
