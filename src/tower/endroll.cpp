/*
 * Plays the closing staff roll as a routine over a hidden full-screen panel built in the
 * constructor. StartEndRoll fills the lines, shows the panel and starts PlayAnimation, which fades
 * each line in and out with two chained tweens and waits on `flag` for the second to end. Finish
 * then updates the run, saves it and goes to the title. Routine and tweens use this object, so it
 * must outlive them.
 */
#include "tower/endroll.h"

#include <string_view>

#include "data/scene_settings.h"
#include "platform/geometry.h"
#include "platform/scene.h"
#include "platform/ui/tweens.h"
#include "run/game_manager.h"
#include "run/save_data_manager.h"
#include "shell/config_manager.h"
#include "shell/language_manager.h"
#include "shell/sound_manager.h"
#include "tower/knight.h"
#include "tower/place_manager.h"

namespace bs {
namespace {

constexpr StringKey kLines[] = {StringKey::ENDINGROLL_01, StringKey::ENDINGROLL_02,
                                StringKey::ENDINGROLL_03, StringKey::ENDINGROLL_04,
                                StringKey::ENDINGROLL_05, StringKey::ENDINGROLL_06};

constexpr Color kNight = Color::Hex(0x07050a);
constexpr Color kInk = Color::Hex(0xe8dcc8);
constexpr Rect kLineBox{60, 520, kCanvasWidth - 120, 240};
constexpr float kLineSize = 40;

}  // namespace

Endroll::Endroll(PlaceManager& manager, const SceneSettings& settings)
    : fadeInTime(settings.endrollFadeInTime),
      showTime(settings.endrollShowTime),
      fadeOutTime(settings.endrollFadeOutTime),
      interval(settings.endrollInterval),
      manager_(&manager) {
    ui::Canvas& canvas = manager.GetScene().Canvas();
    endRollObject =
        canvas.Add<ui::Panel>("endroll.screen", Rect{0, 0, kCanvasWidth, kCanvasHeight});
    endRollObject->color = kNight;
    // The roll is the last thing of the game: nothing under it takes a press any more.
    endRollObject->raycastTarget = true;
    endRollObject->SetActive(false);
    endRollText = endRollObject->Add<ui::Text>("endroll.line", kLineBox);
    endRollText->style.size = kLineSize;
    endRollText->style.hAlign = HAlign::Center;
    endRollText->style.vAlign = VAlign::Middle;
    endRollText->style.wrap = true;
    endRollText->style.lineSpacing = 1.4f;
    endRollText->bestFit = true;
    endRollText->minSize = 20;
    endRollText->maxSize = kLineSize;
    endRollText->color = kInk.WithAlpha(0.0f);
}

void Endroll::SetStaffList() {
    // Built afresh, so that a second roll could never show the lines twice.
    staffRollList.clear();
    const LanguageManager* language = LanguageManager::Inst();
    for (StringKey key : kLines) {
        std::string text = language != nullptr ? language->GetString(key) : std::string();
        // A key without text is shown by its name, so each key still yields a line and the count
        // stays at six.
        staffRollList.push_back(text.empty() ? std::string(StringKeyName(key)) : text);
    }
}

void Endroll::StartEndRoll() {
    // Nothing resets started_, so the roll plays once for each Endroll object.
    if (started_) {
        return;
    }
    started_ = true;
    SetStaffList();
    if (const LanguageManager* language = LanguageManager::Inst()) {
        // Taken when the roll starts, not in the constructor, so a language changed in between is
        // honoured.
        endRollText->style.fontKey = language->GetFont();
    }
    endRollText->SetAlpha(0.0f);
    endRollObject->SetActive(true);
    endRollObject->BringToFront();
    manager_->StartRoutine(PlayAnimation());
}

// "Music — Name" becomes "Music" above "Name". A separator counts only with text on both sides, so
// a line that begins or ends with one stays whole.
std::string Endroll::Layout(const std::string& line) {
    for (std::string_view separator : {std::string_view(" \u2014 "), std::string_view("\u3000")}) {
        const std::size_t at = line.find(separator);
        if (at != std::string::npos && at > 0 && at + separator.size() < line.size()) {
            return line.substr(0, at) + "\n" + line.substr(at + separator.size());
        }
    }
    return line;
}

void Endroll::ShowLine(int index) {
    line_ = index;
    endRollText->SetText(Layout(staffRollList[static_cast<std::size_t>(index)]));
}

void Endroll::TextFadeAnimation() {
    // Earlier fades are killed first, so that two tweens do not drive the same alpha.
    if (tween01) {
        tween01->Kill();
    }
    if (fadeOut_) {
        fadeOut_->Kill();
    }
    TweenRunner& tweens = manager_->GetScene().Tweens();
    auto text = endRollText;
    tween01 = ui::FadeTo(tweens, text, 1.0f, fadeInTime);
    tween01->SetEase(Ease::Linear);
    // The fade-out is created only when the fade-in completes, and its delay is the time the line
    // stays. With 1 s in, 3 s shown and 1 s out, `flag` is set after about 5 s.
    tween01->OnComplete([this, &tweens, text] {
        fadeOut_ = ui::FadeTo(tweens, text, 0.0f, fadeOutTime);
        fadeOut_->SetEase(Ease::Linear);
        fadeOut_->SetDelay(showTime);
        fadeOut_->OnComplete([this] { flag = true; });
        fadeOut_->Play();
    });
    tween01->Play();
}

Routine Endroll::PlayAnimation() {
    const int count = static_cast<int>(staffRollList.size());
    if (count > 0) {
        ShowLine(0);
    }
    for (int i = 0; i < count; ++i) {
        // Cleared before the fades start; a flag left over from the previous line would end the
        // wait at once.
        flag = false;
        TextFadeAnimation();
        auto faded = [this] { return flag; };
        co_await Until(faded);
        // The text changes halfway through the pause, while it is invisible. After the last line
        // there is no change, so CurrentLine stays on it.
        co_await Wait(interval * 0.5);
        if (i + 1 < count) {
            ShowLine(i + 1);
        }
        co_await Wait(interval * 0.5);
    }
    Finish();
}

// The order matters: Save must run with the ending no longer due and the hall already the current
// place, and the title comes last.
void Endroll::Finish() {
    if (GameManager* game = GameManager::Inst()) {
        game->showEnding = false;
    }
    // The next start resumes in the hall, not in the base camp that would show the ending.
    manager_->currentPlace = manager_->knight;
    if (SaveDataManager* save = SaveDataManager::Inst()) {
        save->Save();
    }
    SoundManager::Inst().StopBGM();
    if (ConfigManager* config = ConfigManager::Inst()) {
        config->OnClickGoToTitle();
    }
}

}  // namespace bs
