/*
 * Fills a panel that compares two sets of five values for a piece of equipment, with its name,
 * weight, part, special effect and actions. The constructor builds the panel hidden, and
 * ShowEquipPreview refills it on each call. The values come from one of two sources: in the
 * workshop, the piece at its present and next level; otherwise, the player's status now and after
 * the change. The text helpers at the top turn numbers into display strings and fill placeholders
 * in translated sentences.
 */
#include "character/equip_preview.h"

#include <cstdio>

#include "battle/battle_manager.h"
#include "character/item_manager.h"
#include "character/player_unit.h"
#include "data/data_manager.h"
#include "shell/language_manager.h"

namespace bs {
namespace {

const Color kWhite = Color::White();
const Color kRed = Color::Hex(0xe04030);
const Color kGreen = Color::Hex(0x60e070);

// %g drops trailing zeros and keeps six significant digits: 12.0 gives "12", 12.5 gives "12.5",
// and 1234567 would turn into "1.23457e+06".
std::string Plain(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

std::string OneDecimal(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(value));
    return text;
}

// The fraction is cut off, not rounded: 12.9 gives "12%".
std::string Percent(float value) {
    return std::to_string(static_cast<int>(value)) + "%";
}

// Replaces every occurrence. The search goes on behind the inserted text, so a replacement that
// contains the placeholder cannot loop; from itself must not be empty, or the search would find a
// match without end.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

std::shared_ptr<ui::Text> AddText(ui::Element& parent, const std::string& id, Rect rect, float size,
                                  HAlign align = HAlign::Left) {
    auto text = parent.Add<ui::Text>(id, rect);
    text->style.size = size;
    text->style.wrap = false;
    text->style.hAlign = align;
    text->style.vAlign = VAlign::Middle;
    text->color = Color::Hex(0xe8dcc8);
    return text;
}

PlayerUnit* Player() {
    BattleManager* battle = BattleManager::Inst();
    return battle != nullptr ? battle->player : nullptr;
}

}  // namespace

EquipPreview::EquipPreview(ui::Element& parent, const std::string& id, Rect rect) {
    previewWindow = parent.Add<ui::Panel>(id, rect);
    previewWindow->picture = "Images/UI/Frame";
    previewWindow->color = Color::Hex(0x1e1820);
    attSymbolIcon = previewWindow->Add<ui::Image>(id + ".attr", Rect{12, 10, 32, 32});
    equipName = AddText(*previewWindow, id + ".name", Rect{50, 8, 380, 36}, 24);
    equipPartText = AddText(*previewWindow, id + ".part", Rect{440, 8, 120, 36}, 20);
    // Starting at 560 with a width of rect.w - 572, the text ends 12 short of the right edge, the
    // same margin as on the left.
    equipWeight =
        AddText(*previewWindow, id + ".weight", Rect{560, 8, rect.w - 572, 36}, 20, HAlign::Right);
    static constexpr const char* kNames[5] = {"atk", "def", "matk", "mdef", "eva"};
    // Five equal columns between margins of 12: a panel 624 wide gives columns of 120 at x = 12,
    // 132, 252, 372 and 492.
    const float column = (rect.w - 24) / 5;
    for (int i = 0; i < 5; ++i) {
        const float x = 12 + column * static_cast<float>(i);
        labels[static_cast<std::size_t>(i)] =
            AddText(*previewWindow, id + "." + kNames[i] + ".label", Rect{x, 48, column, 24}, 16);
        current[static_cast<std::size_t>(i)] =
            AddText(*previewWindow, id + "." + kNames[i] + ".current", Rect{x, 72, column, 26}, 20);
        after[static_cast<std::size_t>(i)] =
            AddText(*previewWindow, id + "." + kNames[i] + ".after", Rect{x, 98, column, 26}, 20);
    }
    funcDescText = AddText(*previewWindow, id + ".func", Rect{12, 126, rect.w - 24, 28}, 20);
    actionText =
        AddText(*previewWindow, id + ".actionNames", Rect{12, 154, rect.w - 24, rect.h - 160}, 18);
    // AddText turns wrapping off and centres vertically; the action list can be long, so it wraps
    // and starts at the top of the space left.
    actionText->style.wrap = true;
    actionText->style.vAlign = VAlign::Top;
    previewWindow->SetActive(false);
}

void EquipPreview::ShowEquipPreview(const Entity_EquipList::Param& piece, bool remove) {
    previewWindow->SetActive(true);
    PlayerUnit* player = Player();
    if (player != nullptr) {
        // Recalculated before player->status is read below, so that the comparison does not start
        // from old values.
        player->StatusCalc();
    }
    const LanguageManager* language = LanguageManager::Inst();
    const std::string font = language != nullptr ? language->GetFont() : "en";
    for (auto* text : {equipName.get(), equipWeight.get(), equipPartText.get(), funcDescText.get(),
                       actionText.get()}) {
        text->style.fontKey = font;
    }
    equipName->SetText(language != nullptr ? language->GetEquipName(piece) : piece.EquipNameEn);
    equipWeight->SetText(CurrentText(StringKey::STATUS_WEIGHT) + " " + OneDecimal(piece.Weight));

    // Both sets start at zero and stay there when the workshop is closed and there is no player.
    float now[5] = {0, 0, 0, 0, 0};
    float then[5] = {0, 0, 0, 0, 0};
    const ItemManager* items = ItemManager::Inst();
    // The hook may be unset, as CyclopsManager clears it when it goes, so it is tested before the
    // call; an unset hook counts as a closed workshop.
    const bool workshop = items != nullptr && items->isPowerUpOpen && items->isPowerUpOpen();
    if (workshop) {
        // The workshop compares the piece with itself one level up.
        const int level = piece.PowerUpLevel();
        // At the highest level next equals level, so both rows show the same values and stay
        // white.
        const int next = std::min(level + 1, Entity_EquipList::Param::MAX_POWERUP_LEVEL);
        // Only four values depend on the level here; the fifth column keeps its zeros and reads
        // "0%" in both rows.
        const float values[4] = {piece.EquipAtk, piece.EquipDef, piece.EquipMag, piece.EquipDefMag};
        for (int i = 0; i < 4; ++i) {
            now[i] = EquipSlot::GetParamValueWithPowerLevel(values[i], level);
            then[i] = EquipSlot::GetParamValueWithPowerLevel(values[i], next);
        }
    } else if (player != nullptr) {
        const Status& s = player->status;
        now[0] = s.ATK;
        now[1] = s.DEF;
        now[2] = s.MATK;
        now[3] = s.MDEF;
        now[4] = s.EVA;
        // The preview starts from the status just recalculated; remove is passed on to choose
        // between putting the piece on and taking it off.
        const EquipSlot::PreviewStatus p =
            player->equipSlot.GetPreviewStatus(piece, remove, player->status);
        then[0] = p.ATK;
        then[1] = p.DEF;
        then[2] = p.MATK;
        then[3] = p.MDEF;
        then[4] = p.EVA;
    }
    static constexpr StringKey kLabels[5] = {
        StringKey::PS_LBL_PHYSICAL_ATK, StringKey::PS_LBL_PHYSICAL_DEF, StringKey::PS_LBL_MAGIC_ATK,
        StringKey::PS_LBLMAGIC_DEF, StringKey::STATUS_AVOID};
    for (std::size_t i = 0; i < 5; ++i) {
        labels[i]->SetText(CurrentText(kLabels[i]));
        labels[i]->style.fontKey = font;
        // The fifth value is shown as a whole percentage, the other four as plain numbers.
        current[i]->SetText(i == 4 ? Percent(now[i]) : Plain(now[i]));
        after[i]->SetText(i == 4 ? Percent(then[i]) : Plain(then[i]));
        ColorChanger(*after[i], now[i], then[i]);
    }
    equipPartText->SetText(language != nullptr
                               ? language->GetEquipPart(static_cast<int>(piece.HandType))
                               : std::string());
    ShowSpecialFuncDescription(piece);
    attSymbolIcon->picture = ChangeSymbolIcon(piece);
    actionText->SetText(ActionListText(piece));
}

void EquipPreview::CloseEquipPreview() {
    previewWindow->SetActive(false);
}

void EquipPreview::ColorChanger(ui::Text& text, float currentValue, float afterValue) {
    // Compares the raw values, not the shown text: a fifth value going from 12.2 to 12.9 reads
    // "12%" twice, yet turns green.
    text.color = afterValue < currentValue ? kRed : afterValue > currentValue ? kGreen : kWhite;
}

void EquipPreview::ShowSpecialFuncDescription(const Entity_EquipList::Param& piece) {
    funcDescText->SetText(GenerateFuncText(piece));
}

// Picks one sentence by SpecialFunc: 1 to 6 concern bad statuses and 7 to 12 the player's stats.
// Other numbers fall through to the guard value, so a piece with one of those twelve effects does
// not show its guard here.
std::string EquipPreview::GenerateFuncText(const Entity_EquipList::Param& piece) {
    static constexpr StringKey kStatuses[5] = {
        StringKey::BE_STATUS_POISON, StringKey::BE_STATUS_PARALYSIS, StringKey::BE_STATUS_BLEED,
        StringKey::BE_STATUS_STONE, StringKey::BE_STATUS_CURCE};
    static constexpr StringKey kStats[6] = {StringKey::PS_LBL_VIT, StringKey::PS_LBL_AGI,
                                            StringKey::PS_LBL_STR, StringKey::PS_LBL_DEX,
                                            StringKey::PS_LBL_INT, StringKey::PS_LBL_CHA};
    const int func = piece.SpecialFunc;
    const std::string volume = Plain(piece.EquipSpVolume);
    if (func >= 1 && func <= 6) {
        // 6 stands for all statuses and has no table entry; 1 to 5 index the table from zero, so 3
        // reads kStatuses[2], the bleed text.
        const std::string status =
            func == 6 ? CurrentText(StringKey::EQUIP_ATTR_ALL) : CurrentText(kStatuses[func - 1]);
        return Replace(Replace(CurrentText(StringKey::EQUIP_SPECIAL02), "{BadStatus}", status),
                       "{StatusPercent}", volume);
    }
    // The range test keeps the index within the six entries: 7 reads kStats[0], 12 reads
    // kStats[5].
    if (func >= 7 && func <= 12) {
        return Replace(Replace(CurrentText(StringKey::EQUIP_SPECIAL03), "{Status}",
                               CurrentText(kStats[func - 7])),
                       "{1}", volume);
    }
    if (piece.EquipGuard == 0) {
        return {};
    }
    return Replace(CurrentText(StringKey::EQUIP_SPECIAL01), "{1}", Plain(piece.EquipGuard) + "%");
}

std::string EquipPreview::ChangeSymbolIcon(const Entity_EquipList::Param& piece) {
    // An attribute outside 0 to 6 falls back to 0, so the path names one of seven pictures.
    const int attr = piece.Attr >= 0 && piece.Attr <= 6 ? piece.Attr : 0;
    return "Images/UI/Attr/" + std::to_string(attr);
}

std::string EquipPreview::ActionListText(const Entity_EquipList::Param& piece) {
    const DataManager* data = DataManager::Inst();
    const LanguageManager* language = LanguageManager::Inst();
    if (data == nullptr) {
        return {};
    }
    std::string lines;
    for (int skill : {piece.EquipSkill1, piece.EquipSkill2, piece.EquipSkill3, piece.EquipSkill4}) {
        // A zero skill means no action, and a position without a row gives null; both are skipped,
        // so the list has no blank entries.
        const Entity_ActionData::Param* row = skill != 0 ? data->GetActionDataAt(skill) : nullptr;
        if (row == nullptr) {
            continue;
        }
        const std::string name =
            language != nullptr ? language->GetActionName(*row) : row->ActionName_En;
        // Three spaces go between entries, none before the first: two actions A and B costing 3
        // and 1 read "A (3)   B (1)".
        lines += (lines.empty() ? "" : "   ") + name + " (" + std::to_string(row->ActCost) + ")";
    }
    return lines;
}

}  // namespace bs
