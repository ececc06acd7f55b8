#pragma once
// The knight's level and the status screen: every statistic of the knight, the six rows whose
// base value a raise lifts by one for blood, and the price of the next raise. The level is saved
// as PlayerCurrentLevel with the game.

#include <array>
#include <memory>
#include <vector>

#include "platform/behaviour.h"
#include "platform/ui/element.h"

namespace bs {

class PlayerUnit;
class Status;

class StatusManager : public Behaviour {
  public:
    static constexpr int kRowCount = 6;  // VIT, STR, DEX, INT, MEN, AGI

    // The raise button: one point on the selected statistic for the price of the next level.
    // Does nothing at maxLevel, at maxStatus, or without the blood.
    void OnClickUp();
    // The select button: the next row, from the last back to the first.
    void OnClickChoise();
    void TapChoise(int index);
    // (L - 1) x (L + 1) + 30 blood for level L.
    static int GetNextLevelBlood(int currentLevel);
    void UpdateNextLevelBlood();
    void LevelUp(int value);
    void UpdateCurrentLevel();
    // Every base statistic + value, capped at maxStatus; then the maximum hit points.
    void AllStatusUp(int value);
    // The six base statistics, each truncated, summed.
    int GetStatusTotal() const;

    // The screen.
    void OpenStatusScreen();
    void CloseStatusScreen();
    bool IsOpen() const;
    // Runs StatusCalc and fills every figure of the screen.
    void UpdateStatusView();

    int maxLevel = 999;
    int currentLevel = 1;
    float maxStatus = 999;
    int selected = 0;

  protected:
    void Awake() override;
    void Start() override;

  private:
    PlayerUnit* Player() const;
    void Build();
    void ShowCursor();

    std::shared_ptr<ui::Panel> panel_;
    std::shared_ptr<ui::Text> name_, level_, price_;
    std::shared_ptr<ui::Button> order_;  // opens the order's status panel
    std::array<std::shared_ptr<ui::Button>, kRowCount> rows_{};
    std::array<std::shared_ptr<ui::Text>, kRowCount> rowLabel_{}, rowBase_{}, rowBonus_{};
    std::array<std::shared_ptr<ui::Image>, kRowCount> cursor_{};
    std::vector<std::shared_ptr<ui::Text>> labels_;
    std::array<std::shared_ptr<ui::Text>, 4> totals_{};  // attack, defence, magic, magic defence
    std::shared_ptr<ui::Text> weight_, overweight_, evasion_, speed_;
    std::array<std::shared_ptr<ui::Text>, 6> attr_{};
    std::array<std::shared_ptr<ui::Text>, 5> resist_{};
    std::shared_ptr<ui::Button> up_, choice_, close_;
};

}  // namespace bs
