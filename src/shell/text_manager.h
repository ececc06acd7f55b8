#pragma once
// The message window of the main scene: a first-in first-out queue of messages typed out one
// character after another at the text speed of the settings, with a pause between messages or a
// tap awaited before each next one. Places and battles wait for `endTextQueue`.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/state_report.h"
#include "platform/tween.h"
#include "platform/ui/element.h"
#include "run/singleton.h"

namespace bs {

class TextManager : public Singleton<TextManager>, public StateReporter {
  public:
    // `playInterval`: the pause between messages, a scene setting.
    explicit TextManager(float playInterval = 0.5f);

    // Appends to the queue; nothing is shown yet.
    void AddMessage(std::string message);
    // Starts a new PlayInterval routine.
    void PlayMessage();
    // Shows the queue, pausing playInterval between messages.
    Routine PlayInterval();
    void PlayMessageWaitTapVer(bool isLastWait);
    // Like PlayInterval, but a tap is awaited before every message after the first (and after
    // the last one too when `isLastWait`).
    Routine PlayIntervalWaitTapVer(bool isLastWait);
    // Types one message into the window at once, bypassing the queue.
    void Message(const std::string& message);
    // Types a message into the item field over the time of one character.
    void ItemMessage(const std::string& message);
    // Shows the message at once, unchanged.
    void FlushText(const std::string& message);
    // Shows the oldest queued message; only logs "Queue empty." when there is none.
    void LoadMessage();
    // A tap on the window: completes the typing, and answers an awaited tap.
    void TapToFinish();
    void OnTapNextMessage();
    // Rewinds and pauses a running typing animation; `finish` becomes true.
    void Stop();
    // Stop() and an empty queue.
    void TextSceneChangeInit();
    void Transition();
    // The oldest queued message (logged), or empty text.
    std::string GetTopQueueData() const;
    Routine WaitTextQueue();
    Routine WaitTextInterval();

    // Seconds per character of the current text speed.
    float playSpeed() const;

    void ReportState(StateBlock& block) const override;

    // How the window learns the knight's health, for the red low-health colour: none outside a
    // run. The main scene sets it to read its knight.
    std::function<std::optional<std::pair<float, float>>()> knightHealth;

    std::shared_ptr<ui::Button> window;
    std::shared_ptr<ui::Text> text;
    std::shared_ptr<ui::Text> itemDescText;
    std::shared_ptr<ui::Image> nextMark;
    std::deque<std::string> messageQueue;

    static constexpr float playSpeedSlow = 0.04f;
    static constexpr float playSpeedNormal = 0.03f;
    static constexpr float playSpeedFast = 0.02f;
    float playInterval;
    Color defaultColor = Color::Hex(0xe8dcc8);
    Color redColor = Color::Hex(0xe04030);

    std::shared_ptr<Tween> tween;
    bool finish = true;
    bool endTextQueue = true;
    bool tapReady = false;
    bool tap = true;

  protected:
    void SingletonAwake() override;
    void SingletonStart() override;

  private:
    void Build();
    void SetColor(ui::Text& target) const;
    std::string ReplaceNewLine(std::string message) const;
    void ShowNextMark(bool shown);
    void MarkFinished();
    // The pause still to wait after the current message finished.
    double PauseLeft() const;

    std::shared_ptr<Tween> itemTween_;
    double finishedAt_ = 0.0;
    long long finishedFrame_ = -10;
    std::uint64_t playRun_ = 0;  // counts the plays; only the latest may take from the queue
};

}  // namespace bs
