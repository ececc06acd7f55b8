#pragma once
// What the rooms and the figures of the corridors share: the knight and the run they change,
// an arrival that leaves the music alone, the corridor the knight came from, and the start of a
// battle that the knight will leave in that corridor. Each tells its own state to the driver.

#include <string>
#include <string_view>
#include <vector>

#include "platform/routine.h"
#include "platform/state_report.h"
#include "tower/base_place.h"

namespace bs {

class GameManager;
class PlayerUnit;
class StatusManager;

class RoomPlace : public BasePlace, public StateReporter {
  public:
    using BasePlace::BasePlace;

  protected:
    static GameManager& Game();
    PlayerUnit& Player() const;
    StatusManager* Levels() const;
    static std::string Replace(std::string text, std::string_view token, std::string_view value);

    // Background, speaker, the comments queued and played, the labels and the picture; the
    // music, the command cover and inRoom are left to the caller.
    void ShowArrival(StringKey speaker, const std::vector<std::string>& comments, BG bg,
                     const std::string& npcImage);
    // The second corridor when the knight came from it, else the first.
    BasePlace& CorridorCameFrom() const;
    // The background of the corridor the knight came from.
    BG CorridorBackground() const;
    // The knight stands in `corridor` from now on (no close or open): the screen shows its
    // name and its commands, so that what is pressed after the battle is what is shown.
    void StandInCorridor(BasePlace& corridor);
    // Hands `enemy` to the battle and starts it: the enemy first (an ambush) or the ordinary
    // start; then the battle background (1 first corridor, 2 second corridor, 3 room).
    void StartBattle(int enemy, bool enemyFirst, int background);

    static double PlayInterval();
    static Routine WaitQueue();
    // The end of a visit: the commands covered, the queue played out, a pause, then out by the
    // door to the first corridor.
    Routine LeaveAfterTheWords();
};

}  // namespace bs
