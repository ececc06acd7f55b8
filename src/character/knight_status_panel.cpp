/*
 * Lays out a framed panel once, hidden, and afterwards only rewrites its texts and the width of
 * its bar. Opening goes through Show, which renews labels and font, writes the figures, then
 * activates the panel and brings it to the front, so old content is not displayed first. Refresh
 * rewrites the figures alone and can run while the panel is open. Apart from the bar's ratio the
 * figures arrive as finished strings, and Describe reads them back from the widgets, so it reports
 * what the panel holds.
 */
#include "character/knight_status_panel.h"

#include <algorithm>

#include "character/knights_status.h"
#include "shell/language_manager.h"
#include "shell/shell_layout.h"
#include "shell/sound_manager.h"

namespace bs {
namespace {

constexpr Color kInk = Color::Hex(0xe8dcc8);
constexpr Color kGold = Color::Hex(0xf0d040);
// The status screen's frame, so that the panel lies exactly over it.
constexpr Rect kPanel{16, 100, 688, 1090};
// Shared by the track, the fill and Describe, which divides by it to get the percentage back; the
// three must keep using the same width.
constexpr float kBarWidth = 608;

// `size` is both the starting size and the upper bound of the best fit, with
// layout::kMinReadableSize as the lower bound.
std::shared_ptr<ui::Text> AddText(ui::Element& parent, std::string id, Rect rect, float size,
                                  HAlign align = HAlign::Left, Color color = kInk) {
    auto text = parent.Add<ui::Text>(std::move(id), rect);
    text->style.size = size;
    text->style.hAlign = align;
    text->style.vAlign = VAlign::Middle;
    text->color = color;
    text->bestFit = true;
    text->minSize = layout::kMinReadableSize;
    text->maxSize = size;
    return text;
}

}  // namespace

KnightStatusPanel::KnightStatusPanel(ui::Canvas& canvas) {
    panel = canvas.Add<ui::Panel>("knights.status", kPanel);
    panel->picture = "Images/UI/Frame";
    panel->color = Color::Hex(0x1a1418);
    panel->raycastTarget = true;
    ui::Panel& p = *panel;
    heading_ =
        AddText(p, "knights.status.heading", Rect{32, 24, 624, 56}, 34, HAlign::Center, kGold);
    level_ = AddText(p, "knights.status.level", Rect{40, 110, 608, 56}, 40, HAlign::Center);
    expLabel_ = AddText(p, "knights.status.exp.label", Rect{40, 190, 200, 44}, 26);
    exp_ = AddText(p, "knights.status.exp", Rect{248, 190, 400, 44}, 26, HAlign::Right);
    expTrack_ = p.Add<ui::Panel>("knights.status.exp.bar", Rect{40, 244, kBarWidth, 28});
    expTrack_->color = Color::Hex(0x2a2230);
    knightExpSlider = expTrack_->Add<ui::Panel>("knights.status.exp.fill", Rect{0, 0, 0, 28});
    knightExpSlider->color = Color::Hex(0xa02828);
    // Parallel to `rows` below: a name and its Row must sit at the same index, or a figure gets
    // another figure's element id.
    const char* names[] = {"blood", "deaths", "restarts", "book", "floor", "contribution"};
    Row* rows[] = {&blood_, &deaths_, &restarts_, &book_, &floor_, &contribution_};
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        // Rows are 72 high at a step of 84, which leaves gaps of 12. The sixth starts at 320 + 5 *
        // 84 = 740 and ends at 812, above the close button at 1020.
        const float y = 320.0f + static_cast<float>(i) * 84.0f;
        const std::string id = std::string("knights.status.") + names[i];
        auto line = p.Add<ui::Panel>(id + ".row", Rect{32, y, 624, 72});
        line->color = Color::Hex(0x2a2230, 0.9f);
        rows[i]->label = AddText(*line, id + ".label", Rect{16, 8, 360, 56}, 28);
        // The value carries the plain id, such as "knights.status.blood"; the caption beside it
        // has the ".label" suffix.
        rows[i]->value = AddText(*line, id, Rect{384, 8, 224, 56}, 28, HAlign::Right);
    }
    close_ = p.Add<ui::Button>("knights.status.close", Rect{194, 1020, 300, 56});
    close_->picture = "Images/UI/Button";
    close_->Label().style.size = 28;
    close_->Label().color = kInk;
    // The handler keeps `this`, so the object must stay at its address for as long as the button
    // can be clicked.
    close_->onClick = [this] {
        SoundManager::Inst().PlaySE(Clip::AudioClipButtonPush);
        Hide();
    };
    panel->SetActive(false);
}

// Runs on each Show rather than in the constructor, so a language changed between two openings
// takes effect. Without a LanguageManager the font key falls back to "en".
void KnightStatusPanel::Relabel() {
    const LanguageManager* language = LanguageManager::Inst();
    const std::string font = language != nullptr ? language->GetFont() : std::string("en");
    panel->Visit([&font](ui::Element& element) {
        if (auto* text = dynamic_cast<ui::Text*>(&element)) {
            text->style.fontKey = font;
        }
    });
    heading_->SetText(CurrentText(StringKey::STATUS_ACHIVEMENT));
    expLabel_->SetText(CurrentText(StringKey::KNIGHT_EXP));
    blood_.label->SetText(CurrentText(StringKey::STATUS_SUB_BLOOD));
    deaths_.label->SetText(CurrentText(StringKey::STATUS_SUB_DEAD));
    restarts_.label->SetText(CurrentText(StringKey::STATUS_SUB_RETIRE));
    book_.label->SetText(CurrentText(StringKey::STATUS_SUB_MONSTERBOOK));
    floor_.label->SetText(CurrentText(StringKey::STATUS_SUB_HIGHFLOOR));
    contribution_.label->SetText(CurrentText(StringKey::STATUS_ACHIVEMENT_NOW));
    close_->SetLabel(CurrentText(StringKey::SELECT_OK));
}

void KnightStatusPanel::Show(const KnightStatusSub& figures) {
    Relabel();
    Refresh(figures);
    panel->SetActive(true);
    panel->BringToFront();
}

void KnightStatusPanel::Refresh(const KnightStatusSub& figures) {
    level_->SetText("Lv " + figures.level);
    exp_->SetText(figures.exp + " / " + figures.needExp);
    // A need of 0 (no row for the level in the level table) shows a full bar.
    const float ratio = figures.knightExpSliderMax > 0
                            ? figures.knightExpSliderValue / figures.knightExpSliderMax
                            : 1.0f;
    // Experience can exceed the need when no further level exists, so the ratio is clamped to keep
    // the fill inside its track. With 120 of 300 the ratio is 0.4 and the fill 243.2 wide.
    knightExpSlider->rect.w = kBarWidth * std::clamp(ratio, 0.0f, 1.0f);
    blood_.value->SetText(figures.totalBlood);
    deaths_.value->SetText(figures.deaths);
    restarts_.value->SetText(figures.restarts);
    book_.value->SetText(figures.monsterBook + "%");
    floor_.value->SetText(figures.highestFloor);
    contribution_.value->SetText(figures.contribution);
}

void KnightStatusPanel::Hide() {
    panel->SetActive(false);
}

bool KnightStatusPanel::IsShown() const {
    return panel->IsShownInTree();
}

std::string KnightStatusPanel::Describe() const {
    // The percentage is recovered from the fill's width; adding 0.5 before the cast rounds to the
    // nearest whole number, so 243.2 / 608 gives 40.
    return level_->GetText() + " | exp " + exp_->GetText() + " | bar " +
           std::to_string(static_cast<int>(knightExpSlider->rect.w / kBarWidth * 100.0f + 0.5f)) +
           "% | blood " + blood_.value->GetText() + " | fallen " + deaths_.value->GetText() +
           " | retired " + restarts_.value->GetText() + " | book " + book_.value->GetText() +
           " | floor " + floor_.value->GetText() + " | contribution " +
           contribution_.value->GetText();
}

}  // namespace bs
