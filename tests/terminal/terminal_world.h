#pragma once
// A real new game in a headless engine for the terminal game's tests: the shipped scenes and
// content, a seed, English, and a scripted driver to walk it to the screen a test looks at.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/game_scenes.h"
#include "platform/random.h"
#include "platform/script/script_driver.h"
#include "support/headless_world.h"

namespace bs::test {

class TerminalWorld : public ::testing::Test {
  protected:
    void SetUp() override {
        Random::Shared().Seed(7);
        world.engine().SetLaunchSetting("language", "en");
        RegisterGameScenes(world.engine().Scenes());
        world.engine().Scenes().Load("Title");
        world.engine().Scenes().ApplyRequests();
        driver.Idle(kDefaultIdleSeconds);
    }
    // Runs script commands (by ids: the way to a screen, not what is read on it).
    void Go(const std::string& script) {
        ASSERT_EQ(driver.Run(ParseScript(script)), ScriptDriver::kExitOk) << err.str();
    }
    // Repeats `step` until `until` shows in the state block.
    void RepeatUntil(const std::string& step, const std::string& until) {
        for (int n = 0; n < 30 && driver.Dump().find(until) == std::string::npos; ++n) {
            Go(step);
        }
        ASSERT_NE(driver.Dump().find(until), std::string::npos) << driver.Dump();
    }
    // From the title to the hall, the practice battle declined.
    void ToTheHall() {
        Go("click title.start\nidle\nclick title.story.skipall\nidle\n");
        RepeatUntil("tap\nidle\n", "tutorial: StartYesNo");
        Go("click tutorial.confirm.no\nidle\n");
    }
    // From the hall up to floor 2 and on down its corridors until an enemy stands there.
    void ToABattle() {
        ToTheHall();
        Go("press 4\nidle\npress 4\nidle\n");
        RepeatUntil("press 0\nidle\n", "enemy: ");
    }

    HeadlessWorld world;
    std::ostringstream out;
    std::ostringstream err;
    ScriptDriver driver{world.engine(), out, err};
};

}  // namespace bs::test
