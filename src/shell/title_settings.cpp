/*
 * Turns the "title" section of a JSON settings text into a TitleSettings, and supplies the
 * built-in tutorial pages. Control runs from ShippedTitleSettings, which caches the result,
 * through LoadTitleSettings, which reads the file, to ParseTitleSettings, which hands the section
 * to a SectionReader field by field. Settings start out holding their defaults, and a field is
 * overwritten only once its value has passed its check. Faults throw nothing on the way: they
 * gather as text in one problem list passed down by reference, which ShippedTitleSettings finally
 * logs.
 */
#include "shell/title_settings.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/shipped_folders.h"

namespace bs {
namespace {

using Json = nlohmann::json;
using K = StringKey;

// Takes the lists by value and moves them on, so the braced lists in DefaultTutorialPages can be
// written inline. The return fills the struct by position: a new or reordered field in
// TutorialPageSettings must be matched here.
TutorialPageSettings Page(StringKey title, std::vector<std::string> pictures,
                          std::vector<std::vector<StringKey>> paragraphs) {
    return {title, std::move(pictures), std::move(paragraphs)};
}

// Checks and copies single values out of one JSON object. An absent name is silent and leaves the
// field alone; a value of the wrong kind adds a problem and also leaves the field alone. It
// borrows both the object and the problem list, so both must outlive it.
class SectionReader {
  public:
    SectionReader(const Json& section, std::vector<std::string>& problems)
        : section_(section), problems_(problems) {}

    // Zero is accepted, so a wait or fade can be switched off in the file; -0.5 or "1.5" in quotes
    // is reported and the default stays.
    void Seconds(const char* name, float& field) {
        const Json* value = Find(name);
        if (value == nullptr) {
            return;
        }
        // The type test must come first, because get<double>() throws on a value that is not a
        // number.
        if (!value->is_number() || value->get<double>() < 0) {
            Problem(name, "is not a number of seconds (0 or more)");
            return;
        }
        field = value->get<float>();
    }
    // Differs from Seconds only in refusing 0, which makes no sense as a canvas size or as one
    // side of an aspect ratio.
    void Positive(const char* name, float& field) {
        const Json* value = Find(name);
        if (value == nullptr) {
            return;
        }
        if (!value->is_number() || value->get<double>() <= 0) {
            Problem(name, "is not a number above 0");
            return;
        }
        field = value->get<float>();
    }
    void Address(const char* name, std::string& field) {
        const Json* value = Find(name);
        if (value == nullptr) {
            return;
        }
        // Empty stands for no address of one's own: the page shipped with the game.
        if (!value->is_string() ||
            (!value->get<std::string>().empty() && !IsOpenableUrl(value->get<std::string>()))) {
            Problem(name, "is not an http or https address");
            return;
        }
        field = value->get<std::string>();
    }
    // Replaces the whole list rather than adding to the default one. Entries that fail are dropped
    // and the rest close up: with [known key, 5, known key] the field gets two keys and the
    // problem names index [1], the position in the file. An empty array therefore gives an empty
    // list, not the default.
    void Keys(const char* name, std::vector<StringKey>& field) {
        const Json* value = Find(name);
        if (value == nullptr) {
            return;
        }
        if (!value->is_array()) {
            Problem(name, "is not a list of text keys");
            return;
        }
        std::vector<StringKey> keys;
        for (std::size_t i = 0; i < value->size(); ++i) {
            if (auto key = KeyAt((*value)[i], std::string(name) + "[" + std::to_string(i) + "]")) {
                keys.push_back(*key);
            }
        }
        field = std::move(keys);
    }
    // Works like Keys, one level up: the file's pages replace all the built-in ones, so a file
    // that wants to change one topic has to list every topic it wants to keep.
    void Pages(const char* name, std::vector<TutorialPageSettings>& field) {
        const Json* value = Find(name);
        if (value == nullptr) {
            return;
        }
        if (!value->is_array()) {
            Problem(name, "is not a list of pages");
            return;
        }
        std::vector<TutorialPageSettings> pages;
        for (std::size_t i = 0; i < value->size(); ++i) {
            const std::string where = std::string(name) + "[" + std::to_string(i) + "]";
            if (auto page = PageAt((*value)[i], where)) {
                pages.push_back(std::move(*page));
            }
        }
        field = std::move(pages);
    }

  private:
    // Returns a pointer into the section, or nullptr when the name is absent. A name written with
    // a JSON null is found, so it reaches the caller's type check and is reported instead of
    // counting as absent.
    const Json* Find(const char* name) const {
        auto it = section_.find(name);
        return it == section_.end() ? nullptr : &*it;
    }
    void Problem(const std::string& where, const std::string& what) {
        problems_.push_back("title." + where + ": " + what);
    }
    // Empty result means the problem has already been reported, so callers just skip the entry
    // without adding a second message.
    std::optional<StringKey> KeyAt(const Json& value, const std::string& where) {
        if (!value.is_string()) {
            Problem(where, "is not a text key name");
            return std::nullopt;
        }
        auto key = StringKeyFromName(value.get<std::string>());
        if (!key) {
            Problem(where, "no text key is named \"" + value.get<std::string>() + "\"");
        }
        return key;
    }
    // Only the title decides whether a page survives. A pictures or paragraphs value that is not a
    // list is reported and the page is kept with that list empty; leaving either out is no fault.
    std::optional<TutorialPageSettings> PageAt(const Json& value, const std::string& where) {
        if (!value.is_object()) {
            Problem(where, "is not a page (an object with title, pictures and paragraphs)");
            return std::nullopt;
        }
        TutorialPageSettings page;
        auto title = value.find("title");
        // The struct's title has a default, so a page let through without its own would silently
        // carry the tutorial index heading.
        if (title == value.end()) {
            Problem(where + ".title", "is missing");
            return std::nullopt;
        }
        auto titleKey = KeyAt(*title, where + ".title");
        if (!titleKey) {
            return std::nullopt;
        }
        page.title = *titleKey;
        if (auto pictures = value.find("pictures"); pictures != value.end()) {
            if (!pictures->is_array()) {
                Problem(where + ".pictures", "is not a list of picture paths");
            } else {
                for (std::size_t i = 0; i < pictures->size(); ++i) {
                    const Json& picture = (*pictures)[i];
                    if (!picture.is_string() || picture.get<std::string>().empty()) {
                        Problem(where + ".pictures[" + std::to_string(i) + "]",
                                "is not a picture path");
                        continue;
                    }
                    page.pictures.push_back(picture.get<std::string>());
                }
            }
        }
        if (auto paragraphs = value.find("paragraphs"); paragraphs != value.end()) {
            if (!paragraphs->is_array()) {
                Problem(where + ".paragraphs", "is not a list of paragraphs");
            } else {
                for (std::size_t i = 0; i < paragraphs->size(); ++i) {
                    const std::string at = where + ".paragraphs[" + std::to_string(i) + "]";
                    const Json& paragraph = (*paragraphs)[i];
                    // A paragraph is one key, or several keys shown one a line.
                    std::vector<StringKey> keys;
                    // For example "A" becomes the paragraph {A}, and ["A", "B"] becomes {A, B}; if
                    // B is unknown, {A} remains and the problem ends its path in [1].
                    if (paragraph.is_array()) {
                        for (std::size_t j = 0; j < paragraph.size(); ++j) {
                            if (auto key =
                                    KeyAt(paragraph[j], at + "[" + std::to_string(j) + "]")) {
                                keys.push_back(*key);
                            }
                        }
                    } else if (auto key = KeyAt(paragraph, at)) {
                        keys.push_back(*key);
                    }
                    // Keeps out paragraphs with no lines, whether every key failed or the file
                    // holds an empty array; the latter goes unreported.
                    if (!keys.empty()) {
                        page.paragraphs.push_back(std::move(keys));
                    }
                }
            }
        }
        return page;
    }

    const Json& section_;
    std::vector<std::string>& problems_;
};

}  // namespace

// Builds a new list on each call, and the default member initializer in TitleSettings calls it for
// every default-constructed object, even when the file then replaces the pages. In the third
// argument the outer braces hold paragraphs and the inner ones the keys of one paragraph, so {VIT,
// VIT_TEXT} is a single paragraph of two lines.
std::vector<TutorialPageSettings> DefaultTutorialPages() {
    return {
        Page(K::TUTORIAL_01_INDEX, {"Images/NPC/Knight", "Images/NPC/WarpStone"},
             {{K::TUTORIAL_01_TEXT01},
              {K::TUTORIAL_01_TEXT02},
              {K::TUTORIAL_01_TEXT03},
              {K::TUTORIAL_01_TEXT04},
              {K::TUTORIAL_01_TEXT05}}),
        Page(K::TUTORIAL_02_TITLE,
             {"Images/UI/Command/1", "Images/UI/Command/6", "Images/UI/Command/Guard",
              "Images/UI/Command/Escape", "Images/UI/Command/TurnEnd"},
             {{K::TUTORIAL_02_TEXT01},
              {K::TUTORIAL_02_TEXT02},
              {K::TUTORIAL_02_TEXT03},
              {K::TUTORIAL_02_TEXT04},
              {K::TUTORIAL_02_TEXT05}}),
        Page(K::TUTORIAL_SHEET04_TITLE,
             {"Images/UI/Buff/AtkUp", "Images/UI/Buff/DefUp", "Images/UI/Buff/MagUp",
              "Images/UI/Buff/Avoid"},
             {{K::TUTORIAL_SHEET04_VIT, K::TUTORIAL_SHEET04_VIT_TEXT},
              {K::TUTORIAL_SHEET04_STR, K::TUTORIAL_SHEET04_STR_TEXT},
              {K::TUTORIAL_SHEET04_DEX, K::TUTORIAL_SHEET04_DEX_TEXT},
              {K::TUTORIAL_SHEET04_INT, K::TUTORIAL_SHEET04_INT_TEXT},
              {K::TUTORIAL_SHEET04_CHA, K::TUTORIAL_SHEET04_CHA_TEXT},
              {K::TUTORIAL_SHEET04_AGI, K::TUTORIAL_SHEET04_AGI_TEXT}}),
        Page(K::TUTORIAL_SHEET05_TITLE,
             {"Images/UI/Command/1", "Images/UI/Command/Guard", "Images/UI/Command/6",
              "Images/UI/Buff/DefUp"},
             {{K::TUTORIAL_SHEET05_PHYSATK_TITLE, K::TUTORIAL_SHEET05_PHYSATK_TEXT},
              {K::TUTORIAL_SHEET05_PHYSDEF_TITLE, K::TUTORIAL_SHEET05_PHYSDEF_TEXT},
              {K::TUTORIAL_SHEET05_MAGATK_TITLE, K::TUTORIAL_SHEET05_MAGATK_TEXT},
              {K::TUTORIAL_SHEET05_MAGDEF_TITLE, K::TUTORIAL_SHEET05_MAGDEF_TEXT}}),
        Page(K::TUTORIAL_03_TITLE,
             {"Images/UI/Moral/2", "Images/UI/Moral/7", "Images/UI/Moral/12",
              "Images/NPC/GoddessStatue"},
             {{K::TUTORIAL_03_TEXT01}, {K::TUTORIAL_03_TEXT02}}),
        Page(K::TUTORIAL_04_TITLE,
             {"Images/UI/Blood", "Images/NPC/Merchant", "Images/NPC/Innkeeper"},
             {{K::TUTORIAL_04_TEXT01}, {K::TUTORIAL_04_TEXT02}}),
        Page(K::TUTORIAL_05_TITLE,
             {"Images/UI/Status/Poison", "Images/UI/Status/Bleed", "Images/UI/Status/Paralysis",
              "Images/UI/Status/Petro", "Images/UI/Status/Curse"},
             {{K::TUTORIAL_05_TEXT01},
              {K::TUTORIAL_05_TEXT02},
              {K::TUTORIAL_05_TEXT03},
              {K::TUTORIAL_05_TEXT04},
              {K::TUTORIAL_05_TEXT05},
              {K::TUTORIAL_05_TEXT06}}),
        Page(K::TUTORIAL_06_TITLE,
             {"Images/NPC/Merchant", "Images/NPC/Innkeeper", "Images/NPC/GoddessStatue",
              "Images/NPC/EvilStatue", "Images/NPC/Cyclops"},
             {{K::TUTORIAL_06_TEXT01},
              {K::TUTORIAL_06_TEXT02},
              {K::TUTORIAL_06_TEXT03},
              {K::TUTORIAL_06_TEXT04},
              {K::TUTORIAL_06_TEXT05},
              {K::TUTORIAL_06_TEXT06}}),
        Page(K::TUTORIAL_07_TITLE, {"Images/UI/ChestClosed", "Images/UI/ChestOpen"},
             {{K::TUTORIAL_07_TEXT01},
              {K::TUTORIAL_07_TEXT02},
              {K::TUTORIAL_07_TEXT03},
              {K::TUTORIAL_07_TEXT04}}),
        Page(K::TUTORIAL_08_TITLE,
             {"Images/NPC/Knight", "Images/NPC/WarehouseKeeper", "Images/UI/Gem"},
             {{K::TUTORIAL_08_TEXT01},
              {K::TUTORIAL_08_TEXT02},
              {K::TUTORIAL_08_TEXT03},
              {K::TUTORIAL_08_TEXT04}}),
    };
}

TitleSettings ParseTitleSettings(std::string_view jsonText, std::vector<std::string>& problems) {
    TitleSettings settings;
    // The false turns off exceptions: malformed text, including an empty one, comes back as a
    // discarded value, which the next test catches along with roots that are not objects.
    const Json root = Json::parse(jsonText, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        problems.push_back("settings.json: not a readable settings object");
        return settings;
    }
    auto section = root.find("title");
    if (section == root.end()) {
        return settings;
    }
    if (!section->is_object()) {
        problems.push_back("title: is not an object");
        return settings;
    }
    SectionReader read(*section, problems);
    // Only the names listed here are looked up, so a misspelt name in the file is ignored without
    // a problem. A new setting needs a line here as well as its field.
    read.Seconds("intervalWaitTitle", settings.intervalWaitTitle);
    read.Seconds("intervalShowTitle", settings.intervalShowTitle);
    read.Seconds("intervalWaitBrand", settings.intervalWaitBrand);
    read.Seconds("intervalShowBrand", settings.intervalShowBrand);
    read.Seconds("intervalStartStoryFade", settings.intervalStartStoryFade);
    read.Seconds("intervalStoryFade", settings.intervalStoryFade);
    read.Address("privacyPolicyURL", settings.privacyPolicyURL);
    read.Keys("listStoryTextKey", settings.listStoryTextKey);
    read.Positive("referenceWidth", settings.referenceWidth);
    read.Positive("referenceHeight", settings.referenceHeight);
    read.Positive("aspectX", settings.aspectX);
    read.Positive("aspectY", settings.aspectY);
    read.Pages("tutorialPages", settings.tutorialPages);
    return settings;
}

TitleSettings LoadTitleSettings(const std::filesystem::path& file,
                                std::vector<std::string>& problems) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        problems.push_back("settings.json: cannot be read at " + file.string());
        return TitleSettings();
    }
    std::ostringstream text;
    // An empty file leaves the string empty, which the parser then reports as unreadable settings.
    text << in.rdbuf();
    return ParseTitleSettings(text.str(), problems);
}

const TitleSettings& ShippedTitleSettings() {
    // Initialised on the first call only, so the content folder must already be set by then; a
    // later change of folder has no effect on the settings returned.
    static const TitleSettings settings = [] {
        const std::filesystem::path folder = CurrentContentFolder();
        std::vector<std::string> problems;
        TitleSettings loaded = LoadTitleSettings(folder / "settings.json", problems);
        for (const std::string& problem : problems) {
            log::Error("title settings: " + problem);
        }
        return loaded;
    }();
    return settings;
}

}  // namespace bs
