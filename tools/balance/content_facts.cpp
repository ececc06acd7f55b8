/*
 * Answers questions about equipment, items, actions and screen messages from the loaded tables.
 * Both constructors fill the tables first and then pick out the charge phrases, so the queries
 * afterwards only read. A query by id falls back to a set value when the row is missing, one by
 * label walks the whole table for the longest name that starts the label, and the message tests
 * look for a fragment of known text anywhere in the message.
 */
#include "balance/content_facts.h"

#include <algorithm>

#include "tower/traders_settings.h"

namespace bs::balance {

namespace {

using HandType = Entity_EquipList::HandType;

// Decides which column AttackValue takes as the strength: ActVolume for these types, ActPower for
// the others.
bool IsMagicAttack(int type) {
    return type == 6 || type == 7 || type == 8 || type == 13 || type == 14 || type == 15;
}

}  // namespace

ContentFacts::ContentFacts(const std::filesystem::path& content) {
    data_.Load(content / "tables");
    TradersSettings traders;
    std::vector<std::string> problems;
    traders.Load(content / "settings.json", problems);
    gemsPerRarity_ = traders.equipGemPerRare;
    // Must follow the load, since it walks the skill rows in data_.
    NoteChargeWords();
}

int ContentFacts::PeddlerPrice(int equipId) const {
    const auto* row = data_.GetEquipData(equipId);
    // With no row the price is 1048576 gems, so an unknown piece looks far too dear instead of
    // free. A piece of rarity 4 at a rate of 3 costs 12.
    return row == nullptr ? 1 << 20 : row->EquipRare * gemsPerRarity_;
}

// No settings are read here, so the gem rate stays at the 3 the header gives.
ContentFacts::ContentFacts(MasterData data) : data_(std::move(data)) {
    NoteChargeWords();
}

// Keeps one phrase for each waiting skill, free of the enemy's name. "The {0} gathers power"
// splits into "The" and "gathers power", and the second is kept.
void ContentFacts::NoteChargeWords() {
    for (const auto& skill : data_.enemySkillDataList()) {
        // Blows and spells that wait a turn before they fall (kinds 1, 2 and 4).
        if (skill.EnemySkillWait <= 0 ||
            (skill.EnemySkillType != 1 && skill.EnemySkillType != 2 && skill.EnemySkillType != 4)) {
            continue;
        }
        // The longest part of the message around the enemy's name.
        const std::string& text = skill.EnemySkillComment2_En;
        std::string best;
        std::size_t start = 0;
        while (start <= text.size()) {
            std::size_t end = text.find("{0}", start);
            if (end == std::string::npos) {
                end = text.size();
            }
            std::string part = text.substr(start, end - start);
            // A part of blanks alone is emptied by the first erase; in the second, npos + 1 wraps
            // to 0, which is a valid position in an empty string.
            part.erase(0, part.find_first_not_of(' '));
            part.erase(part.find_last_not_of(' ') + 1);
            if (part.size() > best.size()) {
                best = part;
            }
            // Steps over the three characters of "{0}". After the last part this lands beyond the
            // text's end and stops the loop.
            start = end + 3;
        }
        // A very short phrase would turn up in unrelated messages, and an empty one in every
        // message, so a skill with nothing longer adds none.
        if (best.size() >= 6) {
            chargeWords_.push_back(best);
        }
    }
}

double ContentFacts::Score(int equipId, double magicWeight) const {
    const auto* row = data_.GetEquipData(equipId);
    if (row == nullptr) {
        return 0;
    }
    // Attack 10, magic 4, defence 6, magic defence 2 and guard 5 at weight 1 give 20 + 4 + 6 + 1 +
    // 1 = 32.
    return row->EquipAtk * 2 + row->EquipMag * magicWeight + row->EquipDef +
           0.5 * row->EquipDefMag + 0.2 * row->EquipGuard;
}

int ContentFacts::Slot(int equipId) const {
    const auto* row = data_.GetEquipData(equipId);
    if (row == nullptr) {
        return -1;
    }
    // Two hands take the main hand's slot (and free the other hand).
    const int hand = static_cast<int>(row->HandType);
    // Hand values 0 and 1 both give slot 0; from there each value goes one lower, so 2 gives slot
    // 1.
    return hand == 0 ? 0 : hand - 1;
}

bool ContentFacts::IsTwoHanded(int equipId) const {
    const auto* row = data_.GetEquipData(equipId);
    return row != nullptr && row->HandType == HandType::TwoHand;
}

double ContentFacts::EquipPrice(int equipId) const {
    const auto* row = data_.GetEquipData(equipId);
    return row == nullptr ? 0 : row->Price;
}

int ContentFacts::ItemPrice(int itemId) const {
    const auto* row = data_.GetItemData(itemId);
    return row == nullptr ? 0 : static_cast<int>(row->ItemPrice);
}

std::optional<int> ContentFacts::EquipByLabel(const std::string& label) const {
    // The longest matching name wins ("Iron Sword" before "Iron").
    std::optional<int> found;
    std::size_t length = 0;
    for (const auto& row : data_.equipDataList()) {
        const std::string name = row.DisplayName(row.Lv_En, row.EquipNameEn);
        for (const std::string& candidate : {name, row.EquipNameEn}) {
            // Only a name at the very start of the label counts. The length must grow strictly, so
            // of two equally long matches the earlier row stays.
            if (!candidate.empty() && label.rfind(candidate, 0) == 0 && candidate.size() > length) {
                found = row.EquipID;
                length = candidate.size();
            }
        }
    }
    return found;
}

std::optional<int> ContentFacts::ItemByLabel(const std::string& label) const {
    std::optional<int> found;
    std::size_t length = 0;
    for (const auto& row : data_.itemDataList()) {
        if (!row.ItemNameEn.empty() && label.rfind(row.ItemNameEn, 0) == 0 &&
            row.ItemNameEn.size() > length) {
            found = row.ItemID;
            length = row.ItemNameEn.size();
        }
    }
    return found;
}

double ContentFacts::AttackValue(int actionId) const {
    const auto* action = data_.GetActionData(actionId);
    // The cost is the divisor below, so a free action scores 0, and Fight, which wants more than
    // 0, passes it over.
    if (action == nullptr || action->ActCost <= 0) {
        return 0;
    }
    const int type = action->ActType;
    if (type == 5 || type == 9 || type == 10 || type == 11) {
        return 0;
    }
    const double power = IsMagicAttack(type) ? action->ActVolume : action->ActPower;
    // The hit chance counts as at least 0.05, so a poor attack still ranks above none. Power 30,
    // hit 0.9 and cost 3 give 9; with hit 0 they give 0.5.
    return power * std::max(0.05f, action->ActHitPer) / action->ActCost;
}

bool ContentFacts::IsGemShortage(const std::string& dialog) const {
    const auto* text = data_.GetStringData("ERROR_NOT_ENOUGH_GEM_AND_BUY");
    // The message window may break the line; the text's first words are enough.
    const std::string words = text == nullptr ? std::string("Not enough gems") : text->En;
    // The fallback text is exactly 15 characters long, so it is compared whole, while a longer
    // table text is cut.
    return !dialog.empty() && dialog.find(words.substr(0, 15)) != std::string::npos;
}

bool ContentFacts::IsPresenceSign(const std::string& message) const {
    const auto* text = data_.GetStringData("HALL_DETECT_SIGN_Y");
    const std::string words = text == nullptr ? std::string("Something stirs") : text->En;
    return !message.empty() && message.find(words.substr(0, 15)) != std::string::npos;
}

bool ContentFacts::IsChargeMessage(const std::string& message) const {
    // With no phrases noted this is false for every message.
    return std::any_of(chargeWords_.begin(), chargeWords_.end(), [&](const std::string& words) {
        return message.find(words) != std::string::npos;
    });
}

}  // namespace bs::balance
