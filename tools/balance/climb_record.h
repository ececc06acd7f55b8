#pragma once
// What a simulated climb leaves behind: one CSV line per battle, death, new floor reached, thing
// first obtained and ten-floor band, told from the screens the player saw one after another.
//
// Columns: policy, seed, event, floor, enemy, where, level, hp_before, hp_after, hp_max,
// commands, blood, gems, blood_spent, gems_spent, outcome.
//   battle    one fight: the enemy, where it was met (corridor, room behind a door, guardian),
//             health before and after, the blood and gems it brought; outcome won, fled, lost.
//   death     the knight fell (enemy 0 outside battle).
//   arrival   the run's first arrival on this floor; commands so far, the knight's level.
//   obtained  an equipment piece (enemy column "E<id>"), item ("I<id>") or material ("M<id>")
//             first seen in the knight's hands.
//   chest     a treasure chest the knight stood before; where: trap (its board was played) or
//             plain; outcome opened (the loot), poisoned, exploded, mimic, or left (shut).
//   band      per ten floors: blood and gems earned (blood, gems) and spent.
//   end       the run's end: highest floor, commands; outcome ending, goal, budget or stuck.

#include <map>
#include <ostream>
#include <set>
#include <string>

#include "balance/player_view.h"

namespace bs::balance {

class ClimbRecord {
  public:
    ClimbRecord(std::ostream& out, std::string policy, std::uint64_t seed);

    // The screen after command number `commands`.
    void See(const PlayerView& view, long commands);
    // Writes the band lines and the end line.
    void Finish(const std::string& outcome, long commands);

    int HighestFloor() const { return highest_; }
    int Deaths() const { return deaths_; }
    bool EndingReached() const { return ending_; }
    bool StaffRollReached() const { return staffRoll_; }

    static const char* Header();

  private:
    struct Battle {
        int floor = 0;
        int enemy = 0;
        int level = 0;
        int hpBefore = 0;
        int hpMax = 1;
        int blood = 0;
        int gems = 0;
        int lastEnemyHp = -1;
        std::string where;
    };
    struct Band {
        long bloodEarned = 0;
        long bloodSpent = 0;
        long gemsEarned = 0;
        long gemsSpent = 0;
    };

    void Line(const std::string& event, int floor, const std::string& enemy,
              const std::string& where, int level, int hpBefore, int hpAfter, int hpMax,
              long commands, long blood, long gems, long bloodSpent, long gemsSpent,
              const std::string& outcome);
    void NoteObtained(const PlayerView& view);
    void EndBattle(const PlayerView& view, long commands, const std::string& outcome);
    // Called on every screen: a chest's line once the knight no longer stands before it.
    void NoteChest(const PlayerView& view, long commands);

    std::ostream& out_;
    std::string policy_;
    std::uint64_t seed_;
    bool seenAny_ = false;
    bool inBattle_ = false;
    bool gameOver_ = false;
    Battle battle_;
    int lastHp_ = 0;
    int lastMaxHp_ = 1;
    int lastLevel_ = 0;
    int lastBlood_ = 0;
    int lastGems_ = 0;
    int lastFloor_ = 0;
    std::string lastPlace_;
    bool lastAskedDoor_ = false;
    int highest_ = 0;
    int deaths_ = 0;
    bool ending_ = false;
    bool staffRoll_ = false;
    bool endingScene_ = false;
    // The chest screen last seen ("chest open | scene 2 | ended"); empty away from a chest.
    std::string chest_;
    bool chestBoard_ = false;
    std::string chestHands_;
    std::set<std::string> obtained_;
    std::map<int, Band> bands_;
};

}  // namespace bs::balance
