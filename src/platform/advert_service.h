#pragma once
// The mobile advertising service: rewarded adverts (watched by choice for a reward) and
// interstitial adverts (shown between screens). The service calls the event handlers from
// outside the game's frame; the game records them and acts on the next frame.

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace bs {

struct AdvertEvents {
    std::function<void()> onLoaded;
    std::function<void(const std::string& error)> onFailedToLoad;
    std::function<void()> onOpening;
    std::function<void(const std::string& error)> onFailedToShow;
    std::function<void()> onClosed;
};

class RewardedAdvert {
  public:
    virtual ~RewardedAdvert() = default;
    virtual void Load() = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
    AdvertEvents events;
    // The player watched long enough to earn the reward.
    std::function<void()> onUserEarnedReward;
};

class InterstitialAdvert {
  public:
    virtual ~InterstitialAdvert() = default;
    virtual void Load() = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
    AdvertEvents events;
};

class AdvertService {
  public:
    virtual ~AdvertService() = default;
    // Test devices get test adverts; the ids are settings.
    virtual void Initialize(const std::vector<std::string>& testDeviceIds) = 0;
    virtual std::unique_ptr<RewardedAdvert> CreateRewarded(const std::string& adUnitId) = 0;
    virtual std::unique_ptr<InterstitialAdvert> CreateInterstitial(const std::string& adUnitId) = 0;
};

}  // namespace bs
