// The simulator's CSV told from screens one after another: battles by where they were met and
// how they ended, deaths, arrivals, first finds, and blood by band.

#include <gtest/gtest.h>

#include <sstream>

#include "balance/balance_screens.h"
#include "balance/climb_record.h"

namespace bs::balance {
namespace {

using testing::Screen;

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::stringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> Events(const std::string& text, const std::string& event) {
    std::vector<std::string> found;
    for (const std::string& line : Lines(text)) {
        if (line.find("," + event + ",") != std::string::npos) {
            found.push_back(line);
        }
    }
    return found;
}

StateBlock Corridor(int floor, int hp, int blood, std::initializer_list<std::string> more = {}) {
    StateBlock block =
        Screen({"place: TowerRoka1", "floor: " + std::to_string(floor),
                "hp: " + std::to_string(hp) + "/100", "blood: " + std::to_string(blood), "gems: 5",
                "button: place.status | Lv 7 | on"});
    for (const std::string& line : more) {
        const std::size_t colon = line.find(": ");
        block.Add(line.substr(0, colon), line.substr(colon + 2));
    }
    return block;
}

StateBlock Battle(int floor, int hp, int enemy, int enemyHp, int blood) {
    return Screen({"place: TowerRoka2", "floor: " + std::to_string(floor),
                   "hp: " + std::to_string(hp) + "/100", "blood: " + std::to_string(blood),
                   "gems: 5",
                   "enemy: " + std::to_string(enemy) + " | " + std::to_string(enemyHp) + "/50",
                   "turn: 1 | knight"});
}

TEST(BalanceRecord, BattlesAreToldByWhereTheyBeganAndHowTheyEnded) {
    std::ostringstream out;
    ClimbRecord record(out, "careful", 9);
    long n = 0;
    // A corridor fight won (the enemy's health reached 0), health 90 -> 70, 12 blood.
    record.See(PlayerView(Corridor(12, 90, 100)), n++);
    record.See(PlayerView(Battle(12, 80, 11, 50, 100)), n++);
    record.See(PlayerView(Battle(12, 70, 11, 0, 100)), n++);
    record.See(PlayerView(Corridor(12, 70, 112)), n++);
    // A door's room: the question first, then the battle; fled (no blood, enemy alive).
    record.See(PlayerView(Corridor(12, 70, 112, {"button: choice.yes | Open | on"})), n++);
    record.See(PlayerView(Battle(12, 60, 12, 40, 112)), n++);
    record.See(PlayerView(Corridor(12, 55, 112)), n++);
    // The guardian stands before its fight; the knight falls.
    record.See(PlayerView(Screen(
                   {"place: Observer", "floor: 20", "hp: 100/100", "blood: 112", "gems: 5"})),
               n++);
    record.See(PlayerView(Battle(20, 100, 902, 50, 112)), n++);
    StateBlock dead = Battle(20, 0, 902, 20, 112);
    dead.Add("gameover", "continue");
    record.See(PlayerView(dead), n++);
    record.Finish("budget", n);
    const std::vector<std::string> battles = Events(out.str(), "battle");
    ASSERT_EQ(battles.size(), 3u) << out.str();
    EXPECT_EQ(battles[0], "careful,9,battle,12,11,corridor,7,90,70,100,3,12,0,0,0,won");
    EXPECT_EQ(battles[1], "careful,9,battle,12,12,room,7,70,55,100,6,0,0,0,0,fled");
    EXPECT_EQ(battles[2], "careful,9,battle,20,902,guardian,7,100,0,100,9,0,0,0,0,lost");
    const std::vector<std::string> deaths = Events(out.str(), "death");
    ASSERT_EQ(deaths.size(), 1u);
    EXPECT_EQ(deaths[0].rfind("careful,9,death,20,902,", 0), 0u) << deaths[0];
    EXPECT_EQ(record.Deaths(), 1);
}

TEST(BalanceRecord, ArrivalsCountEachFloorOnceAndTheDeathsBeforeIt) {
    std::ostringstream out;
    ClimbRecord record(out, "reckless", 2);
    record.See(PlayerView(Corridor(2, 100, 0)), 10);
    // The knight walks up two floors in one command (a battle on the way hid the first).
    record.See(PlayerView(Corridor(4, 100, 0)), 11);
    record.See(PlayerView(Corridor(3, 100, 0)), 12);
    record.Finish("budget", 13);
    const std::vector<std::string> arrivals = Events(out.str(), "arrival");
    // Floors 1 and 2 on the first screen, then 3 and 4; the walk back to 3 is no arrival.
    ASSERT_EQ(arrivals.size(), 4u);
    EXPECT_EQ(arrivals[3].rfind("reckless,2,arrival,4,,,7,", 0), 0u) << arrivals[3];
    EXPECT_EQ(arrivals[3].substr(arrivals[3].rfind(',') + 1), "0");
    EXPECT_EQ(record.HighestFloor(), 4);
    const std::vector<std::string> end = Events(out.str(), "end");
    ASSERT_EQ(end.size(), 1u);
    EXPECT_EQ(end[0].substr(end[0].rfind(',') + 1), "budget");
}

TEST(BalanceRecord, FindsAreToldOnceAndANewKnightsBloodIsNoIncome) {
    std::ostringstream out;
    ClimbRecord record(out, "careful", 1);
    record.See(PlayerView(Corridor(5, 100, 100, {"items: 1,1,8", "equipment: 1010:0"})), 1);
    record.See(PlayerView(Corridor(5, 100, 160, {"items: 1,8", "worn: 1010:2,-"})), 2);
    record.See(PlayerView(Corridor(5, 100, 150, {"materials: 3"})), 3);
    StateBlock over = Corridor(5, 0, 150);
    over.Add("gameover", "final");
    record.See(PlayerView(over), 4);
    // The new knight's blood comes from the order's level.
    record.See(
        PlayerView(Screen({"place: Knight", "floor: 1", "hp: 100/100", "blood: 900", "gems: 5"})),
        5);
    record.Finish("budget", 6);
    const std::vector<std::string> obtained = Events(out.str(), "obtained");
    std::vector<std::string> what;
    for (const std::string& line : obtained) {
        what.push_back(line.substr(line.find("obtained,") + 9));
    }
    ASSERT_EQ(what.size(), 4u) << out.str();
    EXPECT_EQ(what[0].substr(what[0].find(',') + 1, 5), "E1010");
    EXPECT_EQ(what[1].substr(what[1].find(',') + 1, 2), "I1");
    EXPECT_EQ(what[2].substr(what[2].find(',') + 1, 2), "I8");
    EXPECT_EQ(what[3].substr(what[3].find(',') + 1, 2), "M3");
    const std::vector<std::string> bands = Events(out.str(), "band");
    ASSERT_EQ(bands.size(), 1u) << out.str();
    // Floor 1-10: 60 earned, 10 spent; the 900 of the new knight counted nowhere.
    EXPECT_EQ(bands[0], "careful,1,band,1,,,0,0,0,0,0,60,0,10,0,");
}

}  // namespace
}  // namespace bs::balance
