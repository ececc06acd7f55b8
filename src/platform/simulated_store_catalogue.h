#pragma once
// What the simulated store sells and says, in the six languages of the game: its products'
// titles and prices (as a store formats them, the application's name in parentheses after the
// title) and the texts of its confirmation panel.

#include <optional>
#include <string>
#include <string_view>

namespace bs {

struct SimulatedProductEntry {
    std::string localizedTitle;
    std::string localizedPrice;
};

struct SimulatedStoreTexts {
    std::string title;   // "Simulated store"
    std::string notice;  // no money is involved; "{0}" the product, "{1}" the price
    std::string buy;
    std::string cancel;
    std::string working;  // shown while the purchase completes
};

// The entry of the product whose id ends in this suffix (".stone200" ...), or none.
std::optional<SimulatedProductEntry> SimulatedProductFor(std::string_view productId,
                                                         std::string_view language);
// The panel's texts; English for a language outside the six.
SimulatedStoreTexts SimulatedStoreTextsFor(std::string_view language);

}  // namespace bs
