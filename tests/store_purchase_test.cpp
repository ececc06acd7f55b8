// Purchases through the gem window and the simulated store: grants, refusals and their texts,
// restores, and purchases cut off by a kill.

#include <gtest/gtest.h>

#include <fstream>

#include "run/save_data_manager.h"
#include "shell/dialog_manager.h"
#include "store/store_world.h"

namespace bs::test {
namespace {

// Buys through the gem window from a simulated store that delivers after one second, or first asks
// the player when told to. A delivery is queued in the Purchaser, granted and saved on the next
// frame, then confirmed to the store. A mark in the save names a product granted but not yet
// confirmed, so that a start after a kill can tell a repeat delivery from a new one. The window
// stays locked from the press until a result is shown, which the tests take as their sign to check
// the outcome.
class StorePurchase : public ::testing::Test {
  protected:
    // Worlds are locals of the test bodies, so the save store is closed before its folder is
    // removed.
    void TearDown() override { std::filesystem::remove_all(folder); }

    // Presses the window's button and lets the purchase run to its shown result.
    static void BuyThrough(StoreWorld& w, const std::string& buttonId) {
        // The lock must go up within the press, since the wait below looks at it before running a
        // frame and would otherwise end at once. A failed ASSERT here returns from this helper,
        // not from the test that called it.
        w.gems().Show();
        std::string reason;
        ASSERT_TRUE(w.engine().Press(buttonId, &reason)) << reason;
        ASSERT_TRUE(w.FramesUntil([&] { return !w.gems().isLockButton; }))
            << "the window never got a result";
    }
    // The title carries the outcome, either the thanks or the text of the failure reason, so the
    // tests tell results apart by it.
    static std::string LockTitle(StoreWorld& w) {
        return w.gems().lockScreenForPurchase->title->GetText();
    }

    std::filesystem::path folder = MakeTempFolder("bloodspire-store");
};

TEST_F(StorePurchase, EachProductGrantsItsGemsOrTheAdRemovalSavedAtOnce) {
    struct Case {
        const char* button;
        int gems;
        bool adsRemoved;
    };
    // Totals are the starting 100 plus the pack, as in 100 + 600 = 700. The ad removal leaves the
    // gems alone.
    const Case cases[] = {{"addgem.stone200", 300, false},
                          {"addgem.stone600", 700, false},
                          {"addgem.stone2000", 2100, false},
                          {"addgem.deleteads", 100, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // Drops the save and the store's ledger of the case before, so that the balance starts at
        // 100 again. The earlier world ended with its loop pass and no longer uses the folder.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        StoreWorld w(folder);
        ASSERT_EQ(w.game().currentGem, 100);
        BuyThrough(w, c.button);
        EXPECT_EQ(w.game().currentGem, c.gems);
        EXPECT_EQ(w.game().isDeleteAds, c.adsRemoved);
        EXPECT_EQ(LockTitle(w), "Thank you!");
        EXPECT_TRUE(w.gems().lockScreenForPurchase->buttonQuit->active);
        EXPECT_EQ(w.gems().lockScreenForPurchase->buttonQuit->Label().GetText(), "Close");
        EXPECT_TRUE(w.store().Unconfirmed().empty()) << "confirmed once granted";
        // On disk at once, without any other save point.
        PrefsFile disk(folder, PrefsFile::Durability::Unsynced);
        EXPECT_EQ(disk.ReadInt("CurrentGem", -1), c.gems);
        EXPECT_EQ(disk.ReadBool("IsDeleteAds", false), c.adsRemoved);
        // The mark must go once the store has its confirmation; it stands for a purchase that may
        // still be delivered again.
        EXPECT_FALSE(disk.HasEntry(Purchaser::kGrantedUnconfirmedKey));
    }
}

TEST_F(StorePurchase, TheWindowNamesTheProductsAsTheStoreDoes) {
    auto options = DefaultStoreWorldOptions();
    options.language = "ja";
    options.store.language = "ja";
    StoreWorld w(folder, options);
    w.gems().Show();
    // The application's name in parentheses is cut; the yen sign becomes full-width.
    EXPECT_EQ(w.gems().buttonStone200->Label().GetText(), "ジェム200個（￥160）");
    EXPECT_EQ(w.gems().buttonStone2000->Label().GetText(), "ジェム2000個（￥1,480）");
    EXPECT_EQ(w.gems().purchaser->GetProductName(Purchaser::Type::None), "");
}

TEST_F(StorePurchase, LabelsStayAsShippedWhileTheStoreHasNotInitialized) {
    auto options = DefaultStoreWorldOptions();
    StoreWorld w(folder, options);
    // A store that never initialized stands in for a failed initialisation.
    w.engine().SetStoreService(std::make_unique<SimulatedStore>(w.engine(), options.store));
    w.gems().Show();
    EXPECT_EQ(w.gems().buttonStone200->Label().GetText(), "+200");
    // A press still ends with a result, so the lock lets go.
    BuyThrough(w, "addgem.stone600");
    // A store that is not ready refuses instead of staying silent, and the window shows the text
    // for purchasing being unavailable.
    EXPECT_EQ(LockTitle(w), "No purchases here.");
    EXPECT_EQ(w.game().currentGem, 100);
}

TEST_F(StorePurchase, AFailedPurchaseShowsItsReasonsTextAndGrantsNothing) {
    struct Case {
        PurchaseFailureReason reason;
        const char* text;
    };
    const Case cases[] = {
        {PurchaseFailureReason::PurchasingUnavailable, "No purchases here."},
        {PurchaseFailureReason::ExistingPurchasePending, "Another in progress."},
        {PurchaseFailureReason::ProductUnavailable, "Not available."},
        {PurchaseFailureReason::SignatureInvalid, "Not verified."},
        {PurchaseFailureReason::UserCancelled, "Cancelled."},
        {PurchaseFailureReason::PaymentDeclined, "Declined."},
        {PurchaseFailureReason::DuplicateTransaction, "Already processed."},
        {PurchaseFailureReason::Unknown, "Unknown failure."},
    };
    // One world serves all the cases, so each has to quit the lock before the next can press a
    // pack button, and a wrong grant would show in the balance.
    StoreWorld w(folder);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        w.store().FailNextPurchase(c.reason);
        BuyThrough(w, "addgem.stone200");
        EXPECT_EQ(LockTitle(w), c.text);
        EXPECT_EQ(w.gems().lockScreenForPurchase->message->GetText(), "");
        EXPECT_TRUE(w.gems().lockScreenForPurchase->buttonQuit->active);
        EXPECT_EQ(w.game().currentGem, 100);
        ASSERT_TRUE(w.engine().Press("purchase.lock.quit"));
        EXPECT_FALSE(w.gems().lockScreenForPurchase->IsShown());
    }
    // A refused purchase left with the store would be delivered at a later start and grant gems
    // nobody paid for.
    EXPECT_TRUE(w.store().Unconfirmed().empty()) << "nothing refused was paid";
}

TEST_F(StorePurchase, ThePlayerCancellingInTheStoresPanelIsACancelledPurchase) {
    auto options = DefaultStoreWorldOptions();
    options.store.askPlayer = true;
    StoreWorld w(folder, options);
    w.gems().Show();
    ASSERT_TRUE(w.engine().Press("addgem.stone600"));
    EXPECT_TRUE(w.gems().lockScreenForPurchase->IsShown());
    EXPECT_FALSE(w.gems().lockScreenForPurchase->buttonQuit->active);
    // A second press while the first runs is ignored.
    EXPECT_FALSE(w.engine().Press("addgem.stone200")) << "the lock covers the window";
    // Called directly because the lock keeps a press from reaching the button, so the handler has
    // to turn the second request away by itself.
    w.gems().OnClickAddGem100();
    ASSERT_TRUE(w.FramesUntil([&] { return w.store().IsAsking(); }));
    std::string reason;
    ASSERT_TRUE(w.engine().Press("store.sim.cancel", &reason)) << reason;
    ASSERT_TRUE(w.FramesUntil([&] { return !w.gems().isLockButton; }));
    EXPECT_EQ(LockTitle(w), "Cancelled.");
    EXPECT_EQ(w.game().currentGem, 100);
    // The next purchase goes through the same panel.
    ASSERT_TRUE(w.engine().Press("purchase.lock.quit"));
    ASSERT_TRUE(w.engine().Press("addgem.stone600"));
    ASSERT_TRUE(w.FramesUntil([&] { return w.store().IsAsking(); }));
    ASSERT_TRUE(w.engine().Press("store.sim.buy", &reason)) << reason;
    ASSERT_TRUE(w.FramesUntil([&] { return !w.gems().isLockButton; }));
    // Exactly one pack, 100 + 600: neither the cancelled purchase nor the ignored request adds
    // anything.
    EXPECT_EQ(w.game().currentGem, 700);
}

TEST_F(StorePurchase, APackThatWouldReach10000GemsIsRefusedBeforeTheStore) {
    struct Case {
        const char* button;
        int held;
        bool refused;
    };
    // Each pack is tried on both sides of the cap: 9800 + 200 = 10000 is refused, while 9799 + 200
    // = 9999 goes through.
    const Case cases[] = {{"addgem.stone200", 9800, true},  {"addgem.stone200", 9799, false},
                          {"addgem.stone600", 9400, true},  {"addgem.stone600", 9399, false},
                          {"addgem.stone2000", 8000, true}, {"addgem.stone2000", 7999, false}};
    StoreWorld w(folder);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " with " + std::to_string(c.held));
        // Setting the balance directly also wipes out what the case before granted.
        w.game().currentGem = c.held;
        w.gems().Show();
        ASSERT_TRUE(w.engine().Press(c.button));
        EXPECT_EQ(DialogManager::Inst()->IsShown(), c.refused);
        EXPECT_EQ(w.gems().lockScreenForPurchase->IsShown(), !c.refused);
        if (c.refused) {
            EXPECT_EQ(DialogManager::Inst()->textMessage->GetText(), "At most 9999 gems.");
            ASSERT_TRUE(w.engine().Press("dialog.close"));
            // Delivery takes one second, so three are enough to reveal a purchase started in spite
            // of the refusal.
            w.Seconds(3);
            EXPECT_EQ(w.game().currentGem, c.held) << "the store was never asked";
        } else {
            // The quit button is inactive until there is a result, and a lock left open would
            // cover the next case's button.
            ASSERT_TRUE(w.FramesUntil([&] { return !w.gems().isLockButton; }));
            EXPECT_GT(w.game().currentGem, c.held);
            ASSERT_TRUE(w.engine().Press("purchase.lock.quit"));
        }
    }
    // The ad removal has no cap.
    w.game().currentGem = 9999;
    BuyThrough(w, "addgem.deleteads");
    EXPECT_TRUE(w.game().isDeleteAds);
}

TEST_F(StorePurchase, AfterTheAdRemovalItsButtonIsGreyAndDisabled) {
    StoreWorld w(folder);
    BuyThrough(w, "addgem.deleteads");
    // The lock has to go first: it covers the window, and the press below would then fail because
    // of it and not because the button is disabled.
    ASSERT_TRUE(w.engine().Press("purchase.lock.quit"));
    w.gems().OnClickClose();
    w.gems().Show();
    EXPECT_FALSE(w.gems().buttonDeleteAds->interactable);
    EXPECT_LT(w.gems().buttonDeleteAds->Label().color.r, 1.0f);
    EXPECT_FALSE(w.engine().Press("addgem.deleteads"));
    EXPECT_FALSE(w.gems().buttonRestore->active) << "the restore button stays hidden";
}

TEST_F(StorePurchase, SeveralDeliveriesInOneFrameAreAllGrantedInOrderEvenWithTheWindowClosed) {
    StoreWorld w(folder);
    std::vector<Purchaser::Type> reported;
    // Buying None asks the store for nothing and just registers the callback, which then hears of
    // the three deliveries below.
    w.gems().purchaser->BuyItem(Purchaser::Type::None,
                                [&](Purchaser::Type type, bool ok, PurchaseFailureReason) {
                                    if (ok) {
                                        reported.push_back(type);
                                    }
                                });
    w.store().DeliverNow(Purchaser::productIdStone600);
    w.store().DeliverNow(Purchaser::productIdStone200);
    w.store().DeliverNow(Purchaser::productIdAdDelete);
    EXPECT_EQ(w.game().currentGem, 100) << "nothing is granted inside the store's call";
    // A single frame empties the whole queue: 100 + 600 + 200 = 900. Results are reported in order
    // of delivery.
    w.Frames(1);
    EXPECT_EQ(w.game().currentGem, 900);
    EXPECT_TRUE(w.game().isDeleteAds);
    EXPECT_EQ(reported,
              (std::vector<Purchaser::Type>{Purchaser::Type::Stone600, Purchaser::Type::Stone200,
                                            Purchaser::Type::AdDelete}));
    EXPECT_EQ(StoreWorld::SavedGems(folder), 900);
}

TEST_F(StorePurchase, AnUnrecognizedProductGrantsNothingAndReportsAnUnknownFailure) {
    StoreWorld w(folder);
    w.gems().Show();
    // No button was pressed, so the lock is raised by hand; the callback below passes the result
    // to the window's own handler.
    w.gems().EnableLockWindow(true);
    w.gems().purchaser->BuyItem(Purchaser::Type::None,
                                [&](Purchaser::Type type, bool ok, PurchaseFailureReason reason) {
                                    w.gems().CallbackPurcaseResult(type, ok, reason);
                                });
    w.store().DeliverNow("net.bloodspire.store.stone999");
    w.Frames(1);
    EXPECT_EQ(w.game().currentGem, 100);
    EXPECT_EQ(LockTitle(w), "Unknown failure.");
    EXPECT_TRUE(w.store().Unconfirmed().empty()) << "confirmed, so it is not handed over again";
}

TEST_F(StorePurchase, RestoreHandsTheAdRemovalBackAndReportsTheResult) {
    {
        StoreWorld w(folder);
        BuyThrough(w, "addgem.deleteads");
        EXPECT_EQ(w.store().Owned(), std::vector<std::string>{Purchaser::productIdAdDelete});
    }
    // A new installation: the save is gone, the store still knows the purchase.
    std::filesystem::remove(folder / "save.prefs");
    // The ledger stayed in the folder when the save was removed, so this world can learn of the
    // purchase from the store alone.
    StoreWorld w(folder);
    ASSERT_FALSE(w.game().isDeleteAds);
    std::vector<std::pair<Purchaser::Type, bool>> reported;
    w.gems().purchaser->RestorePurchases([&](Purchaser::Type type, bool ok, PurchaseFailureReason) {
        reported.emplace_back(type, ok);
    });
    EXPECT_TRUE(reported.empty()) << "reported on the next frame";
    w.Frames(1);
    EXPECT_TRUE(w.game().isDeleteAds);
    PrefsFile disk(folder, PrefsFile::Durability::Unsynced);
    EXPECT_TRUE(disk.ReadBool("IsDeleteAds", false));
    // The product handed back is reported first, then the restore as a whole under type None, so
    // the first report is not the end.
    EXPECT_EQ(reported, (std::vector<std::pair<Purchaser::Type, bool>>{
                            {Purchaser::Type::AdDelete, true}, {Purchaser::Type::None, true}}));
}

TEST_F(StorePurchase, ARestoreTheStoreCannotRunReportsAnUnknownFailure) {
    auto options = DefaultStoreWorldOptions();
    options.store.canRestore = false;
    StoreWorld w(folder, options);
    w.gems().Show();
    // Goes through the handler because the window keeps its restore button hidden.
    w.gems().OnClickRestore();
    ASSERT_TRUE(w.FramesUntil([&] { return !w.gems().isLockButton; }));
    EXPECT_EQ(LockTitle(w), "Unknown failure.");
}

TEST_F(StorePurchase, APurchaseKilledBeforeItsGrantIsDeliveredAgainAndGrantedOnce) {
    {
        StoreWorld w(folder);
        w.gems().Show();
        ASSERT_TRUE(w.engine().Press("addgem.stone2000"));
        // The store has handed it over; the grant would come on the next frame: kill.
        ASSERT_TRUE(w.FramesUntil([] { return !Purchaser::listPurchasedType.empty(); }));
        EXPECT_EQ(w.store().Unconfirmed().size(), 1u);
    }
    // SavedGems gives -1 when the save has no gem entry, so the check is for less than 2100 and
    // not for exactly 100.
    EXPECT_LT(StoreWorld::SavedGems(folder), 2100) << "killed before the grant";
    {
        StoreWorld w(folder);
        // The new world clears the static queue and runs one frame, so these gems come from the
        // store delivering its unconfirmed purchase again: 100 + 2000.
        EXPECT_EQ(w.game().currentGem, 2100);
        EXPECT_TRUE(w.store().Unconfirmed().empty());
        EXPECT_EQ(StoreWorld::SavedGems(folder), 2100);
    }
    StoreWorld w(folder);
    // Had the store kept the purchase after confirmation, this start would have brought the gems
    // to 4100.
    EXPECT_EQ(w.game().currentGem, 2100) << "granted once";
}

TEST_F(StorePurchase, APurchaseKilledBetweenItsGrantAndItsConfirmationIsNotGrantedTwice) {
    // The state such a kill leaves: the gems and the mark saved, the store still holding it.
    {
        StoreWorld w(folder);
        w.store().FailNextPurchase(PurchaseFailureReason::Unknown);  // keeps nothing paid
    }
    {
        // The stream is a temporary, so the ledger is written and closed by the end of this
        // statement, before a world reads it.
        std::ofstream(folder / SimulatedStore::kLedgerFileName)
            << "next 2\npaid 1 net.bloodspire.store.stone600\n";
        PrefsFile file(folder, PrefsFile::Durability::Unsynced);
        // The balance as it stands after the grant, 100 + 600; a second grant at the next start
        // would make it 1300.
        file.PutInt("CurrentGem", 700);
        file.PutText(Purchaser::kGrantedUnconfirmedKey, "net.bloodspire.store.stone600");
        file.Flush();
    }
    StoreWorld w(folder);
    EXPECT_EQ(w.game().currentGem, 700);
    EXPECT_TRUE(w.store().Unconfirmed().empty()) << "confirmed to the store";
    PrefsFile disk(folder, PrefsFile::Durability::Unsynced);
    EXPECT_FALSE(disk.HasEntry(Purchaser::kGrantedUnconfirmedKey));
    // A later purchase of the same pack is granted as usual.
    BuyThrough(w, "addgem.stone600");
    // 700 + 600: the mark was used up by the repeat delivery at start, so this purchase is not
    // taken for another repeat.
    EXPECT_EQ(w.game().currentGem, 1300);
}

// This mark has no unconfirmed purchase behind it. If it were still honoured, the pack bought next
// would be taken as already granted and the balance would stay at 100.
TEST_F(StorePurchase, AStaleMarkDoesNotSwallowTheNextPurchase) {
    { StoreWorld w(folder); }
    {
        PrefsFile file(folder, PrefsFile::Durability::Unsynced);
        file.PutText(Purchaser::kGrantedUnconfirmedKey, "net.bloodspire.store.stone200");
        file.Flush();
    }
    StoreWorld w(folder);
    BuyThrough(w, "addgem.stone200");
    EXPECT_EQ(w.game().currentGem, 300);
}

TEST_F(StorePurchase, ThePlayerCanCloseTheLockAfterALongWaitWithoutAnAnswer) {
    auto options = DefaultStoreWorldOptions();
    options.store.askPlayer = true;
    StoreWorld w(folder, options);
    w.gems().Show();
    ASSERT_TRUE(w.engine().Press("addgem.stone200"));
    // The quit button appears somewhere between 29 and 31 seconds of waiting, so a store that
    // gives no answer does not hold the player behind the lock.
    w.Seconds(29);
    EXPECT_FALSE(w.gems().lockScreenForPurchase->buttonQuit->active);
    w.Seconds(2);
    EXPECT_TRUE(w.gems().lockScreenForPurchase->buttonQuit->active);
    // The store's own panel is above the lock, waiting for the player.
    EXPECT_FALSE(w.engine().Press("purchase.lock.quit"));
    // The long wait does not cancel the purchase: it can still be bought and is granted as usual,
    // 100 + 200.
    ASSERT_TRUE(w.engine().Press("store.sim.buy"));
    ASSERT_TRUE(w.FramesUntil([&] { return !w.gems().isLockButton; }));
    EXPECT_EQ(w.game().currentGem, 300);
}

}  // namespace
}  // namespace bs::test
