// The settings' volume sliders by the keyboard alone: Tab reaches them, Left and Right move the
// focused one a tenth at a time (as a drag and its release would), Up and Down still move the
// focus, and the volumes reach the disk when the panel closes, as after a drag.

#include <gtest/gtest.h>

#include <string>

#include "platform/input_event.h"
#include "run/prefs_file.h"
#include "shell/shell_world.h"

namespace bs::test {
namespace {

// Tabs until the focus is on `id`; false when a round of every control never reaches it.
bool TabTo(Engine& engine, const std::string& id) {
    for (int i = 0; i < 40; ++i) {
        engine.HandleKey(Key::Tab);
        if (engine.Focus() != nullptr && engine.Focus()->Id() == id) {
            return true;
        }
    }
    return false;
}

TEST(SettingsKeys, ArrowsMoveTheFocusedVolumeAndTheValueIsKept) {
    struct Case {
        const char* id;
        float start;
        Key key;
        int presses;
        float expected;
    };
    const Case cases[] = {
        {"config.bgm", 0.5f, Key::Left, 1, 0.4f},
        {"config.bgm", 0.73f, Key::Right, 1, 0.8f},  // to the next tenth, not 0.83
        {"config.bgm", 0.9f, Key::Right, 3, 1.0f},   // and no further than full
        {"config.se", 0.3f, Key::Left, 5, 0.0f},
        {"config.se", 0.2f, Key::Right, 2, 0.4f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " from " + std::to_string(c.start));
        ShellWorld w;
        Engine& engine = w.world.engine();
        SoundManager& sound = SoundManager::Inst();
        const bool music = std::string(c.id) == "config.bgm";
        ui::Slider& slider = music ? *w.config->sliderBGM : *w.config->sliderSE;
        slider.SetValue(c.start);
        music ? sound.SetBGMVolume(c.start) : sound.SetSEVolume(c.start);
        w.config->OpenPanel();
        w.world.Frames(1);
        ASSERT_TRUE(TabTo(engine, c.id));
        for (int i = 0; i < c.presses; ++i) {
            engine.HandleKey(c.key);
        }
        w.world.Frames(1);
        EXPECT_NEAR(slider.Value(), c.expected, 1e-4f);
        EXPECT_NEAR(music ? sound.BGMVolume() : sound.SEVolume(), c.expected, 1e-4f);
        ASSERT_NE(engine.Focus(), nullptr);
        EXPECT_EQ(engine.Focus()->Id(), c.id) << "an arrow on a slider moves no focus";

        w.config->ClosePanel();
        PrefsFile disk(w.world.dataFolder(), PrefsFile::Durability::Unsynced);
        EXPECT_NEAR(disk.ReadFloat(music ? "ConfigVolumeBGM" : "ConfigVolumeSE", -1), c.expected,
                    1e-4f);
    }
}

TEST(SettingsKeys, UpAndDownLeaveASliderAndArrowsElsewhereStillMoveTheFocus) {
    ShellWorld w;
    Engine& engine = w.world.engine();
    w.config->OpenPanel();
    w.world.Frames(1);
    ASSERT_TRUE(TabTo(engine, "config.bgm"));
    const float before = w.config->sliderBGM->Value();
    engine.HandleKey(Key::Down);
    ASSERT_NE(engine.Focus(), nullptr);
    EXPECT_EQ(engine.Focus()->Id(), "config.se");
    engine.HandleKey(Key::Up);
    EXPECT_EQ(engine.Focus()->Id(), "config.bgm");
    EXPECT_FLOAT_EQ(w.config->sliderBGM->Value(), before);
    // On a button Left and Right go on moving the focus.
    ASSERT_TRUE(TabTo(engine, "config.close"));
    engine.HandleKey(Key::Left);
    EXPECT_NE(engine.Focus()->Id(), "config.close");
}

}  // namespace
}  // namespace bs::test
