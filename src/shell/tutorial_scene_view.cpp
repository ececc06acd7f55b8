// The tutorial scene's elements: the backdrop, the topic list and the page view with one page
// per topic (heading, a strip of pictures, the body). TutorialSceneManager's behaviour lives in
// tutorial_scene_manager.cpp.

#include <algorithm>

#include "platform/scene.h"
#include "shell/tutorial_scene_manager.h"

namespace bs {
namespace {

constexpr Color kParchment = Color::Hex(0xe8dcc8);
constexpr Color kDimText = Color::Hex(0x9a8c80);
constexpr Color kHeading = Color::Hex(0xe0b070);
constexpr Color kButtonFill = Color::Hex(0x120c12, 0.9f);
constexpr Color kWindowGround = Color::Hex(0x120c12);
constexpr Color kFrameColor = Color::Hex(0x8a6d3b);
constexpr float kBorder = 3;

constexpr Rect kIndexWindow{40, 100, 640, 1080};
constexpr Rect kContentsWindow{30, 70, 660, 1140};
// Topics are 70 high at a step of 80, which leaves a gap of 10 between buttons.
constexpr float kTopicTop = 110;
constexpr float kTopicStep = 80;
constexpr float kTopicHeight = 70;
// The picture strip of a page and the largest picture in it.
constexpr Rect kStrip{30, 100, 600, 150};
// At 128 a picture and its 4-unit frame edges take 136 of the strip's 150, leaving 7 free above
// and below.
constexpr float kPictureMax = 128;
// Starts 22 below the strip, which ends at 250, and ends at 972, 16 above the page number at 988.
constexpr Rect kBody{36, 272, 588, 700};

// A thin gold border around a window's opaque ground (a stretched frame picture would swell its
// corners with the window).
void AddFrame(ui::Panel& window, Rect box) {
    // Edge positions are relative to the window, so only the box's width and height count. For the
    // 660 by 1140 window the bottom edge lies at y 1137 and the right edge at x 657.
    const Rect edges[] = {{0, 0, box.w, kBorder},
                          {0, box.h - kBorder, box.w, kBorder},
                          {0, 0, kBorder, box.h},
                          {box.w - kBorder, 0, kBorder, box.h}};
    for (int i = 0; i < 4; ++i) {
        auto edge = window.Add<ui::Panel>(window.Id() + ".edge." + std::to_string(i), edges[i]);
        edge->color = kFrameColor;
    }
}

// The label is inset by 10 on both sides, so a button 190 wide leaves 170 for its text. Wrapping
// is off, which keeps a caption on one line. Alignment is left to the caller.
std::shared_ptr<ui::Button> WindowButton(ui::Element& parent, std::string id, Rect box,
                                         float size) {
    auto button = parent.Add<ui::Button>(std::move(id), box);
    button->normalColor = kButtonFill;
    ui::Text& label = button->Label();
    label.rect = {10, 0, box.w - 20, box.h};
    label.style.size = size;
    label.style.wrap = false;
    label.color = kParchment;
    return button;
}

std::shared_ptr<ui::Text> LabelOf(const std::shared_ptr<ui::Button>& button) {
    // The label is part of the button and not separately owned. This pointer shares the button's
    // ownership while pointing at the label, so holding the label keeps the whole button alive and
    // never deletes the label by itself.
    return std::shared_ptr<ui::Text>(button, &button->Label());
}

std::shared_ptr<ui::Text> Heading(ui::Element& parent, std::string id, Rect box, float size) {
    auto text = parent.Add<ui::Text>(std::move(id), box);
    text->style.size = size;
    text->style.wrap = false;
    text->style.hAlign = HAlign::Center;
    text->style.vAlign = VAlign::Middle;
    text->color = kHeading;
    return text;
}

}  // namespace

// Runs once from SingletonAwake, before anything uses the panels or labels. It sets layout and
// click handlers but leaves the captions empty, because FillTexts supplies them in the current
// language.
void TutorialSceneManager::Build() {
    Scene& scene = GetScene();
    // A borrowed pointer: the canvas belongs to the scene.
    canvas = &scene.Canvas();

    // Alone, the tutorial draws its own ground; over another scene it only dims it.
    auto background =
        canvas->Add<ui::Panel>("tutorial.background", Rect{0, 0, kCanvasWidth, kCanvasHeight});
    background->color = Color::Hex(0x0b080c);
    // Only the opaque ground is listed for hiding; the shade stays in both cases.
    disableObject.push_back(background);
    auto shade = canvas->Add<ui::Panel>("tutorial.shade", Rect{0, 0, kCanvasWidth, kCanvasHeight});
    shade->color = Color::Black().WithAlpha(0.6f);
    shade->raycastTarget = true;  // nothing below takes a tap while the tutorial is open

    panelIndex = canvas->Add<ui::Panel>("tutorial.index", kIndexWindow);
    panelIndex->color = kWindowGround;
    panelIndex->raycastTarget = true;
    AddFrame(*panelIndex, kIndexWindow);
    textTitleIndex = Heading(*panelIndex, "tutorial.index.title", Rect{20, 26, 600, 60}, 38);
    // Room for ten topics: 800 units from y 110 end at 910, above the close button at 956. An
    // eleventh would start below the group's lower edge.
    scrollViewContent =
        panelIndex->Add<ui::Group>("tutorial.topics", Rect{40, kTopicTop, 560, kTopicStep * 10});

    panelContents = canvas->Add<ui::Panel>("tutorial.contents", kContentsWindow);
    panelContents->color = kWindowGround;
    panelContents->raycastTarget = true;
    AddFrame(*panelContents, kContentsWindow);

    // Each pass adds one entry to pageTexts_, topicLabels_, items and panelPages. FillTexts and
    // UpdatePage depend on these staying in step with pages_.
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        const TutorialPageSettings& settings = pages_[i];
        const std::string id = "tutorial.page." + std::to_string(i);
        // The page has the size of the window and starts at its origin, so its children use window
        // coordinates.
        auto page =
            panelContents->Add<ui::Group>(id, Rect{0, 0, kContentsWindow.w, kContentsWindow.h});
        PageTexts texts;
        texts.heading = Heading(*page, id + ".title", Rect{20, 26, 620, 60}, 36);

        // The pictures side by side, centred in the strip, each as large as fits.
        const auto count = static_cast<float>(settings.pictures.size());
        // Each picture gets an equal share of the strip less a gap of 16, up to the maximum. Five
        // pictures get 600 / 5 - 16 = 104 each, while four or fewer reach 128. The test for zero
        // avoids a division by zero on a page without pictures.
        const float side =
            count > 0 ? std::min(kPictureMax, kStrip.w / count - 16.0f) : kPictureMax;
        // The last picture has no gap after it, so one gap is taken off. Three pictures at 128 use
        // 3 * 144 - 16 = 416, and the first starts at 30 + (600 - 416) / 2 = 122.
        const float used = count * (side + 16.0f) - 16.0f;
        float x = kStrip.x + (kStrip.w - used) / 2;
        for (std::size_t p = 0; p < settings.pictures.size(); ++p) {
            // The frame reaches 4 units past the picture on each side, so neighbouring frames stay
            // 8 apart. It is added before the picture it surrounds.
            auto frame = page->Add<ui::Panel>(
                id + ".frame." + std::to_string(p),
                Rect{x - 4, kStrip.y + (kStrip.h - side) / 2 - 4, side + 8, side + 8});
            frame->color = Color::Hex(0x2a2230, 0.8f);
            auto picture =
                page->Add<ui::Image>(id + ".picture." + std::to_string(p),
                                     Rect{x, kStrip.y + (kStrip.h - side) / 2, side, side});
            picture->picture = settings.pictures[p];
            picture->preserveAspect = true;
            x += side + 16.0f;
        }

        texts.body = page->Add<ui::Text>(id + ".body", kBody);
        // A starting size only; FillTexts replaces it according to whether the language may use
        // best fit.
        texts.body->style.size = 24;
        texts.body->style.wrap = true;
        texts.body->style.lineSpacing = 1.2f;
        texts.body->color = kParchment;
        texts.body->minSize = 16;
        texts.body->maxSize = 26;
        pageTexts_.push_back(texts);

        auto button =
            WindowButton(*scrollViewContent, "tutorial.topic." + std::to_string(i),
                         Rect{0, kTopicStep * static_cast<float>(i), 560, kTopicHeight}, 28);
        button->Label().style.hAlign = HAlign::Center;
        button->Label().style.vAlign = VAlign::Middle;
        topicLabels_.push_back(LabelOf(button));
        items.emplace_back(button, page);
        panelPages.push_back(page);
    }
    // The handler keeps an index and looks the item up at the click, so it holds no reference into
    // the vector, whose elements move when it grows.
    for (std::size_t i = 0; i < items.size(); ++i) {
        items[i].button->onClick = [this, i] { OnClickIndex(items[i]); };
    }

    // Centred in the window: 170 + 300 + 170 = 640.
    auto closeIndex =
        WindowButton(*panelIndex, "tutorial.close", Rect{170, kIndexWindow.h - 124, 300, 80}, 30);
    closeIndex->Label().style.hAlign = HAlign::Center;
    closeIndex->Label().style.vAlign = VAlign::Middle;
    closeIndex->onClick = [this] { OnClickCloseIndex(); };
    textButtonCloseIndex = LabelOf(closeIndex);

    pageNumber_ = panelContents->Add<ui::Text>("tutorial.page.number",
                                               Rect{0, kContentsWindow.h - 152, 660, 30});
    pageNumber_->style.size = 20;
    pageNumber_->style.wrap = false;
    pageNumber_->style.hAlign = HAlign::Center;
    pageNumber_->color = kDimText;

    // The row spans 1026 to 1106, below the page number, which ends at 1018.
    const float buttonTop = kContentsWindow.h - 114;
    auto prev = WindowButton(*panelContents, "tutorial.prev", Rect{30, buttonTop, 190, 80}, 28);
    // Three buttons of 190 start at 30, 235 and 440. That leaves gaps of 15 between them and a
    // margin of 30 on both sides of the 660-wide window.
    auto close =
        WindowButton(*panelContents, "tutorial.page.close", Rect{235, buttonTop, 190, 80}, 28);
    auto next = WindowButton(*panelContents, "tutorial.next", Rect{440, buttonTop, 190, 80}, 28);
    for (const auto& button : {prev, close, next}) {
        button->Label().style.hAlign = HAlign::Center;
        button->Label().style.vAlign = VAlign::Middle;
    }
    prev->onClick = [this] { OnClickPrev(); };
    close->onClick = [this] { OnClickClose(); };
    next->onClick = [this] { OnClickNext(); };
    textButtonPrev = LabelOf(prev);
    textButtonClosePage = LabelOf(close);
    textButtonNext = LabelOf(next);
}

}  // namespace bs
