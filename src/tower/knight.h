#pragma once
// The knights' hall on floor 1: where a knight starts out, hears the old knight, reports his
// progress to the order, opens the monster book, may retire, goes to the warehouse keeper and
// leaves for the tower (told on the way out when he could wear more than he does). While the battle
// tutorial is pending, the hall hands over to it once its opening lines have been read.

#include <string>
#include <vector>

#include "tower/base_place.h"

namespace bs {

class Knight : public BasePlace {
  public:
    explicit Knight(PlaceManager& manager);

    void OnClick(int id) override;
    void OpenPlace() override;
    void ClosePlace() override;

    // The opening lines by situation (from the warehouse, a new game, a new knight, after an
    // outing, otherwise); clears the flag it used.
    std::vector<std::string> ChoiseText();
    // Once the opening lines have been read: the tutorial's step, or the commands.
    Routine WaitIsActive();
    bool CheckEvent() const;

    void OnClick_00();
    void OnClick_01();
    void OnClick_02();
    void OnClick_03();
    void OnClick_04();

    std::string npcImage = "Images/NPC/Knight";
    bool isReturnAdventure = false;
    bool isOpenWarehouse = false;

  private:
    Routine LeaveAfterWords();
    void Leave();
};

}  // namespace bs
