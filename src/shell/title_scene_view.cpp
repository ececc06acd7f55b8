// The title scene's elements: the artwork layers, the menu pages with their footer, and the
// story layer. TitleSceneManager's behaviour lives in title_scene_manager.cpp.

#include "platform/scene.h"
#include "shell/language_manager.h"
#include "shell/title_scene_manager.h"

namespace bs {
namespace {

constexpr Color kParchment = Color::Hex(0xe8dcc8);
constexpr Color kDimText = Color::Hex(0x9a8c80);
constexpr Color kCrimson = Color::Hex(0xb03a2e);
constexpr Color kButtonFill = Color::Hex(0x120c12, 0.82f);
constexpr Color kFrameColor = Color::Hex(0x8a6d3b);
constexpr float kBorder = 3;
constexpr Color kWindowGround = Color::Hex(0x120c12);

// The menu column: buttons this wide, centred, one every kMenuStep from kMenuTop.
constexpr float kMenuWidth = 440;
constexpr float kMenuHeight = 74;
constexpr float kMenuTop = 640;
constexpr float kMenuStep = 92;
constexpr float kMenuLabelSize = 32;

// The story page: its picture above the screen's centre and its text below, so that the
// full-screen tap area's centre stays its own and every part can be pressed.
constexpr Rect kStoryPicture{120, 110, 480, 480};
constexpr Rect kStoryBox{60, 670, 600, 340};
constexpr Rect kStoryNext{344, 1024, 32, 24};
constexpr Rect kStoryHint{60, 1064, 600, 44};
constexpr Rect kStorySkip{540, 24, 156, 60};

void StyleLabel(ui::Text& text, float size) {
    text.style.size = size;
    text.style.wrap = false;
    text.style.hAlign = HAlign::Center;
    text.style.vAlign = VAlign::Middle;
    text.color = kParchment;
}

std::shared_ptr<ui::Button> MenuButton(ui::Element& parent, std::string id, int row, Rect box) {
    if (box.w <= 0) {
        box = {(kCanvasWidth - kMenuWidth) / 2, kMenuTop + kMenuStep * static_cast<float>(row),
               kMenuWidth, kMenuHeight};
    }
    auto button = parent.Add<ui::Button>(std::move(id), box);
    button->normalColor = kButtonFill;
    button->Label().rect = {12, 0, box.w - 24, box.h};
    StyleLabel(button->Label(), kMenuLabelSize);
    return button;
}

// A window: an opaque ground with a border, catching taps.
std::shared_ptr<ui::Panel> Window(ui::Element& parent, std::string id, Rect box) {
    auto ground = parent.Add<ui::Panel>(id, box);
    ground->color = kWindowGround;
    ground->raycastTarget = true;
    // A thin gold border: a stretched frame picture would swell its corners with the window.
    const Rect edges[] = {{0, 0, box.w, kBorder},
                          {0, box.h - kBorder, box.w, kBorder},
                          {0, 0, kBorder, box.h},
                          {box.w - kBorder, 0, kBorder, box.h}};
    for (int i = 0; i < 4; ++i) {
        auto edge = ground->Add<ui::Panel>(id + ".edge." + std::to_string(i), edges[i]);
        edge->color = kFrameColor;
    }
    return ground;
}

std::shared_ptr<ui::Text> LabelOf(const std::shared_ptr<ui::Button>& button) {
    return std::shared_ptr<ui::Text>(button, &button->Label());
}

}  // namespace

void TitleSceneManager::Build() {
    Scene& scene = GetScene();
    ui::Canvas& canvas = scene.Canvas();
    auto fixed = [&scene](const std::shared_ptr<ui::Text>& text, StringKey key) {
        scene.Create<LocalizationComponents>(text, key);
    };

    imageBG = canvas.Add<ui::Panel>("title.background", Rect{0, 0, kCanvasWidth, kCanvasHeight});
    imageBG->color = Color::Black();
    imageTitle = canvas.Add<ui::Image>("title.art", Rect{0, 0, kCanvasWidth, kCanvasHeight});
    imageTitle->picture = "Images/UI/Title";
    imageTitle->backdrop = true;
    imageBrand = canvas.Add<ui::Image>("title.logo", Rect{66, 118, 588, 112});
    imageBrand->picture = "Images/UI/Logo";
    imageBrand->preserveAspect = true;

    // The subtitle: a drop of blood between two thin rules under the name.
    imageTitleSub = canvas.Add<ui::Group>("title.subtitle", Rect{110, 246, 500, 40});
    auto rule = [&](std::string id, float x) {
        auto line = imageTitleSub->Add<ui::Panel>(std::move(id), Rect{x, 19, 200, 3});
        line->color = kCrimson;
    };
    rule("title.subtitle.left", 0);
    rule("title.subtitle.right", 300);
    auto drop = imageTitleSub->Add<ui::Image>("title.subtitle.drop", Rect{230, 0, 40, 40});
    drop->picture = "Images/UI/Blood";

    canvasGroupMenu = canvas.Add<ui::Group>("title.menu", Rect{0, 0, kCanvasWidth, kCanvasHeight});

    firstSelect = canvasGroupMenu->Add<ui::Group>("title.page.first",
                                                  Rect{0, 0, kCanvasWidth, kCanvasHeight});
    auto start = MenuButton(*firstSelect, "title.start", 0, {});
    start->onClick = [this] { OnClickGameStart(); };
    fixed(LabelOf(start), StringKey::TITLE_BUTTON_START);
    auto tutorial = MenuButton(*firstSelect, "title.tutorial", 1, {});
    tutorial->onClick = [this] { OnClickTutorial(); };
    fixed(LabelOf(tutorial), StringKey::TITLE_BUTTON_TUTORIAL);
    optionButton = MenuButton(*firstSelect, "title.option", 2, {});
    optionButton->onClick = [this] { OnClickOption(); };
    fixed(LabelOf(optionButton), StringKey::TITLE_BUTTON_SETTING);
    auto info = MenuButton(*firstSelect, "title.info", 3, {});
    info->onClick = [this] { OnClickInfo(); };
    fixed(LabelOf(info), StringKey::TITLE_BUTTON_INFO);

    infoSelect =
        canvasGroupMenu->Add<ui::Group>("title.page.info", Rect{0, 0, kCanvasWidth, kCanvasHeight});
    auto story = MenuButton(*infoSelect, "title.story", 0, {});
    story->onClick = [this] { StartShowStory(false); };
    fixed(LabelOf(story), StringKey::TITLE_BUTTON_STORY);
    auto staff = MenuButton(*infoSelect, "title.staff", 1, {});
    staff->onClick = [this] { OnClickStaff(); };
    fixed(LabelOf(staff), StringKey::TITLE_BUTTON_STAFF_CREDIT);
    auto privacy = MenuButton(*infoSelect, "title.privacy", 2, {});
    privacy->onClick = [this] { OnClickPrivacyPolicy(); };
    fixed(LabelOf(privacy), StringKey::TITLE_BUTTON_PRIVACY_POLICY);

    // The language page: a window with the heading, the current language and six buttons.
    optionPage = canvasGroupMenu->Add<ui::Group>("title.page.language",
                                                 Rect{0, 0, kCanvasWidth, kCanvasHeight});
    auto languageWindow = Window(*optionPage, "title.language.window", Rect{60, 560, 600, 560});
    textLanguageSetting =
        languageWindow->Add<ui::Text>("title.language.heading", Rect{20, 26, 560, 52});
    StyleLabel(*textLanguageSetting, 34);
    textSelectLanguage =
        languageWindow->Add<ui::Text>("title.language.current", Rect{20, 80, 560, 40});
    StyleLabel(*textSelectLanguage, 26);
    struct LanguageButton {
        const char* id;
        std::shared_ptr<ui::Text>* label;
        void (TitleSceneManager::*onClick)();
    };
    const LanguageButton languageButtons[] = {
        {"title.lang.ja", &textJapanese, &TitleSceneManager::OnClickLanguageJapanese},
        {"title.lang.en", &textEnglish, &TitleSceneManager::OnClickLanguageEnglish},
        {"title.lang.zh", &textChinese, &TitleSceneManager::OnClickLanguageChinese},
        {"title.lang.fr", &textFrench, &TitleSceneManager::OnClickLanguageFrench},
        {"title.lang.pt", &textPortuguese, &TitleSceneManager::OnClickLanguagePortuguese},
        {"title.lang.ko", &textKorean, &TitleSceneManager::OnClickLanguageKorean},
    };
    for (int i = 0; i < 6; ++i) {
        const LanguageButton& entry = languageButtons[i];
        const Rect box{40.0f + static_cast<float>(i % 2) * 270.0f,
                       142.0f + static_cast<float>(i / 2) * 96.0f, 250, 76};
        auto button = MenuButton(*languageWindow, entry.id, 0, box);
        auto handler = entry.onClick;
        button->onClick = [this, handler] { (this->*handler)(); };
        *entry.label = LabelOf(button);
        // Each language's name is written in its own script, whatever the current language.
        (*entry.label)->style.fontKey = std::string(LanguageCode(static_cast<Language>(i)));
    }

    // The staff page: the credits in a window.
    staffPage = canvasGroupMenu->Add<ui::Group>("title.page.staff",
                                                Rect{0, 0, kCanvasWidth, kCanvasHeight});
    auto staffWindow = Window(*staffPage, "title.staff.window", Rect{60, 520, 600, 600});
    auto staffText = staffWindow->Add<ui::Text>("title.staff.text", Rect{30, 40, 540, 440});
    StyleLabel(*staffText, 28);
    staffText->style.wrap = true;
    staffText->style.lineSpacing = 1.2f;
    fixed(staffText, StringKey::TITLE_STAFF);

    // One way back for every page but the first, at the foot of the column and the windows.
    backButton = MenuButton(*canvasGroupMenu, "title.back", 0,
                            Rect{(kCanvasWidth - 300) / 2, 1030, 300, kMenuHeight});
    backButton->onClick = [this] { OnClickBackToFirst(); };
    fixed(LabelOf(backButton), StringKey::TITLE_BUTTON_BACK);

    // The footer under every page: the version.
    bottomInfo = canvasGroupMenu->Add<ui::Group>("title.footer", Rect{0, 1224, kCanvasWidth, 44});
    textVersion = bottomInfo->Add<ui::Text>("title.version", Rect{24, 0, kCanvasWidth - 48, 44});
    StyleLabel(*textVersion, 20);
    textVersion->style.hAlign = HAlign::Right;
    textVersion->color = kDimText;

    // The story layer: a tap anywhere goes on; the text box is the message window.
    canvasGroupStory =
        canvas.Add<ui::Group>("title.storylayer", Rect{0, 0, kCanvasWidth, kCanvasHeight});
    auto skip = canvasGroupStory->Add<ui::Button>("title.story.skip",
                                                  Rect{0, 0, kCanvasWidth, kCanvasHeight});
    skip->color = Color::Clear();
    skip->onClick = [this] { OnClickStorySkip(); };
    auto window = canvasGroupStory->Add<ui::Button>("message.window", kStoryBox);
    window->color = Color::Clear();
    window->onClick = [this] { OnClickStorySkip(); };
    textStory = LabelOf(window);
    textStory->rect = {0, 0, kStoryBox.w, kStoryBox.h};
    StyleLabel(*textStory, 32);
    textStory->style.wrap = true;
    textStory->style.lineSpacing = 1.35f;
    imageStory = canvasGroupStory->Add<ui::Image>("title.story.picture", kStoryPicture);
    imageStory->preserveAspect = true;
    auto next = canvasGroupStory->Add<ui::Image>("title.story.next", kStoryNext);
    next->picture = "Images/UI/Next";
    // Always shown, so that a newcomer knows a tap goes on and the story can be left.
    auto hint = canvasGroupStory->Add<ui::Text>("title.story.hint", kStoryHint);
    StyleLabel(*hint, 24);
    hint->color = kDimText;
    fixed(hint, StringKey::TITLE_STORY_TAP);
    auto skipAll = MenuButton(*canvasGroupStory, "title.story.skipall", 0, kStorySkip);
    StyleLabel(skipAll->Label(), 26);
    skipAll->onClick = [this] { OnClickStorySkipAll(); };
    fixed(LabelOf(skipAll), StringKey::TITLE_STORY_SKIP);
    next->SetActive(false);
}

}  // namespace bs
