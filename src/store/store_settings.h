#pragma once
// The "store" section of the content's settings file: the application identifier the products
// build on, the store page of the review prompt, the advert units and test devices, and the
// timings of the gem window. Nothing of it is built into the code: an absent value is empty
// (the identifier then falls back to the device's application identifier).

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace bs {

struct StoreSettings {
    std::string applicationId;  // reverse-domain id in the store; empty: the device's
    std::string storePageUrl;   // the store page address, followed by the application id
    bool isTest = true;         // use the advert network's test units
    std::string rewardAdIdAndroid;
    std::string interstitialAdIdAndroid;
    std::string rewardAdIdIOS;
    std::string interstitialAdIdIOS;
    std::string testRewardAdIdAndroid;
    std::string testInterstitialAdIdAndroid;
    std::string testRewardAdIdIOS;
    std::string testInterstitialAdIdIOS;
    std::vector<std::string> testDeviceIds;
    float delayPurchase = 1.0f;          // seconds between a product press and the store
    float waitSecondShowButton = 30.0f;  // seconds before the lock's quit button shows anyway
    float rotateImageAngle = 360.0f;     // degrees a second of the lock's icon
};

// Reads the "store" section of a settings text; each fault is "store.<field>: what".
StoreSettings ParseStoreSettings(std::string_view jsonText, std::vector<std::string>& problems);
// Reads it from a file; a missing file or section gives the defaults without a problem.
StoreSettings LoadStoreSettings(const std::filesystem::path& file,
                                std::vector<std::string>& problems);
// The settings of the content folder the program runs with, read once (faults logged).
const StoreSettings& ShippedStoreSettings();

}  // namespace bs
