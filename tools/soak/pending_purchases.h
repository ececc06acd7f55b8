#pragma once
// Purchases the player paid for that the game has not granted yet. The desktop store keeps
// every paid purchase in its ledger beside the save until the game confirms it, and delivers it
// again at the next start, so a kill between the payment and the grant brings the goods at the
// restart. The game marks in its save the purchases it granted but could not confirm yet
// ("Purchaser.GrantedUnconfirmed"); those are only confirmed at the next start, not granted again.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "run/prefs_format.h"

namespace bs::soak {

// The product ids paid and neither confirmed nor granted: the ledger's "paid SERIAL PRODUCT"
// lines, less one for each product the save marks as granted.
std::vector<std::string> PendingPurchases(std::string_view ledgerText, const PrefsTable& save);
// The same from the ledger file in the data folder (none when there is no ledger).
std::vector<std::string> ReadPendingPurchases(const std::filesystem::path& dataFolder,
                                              const PrefsTable& save);

// The gems a product grants: its id ends in ".stone200", ".stone600" or ".stone2000"; 0 for
// any other.
int GemsOfProduct(std::string_view productId);
// The product that removes the adverts (".addelete").
bool IsAdRemoval(std::string_view productId);

}  // namespace bs::soak
