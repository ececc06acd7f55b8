// A new knight climbs the first floors in the real program on the shipped content, played by the
// careful simple player through terminal play, and a kill at random points of the climb after
// which the restart finds the same place and state. The climb to floor 30 is played by the
// fuller careful player of tests/climb/careful_probe.py (climb.cmake).

#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <set>
#include <string>

#include "climb/climb_game.h"
#include "support/headless_world.h"

namespace bs::climb {
namespace {

constexpr unsigned kSeed = 7;

std::string Shown(const GameState& state) {
    std::string text;
    for (const std::string& line : state.lines) {
        text += line + "\n";
    }
    return text;
}

class ClimbTowerTest : public ::testing::Test {
  protected:
    void TearDown() override { std::filesystem::remove_all(folder); }

    // Plays up to `commands` commands from where the save stands; stops early at `goal`.
    // Returns the last state, or none when the program ended.
    std::optional<GameState> Play(GameProcess& game, GameState state, int commands, int goal) {
        for (int i = 0; i < commands; ++i) {
            highest = std::max(highest, state.Floor());
            if (state.InBattle()) {
                fixedLabels.insert(state.Label("battle.command.4") + " / " +
                                   state.Label("battle.command.5") + " / " +
                                   state.Label("battle.command.6"));
            }
            if (highest >= goal) {
                return state;
            }
            std::optional<GameState> next = game.Send(player.Next(state));
            if (!next) {
                return std::nullopt;
            }
            state = std::move(*next);
        }
        highest = std::max(highest, state.Floor());
        return state;
    }

    std::filesystem::path folder = test::MakeTempFolder("bloodspire-climb");
    CarefulPlayer player;
    int highest = 0;
    std::set<std::string> fixedLabels;  // the escape, guard and turn-end labels seen in battle
};

// The first floors, which the careful player does climb.
TEST_F(ClimbTowerTest, ANewKnightClimbsTheFirstFloors) {
    GameProcess game(BLOODSPIRE_BINARY, folder / "data", kSeed);
    std::optional<GameState> first = game.First();
    ASSERT_TRUE(first.has_value());
    const std::optional<GameState> last = Play(game, *first, 400, 8);
    ASSERT_TRUE(last.has_value());
    EXPECT_GE(highest, 8) << Shown(*last);
    EXPECT_EQ(player.deaths, 0);
    // The fixed buttons carry the escape chance and the guard in the game's own texts.
    ASSERT_FALSE(fixedLabels.empty());
    for (const std::string& labels : fixedLabels) {
        EXPECT_TRUE(labels.rfind("Flee (", 0) == 0) << labels;
        EXPECT_NE(labels.find("% chance) / Guard (cuts damage by "), std::string::npos) << labels;
        const std::string end = "%) / End Turn";
        EXPECT_TRUE(labels.size() > end.size() &&
                    labels.compare(labels.size() - end.size(), end.size(), end) == 0)
            << labels;
    }
}

// Killed at random points of the climb (places, battles, menus): the restart shows the same
// place and state as the last block before the kill.
TEST_F(ClimbTowerTest, AKillAtRandomPointsRestartsInTheSamePlaceAndState) {
    std::mt19937 random(kSeed);
    std::uniform_int_distribution<int> stretch(15, 60);
    std::optional<GameState> state;
    {
        GameProcess game(BLOODSPIRE_BINARY, folder / "data", kSeed);
        state = game.First();
        ASSERT_TRUE(state.has_value());
    }
    for (int kill = 0; kill < 6; ++kill) {
        GameProcess game(BLOODSPIRE_BINARY, folder / "data", kSeed + static_cast<unsigned>(kill));
        std::optional<GameState> resumed = game.First();
        ASSERT_TRUE(resumed.has_value());
        if (kill > 0) {
            // The title first; the start button opens the save.
            while (resumed && resumed->IsOn("title.start") == false &&
                   resumed->IsOn("title.story.skip")) {
                resumed = game.Send("click title.story.skip");
            }
            ASSERT_TRUE(resumed && resumed->IsOn("title.start"));
            resumed = game.Send("click title.start");
            ASSERT_TRUE(resumed.has_value());
            EXPECT_EQ(resumed->Resumable(), state->Resumable()) << "after kill " << kill;
        }
        state = Play(game, *resumed, stretch(random), 200);
        ASSERT_TRUE(state.has_value());
        // A menu left open is not part of the save; close it so that both sides compare alike.
        while (state->Has("menu")) {
            state = game.Send("click menu.close");
            ASSERT_TRUE(state.has_value());
        }
        // An unsettled message queue is replayed from the save; the kill comes at the prompt.
        EXPECT_EQ(game.Kill(), 128 + 9);
    }
    EXPECT_GE(highest, 2);
}

}  // namespace
}  // namespace bs::climb
