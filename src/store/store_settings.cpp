/*
 * Turns JSON text into a StoreSettings, field by field, starting from the struct's defaults. A
 * faulty field does not stop the reading: it adds a line to the caller's problem list and the
 * remaining fields are still read. LoadStoreSettings feeds a file's text to ParseStoreSettings,
 * and ShippedStoreSettings does so once for the content folder and logs what was found.
 */
#include "store/store_settings.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/shipped_folders.h"

namespace bs {
namespace {

using nlohmann::json;

// Typed access to one JSON object. Each method writes to its target only when the field exists
// with the right type, so the target must already hold the default. The section and the problem
// list are held by reference and must outlive the reader.
class Reader {
  public:
    Reader(const json& section, std::vector<std::string>& problems)
        : section_(section), problems_(problems) {}

    void Text(const char* name, std::string& value) const {
        if (const json* field = Find(name)) {
            if (field->is_string()) {
                value = field->get<std::string>();
            } else {
                Problem(name, "is not a text");
            }
        }
    }
    void Flag(const char* name, bool& value) const {
        if (const json* field = Find(name)) {
            if (field->is_boolean()) {
                value = field->get<bool>();
            } else {
                Problem(name, "is not true or false");
            }
        }
    }
    // Checked as a double before the narrowing to float. A value of -0.5 for delayPurchase leaves
    // 1.0 in place and reports "store.delayPurchase: is not a number of 0 or more"; 0 is accepted.
    void Seconds(const char* name, float& value) const {
        if (const json* field = Find(name)) {
            if (field->is_number() && field->get<double>() >= 0.0) {
                value = field->get<float>();
            } else {
                Problem(name, "is not a number of 0 or more");
            }
        }
    }
    void TextList(const char* name, std::vector<std::string>& list) const {
        const json* field = Find(name);
        if (field == nullptr) {
            return;
        }
        if (!field->is_array()) {
            Problem(name, "is not a list");
            return;
        }
        // Cleared only once the field is known to be a list, so a wrong type keeps the earlier
        // entries. Bad entries are skipped one by one: ["a", 5, "b"] gives a and b plus one
        // problem, and [] gives an empty list.
        list.clear();
        for (const json& entry : *field) {
            if (entry.is_string()) {
                list.push_back(entry.get<std::string>());
            } else {
                Problem(name, "holds something that is not a text");
            }
        }
    }

  private:
    // Returns a pointer into the section, or null when the name is absent. A field written as JSON
    // null is still found, so it is reported as a wrong type instead of counting as absent.
    const json* Find(const char* name) const {
        auto it = section_.find(name);
        return it == section_.end() ? nullptr : &*it;
    }
    void Problem(const char* name, const std::string& what) const {
        problems_.push_back(std::string("store.") + name + ": " + what);
    }

    const json& section_;
    std::vector<std::string>& problems_;
};

}  // namespace

StoreSettings ParseStoreSettings(std::string_view jsonText, std::vector<std::string>& problems) {
    StoreSettings settings;
    // The false turns off exceptions: malformed text, including an empty file, comes back as a
    // discarded value, which the next check reports.
    const json root = json::parse(jsonText, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        problems.push_back("store: the settings file is not a JSON object");
        return settings;
    }
    auto section = root.find("store");
    if (section == root.end()) {
        return settings;
    }
    if (!section->is_object()) {
        problems.push_back("store: is not an object");
        return settings;
    }
    const Reader read(*section, problems);
    read.Text("applicationId", settings.applicationId);
    read.Text("storePageUrl", settings.storePageUrl);
    read.Flag("isTest", settings.isTest);
    read.Text("rewardAdIdAndroid", settings.rewardAdIdAndroid);
    read.Text("interstitialAdIdAndroid", settings.interstitialAdIdAndroid);
    read.Text("rewardAdIdIOS", settings.rewardAdIdIOS);
    read.Text("interstitialAdIdIOS", settings.interstitialAdIdIOS);
    read.Text("testRewardAdIdAndroid", settings.testRewardAdIdAndroid);
    read.Text("testInterstitialAdIdAndroid", settings.testInterstitialAdIdAndroid);
    read.Text("testRewardAdIdIOS", settings.testRewardAdIdIOS);
    read.Text("testInterstitialAdIdIOS", settings.testInterstitialAdIdIOS);
    read.TextList("testDeviceIds", settings.testDeviceIds);
    read.Seconds("delayPurchase", settings.delayPurchase);
    read.Seconds("waitSecondShowButton", settings.waitSecondShowButton);
    read.Seconds("rotateImageAngle", settings.rotateImageAngle);
    return settings;
}

StoreSettings LoadStoreSettings(const std::filesystem::path& file,
                                std::vector<std::string>& problems) {
    std::ifstream in(file);
    // A file that cannot be opened counts as absent settings, so nothing is added to the problems.
    if (!in) {
        return StoreSettings();
    }
    std::stringstream text;
    text << in.rdbuf();
    return ParseStoreSettings(text.str(), problems);
}

const StoreSettings& ShippedStoreSettings() {
    // A function-local static runs this lambda on the first call only, so the file is read and its
    // problems logged once. Later edits to the file are not seen until the program restarts, and
    // the returned reference stays valid for callers to keep.
    static const StoreSettings settings = [] {
        std::vector<std::string> problems;
        const std::filesystem::path folder = CurrentContentFolder();
        StoreSettings loaded = LoadStoreSettings(folder / "settings.json", problems);
        for (const std::string& problem : problems) {
            log::Error(problem);
        }
        return loaded;
    }();
    return settings;
}

}  // namespace bs
