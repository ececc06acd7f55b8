// Purchases paid before a kill that the restart delivers: the soak's reading of the store's
// ledger and what it allows after a restart.

#include <gtest/gtest.h>

#include "soak/pending_purchases.h"
#include "soak/save_comparison.h"

namespace bs::soak {
namespace {

// Checks which paid purchases still wait for delivery, and how far they excuse a difference
// between the save and the restarted game. PendingPurchases works the list out from the ledger's
// text and the save, and CompareSaveWithState takes such a list and reports the fields that do not
// fit. The ledger below mixes paid lines with others that must not count, one of them malformed.
constexpr const char* kLedger =
    "next 9\n"
    "paid 6 net.bloodspire.game.stone600\n"
    "paid 7 net.bloodspire.game.stone200\n"
    "paid 8 net.bloodspire.game.stone600\n"
    "owned net.bloodspire.game.addelete\n"
    "paid x broken\n";

TEST(SoakPendingPurchases, TheLedgerLessWhatTheGameGranted) {
    // Order and repeats are kept, as two purchases of one product are two deliveries. The next and
    // owned lines and the paid line without a number are passed over.
    EXPECT_EQ(
        PendingPurchases(kLedger, {}),
        (std::vector<std::string>{"net.bloodspire.game.stone600", "net.bloodspire.game.stone200",
                                  "net.bloodspire.game.stone600"}));
    // A purchase granted and saved but not yet confirmed is confirmed at the start, not granted.
    const PrefsTable marked = {
        {"Purchaser.GrantedUnconfirmed", std::string("net.bloodspire.game.stone600")}};
    // The mark cancels one purchase, not every one of that product: the first stone600 goes and
    // the later one stays.
    EXPECT_EQ(
        PendingPurchases(kLedger, marked),
        (std::vector<std::string>{"net.bloodspire.game.stone200", "net.bloodspire.game.stone600"}));
    EXPECT_TRUE(PendingPurchases("next 3\nowned net.bloodspire.game.addelete\n", {}).empty());
    // The gem count is read from the product id; a product that is no pack gives 0.
    EXPECT_EQ(GemsOfProduct("net.bloodspire.game.stone2000"), 2000);
    EXPECT_EQ(GemsOfProduct("net.bloodspire.game.addelete"), 0);
    EXPECT_TRUE(IsAdRemoval("net.bloodspire.game.addelete"));
}

TEST(SoakPendingPurchases, ARestartMayDeliverThem) {
    struct Case {
        const char* name;
        std::vector<std::string> pending;
        const char* shown;
        std::vector<std::string> mismatched;
    };
    const std::string pack200 = "net.bloodspire.game.stone200";
    const std::string pack600 = "net.bloodspire.game.stone600";
    const std::string ads = "net.bloodspire.game.addelete";
    // Each pending purchase may have arrived or not, but at most once. From 661 gems, packs of 200
    // and 600 allow 661, 861, 1261 or 1461, while 1861 would need the 600 twice. The advert flag
    // likewise needs a pending removal to be accepted.
    const Case cases[] = {
        {"nothing pending, as saved", {}, "gems: 661\nflags: none", {}},
        {"nothing pending, gems out of nowhere", {}, "gems: 1261\nflags: none", {"gems"}},
        {"a pack not delivered yet", {pack600}, "gems: 661\nflags: none", {}},
        {"a pack delivered", {pack600}, "gems: 1261\nflags: none", {}},
        {"a pack delivered twice", {pack600}, "gems: 1861\nflags: none", {"gems"}},
        {"two packs, one delivered", {pack200, pack600}, "gems: 861\nflags: none", {}},
        {"two packs delivered", {pack200, pack600}, "gems: 1461\nflags: none", {}},
        {"the cap holds", {"net.bloodspire.game.stone2000"}, "gems: 2661\nflags: none", {}},
        {"an advert removal delivered", {ads}, "gems: 661\nflags: deleteAds", {}},
        {"no advert removal paid for", {}, "gems: 661\nflags: deleteAds", {"flags"}},
    };
    for (const Case& c : cases) {
        const PrefsTable save = {{"CurrentGem", std::int32_t{661}},
                                 {"IsNewGame", false},
                                 {"IsNewBattleTutorial", false}};
        std::string error;
        const auto state =
            ObservedState::Parse(std::string("scene: Main\n") + c.shown + "\n", error);
        ASSERT_TRUE(state.has_value()) << error;
        std::vector<std::string> fields;
        // Only field names are collected, so an empty list means that the restart is fully
        // explained.
        for (const Mismatch& m : CompareSaveWithState(save, *state, c.pending).mismatches) {
            fields.push_back(m.field);
        }
        EXPECT_EQ(fields, c.mismatched) << c.name;
    }
    // Near the cap a delivered pack stops at 9999.
    const PrefsTable rich = {{"CurrentGem", std::int32_t{9500}}};
    std::string error;
    const auto capped = ObservedState::Parse("gems: 9999\n", error);
    // 9500 + 600 would be 10100, so the comparison has to apply the cap to the sum before it looks
    // at the shown 9999.
    EXPECT_TRUE(CompareSaveWithState(rich, *capped, {pack600}).mismatches.empty());
}

}  // namespace
}  // namespace bs::soak
