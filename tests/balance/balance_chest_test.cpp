// The simulated players at a treasure chest: they open it by the controls a person has, play its
// trap game with the eye first and the key for a last pick, and the CSV tells how each chest
// ended although the virtual clock runs a reward through within one command.

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "balance/balance_screens.h"
#include "balance/climb_record.h"
#include "balance/player_policy.h"

namespace bs::balance {
namespace {

using testing::Screen;
using Lines = std::vector<std::string>;

// Built on the first call from an empty set of tables and kept for the rest of the run, so the
// reference stays valid. The choices below rest on the screens alone.
const ContentFacts& NoTables() {
    static const ContentFacts facts(MasterData::FromCsv({}));
    return facts;
}

StateBlock Chest(int hp, const Lines& more) {
    StateBlock block = Screen({"scene: Main", "place: Treasure", "floor: 25", "blood: 0", "gems: 0",
                               "hp: " + std::to_string(hp) + "/100", "items: 1", "statuses: none",
                               "button: place.status | Lv 20 | on"});
    for (const std::string& line : more) {
        // The first ": " parts name from value: "treasure.trap: picks 0" gives "treasure.trap" and
        // "picks 0". Each line must hold one. Without it find returns npos, and npos + 2 wraps
        // round to 1, so the value would be the line less its first character.
        const std::size_t colon = line.find(": ");
        block.Add(line.substr(0, colon), line.substr(colon + 2));
    }
    return block;
}

const Lines kClosed = {"treasure: chest closed | scene 1", "button: treasure.open | Open | on",
                       "button: treasure.leave | Leave | on"};

// A board whose poison panel the eye showed and whose panel 1 was picked (a 3).
Lines Board(const std::string& trap, const Lines& controls) {
    // The buttons agree with the board's first row: panels 0 and 1 are known and dark, 2 is the
    // first that can still be pressed. The board stays the same whatever `trap` says, so a case
    // with score 18 still shows a single 3.
    Lines lines = {"treasure: chest closed | scene 2",
                   "treasure.trap: " + trap,
                   "treasure.board: x 3 ? ? / ? ? ? ? / ? ? ? ? / ? ? ? ?",
                   "button: treasure.panel.0 | × | off",
                   "button: treasure.panel.1 | 3 | off",
                   "button: treasure.panel.2 | ？ | on",
                   "button: treasure.panel.3 | ？ | on"};
    // The eye and the key come after the lit panels, so a policy that took the first lit panel
    // button would fail the cases that expect them.
    lines.insert(lines.end(), controls.begin(), controls.end());
    return lines;
}

TEST(BalanceChest, PlayersOpenChestsAndPlayTheTrapGame) {
    struct Case {
        const char* name;
        PolicyKind kind;
        int hp;
        Lines lines;
        std::string command;
    };
    // The three running boards all miss 17 points (target 20, score 3); the picks left and the lit
    // controls differ. Four picks with both controls lit give the eye, one pick gives the key, and
    // two picks take panel 2 although the key is lit.
    const Case cases[] = {
        {"a careful knight opens a chest with half his health", PolicyKind::Careful, 60, kClosed,
         "click treasure.open"},
        {"below half it may hide a mimic: he leaves it shut", PolicyKind::Careful, 40, kClosed,
         "click treasure.leave"},
        {"the reckless knight opens it anyway", PolicyKind::Reckless, 10, kClosed,
         "click treasure.open"},
        {"the eye before the next pick", PolicyKind::Careful, 60,
         Board("target 20 | score 3 | missing 17 | picks 4",
               {"button: treasure.eye | Eye | on", "button: treasure.key | Key | on"}),
         "click treasure.eye"},
        {"the key for a last pick that cannot win yet", PolicyKind::Careful, 60,
         Board("target 20 | score 3 | missing 17 | picks 1", {"button: treasure.key | Key | on"}),
         "click treasure.key"},
        {"picks to spare: the first covered panel, the key kept", PolicyKind::Careful, 60,
         Board("target 20 | score 3 | missing 17 | picks 2", {"button: treasure.key | Key | on"}),
         "click treasure.panel.2"},
        {"poisoned, the chest is left",
         PolicyKind::Careful,
         60,
         {"treasure: chest poisoned | scene 2 | ended", "treasure.trap: picks 0",
          "treasure.board: x ? ? ? / ? ? ? ? / ? ? ? ? / ? ? ? ?",
          "button: treasure.panel.1 | ？ | off", "button: treasure.leave | Leave | on"},
         "click treasure.leave"},
    };
    for (const Case& c : cases) {
        // A fresh policy for each case, because a policy remembers its earlier answers and may
        // reply differently to the same screen.
        PlayerPolicy policy(c.kind, NoTables());
        EXPECT_EQ(policy.Next(PlayerView(Chest(c.hp, c.lines))), c.command) << c.name;
    }
}

// Away from the chest, carrying `items` (the chest's screens show the pack as "1").
StateBlock Corridor(int hp, const std::string& items = "1") {
    return Screen({"place: TowerRoka1", "floor: 25", "hp: " + std::to_string(hp) + "/100",
                   "blood: 0", "gems: 0", "items: " + items, "button: place.status | Lv 20 | on"});
}

TEST(BalanceChest, EachChestIsToldOnceWithHowItEnded) {
    struct Case {
        const char* name;
        std::vector<StateBlock> screens;
        std::string tail;
    };
    // The previous chest's end still stands on a new chest's line until its board is shown.
    const Lines stale = {"treasure: chest poisoned | scene 1"};
    // How a chest ended shows in the change between screens: a pack grown from "1" to "1,2" means
    // opened, an unchanged one left, an enemy a mimic. The sixth field of the tail matches the
    // last command, 2 after two screens and 3 after three. The explosion, from 60 health to 10,
    // puts 10 in both fields before the maximum of 100.
    const Case cases[] = {
        {"a plain chest's loot in the hands",
         {Chest(60, stale), Corridor(60, "1,2")},
         "plain,20,60,60,100,2,0,0,0,0,opened"},
        {"a plain chest left shut",
         {Chest(40, stale), Corridor(40)},
         "plain,20,40,40,100,2,0,0,0,0,left"},
        {"a mimic",
         {Chest(60, stale), Screen({"place: TowerRoka1", "floor: 25", "hp: 60/100",
                                    "enemy: 802 | 50/50", "turn: 1 | enemy"})},
         "plain,20,60,60,100,2,0,0,0,0,mimic"},
        {"a board won by its last pick",
         {Chest(60, Board("target 20 | score 18 | missing 2 | picks 1", {})), Corridor(60, "1,2")},
         "trap,20,60,60,100,2,0,0,0,0,opened"},
        {"a board that poisoned",
         {Chest(60, Board("target 20 | score 3 | missing 17 | picks 4", {})),
          Chest(60, {"treasure: chest poisoned | scene 2 | ended",
                     "treasure.board: x ? ? ? / ? ? ? ? / ? ? ? ? / ? ? ? ?"}),
          Corridor(60)},
         "trap,20,60,60,100,3,0,0,0,0,poisoned"},
        {"a board that blew up",
         {Chest(60, Board("target 20 | score 3 | missing 17 | picks 1", {})),
          Chest(10, {"treasure: chest exploded | scene 2 | ended",
                     "treasure.board: 1 2 ? ? / ? ? ? ? / ? ? ? ? / ? ? ? ?"}),
          Corridor(10)},
         "trap,20,10,10,100,3,0,0,0,0,exploded"},
    };
    for (const Case& c : cases) {
        std::ostringstream out;
        ClimbRecord record(out, "careful", 1);
        // Command 0 shows the knight before the chest; the case's own screens count from 1.
        record.See(PlayerView(Corridor(60)), 0);
        long command = 1;
        for (const StateBlock& screen : c.screens) {
            record.See(PlayerView(screen), command++);
        }
        std::vector<std::string> chests;
        std::stringstream lines(out.str());
        for (std::string line; std::getline(lines, line);) {
            if (line.find(",chest,") != std::string::npos) {
                chests.push_back(line);
            }
        }
        // Two chest screens in a row, as in the poisoned case, must still give one row. A fatal
        // check, since chests[0] below needs a row to read.
        ASSERT_EQ(chests.size(), 1u) << c.name << "\n" << out.str();
        EXPECT_NE(chests[0].find(c.tail), std::string::npos) << c.name << "\n" << chests[0];
    }
}

}  // namespace
}  // namespace bs::balance
