#pragma once
// The tutorial scene ("Tutorial"): a list of topics and one illustrated page per topic, browsed
// with previous and next (both wrap). Opened on top of the title or the main scene and unloaded
// when its list is closed; opened alone, its close button does nothing.

#include <memory>
#include <string>
#include <vector>

#include "platform/state_report.h"
#include "platform/ui/element.h"
#include "run/singleton.h"
#include "shell/title_settings.h"

namespace bs {

class MasterData;
class Scene;

// One topic of the list: its button and the page it opens.
class TutorialListItem {
  public:
    TutorialListItem(std::shared_ptr<ui::Button> button, std::shared_ptr<ui::Group> page)
        : button(std::move(button)), panelPage(std::move(page)) {}

    const std::shared_ptr<ui::Group>& PanelPage() const { return panelPage; }

    std::shared_ptr<ui::Button> button;
    std::shared_ptr<ui::Group> panelPage;
};

class TutorialSceneManager : public Singleton<TutorialSceneManager>, public StateReporter {
  public:
    explicit TutorialSceneManager(std::vector<TutorialPageSettings> pages = DefaultTutorialPages());

    // Loads "Tutorial" on top of the current scene (once).
    static void OpenTutorial();

    // Button sound; the item's page in the page view.
    void OnClickIndex(const TutorialListItem& item);
    // The previous page, from the first to the last.
    void OnClickPrev();
    // The next page, from the last to the first.
    void OnClickNext();
    // Button sound; back to the topic list.
    void OnClickClose();
    // Button sound; unloads the tutorial when it lies over another scene.
    void OnClickCloseIndex();
    // The topic list (true) or the page view (false).
    void ShowIndex(bool isShow);
    void ShowContents();
    // Optional page sound; shows only the page at pageIndex.
    void UpdatePage(bool isPlaySE);

    bool IsIndexShown() const;
    void ReportState(StateBlock& block) const override;

    std::shared_ptr<ui::Panel> panelIndex;
    std::shared_ptr<ui::Panel> panelContents;
    // Hidden when the tutorial is opened over another scene.
    std::vector<std::shared_ptr<ui::Element>> disableObject;
    ui::Canvas* canvas = nullptr;
    std::shared_ptr<ui::Text> textTitleIndex, textButtonCloseIndex, textButtonClosePage,
        textButtonPrev, textButtonNext;
    std::shared_ptr<ui::Group> scrollViewContent;
    std::vector<TutorialListItem> items;
    std::vector<std::shared_ptr<ui::Group>> panelPages;
    int pageIndex = 0;

  protected:
    void SingletonAwake() override;
    void SingletonStart() override;

  private:
    // Builds the list, the page view and one page per topic (tutorial_scene_view.cpp).
    void Build();
    // Fills the labels and the pages' texts in the current language.
    void FillTexts();

    std::vector<TutorialPageSettings> pages_;
    // The pages' text elements, by page: heading, then body.
    struct PageTexts {
        std::shared_ptr<ui::Text> heading;
        std::shared_ptr<ui::Text> body;
    };
    std::vector<PageTexts> pageTexts_;
    std::vector<std::shared_ptr<ui::Text>> topicLabels_;
    std::shared_ptr<ui::Text> pageNumber_;
};

// Builds the tutorial scene on `data` (the content tables when null).
void BuildTutorialScene(Scene& scene, const TitleSettings& settings,
                        const MasterData* data = nullptr);
void BuildTutorialScene(Scene& scene);

}  // namespace bs
