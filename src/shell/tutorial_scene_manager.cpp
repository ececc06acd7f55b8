/*
 * Runs the tutorial as two exclusive views, a topic list and a page view, over elements that Build
 * creates once. SingletonAwake builds them and adapts the canvas when another scene is loaded;
 * SingletonStart then writes the texts. Clicks change pageIndex and end in UpdatePage, which shows
 * the matching page and its number. The page, label and text vectors share the order of pages_, so
 * one index addresses the same topic in each of them.
 */
#include "shell/tutorial_scene_manager.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "shell/language_manager.h"
#include "shell/sound_manager.h"
#include "shell/title_content.h"

namespace bs {
namespace {

constexpr const char* kSceneName = "Tutorial";
// Over another scene the tutorial's canvas draws above every other canvas.
constexpr int kOverlaySortOrder = 1000;
// The page body's size in the languages that never shrink to fit (Japanese, Chinese, Korean).
constexpr float kFixedBodySize = 22.0f;

// Without a language manager each text is empty, so callers need no check of their own.
std::string TextOf(StringKey key) {
    const LanguageManager* manager = LanguageManager::Inst();
    return manager != nullptr ? manager->GetString(key) : std::string();
}

void PlayButtonSound() {
    SoundManager::Inst().PlaySE(Clip::AudioClipButtonPush);
}

}  // namespace

TutorialSceneManager::TutorialSceneManager(std::vector<TutorialPageSettings> pages)
    : pages_(std::move(pages)) {}

// Static, so a caller needs no tutorial instance. With no engine it returns silently, and with the
// scene unregistered it only logs a warning.
void TutorialSceneManager::OpenTutorial() {
    if (!Engine::HasCurrent()) {
        return;
    }
    SceneManager& scenes = Engine::Current().Scenes();
    if (!scenes.IsRegistered(kSceneName)) {
        log::Warning("Tutorial scene is not available");
        return;
    }
    if (scenes.Find(kSceneName) == nullptr) {
        scenes.LoadOnTop(kSceneName);
    }
}

void TutorialSceneManager::SingletonAwake() {
    Build();
    // A count above one means that another scene is loaded too. The tutorial then hides its own
    // backdrop so that scene stays visible, and raises its canvas above it.
    if (GetEngine().Scenes().LoadedCount() > 1) {
        for (const auto& object : disableObject) {
            object->SetActive(false);
        }
        canvas->sortOrder = kOverlaySortOrder;
    }
    ShowIndex(true);
}

void TutorialSceneManager::SingletonStart() {
    FillTexts();
    ShowIndex(true);
}

// Needs Build to have run, because it indexes topicLabels_ and pageTexts_ by the position in
// pages_. The font falls back to "en" and best fit to off when there is no language manager.
void TutorialSceneManager::FillTexts() {
    const LanguageManager* manager = LanguageManager::Inst();
    const std::string font = manager != nullptr ? manager->GetFont() : std::string("en");
    const bool bestFit = manager != nullptr && manager->CanUseBestFit();
    auto set = [&font](const std::shared_ptr<ui::Text>& text, std::string value) {
        text->SetText(std::move(value));
        text->style.fontKey = font;
    };
    set(textTitleIndex, TextOf(StringKey::TUTORIAL_INDEX_TITLE));
    set(textButtonCloseIndex, TextOf(StringKey::TUTORIAL_BUTTON_CLOSE));
    set(textButtonClosePage, TextOf(StringKey::TUTORIAL_BUTTON_CLOSE));
    set(textButtonPrev, TextOf(StringKey::TUTORIAL_BUTTON_PREV));
    set(textButtonNext, TextOf(StringKey::TUTORIAL_BUTTON_NEXT));
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        // One title serves both the button in the list and the heading of the page.
        const std::string title = TextOf(pages_[i].title);
        set(topicLabels_[i], title);
        set(pageTexts_[i].heading, title);
        std::string body;
        // Lines of a paragraph are joined by one line break and paragraphs by a blank line: {A, B}
        // and {C} become A, B, an empty line, then C. The separator depends on the body so far, so
        // nothing is put before the first text.
        for (const std::vector<StringKey>& paragraph : pages_[i].paragraphs) {
            if (!body.empty()) {
                body += "\n\n";
            }
            for (std::size_t k = 0; k < paragraph.size(); ++k) {
                body += (k > 0 ? "\n" : "") + TextOf(paragraph[k]);
            }
        }
        set(pageTexts_[i].body, body);
        // Only the languages that may shrink to fit do; the others take a size at which the
        // longest shipped page fits.
        pageTexts_[i].body->bestFit = bestFit;
        pageTexts_[i].body->style.size = bestFit ? 24.0f : kFixedBodySize;
    }
}

void TutorialSceneManager::OnClickIndex(const TutorialListItem& item) {
    PlayButtonSound();
    // The page is found by pointer identity, so the item must hold the same group that panelPages
    // holds. An unknown page falls back to the first one.
    auto found = std::find(panelPages.begin(), panelPages.end(), item.PanelPage());
    pageIndex = found == panelPages.end() ? 0 : static_cast<int>(found - panelPages.begin());
    ShowIndex(false);
    UpdatePage(true);
}

// Wraps downwards: with 5 pages, index 0 goes to 4 and index 3 goes to 2. The only sound is the
// page sound from UpdatePage.
void TutorialSceneManager::OnClickPrev() {
    const int count = static_cast<int>(panelPages.size());
    if (count == 0) {
        return;
    }
    pageIndex = pageIndex <= 0 ? count - 1 : pageIndex - 1;
    UpdatePage(true);
}

void TutorialSceneManager::OnClickNext() {
    const int count = static_cast<int>(panelPages.size());
    if (count == 0) {
        return;
    }
    // With 5 pages, index 4 goes back to 0. The >= also brings an index beyond the end back to the
    // first page.
    pageIndex = pageIndex >= count - 1 ? 0 : pageIndex + 1;
    UpdatePage(true);
}

void TutorialSceneManager::OnClickClose() {
    PlayButtonSound();
    ShowIndex(true);
}

void TutorialSceneManager::OnClickCloseIndex() {
    PlayButtonSound();
    SceneManager& scenes = GetEngine().Scenes();
    if (scenes.LoadedCount() > 1) {
        scenes.Unload(kSceneName);
    }
}

// The two panels are switched together so that exactly one is active; IsIndexShown relies on this
// and reads only panelIndex.
void TutorialSceneManager::ShowIndex(bool isShow) {
    panelIndex->SetActive(isShow);
    panelContents->SetActive(!isShow);
}

void TutorialSceneManager::ShowContents() {
    ShowIndex(false);
    UpdatePage(true);
}

// Does not change pageIndex, so callers set it first. The number shown counts from one: index 2 of
// 5 pages reads "3 / 5". With no pages it is blank.
void TutorialSceneManager::UpdatePage(bool isPlaySE) {
    if (isPlaySE) {
        SoundManager::Inst().PlaySE(Clip::AudioClipPage);
    }
    const int count = static_cast<int>(panelPages.size());
    for (int i = 0; i < count; ++i) {
        panelPages[i]->SetActive(i == pageIndex);
    }
    pageNumber_->SetText(count > 0 ? std::to_string(pageIndex + 1) + " / " + std::to_string(count)
                                   : std::string());
}

bool TutorialSceneManager::IsIndexShown() const {
    return panelIndex->active;
}

// "tutorial.scene": the battle tutorial reports its own "tutorial" line.
void TutorialSceneManager::ReportState(StateBlock& block) const {
    // The list takes precedence, since pageIndex keeps its last value while the page view is
    // hidden.
    if (IsIndexShown()) {
        block.Add("tutorial.scene", "index");
        return;
    }
    if (panelPages.empty()) {
        block.Add("tutorial.scene", "page -");
        return;
    }
    std::string value =
        "page " + std::to_string(pageIndex + 1) + "/" + std::to_string(panelPages.size());
    // The heading is added only when pageIndex lies inside pageTexts_, for example "page 2/5 | "
    // followed by that page's heading.
    if (pageIndex >= 0 && pageIndex < static_cast<int>(pageTexts_.size())) {
        value += " | " + pageTexts_[pageIndex].heading->GetText();
    }
    block.Add("tutorial.scene", value);
}

// The language manager is created before the tutorial manager, which asks for it when filling in
// its texts.
void BuildTutorialScene(Scene& scene, const TitleSettings& settings, const MasterData* data) {
    // Over the title or the main scene their language manager answers; this one only registers
    // when the tutorial is the only scene.
    scene.Create<LanguageManager>(data != nullptr ? *data : TitleContentTables());
    scene.Create<TutorialSceneManager>(settings.tutorialPages);
}

void BuildTutorialScene(Scene& scene) {
    BuildTutorialScene(scene, ShippedTitleSettings());
}

}  // namespace bs
