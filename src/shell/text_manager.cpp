/*
 * Shows queued messages one at a time in a window, revealing each gradually. A play routine takes
 * the front of messageQueue through LoadMessage, which passes it to Message; that starts a reveal
 * tween, whose completion sets `finish`, and the routine waits for this before it pauses or awaits
 * a tap. Clicks on the window act on the same flags from outside, first completing the typing,
 * then answering an awaited tap. `endTextQueue` turns false when a play starts with messages and
 * true when the latest play has ended, so other routines can wait on it. Build makes the elements
 * that the text methods use, so it has to run before them.
 */
#include "shell/text_manager.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/ui/tweens.h"
#include "platform/utf8.h"
#include "shell/config_manager.h"
#include "shell/language_manager.h"
#include "shell/shell_layout.h"

namespace bs {
namespace {

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    // The search goes on behind the inserted text, so a replacement that itself contains `from` is
    // not replaced again. `from` must not be empty: find would match at each new position and the
    // loop would never end.
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

}  // namespace

TextManager::TextManager(float interval) : playInterval(interval) {}

void TextManager::SingletonAwake() {
    Build();
}

void TextManager::Build() {
    ui::Canvas& canvas = GetScene().Canvas();
    window = canvas.Add<ui::Button>("message.window", layout::kMessageWindow);
    window->normalColor = Color::Hex(0x140f14, 0.92f);
    // In a play that awaits taps, tapReady is still false while a message is being typed. A click
    // then completes the typing without also bringing up the next message; that takes a second
    // click.
    window->onClick = [this] {
        TapToFinish();
        OnTapNextMessage();
    };
    const layout::TextBox& box = layout::kMessageText;
    text = window->Add<ui::Text>("message.text", box.rect);
    text->style.size = box.size;
    text->style.wrap = box.wrap;
    text->color = defaultColor;
    nextMark = window->Add<ui::Image>("message.next", layout::kMessageNext);
    nextMark->picture = "Images/UI/Next";
    nextMark->SetActive(false);

    auto itemWindow = canvas.Add<ui::Panel>("message.item.window", layout::kItemWindow);
    itemWindow->color = Color::Hex(0x140f14, 0.0f);
    const layout::TextBox& itemBox = layout::kItemText;
    itemDescText = itemWindow->Add<ui::Text>("message.item", itemBox.rect);
    itemDescText->style.size = itemBox.size;
    itemDescText->style.wrap = itemBox.wrap;
    itemDescText->color = defaultColor;
}

void TextManager::SingletonStart() {
    // Without a LanguageManager both fields use the font key "en" with best fit off.
    const LanguageManager* language = LanguageManager::Inst();
    const std::string font = language != nullptr ? language->GetFont() : std::string("en");
    const bool bestFit = language != nullptr && language->CanUseBestFit();
    for (ui::Text* field : {text.get(), itemDescText.get()}) {
        field->style.fontKey = font;
        field->bestFit = bestFit;
        field->minSize = layout::kMessageText.minSize;
        // The largest size is the window's own font size, for the item field too.
        field->maxSize = text->style.size;
    }
}

// Message reads this when it starts a message, so a changed setting applies from the next one on.
// At normal speed a text of 100 code points takes 3 seconds; without a ConfigManager the normal
// speed is used.
float TextManager::playSpeed() const {
    const ConfigManager* config = ConfigManager::Inst();
    const ConfigManager::TextSpeed speed =
        config != nullptr ? config->textSpeed : ConfigManager::TextSpeed::NORMAL;
    switch (speed) {
        case ConfigManager::TextSpeed::SLOW:
            return playSpeedSlow;
        case ConfigManager::TextSpeed::FAST:
            return playSpeedFast;
        default:
            return playSpeedNormal;
    }
}

void TextManager::AddMessage(std::string message) {
    messageQueue.push_back(std::move(message));
}

void TextManager::PlayMessage() {
    StartRoutine(PlayInterval());
}

Routine TextManager::PlayInterval() {
    // An empty queue leaves endTextQueue as it was, so a play with nothing to show does not make
    // others wait.
    if (!messageQueue.empty()) {
        endTextQueue = false;
    }
    const std::size_t firstCount = messageQueue.size();
    // A later play takes the queue over; this one then leaves without a word, so that no two
    // plays take turns at the same queue and skip each other's lines.
    const std::uint64_t run = ++playRun_;
    auto superseded = [this, run] { return run != playRun_; };
    auto finished = [this] { return finish; };
    while (!messageQueue.empty()) {
        // The first message is shown without a wait. With three messages queued and none added
        // meanwhile, the loop sees the sizes 3, 2 and 1: it loads the first at once and holds back
        // the other two until the typing before them has finished and the pause is over.
        if (messageQueue.size() == firstCount) {
            LoadMessage();
        } else {
            if (!finish) {
                co_await Until(finished);
                if (superseded()) {
                    co_return;
                }
            }
            co_await Wait(PauseLeft());
            if (superseded()) {
                co_return;
            }
            LoadMessage();
        }
    }
    if (!finish) {
        co_await Until(finished);
        if (superseded()) {
            co_return;
        }
    }
    co_await Wait(PauseLeft());
    if (superseded()) {
        co_return;
    }
    // A superseded play has returned before this point, so it cannot release the waiting routines
    // while a newer play is still showing messages.
    endTextQueue = true;
}

void TextManager::PlayMessageWaitTapVer(bool isLastWait) {
    StartRoutine(PlayIntervalWaitTapVer(isLastWait));
}

Routine TextManager::PlayIntervalWaitTapVer(bool isLastWait) {
    if (!messageQueue.empty()) {
        endTextQueue = false;
    }
    const std::size_t firstCount = messageQueue.size();
    // A later play takes the queue over; this one then leaves without a word, so that no two
    // plays take turns at the same queue and skip each other's lines.
    const std::uint64_t run = ++playRun_;
    auto superseded = [this, run] { return run != playRun_; };
    auto finished = [this] { return finish; };
    auto tapped = [this] { return tap; };
    while (!messageQueue.empty()) {
        // Both flags are reset for each message: an old tap must not answer the next wait, and
        // clicks during the typing must not count as an answer.
        tapReady = false;
        tap = false;
        if (messageQueue.size() == firstCount) {
            LoadMessage();
        } else {
            if (!finish) {
                co_await Until(finished);
                if (superseded()) {
                    co_return;
                }
            }
            // From here on OnTapNextMessage accepts a tap; it sets `tap`, which ends the wait
            // below, and hides the mark again.
            ShowNextMark(true);
            tapReady = true;
            co_await Until(tapped);
            if (superseded()) {
                co_return;
            }
            LoadMessage();
        }
    }
    // A pass that waited for a tap leaves tapReady true. Cleared here, it lets a click during the
    // last message's typing complete that typing and nothing more.
    tapReady = false;
    if (!finish) {
        co_await Until(finished);
        if (superseded()) {
            co_return;
        }
    }
    if (isLastWait) {
        ShowNextMark(true);
        tap = false;  // the tap that brought up the last message is not its own
        tapReady = true;
        co_await Until(tapped);
        if (superseded()) {
            co_return;
        }
    } else {
        co_await Wait(PauseLeft());
        if (superseded()) {
            co_return;
        }
    }
    endTextQueue = true;
}

// PauseLeft needs both the time and the frame, so `finish` is set to true through this method
// rather than directly.
void TextManager::MarkFinished() {
    finish = true;
    finishedAt_ = GetEngine().GetClock().Now();
    finishedFrame_ = GetEngine().FrameCount();
}

double TextManager::PauseLeft() const {
    // Typing ends in the tweens' step, after the routines have run, so a routine sees `finish`
    // one frame late; that frame counts towards the pause, which thus runs from the end of the
    // typing to the frame. A `finish` older than that starts the pause now.
    double lag = 0.0;
    // With a pause of 0.5 s and typing that ended 0.016 s ago in the previous frame, 0.484 s are
    // left; if it ended two or more frames ago, the full 0.5 s are. The result is never negative,
    // even after a frame longer than the pause.
    if (GetEngine().FrameCount() - finishedFrame_ <= 1) {
        lag = GetEngine().GetClock().Now() - finishedAt_;
    }
    return std::max(0.0, static_cast<double>(playInterval) - lag);
}

void TextManager::SetColor(ui::Text& target) const {
    bool low = false;
    if (knightHealth) {
        if (auto health = knightHealth()) {
            // The limit is 30 % of the second value and counts as low itself: with 50 the limit is
            // 15, so 15 is red and 16 is not. Without a callback, or when it returns nothing, the
            // default colour stays.
            low = health->first <= health->second * 30.0f / 100.0f;
        }
    }
    target.color = low ? redColor : defaultColor;
}

std::string TextManager::ReplaceNewLine(std::string message) const {
    ReplaceAll(message, "{n}", "\n");
    // Without a LanguageManager only the {n} marks are replaced.
    if (const LanguageManager* language = LanguageManager::Inst()) {
        message = language->FillKnightName(std::move(message));
    }
    return message;
}

void TextManager::Message(const std::string& message) {
    // Stop marks a message still being typed as finished, so `finish` may be cleared only after
    // it; the other way round the new message would count as complete at once.
    Stop();
    finish = false;
    text->SetText({});
    // The typing time counts the text as passed in, placeholders and all.
    const double duration =
        static_cast<double>(playSpeed()) * static_cast<double>(CountCodepoints(message));
    SetColor(*text);
    text->SetText(ReplaceNewLine(message));
    if (tween != nullptr) {
        tween->Kill();
    }
    tween = ui::RevealText(GetScene().Tweens(), text, duration);
    tween->SetAutoKill(false);
    // The completion handler below captures `this`, so the tween is tied to this object's life.
    tween->SetLink(LifeToken());
    tween->OnComplete([this] { MarkFinished(); });
    tween->Play();
}

void TextManager::ItemMessage(const std::string& message) {
    // Neither `finish` nor the queue is touched, so an item text can appear beside a running play
    // without holding it up or moving it on.
    SetColor(*itemDescText);
    itemDescText->SetText({});
    itemDescText->SetText(ReplaceNewLine(message));
    if (itemTween_ != nullptr) {
        itemTween_->Kill();
    }
    itemTween_ = ui::RevealText(GetScene().Tweens(), itemDescText, playSpeed());
    itemTween_->Play();
}

void TextManager::FlushText(const std::string& message) {
    SetColor(*text);
    // A typing animation still running would hide this text again on its next step and leave
    // `finish` false for good; the shown message counts as complete instead.
    if (tween != nullptr && tween->IsPlaying()) {
        tween->Kill();
        MarkFinished();
    }
    text->SetText(message);
    // Lifts the limit on visible characters, which Stop may have left at 0.
    text->visibleCharacters = -1;
}

void TextManager::LoadMessage() {
    if (messageQueue.empty()) {
        log::Info("Queue empty.");
        return;
    }
    // The message leaves the queue before it is shown, so the size that the play routines compare
    // counts the messages still to come.
    std::string message = std::move(messageQueue.front());
    messageQueue.pop_front();
    Message(message);
}

void TextManager::TapToFinish() {
    if (tween != nullptr && tween->IsPlaying()) {
        tween->Complete();
    }
}

void TextManager::OnTapNextMessage() {
    // Accepts one tap per wait: once `tap` is set, further clicks change nothing until a play
    // clears it again.
    if (tapReady && !tap) {
        tap = true;
        ShowNextMark(false);
    }
}

void TextManager::ShowNextMark(bool shown) {
    nextMark->SetActive(shown);
}

void TextManager::Stop() {
    // With no typing under way nothing changes: a finished message stays visible and keeps its
    // finish time. Otherwise MarkFinished lets go a routine that waits for the typing that was cut
    // off.
    if (tween != nullptr && tween->IsPlaying()) {
        tween->Rewind();
        tween->Pause();
        text->visibleCharacters = 0;
        MarkFinished();
    }
}

void TextManager::TextSceneChangeInit() {
    // A play that is still waiting is not cancelled. Once its wait is over it finds the queue
    // empty, LoadMessage merely logs that, and the play runs on to set endTextQueue.
    Stop();
    messageQueue.clear();
}

void TextManager::Transition() {
    if (tween != nullptr && tween->IsPlaying()) {
        endTextQueue = false;
    }
}

std::string TextManager::GetTopQueueData() const {
    if (messageQueue.empty()) {
        return {};
    }
    log::Info(messageQueue.front());
    return messageQueue.front();
}

Routine TextManager::WaitTextQueue() {
    auto done = [this] { return endTextQueue; };
    co_await Until(done);
}

Routine TextManager::WaitTextInterval() {
    co_await Wait(playInterval);
}

void TextManager::ReportState(StateBlock& block) const {
    block.Add(StateSection::Message, "message", text->ShownText());
    if (!itemDescText->GetText().empty()) {
        block.Add(StateSection::Message, "item", itemDescText->ShownText());
    }
    if (nextMark->active) {
        block.Add(StateSection::Message, "next", "shown");
    }
}

}  // namespace bs
