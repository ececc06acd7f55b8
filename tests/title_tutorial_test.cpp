// The tutorial scene: opened over the title, its topics and pages with wrapping previous and
// next, and its close buttons over another scene and alone.

#include <gtest/gtest.h>

#include "title/title_world.h"

namespace bs::test {
namespace {

// Plays the tutorial scene through the title's test world, pressing buttons by their ids and
// reading the engine's collected state. TutorialWorld opens the scene from the title's button,
// runs a frame and then fetches the scene's manager. The "tutorial.scene" value tells which view
// is up: "index" for the list of topics, or the page's number, count and title. The last two tests
// set up a TitleWorld themselves, to run the scene alone and without pages.
struct TutorialWorld : TitleWorld {
    TutorialWorld() {
        Press("title.tutorial");
        world.Frames(1);
        tutorial = TutorialSceneManager::Inst();
    }
    std::string Shown() { return world.engine().CollectState().Value("tutorial.scene"); }
    // Fetched once in the constructor and not looked up again, so a test that closes the scene
    // should not rely on it afterwards.
    TutorialSceneManager* tutorial = nullptr;
};

TEST(TutorialScene, OpensOverTheTitleWithItsTopicsInOrder) {
    TutorialWorld w;
    ASSERT_NE(w.tutorial, nullptr);
    EXPECT_EQ(w.world.engine().CollectState().Value("scenes"), "Title,Tutorial");
    EXPECT_EQ(w.Shown(), "index");
    EXPECT_EQ(w.Label("tutorial.topic.0"), "The Climb");
    EXPECT_EQ(w.Label("tutorial.topic.2"), "Morale");
    EXPECT_EQ(w.Label("tutorial.close"), "Close");
    EXPECT_FALSE(w.Press("title.start")) << "the title below takes no tap";
    ASSERT_EQ(w.tutorial->panelPages.size(), 3u);
    for (std::size_t i = 0; i < w.tutorial->items.size(); ++i) {
        // Items and pages are paired by position: the topic at index 1 opens the panel at index 1.
        EXPECT_EQ(w.tutorial->items[i].PanelPage(), w.tutorial->panelPages[i]);
    }
    for (const auto& hidden : w.tutorial->disableObject) {
        EXPECT_FALSE(hidden->active) << "over another scene its own ground is hidden";
    }
}

TEST(TutorialScene, PrevAndNextWrapAroundThePages) {
    struct Case {
        const char* topic;
        const char* button;
        const char* expected;
    };
    // Ids count from 0 and the shown text from 1, so topic 2 is page 3/3. Next from there wraps to
    // page 1/3, and previous from topic 0 wraps to 3/3.
    for (const Case& c : {Case{"tutorial.topic.2", "tutorial.next", "page 1/3 | The Climb"},
                          Case{"tutorial.topic.0", "tutorial.prev", "page 3/3 | Morale"},
                          Case{"tutorial.topic.0", "tutorial.next", "page 2/3 | Battle"},
                          Case{"tutorial.topic.1", "tutorial.prev", "page 1/3 | The Climb"}}) {
        // A fresh world for each row, so no page left open by the row before can affect the
        // result.
        TutorialWorld w;
        ASSERT_TRUE(w.Press(c.topic)) << c.topic;
        ASSERT_TRUE(w.Press(c.button)) << c.topic << " " << c.button;
        EXPECT_EQ(w.Shown(), c.expected) << c.topic << " " << c.button;
        // Counting the active panels catches an old page that stays visible under the new one,
        // which the state text alone would not show.
        int shown = 0;
        for (const auto& page : w.tutorial->panelPages) {
            shown += page->active ? 1 : 0;
        }
        EXPECT_EQ(shown, 1) << "only the page at pageIndex";
    }
}

TEST(TutorialScene, ClosingThePageReturnsToTheListAndClosingTheListUnloadsTheScene) {
    TutorialWorld w;
    ASSERT_TRUE(w.Press("tutorial.topic.1"));
    EXPECT_EQ(w.Shown(), "page 2/3 | Battle");
    ASSERT_TRUE(w.Press("tutorial.page.close"));
    EXPECT_EQ(w.Shown(), "index");
    ASSERT_TRUE(w.Press("tutorial.close"));
    // The scene is looked up only after a frame has run, which gives the close request time to
    // take effect.
    w.world.Frames(1);
    EXPECT_EQ(w.world.engine().Scenes().Find("Tutorial"), nullptr);
    EXPECT_EQ(w.world.engine().CollectState().Value("scene"), "Title");
    EXPECT_TRUE(w.Press("title.info")) << "the title answers again";
}

TEST(TutorialScene, AloneItsListCannotBeClosedAndAForeignItemOpensTheFirstPage) {
    TitleWorld w(false);
    w.world.engine().Scenes().Load("Tutorial");
    w.world.engine().Scenes().ApplyRequests();
    w.world.Frames(1);
    TutorialSceneManager* tutorial = TutorialSceneManager::Inst();
    ASSERT_NE(tutorial, nullptr);
    for (const auto& shown : tutorial->disableObject) {
        EXPECT_TRUE(shown->active) << "alone it draws its own ground";
    }
    EXPECT_EQ(w.Label("tutorial.topic.1"), "Battle") << "its own texts when nothing lies below";
    // The press itself is accepted; what must not happen is the unloading, even after two more
    // frames.
    ASSERT_TRUE(w.Press("tutorial.close"));
    w.world.Frames(2);
    EXPECT_NE(w.world.engine().Scenes().Find("Tutorial"), nullptr);

    auto strange = std::make_shared<ui::Group>("elsewhere");
    // Starting from 2 shows that the 0 below comes from the click on the unknown item and not from
    // an untouched index.
    tutorial->pageIndex = 2;
    tutorial->OnClickIndex(TutorialListItem(nullptr, strange));
    EXPECT_EQ(tutorial->pageIndex, 0);
    EXPECT_FALSE(tutorial->IsIndexShown());
}

TEST(TutorialScene, WithoutPagesPrevAndNextDoNothing) {
    TitleSettings empty = QuickTitleSettings();
    empty.tutorialPages.clear();
    TitleWorld w(true, empty);
    ASSERT_TRUE(w.Press("title.tutorial"));
    w.world.Frames(1);
    TutorialSceneManager* tutorial = TutorialSceneManager::Inst();
    ASSERT_NE(tutorial, nullptr);
    // Called directly because an empty list has no topic to press.
    tutorial->ShowContents();
    tutorial->OnClickNext();
    tutorial->OnClickPrev();
    // With no pages there is no index to wrap to, so it must stay at 0, and the state shows a dash
    // instead of a number.
    EXPECT_EQ(tutorial->pageIndex, 0);
    EXPECT_EQ(w.world.engine().CollectState().Value("tutorial.scene"), "page -");
}

}  // namespace
}  // namespace bs::test
