// Rewarded and interstitial adverts through the simulated service, their next-frame delivery,
// the removal of adverts, and the review prompt.

#include <gtest/gtest.h>

#include <optional>

#include "character/item_manager.h"
#include "run/save_key.h"
#include "shell/dialog_manager.h"
#include "shell/language_manager.h"
#include "store/store_world.h"

namespace bs::test {
namespace {

// Drives the advert manager in a headless scene whose simulated service takes 0.5 s to load an
// advert and 2 s to play one, at 60 frames a second. A test asks for an advert with a callback,
// lets simulated time run, presses the close button by its id and steps a frame, because answers
// come on a later frame and not inside the call. The review tests go through the shared dialog and
// the save instead. A second world on the same folder reads what the first one flushed.
class StoreAdverts : public ::testing::Test {
  protected:
    void TearDown() override { std::filesystem::remove_all(folder); }

    // The hook runs before the engine exists and the world flushes the save right after it, so the
    // game starts as if the removal came from an earlier run.
    static StoreWorldOptions AdsRemoved() {
        StoreWorldOptions options = DefaultStoreWorldOptions();
        options.beforeStart = [](PrefsFile& save) { save.PutBool("IsDeleteAds", true); };
        return options;
    }

    std::filesystem::path folder = MakeTempFolder("bloodspire-adverts");
};

TEST_F(StoreAdverts, AtStartTheServiceIsInitializedWithTheTestDevicesAndBothAdvertsLoad) {
    StoreWorld w(folder);
    EXPECT_TRUE(w.adverts().IsInitialized());
    EXPECT_EQ(w.adverts().TestDeviceIds(),
              (std::vector<std::string>{"device-a", "device-b", "device-c"}));
    // One frame has passed and a load takes 0.5 s, so this counts loads begun, not loads finished.
    EXPECT_EQ(w.adverts().LoadCount(), 2);
    EXPECT_EQ(w.ads().adUnitId, "test-rewarded");
}

TEST_F(StoreAdverts, WithAdvertsRemovedEveryRequestIsAnsweredTrueOnTheNextFrameWithoutAnAdvert) {
    StoreWorld w(folder, AdsRemoved());
    ASSERT_TRUE(w.game().isDeleteAds);
    EXPECT_EQ(w.adverts().LoadCount(), 0) << "no advert is loaded at start";
    std::optional<bool> rewarded;
    std::optional<bool> interstitial;
    // Empty optionals keep "not answered yet" apart from an answer of false.
    w.ads().ShowAd([&](bool ok) { rewarded = ok; });
    w.ads().ShowInterstitialAd([&](bool ok) { interstitial = ok; });
    EXPECT_FALSE(rewarded.has_value()) << "never inside the request";
    EXPECT_FALSE(interstitial.has_value());
    w.Frames(1);
    EXPECT_EQ(rewarded, std::optional<bool>(true));
    EXPECT_EQ(interstitial, std::optional<bool>(true));
    EXPECT_TRUE(w.ads().IsRewardAdLoaded());
    EXPECT_EQ(w.adverts().ShowCount(), 0);
    EXPECT_EQ(w.adverts().LoadCount(), 0);
}

TEST_F(StoreAdverts, ARewardedAdvertPaysOnlyWhenWatchedToTheEnd) {
    struct Case {
        const char* name;
        double watchSeconds;  // before the close press; < 0: before the first load ended
        bool expected;
    };
    // The reward comes after 2 s of play: a close at 1.0 s answers false, one at 2.5 s answers
    // true. The -1.0 case asks when just the world's first frame has run, far short of the 30
    // frames a load takes.
    const Case cases[] = {
        {"pressed before the first advert has loaded", -1.0, false},
        {"closed before the reward", 1.0, false},
        {"watched to the end, then closed", 2.5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StoreWorld w(folder);
        if (c.watchSeconds >= 0.0) {
            w.Seconds(1.0);  // loaded
        }
        std::optional<bool> result;
        w.ads().ShowAd([&](bool ok) { result = ok; });
        if (c.watchSeconds >= 0.0) {
            ASSERT_TRUE(w.adverts().IsPlaying());
            w.Seconds(c.watchSeconds);
            EXPECT_FALSE(result.has_value()) << "nothing before the close";
            std::string reason;
            ASSERT_TRUE(w.engine().Press("advert.close", &reason)) << reason;
        }
        // The answer arrives on the frame after the close press, or after the request itself when
        // there was no advert to show.
        w.Frames(1);
        EXPECT_EQ(result, std::optional<bool>(c.expected));
        EXPECT_FALSE(w.adverts().IsPlaying());
    }
}

TEST_F(StoreAdverts, ARewardedAdvertIsLoadedAgainAfterEveryCloseAndAfterAFailedLoad) {
    StoreWorld w(folder);
    w.Seconds(1.0);
    // Taken once both start loads have ended, so the one extra load checked below is the rewarded
    // reload alone.
    const int loadsAtStart = w.adverts().LoadCount();
    std::optional<bool> result;
    w.ads().ShowAd([&](bool ok) { result = ok; });
    w.Seconds(2.5);
    ASSERT_TRUE(w.engine().Press("advert.close"));
    w.Frames(1);
    EXPECT_EQ(result, std::optional<bool>(true));
    EXPECT_EQ(w.adverts().LoadCount(), loadsAtStart + 1);
    w.Seconds(1.0);
    // The reload fails: the next request reports false and loads again.
    w.adverts().FailNextLoad("no fill");
    // The failure set above waits for the next load, and none begins until this advert is closed.
    // It hits the reload, not the advert being shown.
    w.ads().ShowAd([&](bool ok) { result = ok; });
    w.Seconds(2.5);
    ASSERT_TRUE(w.engine().Press("advert.close"));
    w.Frames(2);
    ASSERT_EQ(w.ads().rewardedAd, nullptr) << "a failed load leaves no advert";
    // The last answer was true; clearing it ties the false checked below to this request.
    result.reset();
    w.ads().ShowAd([&](bool ok) { result = ok; });
    w.Frames(1);
    EXPECT_EQ(result, std::optional<bool>(false));
    w.Seconds(1.0);
    w.ads().ShowAd([&](bool ok) { result = ok; });
    EXPECT_TRUE(w.adverts().IsPlaying()) << "loaded again";
}

TEST_F(StoreAdverts, AFailedShowReportsFalse) {
    StoreWorld w(folder);
    w.Seconds(1.0);
    // The second before this lets the load finish, so the false comes from the failed show and not
    // from a missing advert.
    w.adverts().FailNextShow("internal error");
    std::optional<bool> result;
    w.ads().ShowAd([&](bool ok) { result = ok; });
    w.Frames(1);
    EXPECT_EQ(result, std::optional<bool>(false));
}

// An interstitial has no reward to earn, so closing it at once still answers true, unlike a
// rewarded advert. False is the answer when none was loaded.
TEST_F(StoreAdverts, AWarpAlwaysGetsAnAnswerWhetherTheInterstitialPlayedFailedOrWasSkipped) {
    StoreWorld w(folder);
    std::optional<bool> result;
    // Not loaded yet.
    w.ads().ShowInterstitialAd([&](bool ok) { result = ok; });
    w.Frames(1);
    EXPECT_EQ(result, std::optional<bool>(false));
    // Shown and skipped at once.
    w.Seconds(1.0);
    result.reset();
    w.ads().ShowInterstitialAd([&](bool ok) { result = ok; });
    ASSERT_TRUE(w.adverts().IsPlaying());
    ASSERT_TRUE(w.engine().Press("advert.close"));
    w.Frames(1);
    EXPECT_EQ(result, std::optional<bool>(true));
    // Reloaded after the close; a reload that fails leaves every later warp answered false.
    w.Seconds(1.0);
    result.reset();
    w.ads().ShowInterstitialAd([&](bool ok) { result = ok; });
    // Set while the advert is already playing, so it is the reload after the close that fails.
    w.adverts().FailNextLoad("no fill");
    w.Seconds(2.5);
    ASSERT_TRUE(w.engine().Press("advert.close"));
    w.Frames(1);
    EXPECT_EQ(result, std::optional<bool>(true));
    w.Seconds(1.0);
    for (int warp = 0; warp < 2; ++warp) {
        result.reset();
        w.ads().ShowInterstitialAd([&](bool ok) { result = ok; });
        w.Frames(1);
        EXPECT_EQ(result, std::optional<bool>(false));
    }
}

// The shop's discount plays a real advert (before, it was granted at once and the player was
// thanked for an advert never shown).
TEST_F(StoreAdverts, TheShopDiscountNeedsAnAdvertWatchedToTheEnd) {
    struct Case {
        const char* name;
        const char* answer;   // to the offer
        double watchSeconds;  // before the close press; < 0: no advert is expected
        bool discount;
        StringKey thanks;  // the closing dialog's text
    };
    const Case cases[] = {
        {"declined", "dialog.no", -1.0, false, StringKey::REWARD_SHOP_3},
        {"closed before the reward", "dialog.yes", 1.0, false, StringKey::REWARD_SHOP_3},
        {"watched to the end", "dialog.yes", 2.5, true, StringKey::REWARD_SHOP_2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StoreWorld w(folder);
        w.Seconds(1.0);  // the advert has loaded
        ItemManager& items = *ItemManager::Inst();
        items.OpenItemShop();
        // The cases share one folder, so this also checks that no discount carried over from the
        // case before.
        ASSERT_FALSE(items.isDiscount);
        std::string reason;
        ASSERT_TRUE(w.engine().Press("shop.items.ad", &reason)) << reason;
        ASSERT_TRUE(DialogManager::Inst()->IsShown());
        EXPECT_TRUE(DialogManager::Inst()->buttonCancel->IsShownInTree()) << "a yes/no question";
        ASSERT_TRUE(w.engine().Press(c.answer, &reason)) << reason;
        // Yes starts the advert inside the press, before a frame has run; no must start none.
        EXPECT_EQ(w.adverts().IsPlaying(), c.watchSeconds >= 0.0);
        if (c.watchSeconds >= 0.0) {
            w.Seconds(c.watchSeconds);
            ASSERT_TRUE(w.engine().Press("advert.close", &reason)) << reason;
            w.Frames(2);
            ASSERT_TRUE(DialogManager::Inst()->IsShown());
            EXPECT_EQ(DialogManager::Inst()->textMessage->GetText(),
                      LanguageManager::Inst()->GetString(c.thanks));
            ASSERT_TRUE(w.engine().Press("dialog.close", &reason)) << reason;
        }
        EXPECT_EQ(items.isDiscount, c.discount);
    }
}

// Two requests before a frame lead to one call, not two: the manager keeps a single callback and
// the later request replaces it. The first caller hears nothing.
TEST_F(StoreAdverts, AResultGoesToTheCallbackKeptWhenItIsDelivered) {
    StoreWorld w(folder, AdsRemoved());
    std::string calls;
    w.ads().ShowAd([&](bool) { calls += "first;"; });
    w.ads().ShowAd([&](bool) { calls += "second;"; });
    w.Frames(2);
    EXPECT_EQ(calls, "second;");
}

TEST_F(StoreAdverts, TheReviewIsOfferedOnceAndDecliningNeverOffersItAgain) {
    StoreWorld w(folder);
    ReviewManager::ShowReview();
    ASSERT_TRUE(DialogManager::Inst()->IsShown());
    EXPECT_EQ(DialogManager::Inst()->textMessage->GetText(), "Review us?");
    // The flag is set while the dialog is still up, so being shown the offer is what counts, not
    // answering it.
    EXPECT_TRUE(ReviewManager::IsShowReviewDialog());
    ASSERT_TRUE(w.engine().Press("dialog.no"));
    ReviewManager::ShowReview();
    EXPECT_FALSE(DialogManager::Inst()->IsShown());
    EXPECT_TRUE(w.opened.empty());
    EXPECT_FALSE(ReviewManager::IsReviewed());
}

TEST_F(StoreAdverts, YesOpensTheStorePageAndBothFlagsLiveInTheSaveUnderTheirOwnTexts) {
    {
        StoreWorld w(folder);
        ReviewManager::ShowReview();
        ASSERT_TRUE(w.engine().Press("dialog.yes"));
        // The address is the store page setting with the application id appended. The world's
        // opener records it, so no browser is involved.
        EXPECT_EQ(w.opened,
                  std::vector<std::string>{"https://store.example/app?id=net.bloodspire.store"});
        EXPECT_TRUE(ReviewManager::IsReviewed());
        // Leaving the block ends the world as a kill does, so flags not flushed here would be
        // missing from the disk checks.
        SaveStore().Flush();
    }
    PrefsFile disk(folder, PrefsFile::Durability::Unsynced);
    EXPECT_TRUE(disk.ReadBool(kReviewIsShowReviewDialogKey, false));
    EXPECT_TRUE(disk.ReadBool(kReviewIsReviewedKey, false));
    // Someone who went to the store page is not asked again, even once the offer is reset.
    StoreWorld w(folder);
    // With the offered flag cleared, the reviewed flag alone holds the dialog back. ShowReview
    // sets the offered flag again even when it shows nothing, as the last check expects.
    ReviewManager::SetFlagShowReviewDialog(false);
    ReviewManager::ShowReview();
    EXPECT_FALSE(DialogManager::Inst()->IsShown());
    EXPECT_TRUE(ReviewManager::IsShowReviewDialog());
}

}  // namespace
}  // namespace bs::test
