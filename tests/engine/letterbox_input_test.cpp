/*
 * Follows a touch from a window pixel to the control it presses. The aspect tests check the
 * arithmetic that fits a fixed shape into a window, and the fixture tests send points through
 * Letterbox into InputRouter, which picks the control and decides whether a press counts. The
 * fixture's canvas, two buttons and router are shared by the steps of a test, so a step that
 * blocks a button undoes this before the next one. The slider test builds a canvas of its own.
 */
#include <gtest/gtest.h>

#include "platform/viewport_fit.h"
#include "platform/ui/element.h"
#include "platform/ui/input_router.h"

namespace bs {
namespace {

TEST(AspectTest, KeepAspectCentresTheViewport) {
    struct Case {
        const char* name;
        float screenW, screenH;
        Viewport expected;
    };
    // Expected values are fractions of the screen. In the wide window a 9:16 picture 1080 high is
    // 607.5 wide, and 607.5 / 1920 = 0.31640625. In the tall one 720 wide needs a height of 1280,
    // and 1280 / 1600 = 0.8 leaves 0.1 above and below.
    const Case cases[] = {
        {"same shape", 720, 1280, {0, 0, 1, 1}},
        {"wide window: bars at the sides", 1920, 1080, {0.5f - 0.31640625f / 2, 0, 0.31640625f, 1}},
        {"tall window: bars above and below", 720, 1600, {0, 0.1f, 1, 0.8f}},
        {"square", 1000, 1000, {0.21875f, 0, 0.5625f, 1}},
    };
    for (const Case& c : cases) {
        const Viewport v = KeepAspect(9, 16, c.screenW, c.screenH);
        EXPECT_NEAR(v.x, c.expected.x, 1e-4f) << c.name;
        EXPECT_NEAR(v.y, c.expected.y, 1e-4f) << c.name;
        EXPECT_NEAR(v.width, c.expected.width, 1e-4f) << c.name;
        EXPECT_NEAR(v.height, c.expected.height, 1e-4f) << c.name;
    }
}

// 720 / 1600 = 0.45 is narrower than the reference 720 / 1280 = 0.5625, so the width decides; 1080
// / 1280 = 0.84 is wider, so it does not.
TEST(AspectTest, AspectKeeperMatchesWidthOnNarrowCanvases) {
    EXPECT_TRUE(AspectKeeperMatchesWidth(720, 1600, 720, 1280));
    EXPECT_FALSE(AspectKeeperMatchesWidth(1080, 1280, 720, 1280));
}

class LetterboxInputTest : public ::testing::Test {
  protected:
    // The buttons touch opposite corners of a 720 by 1280 area, so an error in offset or in scale
    // shows at one of them. The router is handed a raw pointer; the canvas is declared before it
    // and is therefore destroyed after it.
    LetterboxInputTest() : canvas(std::make_shared<ui::Canvas>("c")) {
        top = canvas->Add<ui::Button>("top", Rect{0, 0, 720, 100}, "top");
        bottom = canvas->Add<ui::Button>("bottom", Rect{600, 1180, 120, 100}, "bottom");
        router.SetCanvases({canvas.get()});
    }
    std::shared_ptr<ui::Canvas> canvas;
    std::shared_ptr<ui::Button> top, bottom;
    ui::InputRouter router;
};

TEST_F(LetterboxInputTest, ATouchThroughTheLetterboxReachesTheRightElement) {
    struct Case {
        const char* name;
        float windowW, windowH;
    };
    const Case cases[] = {{"phone", 720, 1280},
                          {"half size", 360, 640},
                          {"wide", 1920, 1080},
                          {"tall", 720, 1600},
                          {"square", 800, 800}};
    for (const Case& c : cases) {
        const Letterbox box(c.windowW, c.windowH);
        // The window pixel over the bottom-right button's centre, and over the top bar.
        const Vec2 overBottom = box.CanvasToWindow(Vec2{660, 1230});
        EXPECT_EQ(router.ControlAt(box.WindowToCanvas(overBottom)), bottom.get()) << c.name;
        // Ten units from the corner leaves little room: a mapping that is off by more than that to
        // the left or upwards misses the bar.
        const Vec2 overTop = box.CanvasToWindow(Vec2{10, 10});
        EXPECT_EQ(router.ControlAt(box.WindowToCanvas(overTop)), top.get()) << c.name;
        // A pixel on a bar is on no element.
        const Rect area = box.CanvasArea();
        // Bars at the sides exist only for windows wider than the canvas shape. Asking for more
        // than one pixel keeps the probed point, one pixel left of the area, inside the window.
        if (area.x > 1) {
            EXPECT_FALSE(box.OnCanvas({area.x - 1, area.y + 5})) << c.name;
            EXPECT_EQ(router.ControlAt(box.WindowToCanvas({area.x - 1, area.y + 5})), nullptr);
        }
    }
}

TEST_F(LetterboxInputTest, CoveredDisabledAndHiddenControlsTakeNoPress) {
    int presses = 0;
    bottom->onClick = [&] { ++presses; };
    // Shows first that the button works, so the refusals below are due to the one thing changed in
    // each step.
    EXPECT_TRUE(router.Tap(*bottom));
    EXPECT_EQ(presses, 1);

    // Spans y 1100 to 1280 over the full width and is added after the button, so it lies over the
    // button's 1180 to 1280.
    auto cover = canvas->Add<ui::Panel>("cover", Rect{0, 1100, 720, 180});
    cover->raycastTarget = true;
    EXPECT_FALSE(router.IsPressable(*bottom));
    EXPECT_FALSE(router.Tap(*bottom));
    cover->SetActive(false);

    bottom->interactable = false;
    EXPECT_FALSE(router.Tap(*bottom));
    bottom->interactable = true;

    canvas->interactable = false;  // a locked group locks what it holds
    EXPECT_FALSE(router.Tap(*bottom));
    canvas->interactable = true;

    bottom->SetActive(false);
    EXPECT_FALSE(router.Tap(*bottom));
    // Still the single press from the start: the refused taps did not run the handler either.
    EXPECT_EQ(presses, 1);
}

TEST_F(LetterboxInputTest, APressCountsOnlyWhenReleasedOverTheSameControl) {
    int presses = 0;
    top->onClick = [&] { ++presses; };
    router.PointerDown({100, 50});
    router.PointerUp({100, 600});  // slid off
    EXPECT_EQ(presses, 0);
    router.PointerDown({100, 50});
    // Moving within the button between press and release is allowed; what counts is that both ends
    // hit the same control.
    router.PointerUp({110, 60});
    EXPECT_EQ(presses, 1);
}

TEST(SliderTest, DragSetsTheValueAndReleaseIsReported) {
    auto canvas = std::make_shared<ui::Canvas>("c");
    auto slider = canvas->Add<ui::Slider>("volume", Rect{100, 100, 400, 40});
    slider->raycastTarget = true;
    float released = -1;
    int changes = 0;
    slider->onValueChanged = [&](float) { ++changes; };
    slider->onReleased = [&](float v) { released = v; };
    ui::InputRouter router;
    router.SetCanvases({canvas.get()});
    // The slider runs from x 100 to 500, so 200 gives (200 - 100) / 400 = 0.25 and 400 gives 0.75.
    // Press and move each change the value once; the release at the same spot reports 0.75 but
    // adds no change, hence two.
    router.PointerDown({200, 120});
    router.PointerMove({400, 120});
    router.PointerUp({400, 120});
    EXPECT_FLOAT_EQ(slider->Value(), 0.75f);
    EXPECT_FLOAT_EQ(released, 0.75f);
    EXPECT_EQ(changes, 2);
}

}  // namespace
}  // namespace bs
