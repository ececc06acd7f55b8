/*
 * Checks how the window's place, size and fullscreen flag are kept between runs. Text goes through
 * Parse, and files through Save and Load; a value that is missing or out of range gives its
 * default and leaves a valid size beside it as read. The restart test joins this to
 * PlacementTracker: Opened takes the position asked for, Reported takes where the window turned up
 * and when, and KeptX and KeptY give the position to save. Opened has to come before the reports
 * measured against it.
 */
#ifdef BLOODSPIRE_HAVE_SDL

#include "platform/sdl/window_settings.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

namespace bs::sdl {
namespace {

TEST(WindowSettingsTest, ParsingKeepsWhatIsValidAndDefaultsTheRest) {
    struct Case {
        const char* name;
        const char* text;
        WindowSettings expected;
    };
    WindowSettings placed;
    placed.x = 120;
    placed.y = -40;  // a screen left of or above the main one
    placed.width = 600;
    placed.height = 1000;
    placed.fullscreen = true;
    WindowSettings sized;
    sized.width = 700;
    // A bad width or height costs only itself, but x and y stand or fall together: with x=10 and
    // no y, x is dropped while width=700 stays, which is what sized holds.
    const Case cases[] = {
        {"everything", "x=120\ny=-40\nwidth=600\nheight=1000\nfullscreen=1\n", placed},
        {"spaces, comments and CRLF",
         "# w\r\n x = 120 \r\ny=-40\r\nwidth=600\r\nheight=1000\r\n"
         "fullscreen=1\r\n",
         placed},
        {"empty", "", WindowSettings{}},
        {"garbage", "\x01\xff=\n==\nwidth\n", WindowSettings{}},
        {"a size too small or too large", "width=5\nheight=99999999\n", WindowSettings{}},
        {"not a number", "width=600px\nheight=abc\n", WindowSettings{}},
        {"half a position is none", "x=10\nwidth=700\n", sized},
        {"a position off every desk", "x=5000000\ny=10\nwidth=700\n", sized},
        {"fullscreen only when 1", "fullscreen=yes\n", WindowSettings{}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WindowSettings::Parse(c.text), c.expected) << c.name;
    }
}

TEST(WindowSettingsTest, SavedSettingsLoadBackAndAMissingFileGivesTheDefaults) {
    std::string pattern = (std::filesystem::temp_directory_path() / "bs-window-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const std::filesystem::path folder = pattern;
    const std::filesystem::path file = folder / "window.ini";
    EXPECT_EQ(WindowSettings::Load(file), WindowSettings{});

    WindowSettings settings;
    settings.x = 33;
    settings.y = 44;
    settings.width = 480;
    settings.height = 854;
    ASSERT_TRUE(settings.Save(file));
    EXPECT_EQ(WindowSettings::Load(file), settings);
    settings.fullscreen = true;
    ASSERT_TRUE(settings.Save(file));  // over the old one
    EXPECT_EQ(WindowSettings::Load(file), settings);
    // Saving over the old file must leave no temporary file beside it.
    EXPECT_FALSE(std::filesystem::exists(folder / "window.ini.tmp"));

    EXPECT_FALSE(settings.Save(folder / "no-such-folder" / "window.ini"));
    std::filesystem::remove_all(folder);
}

// Three restarts through the settings file under window managers that place a requested
// position differently; the window must open where it was each time.
TEST(WindowSettingsTest, ThePlaceStaysTheSameOverRestartsWhateverTheManagerAdds) {
    struct Manager {
        const char* name;
        int dx, dy;      // where the client area lands, from the position asked for
        bool echoFirst;  // SDL first reports the position asked for, then the manager's
    };
    const Manager managers[] = {
        {"no manager", 0, 0, false},
        {"a 20-pixel title bar", 0, 20, false},
        {"a frame on every side, echoed first", 4, 24, true},
    };
    std::string pattern = (std::filesystem::temp_directory_path() / "bs-window-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const std::filesystem::path file = std::filesystem::path(pattern) / "window.ini";
    for (const Manager& m : managers) {
        SCOPED_TRACE(m.name);
        WindowSettings first;
        first.x = 300;
        first.y = 70;
        first.width = 600;
        first.height = 1000;
        ASSERT_TRUE(first.Save(file));
        // Each round loads what the last one saved, so an offset left in would add up: with a
        // 20-pixel title bar y would go 70, 90, 110, 130.
        for (int restart = 0; restart < 3; ++restart) {
            WindowSettings settings = WindowSettings::Load(file);
            PlacementTracker placement;
            placement.Opened(settings.x, settings.y);
            const int shownX = *settings.x + m.dx;
            const int shownY = *settings.y + m.dy;
            if (m.echoFirst) {
                // This first report equals the position asked for and would teach an offset of 0.
                // The next one must replace it: (304, 94) against (300, 70) gives (4, 24), which
                // is taken off again before saving.
                placement.Reported(*settings.x, *settings.y, 0.01);
            }
            placement.Reported(shownX, shownY, 0.05);
            settings.x = placement.KeptX(shownX);
            settings.y = placement.KeptY(shownY);
            ASSERT_TRUE(settings.Save(file));
        }
        EXPECT_EQ(WindowSettings::Load(file), first);
    }
    // A move the player makes after the window settled is kept as it is.
    PlacementTracker placement;
    placement.Opened(300, 70);
    placement.Reported(300, 90, 0.05);
    // This report comes after the settle time, so it counts as a move and the offset learned
    // before, 0 across and 20 down, stands: 400 - 20 = 380 and 500 - 0 = 500.
    placement.Reported(500, 400, PlacementTracker::kSettleSeconds + 1);
    EXPECT_EQ(placement.KeptY(400), 380);
    EXPECT_EQ(placement.KeptX(500), 500);
    // A window the desktop placed learns nothing.
    PlacementTracker unplaced;
    // No position was asked for, so there is nothing to measure an offset from and 30 comes back
    // as 30.
    unplaced.Opened(std::nullopt, std::nullopt);
    unplaced.Reported(10, 30, 0.05);
    EXPECT_EQ(unplaced.KeptY(30), 30);
    std::filesystem::remove_all(pattern);
}

}  // namespace
}  // namespace bs::sdl

#endif  // BLOODSPIRE_HAVE_SDL
