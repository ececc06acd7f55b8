#include "soak/save_comparison.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <type_traits>
#include <utility>
#include <variant>

#include "run/save_codec.h"
#include "run/save_data_manager.h"
#include "soak/pending_purchases.h"

namespace bs::soak {
namespace {

using SDM = SaveDataManager;
// The gem cap of the run (GameManager's currentGem).
constexpr int kMaxGems = 9999;
// What the save says a line should show, and what it shows; none when either side cannot tell.
using TextPair = std::optional<std::pair<std::string, std::string>>;

std::string Truncated(float value) {
    return std::to_string(static_cast<long long>(value));
}

// A battle figure as the battle screen writes it: whole numbers plainly, others in seven digits.
std::string BattleFigure(float value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (value == std::trunc(value) && std::fabs(value) < 1e9f) {
        return std::to_string(static_cast<long long>(value));
    }
    char text[32];
    std::snprintf(text, sizeof text, "%.7g", static_cast<double>(value));
    return text;
}

std::string Joined(const std::vector<std::string>& pieces, std::string_view separator = ",") {
    std::string text;
    for (const std::string& piece : pieces) {
        text += (text.empty() ? "" : std::string(separator)) + piece;
    }
    return text.empty() ? "none" : text;
}

std::string SortedJoined(std::vector<std::string> pieces) {
    std::sort(pieces.begin(), pieces.end());
    return Joined(pieces);
}

TextPair Pair(std::optional<std::string> saved, std::optional<std::string> shown) {
    if (!saved || !shown) {
        return std::nullopt;
    }
    return std::make_pair(std::move(*saved), std::move(*shown));
}

std::optional<std::string> ShownText(const ObservedState& state, std::string_view key) {
    const auto value = state.Value(key);
    return value ? std::optional<std::string>(std::string(*value)) : std::nullopt;
}

// Only a save that names its knight loads the knight's health; without one a new default knight
// is made with his own.
bool HasSavedKnight(const SavedValues& save) {
    const auto nameId = save.Int(SaveKey::PlayerNameId);
    return save.Stored(SaveKey::PlayerNameId) && nameId && *nameId != -1;
}

std::string EquipText(const save_codec::EquipEntry& piece) {
    return std::to_string(piece.id) + ":" + std::to_string(piece.power);
}

TextPair ComparePlace(const SavedValues& save, const ObservedState& state) {
    std::optional<std::string> saved;
    if (const auto current = save.Int(SaveKey::PlaceCurrent)) {
        // None or an unknown place loads the knights' hall.
        const bool known = *current > 0 && *current < SDM::kPlaceTypeCount;
        saved = std::string(SDM::PlaceTypeName(known ? static_cast<SDM::PlaceType>(*current)
                                                     : SDM::PlaceType::Knight));
    }
    return Pair(saved, ShownText(state, "place"));
}

TextPair CompareFloor(const SavedValues& save, const ObservedState& state) {
    const auto floor = save.Int(SaveKey::CurrentFloor);
    return Pair(floor ? std::optional(std::to_string(*floor)) : std::nullopt,
                ShownText(state, "floor"));
}

TextPair CompareBlood(const SavedValues& save, const ObservedState& state) {
    const auto blood = save.Float(SaveKey::CurrentBlood);
    return Pair(blood ? std::optional(Truncated(*blood)) : std::nullopt, ShownText(state, "blood"));
}

// The gems as saved, or with any of the gem packs paid before the kill delivered on top (the
// cap holds).
TextPair CompareGems(const SavedValues& save, const ObservedState& state) {
    const auto gems = save.Int(SaveKey::CurrentGem);
    const auto shown = ShownText(state, "gems");
    if (!gems || !shown) {
        return std::nullopt;
    }
    std::vector<int> totals = {*gems};
    for (const std::string& product : save.PendingPurchases()) {
        if (const int pack = GemsOfProduct(product); pack > 0) {
            const std::size_t count = totals.size();
            for (std::size_t i = 0; i < count; ++i) {
                totals.push_back(std::min(totals[i] + pack, kMaxGems));
            }
        }
    }
    for (int total : totals) {
        if (std::to_string(total) == *shown) {
            return Pair(*shown, *shown);
        }
    }
    std::string saved = std::to_string(*gems);
    if (totals.size() > 1) {
        saved +=
            " (or with the gems paid for before the kill, " + std::to_string(totals.back()) + ")";
    }
    return Pair(saved, *shown);
}

TextPair CompareHealth(const SavedValues& save, const ObservedState& state) {
    if (!HasSavedKnight(save) || !save.Stored(SaveKey::PlayerMaxHp)) {
        return std::nullopt;
    }
    const auto maximum = save.Float(SaveKey::PlayerMaxHp);
    if (!maximum) {
        return std::nullopt;
    }
    const float current = save.Stored(SaveKey::PlayerCurrentHp)
                              ? save.Float(SaveKey::PlayerCurrentHp).value_or(*maximum)
                              : *maximum;
    return Pair(Truncated(current) + "/" + Truncated(*maximum), ShownText(state, "hp"));
}

TextPair CompareMorale(const SavedValues& save, const ObservedState& state) {
    const auto morale = save.Int(SaveKey::PlayerMoral);
    return Pair(morale ? std::optional(std::to_string(*morale)) : std::nullopt,
                ShownText(state, "morale"));
}

TextPair CompareStatuses(const SavedValues& save, const ObservedState& state) {
    // The names the state block gives the five bad statuses.
    static constexpr std::array<std::pair<SaveKey, std::string_view>, 5> kStatuses = {{
        {SaveKey::PlayerPoison, "poison"},
        {SaveKey::PlayerBlood, "bleed"},
        {SaveKey::PlayerParalysis, "paralysis"},
        {SaveKey::PlayerPetro, "petrification"},
        {SaveKey::PlayerCurse, "curse"},
    }};
    std::vector<std::string> saved;
    for (const auto& [key, name] : kStatuses) {
        const auto count = save.Int(key);
        if (!count) {
            return std::nullopt;
        }
        if (*count > 0) {
            saved.push_back(std::string(name) + " " + std::to_string(*count));
        }
    }
    const auto shown = state.List("statuses");
    return Pair(SortedJoined(saved), shown ? std::optional(SortedJoined(*shown)) : std::nullopt);
}

TextPair CompareStats(const SavedValues& save, const ObservedState& state) {
    static constexpr std::array<SaveKey, 6> kStats = {SaveKey::PlayerVit, SaveKey::PlayerStr,
                                                      SaveKey::PlayerDex, SaveKey::PlayerInt,
                                                      SaveKey::PlayerMen, SaveKey::PlayerAgi};
    std::vector<std::string> saved;
    for (SaveKey key : kStats) {
        const auto value = save.Float(key);
        if (!value) {
            return std::nullopt;
        }
        saved.push_back(Truncated(*value));
    }
    return Pair(Joined(saved, " "), ShownText(state, "stats"));
}

TextPair CompareKnight(const SavedValues& save, const ObservedState& state) {
    const auto shown = state.Value("knight");
    if (!HasSavedKnight(save) || !shown) {
        return std::nullopt;
    }
    return Pair(std::to_string(*save.Int(SaveKey::PlayerNameId)),
                std::string(shown->substr(0, shown->find(" | "))));
}

TextPair CompareItems(const SavedValues& save, const ObservedState& state) {
    const auto list = save.Text(SaveKey::ItemList);
    const auto shown = state.List("items");
    if (!list || !shown) {
        return std::nullopt;
    }
    std::vector<std::string> saved;
    for (int id : save_codec::DecodeItemIdList(*list)) {
        saved.push_back(std::to_string(id));
    }
    return Pair(Joined(saved), Joined(*shown));
}

TextPair CompareEquipment(const SavedValues& save, const ObservedState& state) {
    const auto list = save.Text(SaveKey::EquipList);
    const auto shown = state.List("equipment");
    if (!list || !shown) {
        return std::nullopt;
    }
    std::vector<std::string> saved;
    for (const save_codec::EquipEntry& piece : save_codec::DecodeEquipList(*list)) {
        saved.push_back(EquipText(piece));
    }
    return Pair(Joined(saved), Joined(*shown));
}

// The eight worn slots in slot order, "-" for an empty one.
TextPair CompareWorn(const SavedValues& save, const ObservedState& state) {
    const auto list = save.Text(SaveKey::EquippedList);
    const auto shown = state.List("worn");
    if (!list || !shown) {
        return std::nullopt;
    }
    std::vector<std::string> saved;
    for (const auto& slot : save_codec::DecodeEquippedList(*list)) {
        saved.push_back(slot ? EquipText(*slot) : "-");
    }
    return Pair(Joined(saved), Joined(*shown));
}

TextPair CompareValuables(const SavedValues& save, const ObservedState& state) {
    const auto list = save.Text(SaveKey::ItemListValuable);
    const auto shown = state.List("valuables");
    if (!list || !shown) {
        return std::nullopt;
    }
    std::vector<std::string> saved;
    for (int id : save_codec::DecodeItemIdList(*list)) {
        saved.push_back(std::to_string(id));
    }
    return Pair(Joined(saved), Joined(*shown));
}

// The materials of both stores held at least once, "IDxCOUNT", in any order.
TextPair CompareMaterials(const SavedValues& save, const ObservedState& state) {
    const auto first = save.Text(SaveKey::ItemListMaterial01);
    const auto second = save.Text(SaveKey::ItemListMaterial02);
    const auto shown = state.List("materials");
    if (!first || !second || !shown) {
        return std::nullopt;
    }
    std::vector<std::string> saved;
    for (const std::string* list : {&*first, &*second}) {
        for (const save_codec::MaterialCount& material : save_codec::DecodeCountList(*list)) {
            if (material.count > 0) {
                saved.push_back(std::to_string(material.id) + "x" + std::to_string(material.count));
            }
        }
    }
    return Pair(SortedJoined(saved), SortedJoined(*shown));
}

TextPair CompareFlags(const SavedValues& save, const ObservedState& state) {
    // The run flags the state block names, by their saved keys.
    static constexpr std::array<std::pair<SaveKey, std::string_view>, 6> kFlags = {{
        {SaveKey::IsNewGame, "newGame"},
        {SaveKey::IsNewCharacter, "newCharacter"},
        {SaveKey::IsDeadman, "deadman"},
        {SaveKey::InRoom, "inRoom"},
        {SaveKey::IsNewBattleTutorial, "newBattleTutorial"},
        {SaveKey::IsDeleteAds, "deleteAds"},
    }};
    const auto shownList = state.List("flags");
    if (!shownList) {
        return std::nullopt;
    }
    // The knights' hall clears these two as it opens, with its opening lines (a new game's
    // welcome, a new knight's greeting), and the first block comes after the opening.
    const bool openedTheHall = state.Value("place") == "Knight";
    // An advert removal paid before the kill is delivered by the restart.
    const auto& pending = save.PendingPurchases();
    const bool adRemovalPending = std::any_of(pending.begin(), pending.end(),
                                              [](const std::string& p) { return IsAdRemoval(p); });
    std::vector<std::string> saved;
    std::vector<std::string> shown;
    for (const auto& [key, name] : kFlags) {
        const auto on = save.Bool(key);
        if (!on) {
            return std::nullopt;
        }
        const bool isShown =
            std::find(shownList->begin(), shownList->end(), name) != shownList->end();
        const bool clearedByTheHall =
            openedTheHall && (key == SaveKey::IsNewGame || key == SaveKey::IsNewCharacter);
        const bool delivered = adRemovalPending && key == SaveKey::IsDeleteAds && isShown;
        if ((*on && !(clearedByTheHall && !isShown)) || delivered) {
            saved.emplace_back(name);
        }
        if (isShown) {
            shown.emplace_back(name);
        }
    }
    return Pair(SortedJoined(saved), SortedJoined(shown));
}

// A battle in progress must come back with its enemy and his health; no battle must stay none.
// The block shows the run only in the main scene, so only there does a missing enemy line mean
// no battle.
TextPair CompareEnemy(const SavedValues& save, const ObservedState& state) {
    constexpr std::string_view kNoBattle = "(no battle)";
    const auto inCombat = save.Bool(SaveKey::BattleInCombat);
    if (!inCombat || !state.Has("floor")) {
        return std::nullopt;
    }
    const auto shown = state.Enemy();
    if (!*inCombat) {
        return Pair(std::string(kNoBattle),
                    shown ? std::string(*state.Value("enemy")) : std::string(kNoBattle));
    }
    const auto id = save.Int(SaveKey::BattleGenerateEnemyNumber);
    if (!id) {
        return std::nullopt;
    }
    std::string saved = std::to_string(*id);
    const auto current = save.Float(SaveKey::EnemyCurrentHp);
    const auto maximum = save.Float(SaveKey::EnemyMaxHp);
    const bool savedHealth = current && maximum;
    if (savedHealth) {
        saved += " | " + BattleFigure(*current) + "/" + BattleFigure(*maximum);
    }
    const auto line = state.Value("enemy");
    if (!line) {
        return Pair(saved, std::string(kNoBattle));
    }
    // As shown, less the health when the save has none to compare it with.
    const std::size_t bar = line->find(" | ");
    return Pair(saved, std::string(savedHealth ? *line : line->substr(0, bar)));
}

// A shown value with the "/N" after its first number taken out ("0/20 | pages 1" is "0 | pages
// 1"): the part the game works out from the rest rather than saves.
std::string WithoutDerived(std::string text, std::string_view after) {
    const std::size_t at = text.find(after);
    if (at == std::string::npos) {
        return text;
    }
    const std::size_t slash = text.find('/', at + after.size());
    const std::size_t bar = text.find(" | ", at + after.size());
    if (slash != std::string::npos && (bar == std::string::npos || slash < bar)) {
        text.erase(slash, (bar == std::string::npos ? text.size() : bar) - slash);
    }
    return text;
}

// "level L | exp E/NEXT | contribution C | floor F | deaths D | restarts R | blood B |
// unreported U": the knights order, which outlives every knight; the next level's experience
// follows from the level.
TextPair CompareOrder(const SavedValues& save, const ObservedState& state) {
    const auto shown = state.Value("order");
    const auto level = save.Int(SaveKey::KnightStatusCurrentKnightsLevel);
    const auto exp = save.Float(SaveKey::KnightStatusCurrentKnightsExp);
    const auto contribution = save.Int(SaveKey::KnightStatusLevelOfContribution);
    const auto floor = save.Int(SaveKey::KnightStatusTowerProgress);
    const auto deaths = save.Int(SaveKey::KnightStatusDeathCount);
    const auto restarts = save.Int(SaveKey::KnightStatusRestartCount);
    const auto blood = save.Float(SaveKey::KnightStatusTotalGetBlood);
    const auto unreported = save.Float(SaveKey::KnightStatusCurrentGetExp);
    const auto current = save.Int(SaveKey::CurrentFloor);
    if (!shown || !level || !exp || !contribution || !floor || !deaths || !restarts || !blood ||
        !unreported || !current) {
        return std::nullopt;
    }
    // A corridor raises the order's record to its floor as it opens, and the place opens again
    // before the first block; a battle saved in progress is resumed instead, with no opening.
    const auto place = state.Value("place");
    const bool openedACorridor = (place == "TowerRoka1" || place == "TowerRoka2") &&
                                 !save.Bool(SaveKey::BattleInCombat).value_or(false);
    const int record = openedACorridor ? std::max(*floor, *current) : *floor;
    const std::string saved = "level " + std::to_string(*level) + " | exp " + Truncated(*exp) +
                              " | contribution " + std::to_string(*contribution) + " | floor " +
                              std::to_string(record) + " | deaths " + std::to_string(*deaths) +
                              " | restarts " + std::to_string(*restarts) + " | blood " +
                              Truncated(*blood) + " | unreported " + Truncated(*unreported);
    return Pair(saved, WithoutDerived(std::string(*shown), "exp "));
}

// "STORED/CAPACITY | pages P | fallen F": the warehouse's pieces, its pages and the fallen
// knights whose relics it keeps; the capacity follows from the pages.
TextPair CompareWarehouse(const SavedValues& save, const ObservedState& state) {
    const auto shown = state.Value("warehouse");
    const auto stored = save.Text(SaveKey::StorageEquipList);
    const auto relics = save.Text(SaveKey::StorageDeadChrEquipList);
    const auto expand = save.Int(SaveKey::StorageExpandLevel);
    if (!shown || !stored || !relics || !expand) {
        return std::nullopt;
    }
    const std::string saved = std::to_string(save_codec::DecodeStorageEquipList(*stored).size()) +
                              " | pages " + std::to_string(*expand + 1) + " | fallen " +
                              std::to_string(save_codec::DecodeRelicList(*relics).size());
    return Pair(saved, WithoutDerived(std::string(*shown), ""));
}

// Only a battle in progress shows its gauge and turn, and only one saved in progress has them.
bool InSavedBattle(const SavedValues& save, const ObservedState& state) {
    return save.Bool(SaveKey::BattleInCombat).value_or(false) && state.Has("gauge");
}

// "point/max | +count"; the maximum shown is the gauge's less the petrification stacks, so it
// is compared only when the knight has none.
TextPair CompareGauge(const SavedValues& save, const ObservedState& state) {
    if (!InSavedBattle(save, state)) {
        return std::nullopt;
    }
    const auto point = save.Float(SaveKey::BattleActionGaugePoint);
    const auto maximum = save.Float(SaveKey::BattleActionGaugeMaxPoint);
    const auto count = save.Float(SaveKey::BattleActionGaugeCount);
    const auto petro = save.Int(SaveKey::PlayerPetro);
    if (!point || !maximum || !count || !petro) {
        return std::nullopt;
    }
    std::string shown(*state.Value("gauge"));
    const std::size_t slash = shown.find('/');
    const std::size_t bar = shown.find(" | ");
    std::string saved = BattleFigure(*point);
    if (*petro == 0) {
        saved += "/" + BattleFigure(*maximum);
    } else if (slash != std::string::npos && bar != std::string::npos && slash < bar) {
        shown.erase(slash, bar - slash);
    }
    return Pair(saved + " | +" + BattleFigure(*count), shown);
}

// "TURN | SIDE [| charging N] [| stun N]": the turn number, the charge and the stun; whose turn
// it is is the resumed battle's own (it goes on in the knight's turn).
TextPair CompareTurn(const SavedValues& save, const ObservedState& state) {
    const auto turnLine = state.Value("turn");
    if (!InSavedBattle(save, state) || !turnLine) {
        return std::nullopt;
    }
    const auto turn = save.Int(SaveKey::EnemyAiCurrentTurn);
    const auto wait = save.Int(SaveKey::EnemyAiWaitTurn);
    const auto stun = save.Int(SaveKey::EnemyAiStun);
    if (!turn || !wait || !stun) {
        return std::nullopt;
    }
    std::string saved = std::to_string(*turn);
    if (*wait >= 0) {
        saved += " | charging " + std::to_string(*wait);
    }
    if (*stun > 0) {
        saved += " | stun " + std::to_string(*stun);
    }
    std::vector<std::string> fields;
    std::string_view rest = *turnLine;
    while (true) {
        const std::size_t bar = rest.find(" | ");
        fields.emplace_back(rest.substr(0, bar));
        if (bar == std::string_view::npos) {
            break;
        }
        rest.remove_prefix(bar + 3);
    }
    std::string shown = fields.front();
    for (std::size_t i = 2; i < fields.size(); ++i) {
        shown += " | " + fields[i];
    }
    return Pair(saved, shown);
}

struct ComparedField {
    std::string_view name;
    TextPair (*compare)(const SavedValues&, const ObservedState&);
};

constexpr std::array<ComparedField, 20> kFields = {{
    {"place", ComparePlace},         {"floor", CompareFloor},
    {"blood", CompareBlood},         {"gems", CompareGems},
    {"hp", CompareHealth},           {"morale", CompareMorale},
    {"statuses", CompareStatuses},   {"stats", CompareStats},
    {"knight", CompareKnight},       {"items", CompareItems},
    {"equipment", CompareEquipment}, {"worn", CompareWorn},
    {"valuables", CompareValuables}, {"materials", CompareMaterials},
    {"warehouse", CompareWarehouse}, {"order", CompareOrder},
    {"flags", CompareFlags},         {"enemy", CompareEnemy},
    {"gauge", CompareGauge},         {"turn", CompareTurn},
}};

constexpr std::array<std::string_view, kFields.size()> kFieldNames = [] {
    std::array<std::string_view, kFields.size()> names{};
    for (std::size_t i = 0; i < kFields.size(); ++i) {
        names[i] = kFields[i].name;
    }
    return names;
}();

template <typename T>
std::optional<T> FixedDefault(SaveKey key) {
    const SaveKeyInfo& info = SaveKeyInfoOf(key);
    if (info.defaultRule != SaveDefault::Fixed) {
        return std::nullopt;
    }
    if constexpr (std::is_same_v<T, std::string>) {
        if (const auto* text = std::get_if<std::string_view>(&info.fixedDefault)) {
            return std::string(*text);
        }
    } else if (const auto* value = std::get_if<T>(&info.fixedDefault)) {
        return *value;
    }
    return std::nullopt;
}

}  // namespace

template <typename T>
std::optional<T> SavedValues::Read(SaveKey key) const {
    const auto entry = table_.find(SaveKeyName(key));
    if (entry == table_.end()) {
        return FixedDefault<T>(key);
    }
    if (const auto* value = std::get_if<T>(&entry->second)) {
        return *value;
    }
    return std::nullopt;
}

bool SavedValues::Stored(SaveKey key) const {
    return table_.contains(SaveKeyName(key));
}
std::optional<int> SavedValues::Int(SaveKey key) const {
    return Read<std::int32_t>(key);
}
std::optional<float> SavedValues::Float(SaveKey key) const {
    return Read<float>(key);
}
std::optional<bool> SavedValues::Bool(SaveKey key) const {
    return Read<bool>(key);
}
std::optional<std::string> SavedValues::Text(SaveKey key) const {
    return Read<std::string>(key);
}

Comparison CompareSaveWithState(const PrefsTable& save, const ObservedState& state,
                                const std::vector<std::string>& pendingPurchases) {
    const SavedValues values(save, pendingPurchases);
    Comparison comparison;
    for (const ComparedField& field : kFields) {
        const TextPair texts = field.compare(values, state);
        if (!texts) {
            continue;
        }
        comparison.compared.emplace_back(field.name);
        if (texts->first != texts->second) {
            comparison.mismatches.push_back({std::string(field.name), texts->first, texts->second});
        }
    }
    return comparison;
}

bool ShowsComparedField(const ObservedState& state) {
    return std::any_of(kFields.begin(), kFields.end(), [&](const ComparedField& field) {
        return field.name != "enemy" && field.name != "gauge" && field.name != "turn" &&
               state.Has(field.name);
    });
}

std::span<const std::string_view> ComparedFieldNames() {
    return kFieldNames;
}

}  // namespace bs::soak
