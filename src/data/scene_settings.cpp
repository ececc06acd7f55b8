/*
 * Turns JSON text into SceneSettings by starting from the struct's defaults and overwriting only
 * the values that pass their checks. ShippedSceneSettings loads once through LoadSceneSettings,
 * which reads the bytes and hands them to ParseSceneSettings, which walks the sections with small
 * Reader objects. The readers of one parse borrow the same JSON tree and the same problem list, so
 * both must outlive them. A fault adds a line to that list and reading goes on, except that an
 * unreadable file, broken JSON or a root that is not an object ends it with plain defaults.
 */
#include "data/scene_settings.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/shipped_folders.h"

namespace bs {
namespace {

using nlohmann::json;

// A name's position is its enumeration value: Table casts the position to the enum and
// OutSideEventNameText indexes by the value. "BloodShadow" stands at 3 because the enumerator is
// 3, so both orders must change together.
constexpr std::array<std::string_view, 5> kOutSideNames = {"None", "Enemy", "EnemyRare",
                                                           "BloodShadow", "Hunter"};
// The same rule holds for rooms, but the numbering is separate: "Enemy" is 0 here and 1 in the
// corridor names.
constexpr std::array<std::string_view, 8> kInSideNames = {
    "Enemy", "Merchant", "Rest", "EvilStatue", "GoddessStatue", "Treasure", "WarpStone", "Cyclops"};

// Reads the fields of one section, reporting each fault under "section.field".
class Reader {
  public:
    // A null object stands for an absent section. The object and the problem list are kept as
    // pointers, not copied.
    Reader(const json* object, std::string path, std::vector<std::string>& problems)
        : object_(object), path_(std::move(path)), problems_(&problems) {}

    // An absent section is not a fault in itself: the result is a reader over nothing, whose
    // lookups all fail. Number and IntList then quietly keep the defaults, while Table reports
    // each table as missing.
    Reader Section(const char* name) const {
        const json* child = Find(name);
        if (child != nullptr && !child->is_object()) {
            Problem(name, "is not an object");
            // From here the wrongly typed section counts as absent, so its plain fields add no
            // further lines.
            child = nullptr;
        }
        return Reader(child, Path(name), *problems_);
    }

    // The value is written only after every check has passed, so any early return leaves the
    // default in place. An absent field is not reported.
    template <class T>
    void Number(const char* name, T& value) const {
        const json* field = Find(name);
        if (field == nullptr) {
            return;
        }
        if (!field->is_number()) {
            Problem(name, "is not a number");
            return;
        }
        if constexpr (std::is_integral_v<T>) {
            // The parser stores 5.0 as a floating-point number, so a whole-number field refuses it
            // even though its value is whole. The parser also keeps non-negative integers as
            // unsigned and negative ones as signed, and the range test below compares each in its
            // own type. For an int, 3000000000 is refused because it exceeds 2147483647.
            if (!field->is_number_integer()) {
                Problem(name, "is not a whole number");
                return;
            }
            // A figure past the type's range would wrap around when converted.
            const bool fits = field->is_number_unsigned()
                                  ? field->get<std::uint64_t>() <=
                                        static_cast<std::uint64_t>(std::numeric_limits<T>::max())
                                  : field->get<std::int64_t>() >= std::numeric_limits<T>::min() &&
                                        field->get<std::int64_t>() <= std::numeric_limits<T>::max();
            if (!fits) {
                Problem(name, "is too large a number");
                return;
            }
        }
        // The comparison is made as a double, before narrowing: 1e39 is a valid double but lies
        // past the float maximum of about 3.4e38. Whole numbers are accepted for these fields too.
        if constexpr (std::is_floating_point_v<T>) {
            if (std::abs(field->get<double>()) > std::numeric_limits<T>::max()) {
                Problem(name, "is too large a number");
                return;
            }
        }
        value = field->get<T>();
    }

    void IntList(const char* name, std::vector<int>& list) const {
        const json* field = Find(name);
        if (field == nullptr) {
            return;
        }
        if (!field->is_array()) {
            Problem(name, "is not a list");
            return;
        }
        // Cleared only once the field is known to be a list, so a wrong type keeps the old content
        // while an empty list really empties it.
        list.clear();
        for (const json& entry : *field) {
            // Unsigned entries are compared as unsigned, since a huge one could turn negative if
            // read as a signed 64-bit number.
            if (!entry.is_number_integer() ||
                (entry.is_number_unsigned() ? entry.get<std::uint64_t>() > INT32_MAX
                                            : entry.get<std::int64_t>() < INT32_MIN ||
                                                  entry.get<std::int64_t>() > INT32_MAX)) {
                Problem(name, "holds something that is not a whole number of 32 bits");
                // Only the bad entry is dropped and later ones close up: [10, "x", 30] is read as
                // 10, 30.
                continue;
            }
            list.push_back(entry.get<int>());
        }
    }

    // Unlike the plain fields, a table that is absent is reported. Entry must be an aggregate of
    // event and probability in that order, and Name the enumeration whose values follow the
    // positions in names.
    template <class Entry, class Name, std::size_t N>
    void Table(const char* name, std::vector<Entry>& table,
               const std::array<std::string_view, N>& names) const {
        const json* field = Find(name);
        if (field == nullptr) {
            Problem(name, "is missing");
            return;
        }
        if (!field->is_array()) {
            Problem(name, "is not a list");
            return;
        }
        table.clear();
        int index = 0;
        for (const json& item : *field) {
            // The index advances for refused entries too, so the label gives the 0-based place in
            // the file: the third entry is always "[2]".
            const std::string where = std::string(name) + "[" + std::to_string(index++) + "]";
            // The order of these tests matters: a constant JSON object must not be indexed by a
            // key it lacks, so contains comes before each access.
            if (!item.is_object() || !item.contains("event") || !item["event"].is_string() ||
                !item.contains("probability") || !item["probability"].is_number()) {
                Problem(where, "needs an \"event\" name and a \"probability\" number");
                continue;
            }
            const std::string event = item["event"].get<std::string>();
            // The match is exact, including case; ending at N means that no name fitted.
            std::size_t kind = 0;
            while (kind < N && names[kind] != event) {
                ++kind;
            }
            if (kind == N) {
                Problem(where, "names no event: \"" + event + "\"");
                continue;
            }
            // Weights are not summed or scaled here; apart from the range check they are passed on
            // as written.
            const double probability = item["probability"].get<double>();
            if (std::abs(probability) > std::numeric_limits<float>::max()) {
                Problem(where, "has too large a probability");
                continue;
            }
            table.push_back({static_cast<Name>(kind), static_cast<float>(probability)});
        }
    }

  private:
    // Answers null both for an absent section and for an absent field. A field written as JSON
    // null is present, so callers report it as the wrong type.
    const json* Find(const char* name) const {
        if (object_ == nullptr) {
            return nullptr;
        }
        auto it = object_->find(name);
        return it == object_->end() ? nullptr : &*it;
    }
    // Paths grow as sections nest: "moral" inside "tower" gives "tower.moral". The top reader has
    // an empty path, which adds no leading dot.
    std::string Path(std::string_view name) const {
        return path_.empty() ? std::string(name) : path_ + "." + std::string(name);
    }
    void Problem(std::string_view name, const std::string& what) const {
        problems_->push_back(Path(name) + ": " + what);
    }

    const json* object_;
    std::string path_;
    std::vector<std::string>* problems_;
};

// "line L, column C" of a 1-based byte offset (as the JSON parser gives it).
std::string TextPosition(std::string_view text, std::size_t byte) {
    const std::size_t end = std::min(byte > 0 ? byte - 1 : 0, text.size());
    int line = 1;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < end; ++i) {
        if (text[i] == '\n') {
            ++line;
            lineStart = i + 1;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(end - lineStart + 1);
}

}  // namespace

std::string_view OutSideEventNameText(OutSideEventName name) {
    // A negative value becomes a huge unsigned one, so the single comparison below catches both
    // ends.
    const auto index = static_cast<std::size_t>(name);
    return index < kOutSideNames.size() ? kOutSideNames[index] : "?";
}

std::string_view InSideEventNameText(InSideEventName name) {
    const auto index = static_cast<std::size_t>(name);
    return index < kInSideNames.size() ? kInSideNames[index] : "?";
}

SceneSettings ParseSceneSettings(std::string_view jsonText, std::vector<std::string>& problems) {
    SceneSettings s;
    json root;
    // parse_error derives from json::exception, so its handler must come first; it is the one that
    // carries a byte offset.
    try {
        root = json::parse(jsonText);
    } catch (const json::parse_error& error) {
        problems.push_back("settings.json: " + TextPosition(jsonText, error.byte) +
                           ": not readable JSON");
        return s;
    } catch (const json::exception& error) {
        // A number beyond any type (3E4385) is refused by the parser itself.
        problems.push_back(std::string("settings.json: not readable JSON (") + error.what() + ")");
        return s;
    }
    if (!root.is_object()) {
        problems.push_back("settings.json: not a JSON object");
        return s;
    }
    // The readers below point into root, which must stay unchanged while they are in use.
    const Reader top(&root, "", problems);
    const Reader tower = top.Section("tower");
    tower.Number("maxTowerFloor", s.maxTowerFloor);
    tower.Number("waitTime", s.waitTime);
    tower.Number("fadeTime", s.fadeTime);
    const Reader view = tower.Section("outsideView");
    view.Number("defaultY", s.outsideViewDefaultY);
    view.Number("distance", s.outsideViewDistance);
    const Reader moral = tower.Section("moral");
    moral.Number("default", s.defaultMoral);
    moral.Number("min", s.minMoral);
    moral.Number("max", s.maxMoral);
    tower.Number("maxLevel", s.maxLevel);
    tower.Number("maxStatus", s.maxStatus);
    tower.IntList("warpFloors", s.warpFloors);
    // Both room tables are read from this section; towerRoka2 supplies corridor tables only.
    const Reader roka1 = tower.Section("towerRoka1");
    roka1.Table<OutSideEvents, OutSideEventName>("moveEventList", s.roka1MoveEventList,
                                                 kOutSideNames);
    roka1.Table<OutSideEvents, OutSideEventName>("outSideEventList", s.roka1OutSideEventList,
                                                 kOutSideNames);
    roka1.Table<InSideEvents, InSideEventName>("inSideEventList", s.inSideEventList, kInSideNames);
    roka1.Table<InSideEvents, InSideEventName>("n5EventList", s.n5EventList, kInSideNames);
    const Reader roka2 = tower.Section("towerRoka2");
    roka2.Table<OutSideEvents, OutSideEventName>("moveEventList", s.roka2MoveEventList,
                                                 kOutSideNames);
    roka2.Table<OutSideEvents, OutSideEventName>("outSideEventList", s.roka2OutSideEventList,
                                                 kOutSideNames);
    const Reader transition = top.Section("transition");
    transition.Number("time", s.transitionTime);
    transition.Number("wait", s.transitionWait);
    const Reader messages = top.Section("messages");
    messages.Number("playInterval", s.playInterval);
    const Reader lastBoss = top.Section("lastBoss");
    lastBoss.Number("enemyID", s.lastBossEnemyID);
    const Reader endroll = top.Section("endroll");
    endroll.Number("fadeInTime", s.endrollFadeInTime);
    endroll.Number("showTime", s.endrollShowTime);
    endroll.Number("fadeOutTime", s.endrollFadeOutTime);
    endroll.Number("interval", s.endrollInterval);
    return s;
}

SceneSettings LoadSceneSettings(const std::filesystem::path& file,
                                std::vector<std::string>& problems) {
    // Binary mode keeps line endings as they are, so the parser's byte offsets match the file.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        problems.push_back("settings.json: cannot be read at " + file.string());
        return SceneSettings();
    }
    std::ostringstream text;
    // An empty file yields empty text, which the parser refuses, so it is reported as unreadable
    // JSON.
    text << in.rdbuf();
    return ParseSceneSettings(text.str(), problems);
}

const SceneSettings& ShippedSceneSettings() {
    // The first call decides the folder; a later change of content folder has no effect.
    // Initialisation of a local static runs once even when threads race, and the reference stays
    // valid until the program's exit.
    static const SceneSettings settings = [] {
        const std::filesystem::path folder = CurrentContentFolder();
        std::vector<std::string> problems;
        SceneSettings loaded = LoadSceneSettings(folder / "settings.json", problems);
        for (const std::string& problem : problems) {
            log::Error("scene settings: " + problem);
        }
        return loaded;
    }();
    return settings;
}

}  // namespace bs
