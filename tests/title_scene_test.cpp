// The title scene: the first start's story before the main scene, the story from the
// information menu, taps during the story's fades, the early-build save, the language page
// and the privacy policy.

#include <gtest/gtest.h>

#include "platform/headless/headless_backend.h"
#include "run/save_data_manager.h"
#include "run/save_key.h"
#include "run/save_store.h"
#include "shell/language_manager.h"
#include "shell/privacy_page.h"
#include "shell/title_viewport.h"
#include "title/title_world.h"

namespace bs::test {
namespace {

// The tests run the title scene on a TitleWorld: they press controls by id, let virtual frames
// pass until the scene reaches the state in question, and check it through the title's elements,
// the engine's state block or the save. Waits are bounded, since Until gives -1 after its frame
// limit, so a stuck scene fails a test instead of hanging it. Press runs one frame after the tap,
// so the next check already sees that frame's effect. w.title stays null until LoadTitle has run.
// The story tests turn on one saved flag, which decides whether a start shows the story or goes
// straight to the main scene.
std::string Story(TitleWorld& w) {
    return w.title->textStory->GetText();
}

TEST(TitleScene, FirstStartShowsTheStoryThenMainAndALaterStartGoesStraightToMain) {
    TitleWorld w;
    // The test needs a save without the flag: with it set, the start would skip the story and the
    // wait below would run out.
    ASSERT_FALSE(SaveDataManager::IsShowedFirstStory());
    ASSERT_TRUE(w.Press("title.start"));
    ASSERT_TRUE(w.UntilStoryWaits());
    EXPECT_EQ(Story(w), "Night");
    EXPECT_EQ(w.world.engine().CollectState().Value("title"), "story");
    // The first wait returns at once, as "Night" is already waiting. The later ones rely on the
    // tap clearing isShowStoryNext within the one frame that Press runs; if it stayed set, the old
    // page's text would be compared with the next page's.
    for (const char* page : {"Night", "Tower", "Oath"}) {
        ASSERT_TRUE(w.UntilStoryWaits()) << page;
        EXPECT_EQ(Story(w), page);
        EXPECT_FALSE(w.IsMainLoaded()) << "the main scene waits for the story's end";
        EXPECT_TRUE(w.Press("title.story.skip")) << page;
    }
    ASSERT_GE(w.Until([&] { return w.IsMainLoaded(); }), 0);
    EXPECT_EQ(w.mainLoads, 1);
    EXPECT_TRUE(SaveDataManager::IsShowedFirstStory());
    // Kept on disk at once, so a kill before the main scene's first save keeps it.
    EXPECT_TRUE(PrefsFile(w.world.dataFolder())
                    .ReadBool(SaveKeyName(SaveKey::TitleIsShowedFirstStory), false));

    // Loading the title again takes the main scene away, so IsMainLoaded starts from false, and it
    // renews w.title. mainLoads belongs to the world and keeps counting, hence the 2 below.
    w.LoadTitle();
    ASSERT_TRUE(w.Press("title.start"));
    // Waits for either outcome, so a story shown here ends the wait and fails the next check by
    // name instead of using up the frame limit.
    ASSERT_GE(w.Until([&] { return w.IsMainLoaded() || w.title->IsStoryShown(); }), 0);
    EXPECT_TRUE(w.IsMainLoaded()) << "no story the second time";
    EXPECT_EQ(w.mainLoads, 2);
}

TEST(TitleScene, TheStoryFromTheInformationMenuReturnsToTheTitleWithoutTheFlag) {
    TitleWorld w;
    ASSERT_TRUE(w.Press("title.info"));
    EXPECT_EQ(w.title->CurrentPage(), TitlePage::InfoSelect);
    ASSERT_TRUE(w.Press("title.story"));
    ASSERT_TRUE(w.UntilStoryWaits());
    EXPECT_FALSE(w.Press("title.back")) << "the menu is out of reach under the story";
    // One tap for each of the three pages; the third, on "Oath", ends the story.
    for (int page = 0; page < 3; ++page) {
        ASSERT_TRUE(w.UntilStoryWaits());
        // `tap` of the scripts presses the message window; it advances as the story's tap does.
        EXPECT_TRUE(w.Press(page == 1 ? "message.window" : "title.story.skip"));
    }
    // The last tap need not end the story within its own frame; the alphas and the state below are
    // those after it has stopped.
    ASSERT_GE(w.Until([&] { return !w.title->IsStoryRunning(); }), 0);
    EXPECT_FALSE(w.title->IsStoryShown());
    EXPECT_FALSE(SaveDataManager::IsShowedFirstStory());
    EXPECT_FALSE(w.IsMainLoaded());
    EXPECT_FLOAT_EQ(w.title->imageTitle->Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(w.title->canvasGroupMenu->Alpha(), 1.0f);
    EXPECT_EQ(w.world.engine().CollectState().Value("title"), "info");
    EXPECT_TRUE(w.Press("title.back")) << "the menu answers again";
    EXPECT_EQ(w.title->CurrentPage(), TitlePage::FirstSelect);

    // The story can be read again, and a start afterwards still shows it (the flag is unset).
    ASSERT_TRUE(w.Press("title.start"));
    EXPECT_TRUE(w.UntilStoryWaits());
}

TEST(TitleScene, EachStoryPageShowsItsPictureWithTheTapHintAndTheSkipButton) {
    TitleWorld w;
    ASSERT_TRUE(w.Press("title.start"));
    int page = 0;
    for (const char* text : {"Night", "Tower", "Oath"}) {
        ASSERT_TRUE(w.UntilStoryWaits()) << text;
        // Counted up before use because the pictures are numbered from 1: "Night" goes with
        // Images/UI/Story/1, "Oath" with Images/UI/Story/3.
        ++page;
        EXPECT_EQ(Story(w), text);
        EXPECT_EQ(w.title->imageStory->picture, "Images/UI/Story/" + std::to_string(page));
        EXPECT_FLOAT_EQ(w.title->imageStory->Alpha(), 1.0f) << "the picture fades in with its text";
        const ui::Element* hint = w.title->canvasGroupStory->Find("title.story.hint");
        ASSERT_NE(hint, nullptr);
        EXPECT_TRUE(hint->IsShownInTree());
        const ui::Element* skip = w.title->canvasGroupStory->Find("title.story.skipall");
        ASSERT_NE(skip, nullptr);
        EXPECT_TRUE(skip->IsShownInTree());
        EXPECT_TRUE(w.Press("title.story.skip"));
    }
}

// The skip button ends the story wherever it is pressed, as its last page would: on the first
// start it records the story and goes on to the main scene; from the information menu it goes
// back to the title and records nothing.
TEST(TitleScene, TheSkipButtonEndsTheStoryAsItsLastPageWould) {
    struct Case {
        const char* name;
        // How the story is entered, and also the value expected of the saved flag at the end.
        bool fromStart;
        // Taps given before the skip button: 0 leaves "Night" on screen, 2 pass "Night" and
        // "Tower" and leave "Oath", the last page.
        int pagesReadFirst;
    };
    const Case cases[] = {
        {"first start, on the first page", true, 0},
        {"first start, on the second page", true, 1},
        {"information menu, on the first page", false, 0},
        {"information menu, on the last page", false, 2},
    };
    for (const Case& c : cases) {
        // Each case needs a world of its own: the flag recorded by one first start would make the
        // next one go past the story.
        TitleWorld w;
        if (c.fromStart) {
            ASSERT_TRUE(w.Press("title.start")) << c.name;
        } else {
            ASSERT_TRUE(w.Press("title.info")) << c.name;
            ASSERT_TRUE(w.Press("title.story")) << c.name;
        }
        for (int i = 0; i < c.pagesReadFirst; ++i) {
            ASSERT_TRUE(w.UntilStoryWaits()) << c.name;
            ASSERT_TRUE(w.Press("title.story.skip")) << c.name;
        }
        ASSERT_TRUE(w.UntilStoryWaits()) << c.name;
        ASSERT_TRUE(w.Press("title.story.skipall")) << c.name;
        ASSERT_GE(w.Until([&] { return !w.title->IsStoryRunning(); }), 0) << c.name;
        if (c.fromStart) {
            // The story may stop running before the main scene is in place, so the load has its
            // own wait.
            ASSERT_GE(w.Until([&] { return w.IsMainLoaded(); }), 0) << c.name;
            EXPECT_EQ(w.mainLoads, 1) << c.name;
        } else {
            EXPECT_FALSE(w.title->IsStoryShown()) << c.name;
            EXPECT_EQ(w.world.engine().CollectState().Value("title"), "info") << c.name;
        }
        EXPECT_EQ(SaveDataManager::IsShowedFirstStory(), c.fromStart) << c.name;
    }
}

TEST(TitleScene, ATapDuringAPageFadeCompletesTheFadeAndTheNextTapAdvances) {
    TitleSettings slow = QuickTitleSettings();
    // A fade of a whole second, against the usual 0.2, leaves room to catch a page half faded and
    // tap it there.
    slow.intervalStoryFade = 1.0f;
    TitleWorld w(true, slow);
    ASSERT_TRUE(w.Press("title.story.skip") == false) << "no story yet";
    ASSERT_TRUE(w.Press("title.info"));
    ASSERT_TRUE(w.Press("title.story"));
    // While the story layer fades in, taps are not honoured.
    EXPECT_FALSE(w.title->isUseSkip);
    // Only isSkip is checked, not what Press returns: a tap this early must not be remembered, or
    // it would cut short the first page's fade later.
    w.Press("title.story.skip");
    EXPECT_FALSE(w.title->isSkip);

    // The two alpha checks place the tap inside the fade, past its start and before its end;
    // outside that range the tap would test something else.
    ASSERT_GE(w.Until([&] { return w.title->textStory->Alpha() > 0.2f; }), 0);
    ASSERT_LT(w.title->textStory->Alpha(), 1.0f);
    EXPECT_EQ(Story(w), "Night");
    ASSERT_TRUE(w.Press("title.story.skip"));
    // With the frame inside Press this makes three frames since the tap, while most of the
    // one-second fade was still to come, so an alpha of 1 has to come from the tap.
    w.world.Frames(2);
    EXPECT_FLOAT_EQ(w.title->textStory->Alpha(), 1.0f) << "the fade is completed at once";
    EXPECT_EQ(Story(w), "Night") << "but the page stays";
    EXPECT_TRUE(w.title->isShowStoryNext);
    // Twice the length of the page's fade, so a page that moved on by itself would have begun to
    // do so by now.
    w.world.Seconds(2);
    EXPECT_EQ(Story(w), "Night") << "and waits for a tap";

    ASSERT_TRUE(w.Press("title.story.skip"));
    ASSERT_GE(w.Until([&] { return Story(w) == "Tower"; }), 0);
    // The fade-out of the first page is not cut short by the tap that started it.
    EXPECT_FALSE(w.title->isShowStoryNext);
}

TEST(TitleScene, AnEarlyBuildSaveIsReducedBeforeAnythingReadsIt) {
    // The title is left unloaded because loading it is what reduces the save; the old entries have
    // to be there first.
    TitleWorld w(false);
    PrefsFile& save = SaveStore();
    save.PutFloat(SaveKeyName(SaveKey::CurrentBlood), 5000);
    save.PutInt(SaveKeyName(SaveKey::CurrentGem), 42);
    save.PutBool(SaveKeyName(SaveKey::IsDeleteAds), true);
    // French is saved on purpose: if the language were read before the save is reduced, the title
    // would come up in French and not in English.
    save.PutInt(SaveKeyName(SaveKey::Language), static_cast<int>(Language::FR));
    save.PutInt(SaveKeyName(SaveKey::CurrentFloor), 77);
    ASSERT_TRUE(SaveDataManager::IsHaveTestVersionData());

    // Of the entries written above, the gems and IsDeleteAds survive this load, while the blood,
    // the floor and the saved language do not.
    w.LoadTitle();
    EXPECT_EQ(LanguageManager::Inst()->currentLanguage, Language::EN)
        << "the language is read from the reduced save (the device's, English)";
    EXPECT_FALSE(save.HasEntry(SaveKeyName(SaveKey::CurrentBlood)));
    EXPECT_FALSE(save.HasEntry(SaveKeyName(SaveKey::CurrentFloor)));
    EXPECT_EQ(save.ReadInt(SaveKeyName(SaveKey::CurrentGem), 0), 42);
    EXPECT_TRUE(save.ReadBool(SaveKeyName(SaveKey::IsDeleteAds), false));
    EXPECT_FALSE(SaveDataManager::IsHaveTestVersionData());
}

TEST(TitleScene, LanguageButtonsRelabelTheScreenAndSaveTheLanguage) {
    struct Case {
        const char* button;
        Language language;
        const char* start;   // a fixed label
        const char* chosen;  // the current-language label
        const char* back;
    };
    TitleWorld w;
    ASSERT_TRUE(w.Press("title.option"));
    EXPECT_EQ(w.title->CurrentPage(), TitlePage::OptionPage);
    EXPECT_EQ(w.world.engine().CollectState().Value("title"), "language");
    const Color unselected = w.title->colorUnSelectLanguage;
    // English comes last because the title already starts in it; placed first, its press would
    // change no label and prove nothing.
    for (const Case& c : {Case{"title.lang.fr", Language::FR, "Commencer", "Français", "Retour"},
                          Case{"title.lang.ja", Language::JA, "はじめる", "日本語", "戻る"},
                          Case{"title.lang.zh", Language::CN, "开始游戏", "简体中文", "返回"},
                          Case{"title.lang.pt", Language::PT, "Começar", "Português", "Voltar"},
                          Case{"title.lang.ko", Language::KO, "시작하기", "한국어", "돌아가기"},
                          Case{"title.lang.en", Language::EN, "Start", "English", "Back"}}) {
        ASSERT_TRUE(w.Press(c.button)) << c.button;
        EXPECT_EQ(w.Label("title.start"), c.start) << c.button;
        EXPECT_EQ(w.Label("title.back"), c.back) << c.button;
        EXPECT_EQ(w.title->textSelectLanguage->GetText(), c.chosen) << c.button;
        // In kTitleStrings a language's name is the same in each column, so "Français" stays
        // "Français" whatever is chosen. Korean has no such row there, so its name cannot come
        // from that table.
        EXPECT_EQ(w.Label(c.button), c.chosen) << "each button names its own language";
        // The order must follow the numeric values of Language, because the loop compares the
        // index with the chosen language cast to int. A label out of place would be checked for
        // the wrong colour.
        const std::shared_ptr<ui::Text> labels[] = {w.title->textJapanese,   w.title->textEnglish,
                                                    w.title->textChinese,    w.title->textFrench,
                                                    w.title->textPortuguese, w.title->textKorean};
        for (int i = 0; i < kLanguageCount; ++i) {
            EXPECT_EQ(labels[i]->color,
                      i == static_cast<int>(c.language) ? w.title->colorSelectLanguage : unselected)
                << c.button << " label " << i;
        }
        // The fallback of -1 matches no language index, so a missing entry cannot pass for a saved
        // one.
        EXPECT_EQ(SaveStore().ReadInt(SaveKeyName(SaveKey::Language), -1),
                  static_cast<int>(c.language))
            << "saved at once";
        EXPECT_EQ(w.world.engine().CollectState().Value("language"),
                  std::string(LanguageCode(c.language)));
    }
    EXPECT_EQ(w.title->textVersion->GetText(), "Ver. test");
}

// The shipped settings name no address of their own: the button opens the page among the
// game's files at the interface language's section, as the settings screen does.
TEST(TitleScene, WithNoAddressThePrivacyButtonOpensTheShippedPage) {
    TitleSettings settings = QuickTitleSettings();
    settings.privacyPolicyURL.clear();
    TitleWorld w(true, settings);
    ASSERT_TRUE(w.Press("title.info"));
    ASSERT_TRUE(w.Press("title.privacy"));
    // Stops the test here if nothing was opened, since the lines below index the first entry.
    ASSERT_EQ(w.opened.size(), 1u);
    EXPECT_EQ(w.opened[0], PrivacyPageUrl());
    // rfind from position 0 can match only at the very start, so this tests for a prefix.
    EXPECT_EQ(w.opened[0].rfind("file://", 0), 0u) << w.opened[0];
    EXPECT_NE(w.opened[0].find("/privacy/index.html#"), std::string::npos) << w.opened[0];
    EXPECT_EQ(w.world.engine().CollectState().Value("opened"), PrivacyPageUrl());

    // Replaces the hook set by TitleWorld, so this second press adds nothing to w.opened; the
    // engine's state alone tells how it ended.
    TitleSceneManager::Inst()->openUrl = [](std::string_view) { return false; };
    ASSERT_TRUE(w.Press("title.privacy"));
    EXPECT_EQ(w.world.engine().CollectState().Value("opened"), PrivacyPageUrl() + " (not opened)")
        << "a page the device could not open is not reported as opened";
}

TEST(TitleScene, PagesShowOneAtATimeWithTheFooterAndThePrivacyPolicyOpensItsAddress) {
    TitleWorld w;
    EXPECT_TRUE(w.title->bottomInfo->active);
    EXPECT_FALSE(w.title->backButton->active) << "the first menu has no way back";
    ASSERT_TRUE(w.Press("title.info"));
    EXPECT_FALSE(w.title->firstSelect->active);
    EXPECT_TRUE(w.title->infoSelect->active);
    EXPECT_TRUE(w.title->backButton->active);
    ASSERT_TRUE(w.Press("title.privacy"));
    EXPECT_EQ(w.opened, std::vector<std::string>{"https://privacy.test/policy"});
    EXPECT_EQ(w.world.engine().CollectState().Value("opened"), "https://privacy.test/policy");
    ASSERT_TRUE(w.Press("title.staff"));
    EXPECT_EQ(w.title->CurrentPage(), TitlePage::StaffPage);
    EXPECT_FALSE(w.title->infoSelect->active);
    EXPECT_FALSE(w.Press("title.start")) << "hidden with its page";
    // Called directly, as no button is pressed for it: with no page chosen, the footer goes as
    // well as the staff page.
    w.title->ChangePage(TitlePage::None, false);
    EXPECT_FALSE(w.title->bottomInfo->active);
    EXPECT_FALSE(w.title->staffPage->active);
}

TEST(TitleScene, AspectComponentsFollowTheWindow) {
    struct Case {
        Vec2 window;
        bool matchWidth;
        // The part of the window the camera draws to, as fractions of its size: x, y, width,
        // height.
        Viewport camera;
    };
    // The numbers follow from a 9:16 picture (0.5625). At 1280x720 the window's aspect is 1.7778,
    // so the picture takes 0.5625 / 1.7778 = 0.31640625 of the width and (1 - 0.31640625) / 2 =
    // 0.341796875 is left on each side. At 720x1600 the aspect is 0.45, so it takes 0.45 / 0.5625
    // = 0.8 of the height, with 0.1 above and below. Only this window, narrower than 9:16, matches
    // the width; an exact 9:16 does not.
    for (const Case& c : {Case{{720, 1280}, false, {0, 0, 1, 1}},
                          Case{{1280, 720}, false, {0.341796875f, 0, 0.31640625f, 1}},
                          Case{{720, 1600}, true, {0, 0.1f, 1, 0.8f}}}) {
        TitleWorld w(false);
        // Set before the title loads, so the scene is built with this window size from its first
        // frame.
        w.world.backend().SetWindowSize(c.window);
        w.LoadTitle();
        Scene* scene = w.world.engine().Scenes().Find("Title");
        auto* keeper = scene->Find<components::AspectKeeper>();
        auto* keep = scene->Find<components::KeepAspect>();
        ASSERT_NE(keeper, nullptr);
        ASSERT_NE(keep, nullptr);
        EXPECT_FLOAT_EQ(keeper->currentAspect, c.window.x / c.window.y);
        EXPECT_EQ(keeper->matchWidth, c.matchWidth) << c.window.x << "x" << c.window.y;
        // Compared with a tolerance because fractions such as 0.1 and 0.8 have no exact float
        // value.
        EXPECT_NEAR(keep->camera.x, c.camera.x, 1e-5);
        EXPECT_NEAR(keep->camera.y, c.camera.y, 1e-5);
        EXPECT_NEAR(keep->camera.width, c.camera.width, 1e-5);
        EXPECT_NEAR(keep->camera.height, c.camera.height, 1e-5);
    }
}

}  // namespace
}  // namespace bs::test
