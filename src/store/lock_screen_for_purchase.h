#pragma once
// The full-screen lock shown while a purchase is under way: a title, a message, an icon that
// turns while the message is shown, and a quit button shown only after a long wait or with the
// result.

#include <memory>
#include <string>

#include "platform/behaviour.h"
#include "platform/state_report.h"
#include "platform/ui/element.h"
#include "shell/string_key.h"

namespace bs {

class LockScreenForPurchase : public Behaviour, public StateReporter {
  public:
    LockScreenForPurchase(float waitSecondShowButton = 30.0f, float rotateImageAngle = 360.0f);

    void SetTitle(const std::string& text);
    void SetMessage(const std::string& text);
    void SetTextButtonQuit(StringKey key);
    void ShowButtunQuit(bool shown);
    void SetActive(bool shown);
    // Hides the quit button, shows the lock, and shows the button after waitSecondShowButton.
    void ShowButtonDelay();
    void OnClickQuit();

    bool IsShown() const { return panel->active; }
    void ReportState(StateBlock& block) const override;

    float waitSecondShowButton;
    float rotateImageAngle;  // degrees a second about the vertical axis

    std::shared_ptr<ui::Panel> panel;
    std::shared_ptr<ui::Text> title;
    std::shared_ptr<ui::Text> message;
    std::shared_ptr<ui::Image> icon;
    std::shared_ptr<ui::Button> buttonQuit;

  protected:
    void Awake() override;
    void Update(double deltaSeconds) override;
    void OnDestroy() override;

  private:
    Routine ErShowButtonAfterWait();

    RoutineHandle waitForButton_;
    float angle_ = 0.0f;
};

}  // namespace bs
