#pragma once
// Rewarded and interstitial adverts through the platform's advertising service, their outcome
// handed back through a callback on the next frame. Once adverts are removed
// (GameManager::isDeleteAds) none is loaded or shown and every request is answered as watched.
//
// The service's event handlers only set the static result flags (and reload adverts); the
// callbacks that change the game run in the per-frame delivery.

#include <functional>
#include <memory>
#include <string>

#include "platform/advert_service.h"
#include "platform/behaviour.h"
#include "store/store_settings.h"

namespace bs {

class SoundManager;

class AdManager : public Behaviour {
  public:
    using OnCallbackRewardAd = std::function<void(bool isSuccess)>;
    using OnCallbackInterstitialAd = std::function<void(bool isSuccess)>;

    explicit AdManager(StoreSettings settings = ShippedStoreSettings());
    ~AdManager() override;

    // The newest instance, or null.
    static AdManager* Inst() { return instance; }

    // The callback later receives true if the reward was earned (or adverts are removed).
    void ShowAd(OnCallbackRewardAd callback);
    // ShowAd on the current instance; with no advert service the callback hears false at once.
    static void ShowAdOrRefuse(OnCallbackRewardAd callback);
    // The callback later receives true if the advert was shown and closed (or adverts are
    // removed), false when none could be shown.
    void ShowInterstitialAd(OnCallbackInterstitialAd callback);
    bool IsRewardAdLoaded() const;
    bool IsDeleteAds() const;

    void CallbackResult(bool isSuccess);
    void CallbackResultInterstitial(bool isSuccess);
    static void SetResultReward(bool isSuccess);
    static void SetResultInterstitial(bool isSuccess);

    void CreateAndLoadRewardedAd();
    void RequestInterstitialAd();

    // Forgets the static result flags, as a new process would start (tests).
    static void ResetStaticState();

    bool IsTest;
    std::unique_ptr<RewardedAdvert> rewardedAd;
    std::string adUnitId;
    std::unique_ptr<InterstitialAdvert> interstitial;
    OnCallbackRewardAd callbackRewardAd;
    bool isRewardGet = false;
    OnCallbackInterstitialAd callbackInterstitialAd;
    SoundManager* soundManager = nullptr;

    static inline bool isCallbackReward = false;
    static inline bool isCallbackRewardResult = false;
    static inline bool isCallbackInterstitial = false;
    static inline bool isCallbackInterstitialResult = false;

  protected:
    void Start() override;
    void Update(double deltaSeconds) override;

  private:
    AdvertService* Service() const;
    std::string InterstitialUnit() const;

    static inline AdManager* instance = nullptr;
    StoreSettings settings_;
    // Set by the advert events, acted on in the next frame's step.
    bool dropRewarded_ = false;
    bool reloadRewarded_ = false;
    bool reloadInterstitial_ = false;
};

}  // namespace bs
