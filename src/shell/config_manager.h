#pragma once
// The settings of the main scene and their panel: text speed, screen flash, music and effect
// volumes, the tutorial, the privacy policy and the way back to the title. Changes are kept in
// memory and reach the save with the next Save().

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/state_report.h"
#include "platform/tween.h"
#include "platform/ui/element.h"
#include "run/singleton.h"

namespace bs {

class ConfigManager : public Singleton<ConfigManager>, public StateReporter {
  public:
    enum class TextSpeed : int { SLOW = 0, NORMAL = 1, FAST = 2, MAX = 3 };

    // Labels from the current speed and flash, sliders from the current volumes; cursor hidden.
    void UpdateView();
    // SLOW -> NORMAL -> FAST -> SLOW.
    void OnClickChangeTextSpeed();
    void OnClickChangeFlash();
    // Opens the tutorial scene over the main scene.
    void OnClickTutorial();
    // Button sound; the shipped privacy page in the desktop's browser, at the current
    // language's section.
    void OnClickPrivacyPolicy();
    // Fades to black over timeFadeOut, then loads "Title".
    void OnClickGoToTitle();
    // Music volume follows the slider on every change.
    void OnValueChangeBGM();
    // Button sound, then effect volume from the slider; bound to the slider's release.
    void OnValueChangeSE();

    // Shows and hides the panel (the menu's settings button opens it).
    void OpenPanel();
    void ClosePanel();
    bool IsPanelShown() const;

    void ReportState(StateBlock& block) const override;

    TextSpeed textSpeed = TextSpeed::NORMAL;
    bool isFlash = true;
    float timeFadeOut = 2.0f;

    // The panel's parts (ids "config.*").
    std::shared_ptr<ui::Panel> panel;
    std::shared_ptr<ui::Text> textTextSpeed;
    std::shared_ptr<ui::Text> textFlash;
    std::shared_ptr<ui::Slider> sliderBGM;
    std::shared_ptr<ui::Slider> sliderSE;
    std::shared_ptr<ui::Image> imageCursor;
    std::shared_ptr<ui::Image> panelFade;

    // Opens the privacy page's address; unset, the desktop's browser does (headless: the page
    // is only looked for). Tests put their own here.
    std::function<bool(std::string_view url)> openPage;
    std::string lastOpenedPage;  // the privacy page's address once opened

  protected:
    void SingletonAwake() override;
    void SingletonStart() override;

  private:
    void Build();
    Routine ErGoToTitle();
    // Writes the settings and volumes and flushes the save file.
    void SaveSettings();

    bool leaving_ = false;
};

}  // namespace bs
