#pragma once
// The title scene ("Title"): the artwork fades in, the player picks a language, reads the
// information pages (story, staff, privacy policy), opens the tutorial, or starts the game, which
// on the very first start shows the opening story before the main scene loads.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/routine.h"
#include "platform/state_report.h"
#include "platform/ui/element.h"
#include "run/singleton.h"
#include "shell/language.h"
#include "shell/string_key.h"
#include "shell/title_settings.h"

namespace bs {

class MasterData;
class Scene;

// The title menu pages; None hides them all (and the footer).
enum class TitlePage { None, FirstSelect, InfoSelect, OptionPage, StaffPage };

class TitleSceneManager : public Singleton<TitleSceneManager>, public StateReporter {
  public:
    explicit TitleSceneManager(const TitleSettings& settings = {});

    // The title's buttons.
    // Button sound; the main scene, or first the story when it has never been shown.
    void OnClickGameStart();
    // The language page.
    void OnClickOption();
    void OnClickInfo();
    // Button sound; the tutorial scene on top of this one.
    void OnClickTutorial();
    void OnClickStaff();
    // The story; `isStart` goes on to the main scene after it, otherwise back to the title.
    void StartShowStory(bool isStart);
    // Button sound; the privacy policy in the browser.
    void OnClickPrivacyPolicy();
    void OnClickBackToFirst();
    void OnClickLanguageJapanese();
    void OnClickLanguageEnglish();
    void OnClickLanguageChinese();
    void OnClickLanguageFrench();
    void OnClickLanguagePortuguese();
    void OnClickLanguageKorean();
    // Button sound only; nothing is reset.
    void OnClickSaveDataReset();
    // A tap on the story: skips the running fade, or shows the next page.
    void OnClickStorySkip();
    // The story's skip button: ends the story after the page on screen has faded out, as
    // after its last page.
    void OnClickStorySkipAll();

    // Shows exactly `showObject` (with the footer), or nothing for None.
    void ChangePage(TitlePage showObject, bool isPlaySE);
    // Button sound, saves the language at once, relabels the screen.
    void ChangeLanguage(Language language);
    // The language page's labels and colours, every fixed label, the version.
    void UpdateText();
    // Fades to black, then loads "Main" in place of the title.
    void SwitchSceneToMain();

    TitlePage CurrentPage() const { return page_; }
    bool IsStoryShown() const;
    bool IsStoryRunning() const { return storyRunning_; }
    void ReportState(StateBlock& block) const override;

    // Timings and content (scene settings).
    float intervalWaitTitle;
    float intervalShowTitle;
    float intervalWaitBrand;
    float intervalShowBrand;
    float intervalStartStoryFade;
    float intervalStoryFade;
    std::string privacyPolicyURL;
    std::vector<StringKey> listStoryTextKey;
    Color colorSelectLanguage = Color::Hex(0x6fdc6f);
    Color colorUnSelectLanguage;

    // The tests' hook for opening an address; unset, a window opens the device's browser and
    // headless only records it.
    std::function<bool(std::string_view)> openUrl;
    std::string lastOpenedUrl;

    // The scene's parts (ids "title.*").
    std::shared_ptr<ui::Panel> imageBG;
    std::shared_ptr<ui::Image> imageTitle;
    std::shared_ptr<ui::Group> imageTitleSub;
    std::shared_ptr<ui::Image> imageBrand;
    std::shared_ptr<ui::Group> firstSelect, infoSelect, optionPage, staffPage;
    std::shared_ptr<ui::Group> bottomInfo;
    std::shared_ptr<ui::Button> optionButton;
    std::shared_ptr<ui::Button> backButton;  // shown with every page but the first
    std::shared_ptr<ui::Text> textLanguageSetting, textJapanese, textEnglish, textChinese,
        textFrench, textPortuguese, textKorean, textSelectLanguage, textVersion;
    std::shared_ptr<ui::Group> canvasGroupStory, canvasGroupMenu;
    std::shared_ptr<ui::Text> textStory;
    std::shared_ptr<ui::Image> imageStory;  // the page's picture, faded with its text

    bool isShowStoryNext = false;  // the story waits for a tap to go on
    bool isUseSkip = false;        // taps on the story are honoured
    bool isSkip = false;           // the player tapped the story
    bool isSkipAll = false;        // the player pressed the story's skip button

  protected:
    void SingletonAwake() override;
    void SingletonStart() override;

  private:
    // Builds the elements (title_scene_view.cpp).
    void Build();
    void StartFade();
    Routine ShowStory(bool isStart);
    // Steps the opacity of `image` (else `text`) to 1 or 0 every 0.02 seconds over `interval`;
    // a tap while skipping is allowed ends it at the final opacity.
    // The elements outlive the routine (both belong to this scene).
    Routine FadeObject(ui::Element* image, ui::Text* text, float interval, bool isFadeIn);
    Routine ErSwitchSceneToMain();
    // Fades the title images and the menu layer to `alpha` over the story's fade time.
    void FadeTitleLayer(float alpha);
    void PlayButtonSound() const;
    std::string TextOf(StringKey key) const;

    TitlePage page_ = TitlePage::None;
    bool storyRunning_ = false;
    bool switching_ = false;
};

// Builds the title scene: its manager first (so an early-build save is reduced before anything
// reads the save), then the language manager (on `data`, or the text table when null), the
// fade panel and the aspect components.
void BuildTitleScene(Scene& scene, const TitleSettings& settings, const MasterData* data = nullptr);
void BuildTitleScene(Scene& scene);

}  // namespace bs
