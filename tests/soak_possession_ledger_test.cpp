// The soak's account of what the knight owns, block after block.

#include <gtest/gtest.h>

#include "soak/possession_ledger.h"

namespace bs::soak {
namespace {

ObservedState Parse(const std::string& text) {
    std::string error;
    return ObservedState::Parse(text, error).value();
}

TEST(SoakPossessionLedger, CountsGainsAndLossesOfEveryList) {
    PossessionLedger ledger;
    EXPECT_TRUE(ledger
                    .Observe(Parse("items: 1,2,1\nequipment: 1010:0\nworn: -,12010:0\n"
                                   "materials: 1x2,9x1\nvaluables: none\n"),
                             "the start")
                    .empty());
    EXPECT_EQ(ledger.Gains(), 0);
    // An item used, a piece put on (carried to worn), two materials spent, a valuable found.
    ledger.Observe(Parse("items: 1,2\nequipment: none\nworn: 1010:0,12010:0\n"
                         "materials: 9x1\nvaluables: 61\n"),
                   "menu.item.use");
    EXPECT_EQ(ledger.Gains(), 2);
    EXPECT_EQ(ledger.Losses(), 4);
    // A block without the lists leaves the account as it was; after a reset the next block is
    // the new start.
    ledger.Observe(Parse("scene: Title\n"), "title.start");
    ledger.Reset();
    ledger.Observe(Parse("items: none\n"), "the start");
    EXPECT_EQ(ledger.Losses(), 4);
    // The same power-up level of a piece is the same piece; another level is another.
    ledger.Observe(Parse("items: none\nequipment: 1010:0\n"), "x");
    ledger.Observe(Parse("items: none\nequipment: 1010:1\n"), "menu.equip.powerup");
    EXPECT_EQ(ledger.Gains(), 3);
    EXPECT_EQ(ledger.Losses(), 5);
}

}  // namespace
}  // namespace bs::soak
