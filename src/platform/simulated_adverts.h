#pragma once
// The advertising service of the desktop build: adverts that "play" for a few virtual seconds
// on a full-screen panel of their own, with a button to skip or close them (`advert.close`).
// A rewarded advert earns its reward only when it has played to the end. Nothing is fetched:
// loading takes a short virtual time and can be told to fail, as can showing (tests).

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/advert_service.h"

namespace bs {

class Engine;

struct SimulatedAdvertOptions {
    double loadSeconds = 0.5;  // virtual seconds from Load to loaded
    double playSeconds = 5.0;  // how long an advert plays
    // Closes an advert by itself once it has played (tests); otherwise the player closes it.
    bool closeWhenPlayed = false;
    std::string language = "en";  // of the panel's texts (the device's)
};

class SimulatedAdverts final : public AdvertService {
  public:
    SimulatedAdverts(Engine& engine, SimulatedAdvertOptions options);
    ~SimulatedAdverts() override;

    // AdvertService.
    void Initialize(const std::vector<std::string>& testDeviceIds) override;
    std::unique_ptr<RewardedAdvert> CreateRewarded(const std::string& adUnitId) override;
    std::unique_ptr<InterstitialAdvert> CreateInterstitial(const std::string& adUnitId) override;

    // --- Controls and facts for tests ---
    // The next Load fails with this message (the failed-to-load event).
    void FailNextLoad(std::string message) { failNextLoad_ = std::move(message); }
    // The next Show fails with this message (rewarded: failed to show; interstitial: the
    // advert does not open).
    void FailNextShow(std::string message) { failNextShow_ = std::move(message); }
    bool IsInitialized() const { return initialized_; }
    const std::vector<std::string>& TestDeviceIds() const { return testDeviceIds_; }
    // How many adverts were asked to load and shown since the service began.
    int LoadCount() const { return loads_; }
    int ShowCount() const { return shows_; }
    // An advert plays on screen now.
    bool IsPlaying() const;
    // Presses the panel's close button, as the player would.
    void CloseAdvert();

    const SimulatedAdvertOptions& Options() const { return options_; }

  private:
    friend class SimulatedAdvert;
    friend class SimulatedAdvertPanel;

    Engine* engine_;
    SimulatedAdvertOptions options_;
    bool initialized_ = false;
    std::vector<std::string> testDeviceIds_;
    std::optional<std::string> failNextLoad_;
    std::optional<std::string> failNextShow_;
    int loads_ = 0;
    int shows_ = 0;
    class SimulatedAdvertPanel* panel_ = nullptr;
};

}  // namespace bs
