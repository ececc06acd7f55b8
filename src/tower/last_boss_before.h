#pragma once
// The last boss's room on the top floor, reached through the floor's door. The boss speaks (his
// introduction only until the knight has once walked away from him); the knight fights him or
// leaves. Commands: 0 fight, 1 leave.

#include <string>
#include <vector>

#include "tower/room_place.h"

namespace bs {

class LastBossBefore : public RoomPlace {
  public:
    // `enemyID`: the last boss's enemy, a scene setting.
    LastBossBefore(PlaceManager& manager, int enemyID);

    void OnClick(int id) override;
    void OpenPlace() override;
    void ClosePlace() override;

    // The boss's words: the introduction unless it has been heard, then his challenge.
    std::vector<StringKey> ChoiseText() const;
    int EnemyID() const { return enemyID; }

    void ReportState(StateBlock& block) const override;

    std::string npcImage = "Images/NPC/LastBoss";
    int enemyID;

  private:
    void OnClick_00();
    Routine EncountEnemy();
    Routine Leave();
    // Once the words are read and the transition that brought the knight here is over.
    Routine WaitIsActive();
};

}  // namespace bs
