/*
 * Loads one rewarded and one interstitial advert ahead, shows them on request and reports each
 * outcome to the stored callback. A request stores its callback first; then either an advert event
 * or an immediate refusal records the result in static flags. Update picks up those flags, so a
 * callback never runs inside an advert's event. Advert objects are also replaced in Update, after
 * their events have only asked for it. When a reward was earned, that is remembered separately
 * until the advert closes.
 */
#include "store/ad_manager.h"

#include "platform/engine.h"
#include "platform/log.h"
#include "run/game_manager.h"
#include "shell/sound_manager.h"

namespace bs {

// IsTest is declared before settings_, so it is read from the parameter before the parameter is
// moved from.
AdManager::AdManager(StoreSettings settings)
    : IsTest(settings.isTest), settings_(std::move(settings)) {
    instance = this;
}

AdManager::~AdManager() {
    // A newer manager may have taken over the pointer already; destroying the older one must not
    // clear it.
    if (instance == this) {
        instance = nullptr;
    }
}

void AdManager::ResetStaticState() {
    isCallbackReward = false;
    isCallbackRewardResult = false;
    isCallbackInterstitial = false;
    isCallbackInterstitialResult = false;
}

AdvertService* AdManager::Service() const {
    return GetEngine().Adverts();
}

void AdManager::Start() {
    soundManager = &SoundManager::Inst();
    // This build uses the Android units; the iOS ones are kept in the settings only.
    adUnitId = IsTest ? settings_.testRewardAdIdAndroid : settings_.rewardAdIdAndroid;
    AdvertService* service = Service();
    if (service == nullptr) {
        return;
    }
    service->Initialize(settings_.testDeviceIds);
    if (!IsDeleteAds()) {
        CreateAndLoadRewardedAd();
        RequestInterstitialAd();
    }
}

bool AdManager::IsDeleteAds() const {
    const GameManager* game = GameManager::Inst();
    return game != nullptr && game->isDeleteAds;
}

// Replaces the current rewarded advert, so it must not be called from one of that advert's own
// handlers. With no service the pointer is left null.
void AdManager::CreateAndLoadRewardedAd() {
    AdvertService* service = Service();
    if (service == nullptr) {
        rewardedAd.reset();
        return;
    }
    rewardedAd = service->CreateRewarded(adUnitId);
    RewardedAdvert& ad = *rewardedAd;
    ad.events.onLoaded = [] { log::Info("HandleRewardedAdLoaded event received"); };
    ad.onUserEarnedReward = [this] {
        log::Info("HandleRewardedAdRewarded event received for 1 Reward");
        isRewardGet = true;
    };
    ad.events.onClosed = [this] {
        log::Info("HandleRewardedAdClosed event received");
        // Closing early leaves isRewardGet false, so the callback hears false.
        SetResultReward(isRewardGet);
        // Not from inside the closing advert's own call: the reload replaces it next frame.
        reloadRewarded_ = true;
    };
    ad.events.onFailedToLoad = [this](const std::string& message) {
        log::Info("HandleRewardedAdFailedToLoad event received with message: " + message);
        // Dropping the advert makes the next ShowAd find null, start a new load and answer false
        // for that request.
        dropRewarded_ = true;
    };
    ad.events.onFailedToShow = [](const std::string& message) {
        log::Info("HandleRewardedAdFailedToShow event received with message: " + message);
        SetResultReward(false);
    };
    ad.events.onOpening = [] { log::Info("HandleRewardedAdOpening event received"); };
    // Called last, so the handlers are in place for events raised during the load.
    ad.Load();
}

std::string AdManager::InterstitialUnit() const {
    // An empty shipped unit falls back to the test unit even outside test mode.
    if (IsTest || settings_.interstitialAdIdAndroid.empty()) {
        return settings_.testInterstitialAdIdAndroid;
    }
    return settings_.interstitialAdIdAndroid;
}

void AdManager::RequestInterstitialAd() {
    const std::string unit = InterstitialUnit();
    log::Info("RequestInterstitialAd: adUnitId = " + unit);
    // The old advert goes first, so without a service none is left to be shown.
    interstitial.reset();
    AdvertService* service = Service();
    if (service == nullptr) {
        return;
    }
    interstitial = service->CreateInterstitial(unit);
    InterstitialAdvert& ad = *interstitial;
    ad.events.onLoaded = [] { log::Info("HandleInterstitialAdLoaded event received"); };
    ad.events.onFailedToLoad = [](const std::string& message) {
        log::Info("HandleFailedToReceiveInterstitialAd event received with message: " + message);
    };
    ad.events.onOpening = [] { log::Info("HandleInterstitialAdOpened event received"); };
    ad.events.onClosed = [this] {
        log::Info("HandleInterstitialAdClosed event received");
        SetResultInterstitial(true);
        reloadInterstitial_ = true;
    };
    ad.Load();
    log::Info("RequestInterstitialAd: request ok.");
}

void AdManager::ShowAdOrRefuse(OnCallbackRewardAd callback) {
    if (instance == nullptr) {
        callback(false);
        return;
    }
    instance->ShowAd(std::move(callback));
}

// Every branch except Show records its answer at once, yet the callback still hears it from
// Update. When an advert is shown, the answer waits for its closed or failed-to-show event.
void AdManager::ShowAd(OnCallbackRewardAd callback) {
    callbackRewardAd = std::move(callback);
    // Cleared for each request, so a reward from an earlier advert cannot count for this one.
    isRewardGet = false;
    if (IsDeleteAds()) {
        log::Info("ShowAd: IsDeletedAd = true.");
        SetResultReward(true);
    } else if (rewardedAd == nullptr) {
        // The new advert serves a later request; this one is refused without waiting for the load.
        CreateAndLoadRewardedAd();
        SetResultReward(false);
    } else if (rewardedAd->IsLoaded()) {
        rewardedAd->Show();
    } else {
        SetResultReward(false);
    }
}

void AdManager::ShowInterstitialAd(OnCallbackInterstitialAd callback) {
    callbackInterstitialAd = std::move(callback);
    if (IsDeleteAds()) {
        log::Info("ShowInterstitialAd: IsDeletedAd = true.");
        SetResultInterstitial(true);
    } else if (interstitial != nullptr && interstitial->IsLoaded()) {
        log::Info("ShowInterstitialAd: calling show");
        interstitial->Show();
    } else {
        log::Info("ShowInterstitialAd: ad error");
        SetResultInterstitial(false);
    }
}

// True with adverts removed, because ShowAd then succeeds without an advert.
bool AdManager::IsRewardAdLoaded() const {
    return IsDeleteAds() || (rewardedAd != nullptr && rewardedAd->IsLoaded());
}

void AdManager::CallbackResult(bool isSuccess) {
    if (callbackRewardAd) {
        // Calls a copy, because the callback may itself call ShowAd, which assigns
        // callbackRewardAd and would destroy the function while it runs.
        OnCallbackRewardAd callback = callbackRewardAd;
        callback(isSuccess);
    }
}

void AdManager::CallbackResultInterstitial(bool isSuccess) {
    if (callbackInterstitialAd) {
        OnCallbackInterstitialAd callback = callbackInterstitialAd;
        callback(isSuccess);
    }
}

// Holds a single pending result: a second one before the next Update overwrites the first.
void AdManager::SetResultReward(bool isSuccess) {
    isCallbackRewardResult = isSuccess;
    isCallbackReward = true;
}

void AdManager::SetResultInterstitial(bool isSuccess) {
    isCallbackInterstitialResult = isSuccess;
    isCallbackInterstitial = true;
}

void AdManager::Update(double) {
    // The advert objects are replaced here, never inside their own event calls.
    if (dropRewarded_) {
        // Dropping comes before reloading, so if both were requested the fresh advert survives.
        dropRewarded_ = false;
        rewardedAd.reset();
    }
    if (reloadRewarded_) {
        reloadRewarded_ = false;
        CreateAndLoadRewardedAd();
    }
    if (reloadInterstitial_) {
        reloadInterstitial_ = false;
        RequestInterstitialAd();
    }
    if (isCallbackInterstitial) {
        // Cleared before the callback runs. A request made inside it can set the flag again, and
        // that result is delivered in the next frame instead of being wiped.
        isCallbackInterstitial = false;
        CallbackResultInterstitial(isCallbackInterstitialResult);
    }
    if (isCallbackReward) {
        isCallbackReward = false;
        CallbackResult(isCallbackRewardResult);
    }
}

}  // namespace bs
