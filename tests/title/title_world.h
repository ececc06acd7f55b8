#pragma once
// A small title scene for the title's tests: its texts in six languages, quick fades, three
// story pages and three tutorial topics, on a headless engine with the virtual clock. "Main"
// is an empty scene that only counts its loads.

#include <string>

#include "data/master_data.h"
#include "platform/engine.h"
#include "platform/scene.h"
#include "shell/title_scene_manager.h"
#include "shell/tutorial_scene_manager.h"
#include "support/headless_world.h"

namespace bs::test {

inline constexpr const char* kTitleStrings =
    "Enum,Jp,En,Ch,Fr,Pr,Ko\n"
    "TITLE_BUTTON_START,はじめる,Start,开始游戏,Commencer,Começar,시작하기\n"
    "TITLE_BUTTON_INFO,情報,Info,信息,Infos,Info,정보\n"
    "TITLE_BUTTON_TUTORIAL,遊び方,How to Play,游戏说明,Aide,Como jogar,게임 방법\n"
    "TITLE_BUTTON_BACK,戻る,Back,返回,Retour,Voltar,돌아가기\n"
    "TITLE_BUTTON_STORY,物語,Story,故事,Histoire,História,이야기\n"
    "TITLE_BUTTON_SETTING,設定,Options,设置,Options,Opções,설정\n"
    "TITLE_LANGUAGE_SETTING,言語を選ぶ,Choose Language,选择语言,Choisir,Escolher,언어 선택\n"
    "TITLE_BUTTON_JAPANESE,日本語,日本語,日本語,日本語,日本語,日本語\n"
    "TITLE_BUTTON_ENGLISH,English,English,English,English,English,English\n"
    "TITLE_BUTTON_FRENCH,Français,Français,Français,Français,Français,Français\n"
    "TITLE_BUTTON_PORTUGUESE,Português,Português,Português,Português,Português,Português\n"
    "TITLE_BUTTON_CHINESE_TW,简体中文,简体中文,简体中文,简体中文,简体中文,简体中文\n"
    "TITLE_STORY01,夜,Night,夜,Nuit,Noite,밤\n"
    "TITLE_STORY02,塔,Tower,塔,Tour,Torre,탑\n"
    "TITLE_STORY03,誓い,Oath,誓言,Serment,Juramento,맹세\n"
    "TUTORIAL_INDEX_TITLE,遊び方,How to Play,游戏说明,Aide,Como jogar,게임 방법\n"
    "TUTORIAL_BUTTON_PREV,前へ,Prev,上一页,Préc.,Anterior,이전\n"
    "TUTORIAL_BUTTON_NEXT,次へ,Next,下一页,Suiv.,Próxima,다음\n"
    "TUTORIAL_BUTTON_CLOSE,閉じる,Close,关闭,Fermer,Fechar,닫기\n"
    "TUTORIAL_01_INDEX,塔を登る,The Climb,攀登,L'ascension,A escalada,탑 오르기\n"
    "TUTORIAL_01_TEXT01,一,One,一,Un,Um,하나\n"
    "TUTORIAL_02_TITLE,戦い,Battle,战斗,Combat,Batalha,전투\n"
    "TUTORIAL_02_TEXT01,二,Two,二,Deux,Dois,둘\n"
    "TUTORIAL_03_TITLE,士気,Morale,士气,Moral,Moral,사기\n"
    "TUTORIAL_03_TEXT01,三,Three,三,Trois,Três,셋\n";

inline TitleSettings QuickTitleSettings() {
    TitleSettings settings;
    settings.intervalWaitTitle = 0.1f;
    settings.intervalShowTitle = 0.2f;
    settings.intervalWaitBrand = 0.1f;
    settings.intervalShowBrand = 0.2f;
    settings.intervalStartStoryFade = 0.2f;
    settings.intervalStoryFade = 0.2f;
    settings.privacyPolicyURL = "https://privacy.test/policy";
    settings.listStoryTextKey = {StringKey::TITLE_STORY01, StringKey::TITLE_STORY02,
                                 StringKey::TITLE_STORY03};
    settings.tutorialPages = {
        {StringKey::TUTORIAL_01_INDEX, {"Images/NPC/Knight"}, {{StringKey::TUTORIAL_01_TEXT01}}},
        {StringKey::TUTORIAL_02_TITLE, {}, {{StringKey::TUTORIAL_02_TEXT01}}},
        {StringKey::TUTORIAL_03_TITLE, {}, {{StringKey::TUTORIAL_03_TEXT01}}},
    };
    return settings;
}

struct TitleWorld {
    // `load` false leaves the title unloaded, so that a test can prepare the save first.
    explicit TitleWorld(bool load = true, TitleSettings titleSettings = QuickTitleSettings())
        : settings(std::move(titleSettings)),
          data(MasterData::FromCsv({{"Entity_StringData", kTitleStrings}})) {
        SceneManager& scenes = world.engine().Scenes();
        scenes.Register("Main", [this](Scene&) { ++mainLoads; });
        scenes.Register("Tutorial",
                        [this](Scene& scene) { BuildTutorialScene(scene, settings, &data); });
        scenes.Register("Title", [this](Scene& scene) {
            BuildTitleScene(scene, settings, &data);
            TitleSceneManager::Inst()->openUrl = [this](std::string_view url) {
                opened.emplace_back(url);
                return true;
            };
        });
        if (load) {
            LoadTitle();
        }
    }

    // Loads the title in place of everything and lets its opening fade run to the first menu.
    void LoadTitle() {
        world.engine().Scenes().Load("Title");
        world.engine().Scenes().ApplyRequests();
        title = TitleSceneManager::Inst();
        // The first menu shows once the name has faded in; the opening fade may still cover it.
        Until([this] {
            return title->CurrentPage() == TitlePage::FirstSelect && world.engine().IsQuiet();
        });
    }

    // Presses a control by id as a tap would, then lets one frame pass.
    bool Press(const std::string& id) {
        lastRefusal.clear();
        const bool pressed = world.engine().Press(id, &lastRefusal);
        world.Frames(1);
        return pressed;
    }

    // Frames until the condition holds (at most `limit`); -1 when it never does.
    template <class F>
    int Until(F&& condition, int limit = 3000) {
        for (int frame = 0; frame <= limit; ++frame) {
            if (condition()) {
                return frame;
            }
            world.Frames(1);
        }
        return -1;
    }

    // Waits for the story to ask for a tap.
    bool UntilStoryWaits() {
        return Until([this] { return title->isShowStoryNext; }) >= 0;
    }

    bool IsMainLoaded() { return world.engine().Scenes().Find("Main") != nullptr; }
    std::string Label(const std::string& id) {
        auto* button = dynamic_cast<ui::Button*>(world.engine().FindElement(id));
        return button != nullptr ? button->Label().GetText() : std::string("<none>");
    }

    HeadlessWorld world;
    TitleSettings settings;
    MasterData data;
    TitleSceneManager* title = nullptr;
    int mainLoads = 0;
    std::vector<std::string> opened;
    std::string lastRefusal;  // why the last press was ignored
};

}  // namespace bs::test
