/*
 * Runs the title screen: it fades in the title pictures, shows one menu page at a time, switches
 * languages, and plays a story of pictures and texts before the first game. SingletonAwake builds
 * and hides the elements, and SingletonStart begins the fades that end in the first page. Longer
 * sequences are routines that wait for tweens or for flags set by clicks: the story's skip
 * handlers set isSkip and isSkipAll, which ShowStory and FadeObject read. storyRunning_ and
 * switching_ keep a second story or scene change from starting. BuildTitleScene creates the
 * manager together with the language manager and transition panel it looks up through Inst().
 */
#include "shell/title_scene_manager.h"

#include <algorithm>
#include <cmath>

#include "data/scene_settings.h"
#include "platform/device.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/ui/tweens.h"
#include "run/save_data_manager.h"
#include "shell/language_manager.h"
#include "shell/privacy_page.h"
#include "shell/sound_manager.h"
#include "shell/title_content.h"
#include "shell/title_viewport.h"
#include "shell/transition_panel.h"
#include "shell/tutorial_scene_manager.h"

namespace bs {
namespace {

// How often FadeObject steps the opacity.
constexpr double kFadeStepSeconds = 0.02;

// The Korean button's own label: the text table has no key for it.
constexpr const char* kKoreanLabel = "한국어";

// The picture of the story's page `page` (1 for the first).
std::string StoryPicture(int page) {
    return "Images/UI/Story/" + std::to_string(page);
}

// ReportState puts these words into the state report, so a changed word changes the report.
std::string_view PageName(TitlePage page) {
    switch (page) {
        case TitlePage::FirstSelect:
            return "first";
        case TitlePage::InfoSelect:
            return "info";
        case TitlePage::OptionPage:
            return "language";
        case TitlePage::StaffPage:
            return "staff";
        case TitlePage::None:
            break;
    }
    return "none";
}

void Play(const std::shared_ptr<Tween>& tween) {
    tween->SetEase(Ease::Linear).Play();
}

}  // namespace

TitleSceneManager::TitleSceneManager(const TitleSettings& settings)
    : intervalWaitTitle(settings.intervalWaitTitle),
      intervalShowTitle(settings.intervalShowTitle),
      intervalWaitBrand(settings.intervalWaitBrand),
      intervalShowBrand(settings.intervalShowBrand),
      intervalStartStoryFade(settings.intervalStartStoryFade),
      intervalStoryFade(settings.intervalStoryFade),
      privacyPolicyURL(settings.privacyPolicyURL),
      listStoryTextKey(settings.listStoryTextKey) {}

void TitleSceneManager::SingletonAwake() {
    // An early build's save is reduced to gems and ad removal before anything reads it (the
    // sound manager reads its volumes when it is first reached, just below). The reset logs
    // what it kept and where the old file went.
    if (SaveDataManager::IsHaveTestVersionData()) {
        SaveDataManager::ResetTestVersionData();
    }
    SoundManager::Inst().PlayBGM(Clip::AudioClipBgmTitle);
    // Build has to come before the lines below, which hide the elements it makes so that StartFade
    // can bring them in.
    Build();
    imageTitle->SetAlpha(0.0f);
    imageTitleSub->SetAlpha(0.0f);
    imageBrand->SetAlpha(0.0f);
    canvasGroupStory->SetActive(false);
    ChangePage(TitlePage::None, false);
    // The colour for unselected languages is the one the Japanese label was built with. It must be
    // read before UpdateText first recolours the labels, or the selected colour could be taken for
    // it.
    colorUnSelectLanguage = textJapanese->color;
}

void TitleSceneManager::SingletonStart() {
    StartFade();
}

void TitleSceneManager::StartFade() {
    TweenRunner& tweens = GetScene().Tweens();
    if (TransitionPanel* panel = TransitionPanel::Inst()) {
        panel->Init();
        panel->OpenPanelBlack();
        panel->CreateTween();
        // The panel is closed only when its tween has run to the end.
        panel->tween02->OnComplete([panel] { panel->ClosePanel(); });
        panel->tween02->Play();
    }
    auto title = ui::FadeTo(tweens, imageTitle, 1.0f, intervalShowTitle);
    title->SetDelay(intervalWaitTitle);
    Play(title);
    // The subtitle uses the brand's delay and length, so the two appear together.
    auto subtitle = ui::FadeTo(tweens, imageTitleSub, 1.0f, intervalShowBrand);
    subtitle->SetDelay(intervalWaitBrand);
    Play(subtitle);
    auto brand = ui::FadeTo(tweens, imageBrand, 1.0f, intervalShowBrand);
    // All delays count from the same moment, and the end of the brand's fade brings up the menu:
    // with a wait of 2 s and a fade of 1 s the first page appears after 3 s. UpdateText comes
    // first so that the page opens with its labels filled in.
    brand->SetDelay(intervalWaitBrand).OnComplete([this] {
        UpdateText();
        ChangePage(TitlePage::FirstSelect, false);
    });
    Play(brand);
}

// --- Pages ---

void TitleSceneManager::ChangePage(TitlePage showObject, bool isPlaySE) {
    if (isPlaySE) {
        PlayButtonSound();
    }
    // At most one page is active, and ReportState reads page_ to name it. The back button belongs
    // to the pages behind the first: StaffPage shows the staff page, the back button and the
    // bottom info, FirstSelect has no back button, and None hides everything here.
    page_ = showObject;
    firstSelect->SetActive(showObject == TitlePage::FirstSelect);
    infoSelect->SetActive(showObject == TitlePage::InfoSelect);
    optionPage->SetActive(showObject == TitlePage::OptionPage);
    staffPage->SetActive(showObject == TitlePage::StaffPage);
    backButton->SetActive(showObject != TitlePage::None && showObject != TitlePage::FirstSelect);
    bottomInfo->SetActive(showObject != TitlePage::None);
}

void TitleSceneManager::OnClickOption() {
    ChangePage(TitlePage::OptionPage, true);
}

void TitleSceneManager::OnClickInfo() {
    ChangePage(TitlePage::InfoSelect, true);
}

void TitleSceneManager::OnClickStaff() {
    ChangePage(TitlePage::StaffPage, true);
}

void TitleSceneManager::OnClickBackToFirst() {
    ChangePage(TitlePage::FirstSelect, true);
}

void TitleSceneManager::OnClickTutorial() {
    PlayButtonSound();
    TutorialSceneManager::OpenTutorial();
}

void TitleSceneManager::OnClickPrivacyPolicy() {
    PlayButtonSound();
    // With no address set, the policy is the page shipped among the game's files, as the
    // settings screen opens it; a publisher's own address takes its place.
    if (privacyPolicyURL.empty()) {
        lastOpenedUrl = OpenPrivacyPage(openUrl, GetEngine().GetBackend().IsHeadless());
        return;
    }
    lastOpenedUrl = privacyPolicyURL;
    // A set openUrl callback takes precedence over the system's own opener. A headless run without
    // a callback opens nothing and still counts as opened, so lastOpenedUrl holds the plain
    // address for the state report.
    bool opened = true;
    if (openUrl) {
        opened = openUrl(privacyPolicyURL);
    } else if (!GetEngine().GetBackend().IsHeadless()) {
        opened = OpenUrl(privacyPolicyURL);
    }
    if (!opened) {
        log::Warning("the privacy policy could not be opened: " + privacyPolicyURL);
        lastOpenedUrl += " (not opened)";
    }
}

void TitleSceneManager::OnClickSaveDataReset() {
    PlayButtonSound();
}

// --- Languages ---

void TitleSceneManager::OnClickLanguageJapanese() {
    ChangeLanguage(Language::JA);
}
void TitleSceneManager::OnClickLanguageEnglish() {
    ChangeLanguage(Language::EN);
}
void TitleSceneManager::OnClickLanguageChinese() {
    ChangeLanguage(Language::CN);
}
void TitleSceneManager::OnClickLanguageFrench() {
    ChangeLanguage(Language::FR);
}
void TitleSceneManager::OnClickLanguagePortuguese() {
    ChangeLanguage(Language::PT);
}
void TitleSceneManager::OnClickLanguageKorean() {
    ChangeLanguage(Language::KO);
}

void TitleSceneManager::ChangeLanguage(Language language) {
    PlayButtonSound();
    // The language is set before UpdateText, which reads the current language and its texts from
    // the manager.
    if (LanguageManager* manager = LanguageManager::Inst()) {
        manager->SetLanguage(language);
    }
    UpdateText();
}

void TitleSceneManager::UpdateText() {
    const LanguageManager* manager = LanguageManager::Inst();
    const Language current = manager != nullptr ? manager->currentLanguage : Language::EN;
    textLanguageSetting->SetText(TextOf(StringKey::TITLE_LANGUAGE_SETTING));
    textJapanese->SetText(TextOf(StringKey::TITLE_BUTTON_JAPANESE));
    textEnglish->SetText(TextOf(StringKey::TITLE_BUTTON_ENGLISH));
    textChinese->SetText(TextOf(StringKey::TITLE_BUTTON_CHINESE_TW));
    textFrench->SetText(TextOf(StringKey::TITLE_BUTTON_FRENCH));
    textPortuguese->SetText(TextOf(StringKey::TITLE_BUTTON_PORTUGUESE));
    // No key names Korean; its button and the current-language label read its own name rather
    // than the Japanese button's text.
    textKorean->SetText(kKoreanLabel);

    // The current language's numeric value is the index into this list, so the order must follow
    // the Language enum and the length must cover kLanguageCount. With a value of 2 the third
    // label, textChinese, gets the selected colour.
    const std::shared_ptr<ui::Text> labels[] = {textJapanese, textEnglish,    textChinese,
                                                textFrench,   textPortuguese, textKorean};
    const int currentIndex = static_cast<int>(current);
    for (int i = 0; i < kLanguageCount; ++i) {
        labels[i]->color = i == currentIndex ? colorSelectLanguage : colorUnSelectLanguage;
    }
    if (currentIndex >= 0 && currentIndex < kLanguageCount) {
        textSelectLanguage->SetText(labels[currentIndex]->GetText());
        textSelectLanguage->style.fontKey = labels[currentIndex]->style.fontKey;
    } else {
        // A value outside the list leaves all buttons in the unselected colour, and the label
        // falls back to the Japanese text and font.
        textSelectLanguage->SetText(textJapanese->GetText());
        textSelectLanguage->style.fontKey = textJapanese->style.fontKey;
    }
    textSelectLanguage->color = colorSelectLanguage;
    if (manager != nullptr) {
        textLanguageSetting->style.fontKey = manager->GetFont();
    }
    LanguageManager::UpdateAllText();
    textVersion->SetText("Ver. " + GetEngine().Device().versionText);
}

// --- Start and story ---

void TitleSceneManager::OnClickGameStart() {
    // A click during the story or the scene change is dropped before it makes a sound.
    if (switching_ || storyRunning_) {
        return;
    }
    PlayButtonSound();
    if (SaveDataManager::IsShowedFirstStory()) {
        SwitchSceneToMain();
    } else {
        // Passing true makes the story itself go on to the main scene when it ends.
        StartShowStory(true);
    }
}

void TitleSceneManager::StartShowStory(bool isStart) {
    if (storyRunning_ || switching_) {
        return;
    }
    // Set before the routine starts, so that a second call is turned away no matter when the
    // routine first runs.
    storyRunning_ = true;
    StartRoutine(ShowStory(isStart));
}

void TitleSceneManager::OnClickStorySkip() {
    // isUseSkip is true only while the pages are running. A tap during a fade ends that fade; a
    // tap on a page that is fully shown turns it.
    if (isUseSkip) {
        isSkip = true;
    }
}

void TitleSceneManager::OnClickStorySkipAll() {
    if (isUseSkip) {
        PlayButtonSound();
        isSkipAll = true;
        // isSkip is set as well because the fades and the wait for a tap look at that flag alone;
        // isSkipAll then ends the page loop.
        isSkip = true;
    }
}

bool TitleSceneManager::IsStoryShown() const {
    return canvasGroupStory->IsShownInTree();
}

void TitleSceneManager::FadeTitleLayer(float alpha) {
    TweenRunner& tweens = GetScene().Tweens();
    // The casts give the braced list a single element type, which the loop needs to deduce it.
    for (const std::shared_ptr<ui::Element>& element :
         {std::static_pointer_cast<ui::Element>(imageTitle),
          std::static_pointer_cast<ui::Element>(imageTitleSub),
          std::static_pointer_cast<ui::Element>(imageBrand),
          std::static_pointer_cast<ui::Element>(canvasGroupMenu)}) {
        Play(ui::FadeTo(tweens, element, alpha, intervalStartStoryFade));
    }
}

Routine TitleSceneManager::ShowStory(bool isStart) {
    // Flags left from an earlier showing would skip pages of this one, so they are cleared before
    // anything is shown.
    isUseSkip = false;
    isSkip = false;
    isSkipAll = false;
    textStory->SetText("");
    textStory->SetAlpha(0.0f);
    imageStory->SetAlpha(0.0f);
    // The menu is faded out and locked; the story layer covers it.
    canvasGroupMenu->interactable = false;
    FadeTitleLayer(0.0f);
    canvasGroupStory->SetAlpha(0.0f);
    canvasGroupStory->SetActive(true);
    auto storyIn = ui::FadeTo(GetScene().Tweens(), canvasGroupStory, 1.0f, intervalStartStoryFade);
    Play(storyIn);
    // A killed tween counts as an end too; otherwise the routine could wait for a completion that
    // never comes.
    auto storyShown = [storyIn] { return storyIn->IsComplete() || storyIn->IsKilled(); };
    co_await Until(storyShown);
    // The menu is switched off only now that the story layer's fade-in has ended, so it does not
    // vanish during the fade.
    canvasGroupMenu->SetActive(false);

    isUseSkip = true;
    ui::Element* next = canvasGroupStory->Find("title.story.next");
    int page = 0;
    for (StringKey key : listStoryTextKey) {
        // Text and picture change while both have opacity 0, after the reset above or the previous
        // page's fade-out. The page number grows before it is used: the first key goes with
        // Images/UI/Story/1, the third with Images/UI/Story/3.
        textStory->SetText(TextOf(key));
        imageStory->picture = StoryPicture(++page);
        if (const LanguageManager* manager = LanguageManager::Inst()) {
            textStory->style.fontKey = manager->GetFont();
        }
        co_await FadeObject(imageStory.get(), textStory.get(), intervalStoryFade, true);
        if (!isSkipAll) {
            // A tap during the fade-in has done its work by ending that fade. Without this reset
            // it would turn the page as well, before the page could be read.
            isSkip = false;
            isShowStoryNext = true;
            next->SetActive(true);
            auto tapped = [this] { return isSkip; };
            co_await Until(tapped);
            isShowStoryNext = false;
            next->SetActive(false);
        }
        // The tap that turned the page is used up; left set, it would cut the fade-out short too.
        // After a skip of everything the current page therefore still fades out before the loop
        // ends.
        isSkip = false;
        co_await FadeObject(imageStory.get(), textStory.get(), intervalStoryFade, false);
        if (isSkipAll) {
            break;
        }
    }
    imageStory->SetAlpha(0.0f);
    textStory->SetAlpha(0.0f);
    isUseSkip = false;
    isSkipAll = false;
    isSkip = false;

    if (isStart) {
        if (!SaveDataManager::IsShowedFirstStory()) {
            SaveDataManager::SetFlagShowedFirstStory();
            // Kept on disk at once: a kill before the first save of the main scene must not
            // show the story again.
            SaveDataManager::Flush();
        }
        // storyRunning_ is cleared and switching_ set without a wait in between, so no click can
        // start anything at the handover.
        storyRunning_ = false;
        SwitchSceneToMain();
        co_return;
    }
    // The menu is active again during the fade but stays locked until the story layer is gone, so
    // that a half-visible button cannot be pressed.
    canvasGroupMenu->SetActive(true);
    FadeTitleLayer(1.0f);
    auto storyOut = ui::FadeTo(GetScene().Tweens(), canvasGroupStory, 0.0f, intervalStartStoryFade);
    Play(storyOut);
    auto storyGone = [storyOut] { return storyOut->IsComplete() || storyOut->IsKilled(); };
    co_await Until(storyGone);
    canvasGroupStory->SetActive(false);
    canvasGroupMenu->interactable = true;
    storyRunning_ = false;
}

// The raw pointers are used again after each wait, so both elements must outlive the routine;
// either may be null.
Routine TitleSceneManager::FadeObject(ui::Element* image, ui::Text* text, float interval,
                                      bool isFadeIn) {
    const float target = isFadeIn ? 1.0f : 0.0f;
    auto apply = [image, text](float alpha) {
        if (image) {
            image->SetAlpha(alpha);
        }
        if (text) {
            text->SetAlpha(alpha);
        }
    };
    // The image's opacity is the starting point and the text follows it; the text's own value
    // counts only without an image. A fade-in from 0 over 1 s makes 50 steps of 0.02 each.
    float value = image ? image->Alpha() : (text ? text->Alpha() : target);
    // A fade of no length (or a bad setting) ends at once rather than dividing by nothing.
    const double steps = interval / kFadeStepSeconds;
    const float step = steps >= 1.0 ? static_cast<float>((target - value) / steps) : target - value;
    while (value != target) {
        // Checked before each step, so a tap during a wait takes effect when the routine next
        // runs, and the fade jumps to its end.
        if (isUseSkip && isSkip) {
            value = target;
            apply(value);
            break;
        }
        value = std::clamp(value + step, 0.0f, 1.0f);
        // Added float steps may miss the target by a little, so reaching or passing it sets the
        // exact value, on which the comparisons below rely. A step of 0 would never arrive and
        // ends the fade too.
        if ((isFadeIn && value >= target) || (!isFadeIn && value <= target) || step == 0.0f) {
            value = target;
        }
        apply(value);
        if (value == target) {
            break;
        }
        co_await Wait(kFadeStepSeconds);
    }
    // Needed when the image already has the target opacity: the loop does not run then, and the
    // text still has to take that value.
    apply(value);
}

void TitleSceneManager::SwitchSceneToMain() {
    if (switching_) {
        return;
    }
    // Set before the routine starts, so that repeated requests load the main scene once.
    switching_ = true;
    StartRoutine(ErSwitchSceneToMain());
}

Routine TitleSceneManager::ErSwitchSceneToMain() {
    TransitionPanel* panel = TransitionPanel::Inst();
    if (panel != nullptr) {
        panel->OpenPanel();
        panel->CreateTween();
        panel->tween01->Play();
        // The routine holds its own pointer, so it keeps waiting for this tween even if the panel
        // makes new ones meanwhile. Without a panel the main scene loads at once.
        auto fade = panel->tween01;
        auto faded = [fade] { return fade->IsComplete() || fade->IsKilled(); };
        co_await Until(faded);
    }
    GetEngine().Scenes().Load("Main");
}

// --- Helpers and state ---

void TitleSceneManager::PlayButtonSound() const {
    SoundManager::Inst().PlaySE(Clip::AudioClipTitleButton);
}

std::string TitleSceneManager::TextOf(StringKey key) const {
    const LanguageManager* manager = LanguageManager::Inst();
    // Without a LanguageManager the labels come out blank rather than failing.
    return manager != nullptr ? manager->GetString(key) : std::string();
}

void TitleSceneManager::ReportState(StateBlock& block) const {
    // page_ keeps its value while the story covers the menu, so the story is asked about first.
    block.Add("title", IsStoryShown() ? "story" : std::string(PageName(page_)));
    if (const LanguageManager* manager = LanguageManager::Inst()) {
        block.Add("language", std::string(LanguageCode(manager->currentLanguage)));
    }
    if (IsStoryShown()) {
        block.Add(StateSection::Message, "message", textStory->GetText());
    }
    if (!lastOpenedUrl.empty()) {
        block.Add("opened", lastOpenedUrl);
    }
}

// --- The scene ---

void BuildTitleScene(Scene& scene, const TitleSettings& settings, const MasterData* data) {
    scene.Create<TitleSceneManager>(settings);
    // A null `data` means that no tables are at hand, and the texts then come from the
    // process-wide title table.
    scene.Create<LanguageManager>(data != nullptr ? *data : TitleContentTables());
    const SceneSettings& shared = ShippedSceneSettings();
    // The manager copes without a panel, but the scene would then open and change without its
    // transition.
    scene.Create<TransitionPanel>(shared.transitionTime, shared.transitionWait);
    scene.Create<components::AspectKeeper>(settings.referenceWidth, settings.referenceHeight);
    scene.Create<components::KeepAspect>(settings.aspectX, settings.aspectY);
}

void BuildTitleScene(Scene& scene) {
    BuildTitleScene(scene, ShippedTitleSettings());
}

}  // namespace bs
