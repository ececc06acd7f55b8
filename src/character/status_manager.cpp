/*
 * Builds and runs the status screen, where the player reads the knight's figures and spends blood
 * to raise one base value at a time. Awake creates the hidden panel; OpenStatusScreen fills in the
 * font, labels and figures before showing it. The row buttons set `selected`, which OnClickUp uses
 * to choose the value to raise. A purchase pays the price, raises the level, recalculates the
 * statistics and redraws the figures. The knight is reached through the battle manager, and
 * without one the figures are left unchanged.
 */
#include "character/status_manager.h"

#include <algorithm>
#include <string>

#include "battle/battle_manager.h"
#include "character/item_battle_link.h"
#include "character/knights_status.h"
#include "character/player_unit.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "run/game_manager.h"
#include "shell/language_manager.h"
#include "shell/shell_layout.h"
#include "shell/sound_manager.h"

namespace bs {
namespace {

constexpr Color kInk = Color::Hex(0xe8dcc8);
constexpr Color kBonus = Color::Hex(0x8fd18a);
constexpr Color kWarn = Color::Hex(0xe04030);
// The order must match the indices of Status::Base, since a row's number selects both its label
// and the value it raises.
constexpr std::array<StringKey, 6> kRowKeys = {StringKey::PS_LBL_VIT, StringKey::PS_LBL_STR,
                                               StringKey::PS_LBL_DEX, StringKey::PS_LBL_INT,
                                               StringKey::PS_LBL_CHA, StringKey::PS_LBL_AGI};
// Same order as the `totals` and `equip` arrays in UpdateStatusView.
constexpr std::array<StringKey, 4> kTotalKeys = {
    StringKey::PS_LBL_PHYSICAL_ATK, StringKey::PS_LBL_PHYSICAL_DEF, StringKey::PS_LBL_MAGIC_ATK,
    StringKey::PS_LBLMAGIC_DEF};
// Same order as EquipTotals::resist; the names complete the picture paths.
constexpr std::array<const char*, 5> kResistIcons = {"Poison", "Bleed", "Paralysis", "Petro",
                                                     "Curse"};

std::shared_ptr<ui::Text> AddText(ui::Element& parent, std::string id, Rect rect, float size,
                                  HAlign align = HAlign::Left, Color color = kInk) {
    auto text = parent.Add<ui::Text>(std::move(id), rect);
    text->style.size = size;
    text->style.hAlign = align;
    text->color = color;
    return text;
}

}  // namespace

void StatusManager::Awake() {
    Build();
}

// Needs the texts and cursors that Awake created.
void StatusManager::Start() {
    selected = 0;
    ShowCursor();
    UpdateCurrentLevel();
    UpdateNextLevelBlood();
}

// May be null, so callers test it before use.
PlayerUnit* StatusManager::Player() const {
    BattleManager* battle = BattleManager::Inst();
    return battle != nullptr ? battle->player : nullptr;
}

// Must run only once, because labels_ is filled by appending and OpenStatusScreen reads it by
// position. Positions 0 to 3 are the totals, then weight, evasion, attributes and resistances. A
// label added in between shifts all later ones.
void StatusManager::Build() {
    ui::Canvas& canvas = GetScene().Canvas();
    panel_ = canvas.Add<ui::Panel>("status.panel", Rect{16, 100, 688, 1090});
    panel_->picture = "Images/UI/Frame";
    panel_->color = Color::Hex(0x1a1418);
    panel_->raycastTarget = true;
    ui::Panel& p = *panel_;
    name_ = AddText(p, "status.name", Rect{32, 20, 624, 48}, 34, HAlign::Center);
    level_ = AddText(p, "status.level", Rect{40, 76, 200, 40}, 28);
    auto bloodIcon = p.Add<ui::Image>("status.priceIcon", Rect{420, 80, 32, 32});
    bloodIcon->picture = "Images/UI/Blood";
    price_ = AddText(p, "status.price", Rect{456, 76, 192, 40}, 28, HAlign::Right);
    for (int i = 0; i < kRowCount; ++i) {
        const auto n = static_cast<std::size_t>(i);
        // Rows are 60 apart and 54 high, so six of them end at 482, just above the buttons at 494.
        const float y = 128.0f + static_cast<float>(i) * 60.0f;
        rows_[n] = p.Add<ui::Button>("status.row." + std::to_string(i), Rect{32, y, 624, 54});
        rows_[n]->normalColor = Color::Hex(0x2a2230, 0.9f);
        // The index is captured by value, so each button keeps its own row number after the loop
        // ends.
        rows_[n]->onClick = [this, i] { TapChoise(i); };
        cursor_[n] = rows_[n]->Add<ui::Image>("status.row." + std::to_string(i) + ".cursor",
                                              Rect{8, 11, 32, 32});
        cursor_[n]->picture = "Images/UI/Cursor";
        rowLabel_[n] = AddText(*rows_[n], "status.row." + std::to_string(i) + ".label",
                               Rect{48, 8, 300, 38}, 28);
        rowBase_[n] = AddText(*rows_[n], "status.row." + std::to_string(i) + ".base",
                              Rect{360, 8, 120, 38}, 28, HAlign::Right);
        rowBonus_[n] = AddText(*rows_[n], "status.row." + std::to_string(i) + ".bonus",
                               Rect{492, 8, 120, 38}, 28, HAlign::Left, kBonus);
    }
    choice_ = p.Add<ui::Button>("status.choice", Rect{32, 494, 300, 60});
    choice_->onClick = [this] { OnClickChoise(); };
    up_ = p.Add<ui::Button>("status.up", Rect{356, 494, 300, 60}, "+1");
    up_->onClick = [this] { OnClickUp(); };
    for (auto* button : {choice_.get(), up_.get()}) {
        button->picture = "Images/UI/Button";
        button->Label().style.size = 28;
        button->Label().color = kInk;
    }
    for (int i = 0; i < 4; ++i) {
        const float y = 574.0f + static_cast<float>(i) * 44.0f;
        labels_.push_back(
            AddText(p, "status.total." + std::to_string(i) + ".label", Rect{40, y, 300, 40}, 26));
        totals_[static_cast<std::size_t>(i)] = AddText(p, "status.total." + std::to_string(i),
                                                       Rect{340, y, 308, 40}, 26, HAlign::Right);
    }
    labels_.push_back(AddText(p, "status.weight.label", Rect{40, 754, 240, 40}, 26));
    weight_ = AddText(p, "status.weight", Rect{280, 754, 220, 40}, 26, HAlign::Right);
    overweight_ =
        AddText(p, "status.overweight", Rect{508, 754, 140, 40}, 26, HAlign::Right, kWarn);
    labels_.push_back(AddText(p, "status.evasion.label", Rect{40, 798, 240, 40}, 26));
    evasion_ = AddText(p, "status.evasion", Rect{280, 798, 220, 40}, 26, HAlign::Right);
    speed_ = AddText(p, "status.speed", Rect{508, 798, 140, 40}, 26, HAlign::Right);
    labels_.push_back(AddText(p, "status.attr.label", Rect{40, 846, 300, 36}, 24));
    for (int i = 0; i < 6; ++i) {
        const float x = 40.0f + static_cast<float>(i) * 104.0f;
        // Ids and pictures count from 1, as EquipSlot::GetATTR does, while attr_ counts from 0.
        auto icon = p.Add<ui::Image>("status.attr." + std::to_string(i + 1) + ".icon",
                                     Rect{x, 884, 40, 40});
        icon->picture = "Images/UI/Attr/" + std::to_string(i + 1);
        attr_[static_cast<std::size_t>(i)] =
            AddText(p, "status.attr." + std::to_string(i + 1), Rect{x + 42, 886, 60, 36}, 24);
    }
    labels_.push_back(AddText(p, "status.resist.label", Rect{40, 932, 300, 36}, 24));
    for (int i = 0; i < 5; ++i) {
        const float x = 40.0f + static_cast<float>(i) * 124.0f;
        auto icon =
            p.Add<ui::Image>("status.resist." + std::to_string(i) + ".icon", Rect{x, 970, 40, 40});
        icon->picture =
            std::string("Images/UI/Status/") + kResistIcons[static_cast<std::size_t>(i)];
        resist_[static_cast<std::size_t>(i)] =
            AddText(p, "status.resist." + std::to_string(i), Rect{x + 42, 972, 80, 36}, 24);
    }
    // The order's records and the way back, side by side under the figures.
    order_ = p.Add<ui::Button>("status.order", Rect{32, 1020, 300, 56});
    order_->onClick = [] {
        SoundManager::Inst().PlaySE(Clip::AudioClipButtonPush);
        if (KnightsStatus* order = KnightsStatus::Inst()) {
            order->OpenStatusPanel();
        }
    };
    close_ = p.Add<ui::Button>("status.close", Rect{356, 1020, 300, 56});
    close_->onClick = [this] { CloseStatusScreen(); };
    // These labels may shrink from 28 down to the smallest readable size, which leaves room for
    // longer translations.
    for (auto* button : {order_.get(), close_.get()}) {
        button->picture = "Images/UI/Button";
        button->Label().style.size = 28;
        button->Label().color = kInk;
        button->Label().bestFit = true;
        button->Label().minSize = layout::kMinReadableSize;
        button->Label().maxSize = 28;
    }
    // The screen stays hidden until OpenStatusScreen.
    panel_->SetActive(false);
}

// Font and texts are set at each opening, so a language changed in the meantime takes effect the
// next time the screen opens.
void StatusManager::OpenStatusScreen() {
    const LanguageManager* language = LanguageManager::Inst();
    const std::string font = language != nullptr ? language->GetFont() : std::string("en");
    // Visits the whole panel and changes only the text elements, so texts added to the panel later
    // need no separate handling here.
    panel_->Visit([&font](ui::Element& element) {
        if (auto* text = dynamic_cast<ui::Text*>(&element)) {
            text->style.fontKey = font;
        }
    });
    for (std::size_t i = 0; i < kRowKeys.size(); ++i) {
        rowLabel_[i]->SetText(CurrentText(kRowKeys[i]));
    }
    for (std::size_t i = 0; i < kTotalKeys.size(); ++i) {
        labels_[i]->SetText(CurrentText(kTotalKeys[i]));
    }
    // The fixed positions follow the order in which Build appended the labels after the four
    // totals.
    labels_[4]->SetText(CurrentText(StringKey::STATUS_WEIGHT));
    labels_[5]->SetText(CurrentText(StringKey::STATUS_AVOID));
    labels_[6]->SetText(CurrentText(StringKey::STATUS_ATT));
    labels_[7]->SetText(CurrentText(StringKey::STATUS_RESIST));
    choice_->SetLabel(CurrentText(StringKey::SELECT_CHOICE));
    close_->SetLabel(CurrentText(StringKey::SELECT_OK));
    order_->SetLabel(CurrentText(StringKey::STATUS_ACHIVEMENT));
    // The figures are refreshed while the panel is still hidden, so it does not appear with old
    // values.
    UpdateStatusView();
    panel_->SetActive(true);
    panel_->BringToFront();
}

// Also closes the order's records, which can be opened from this screen.
void StatusManager::CloseStatusScreen() {
    panel_->SetActive(false);
    if (KnightsStatus* order = KnightsStatus::Inst()) {
        order->CloseStatusPanel();
    }
}

// Gives false before Awake has built the panel.
bool StatusManager::IsOpen() const {
    return panel_ && panel_->active;
}

void StatusManager::ShowCursor() {
    for (int i = 0; i < kRowCount; ++i) {
        cursor_[static_cast<std::size_t>(i)]->SetActive(i == selected);
    }
}

// An index outside the rows is ignored, which keeps `selected` valid for the base value lookup in
// OnClickUp.
void StatusManager::TapChoise(int index) {
    if (index < 0 || index >= kRowCount) {
        return;
    }
    selected = index;
    ShowCursor();
}

void StatusManager::OnClickChoise() {
    // The remainder wraps the selection from the last row back to the first.
    TapChoise((selected + 1) % kRowCount);
}

// The price grows with the square of the level: level 1 costs 0 * 2 + 30 = 30, level 2 costs 1 * 3
// + 30 = 33, and level 10 costs 9 * 11 + 30 = 129.
int StatusManager::GetNextLevelBlood(int level) {
    return (level - 1) * (level + 1) + 30;
}

void StatusManager::UpdateNextLevelBlood() {
    price_->SetText(currentLevel >= maxLevel ? "MAX"
                                             : std::to_string(GetNextLevelBlood(currentLevel)));
}

void StatusManager::UpdateCurrentLevel() {
    level_->SetText("Lv " + std::to_string(currentLevel));
}

// Changes only the level and its two texts. It takes no blood and does not hold the level to
// maxLevel; OnClickUp checks that before calling.
void StatusManager::LevelUp(int value) {
    currentLevel += value;
    UpdateCurrentLevel();
    UpdateNextLevelBlood();
}

// All conditions are tested before anything is paid, so a refused press costs nothing.
void StatusManager::OnClickUp() {
    PlayerUnit* player = Player();
    GameManager* game = GameManager::Inst();
    if (player == nullptr || game == nullptr || currentLevel >= maxLevel) {
        return;
    }
    // A reference into the player's status, so the increase below changes the knight directly.
    float& value = player->status.Base(selected);
    // The price is taken before LevelUp, which would otherwise move it to the next level's price.
    const int price = GetNextLevelBlood(currentLevel);
    if (value >= maxStatus || game->currentBlood < static_cast<float>(price)) {
        return;
    }
    game->ReduceBlood(price);
    value += 1.0f;
    LevelUp(1);
    // Evasion and speed must be current before the gauge and the screen are refreshed below.
    player->status.StatusCalc(&player->equipSlot);
    // Row 0 is vitality, the only base value the maximum hit points depend on. The current hit
    // points are not refilled.
    if (selected == 0) {
        player->SetMaxHp();
        player->UpdateView();
    }
    // The gauge's gain per turn follows the new evasion at once (it waited for the menu to close).
    battle_link::SetGaugeCount();
    // Comes after the gauge update, because the speed text prefers the gauge's count.
    UpdateStatusView();
}

// Raises all the rows without touching the level or the blood. Each value stops at maxStatus. Only
// the maximum hit points are recomputed here; the other derived figures change at the next
// StatusCalc, for example when the screen is redrawn.
void StatusManager::AllStatusUp(int value) {
    PlayerUnit* player = Player();
    if (player == nullptr) {
        return;
    }
    for (int i = 0; i < kRowCount; ++i) {
        float& base = player->status.Base(i);
        base = std::min(base + static_cast<float>(value), maxStatus);
    }
    player->SetMaxHp();
    player->UpdateView();
}

int StatusManager::GetStatusTotal() const {
    PlayerUnit* player = Player();
    if (player == nullptr) {
        return 0;
    }
    int total = 0;
    for (int i = 0; i < kRowCount; ++i) {
        // Each value loses its fraction before it is added, so two values of 10.5 count as 20.
        total += static_cast<int>(player->status.Base(i));
    }
    log::Info("statistics total: " + std::to_string(total));
    return total;
}

void StatusManager::UpdateStatusView() {
    PlayerUnit* player = Player();
    if (player == nullptr) {
        return;
    }
    const BattleManager* battle = BattleManager::Inst();
    // The gauge's count is shown when it is above zero; otherwise the speed from the last
    // calculation stands in.
    const float gauge = battle != nullptr && battle->actionGauge.count > 0
                            ? battle->actionGauge.count
                            : player->status.SPEED;
    const LanguageManager* language = LanguageManager::Inst();
    const std::string name = language != nullptr ? language->GetName(player->nameID) : "";
    const StatusView view = player->status.UpdateStatusView(&player->equipSlot, gauge, name);
    name_->SetText(view.name);
    for (std::size_t i = 0; i < kRowCount; ++i) {
        rowBase_[i]->SetText(view.base[i]);
        rowBonus_[i]->SetText(view.bonus[i]);
        // A bonus that is not above zero arrives as an empty text, and its element is hidden.
        rowBonus_[i]->SetActive(!view.bonus[i].empty());
    }
    const std::array<const std::string*, 4> totals = {&view.atk, &view.def, &view.matk, &view.mdef};
    const std::array<const std::string*, 4> equip = {&view.equipAtk, &view.equipDef,
                                                     &view.equipMatk, &view.equipMdef};
    for (std::size_t i = 0; i < 4; ++i) {
        // The total already contains the equipment part in brackets, so "25  (+10)" means 25 in
        // all.
        totals_[i]->SetText(*totals[i] + "  (+" + *equip[i] + ")");
    }
    weight_->SetText(view.currentWeight + " / " + view.weightLimit);
    // The warning shows only while the worn weight is above the limit; its text is set either way,
    // but is hidden when there is no excess.
    overweight_->SetActive(!view.overweightExcess.empty());
    overweight_->SetText("+" + view.overweightExcess);
    evasion_->SetText(view.evasionRate + "%  (" + view.eva + ")");
    speed_->SetText("AP +" + view.speed);
    for (std::size_t i = 0; i < 6; ++i) {
        attr_[i]->SetText(view.attr[i]);
    }
    for (std::size_t i = 0; i < 5; ++i) {
        resist_[i]->SetText(view.resist[i]);
    }
    UpdateCurrentLevel();
    UpdateNextLevelBlood();
}

}  // namespace bs
