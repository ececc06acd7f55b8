#pragma once
// The treasure chest left by a defeated enemy: harmless, a mimic, or trapped. A trapped chest
// opens through the trap game: sixteen covered panels hide 0 to 15, the picks must reach the
// target sum before they run out, and the 0 panel is a poison trap. The witch's eye shows the
// trap (or, before opening, whether a monster hides inside); the thieves' key adds a pick. The
// whole game is saved after every step, so an interrupted game resumes on the same board.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/routine.h"
#include "platform/state_report.h"
#include "platform/ui/element.h"
#include "tower/base_place.h"
#include "tower/treasure_events.h"

namespace bs {

struct VaultSettings;

class Treasure : public BasePlace, public StateReporter {
  public:
    static constexpr int kPanelCount = 16;
    static constexpr int kKeyOfThieves = 28;
    static constexpr int kWitchsEye = 29;

    // The chest's table, mimics, bounds and pauses from `settings` (the shipped file when none).
    explicit Treasure(PlaceManager& manager, const VaultSettings* settings = nullptr);

    // A panel of the board (0 to 15) was pressed, through the command path (lock and save).
    void OnClick(int id) override;
    void OpenPlace() override;
    void ClosePlace() override;

    // --- The controls ---
    void OpenTreasureChest();
    void UseEye();
    void UseKey();
    void LeaveTreasure();

    // --- The rules ---
    void CheckEvent();
    static ChestEvents LotteryInSideEvents(const std::vector<ChestEvents>& list);
    // The mimic of the current floor's band.
    int GetEnemy() const;
    // The band (0 to 8, an index of monsterID) of a floor.
    static std::size_t MimicBandOf(int floor);
    static int GetDigitValue(long source, int digit);
    // The difficulty of a floor for a knight's DEX, between the bounds (the upper bound wins
    // when they cross).
    static int Difficulty(int floor, float dex, int minDifficulty, int maxDifficulty);
    void SetDifficulty();
    void SetNumber();
    void SetPanel();
    void ShufflePanel();
    void CheckResult(int num);
    void ChangeChestStatus(int id);
    void UpdateButtonState(int id);
    void UpdateLeftOverText();
    void UpdateProgressText();
    void UpdateItemQuantityText();
    void ResumeTrapGame();
    void LoadTreasureEvent();
    // SaveTreasure, then the whole game.
    void Save();

    // --- Resumable routines ---
    Routine StartTrapGame();
    Routine EncountEnemy();
    Routine GetTreasure();
    Routine GetItemAnimation();

    ChestEventName SaveChestEvent() const { return static_cast<ChestEventName>(saveChestEvent); }
    void ReportState(StateBlock& block) const override;

    // The scene's values.
    std::vector<ChestEvents> eventList;
    std::array<int, 9> monsterID{};
    int minDifficulty = 0;
    int maxDifficulty = 0;
    int defaultChance = 0;
    float waitNextScene = 0;
    Color defaultColor = Color::Hex(0xe8dcc8);
    Color xMarkColor = Color::Hex(0xd04040);

    // The running state; everything but chestEvent is saved.
    ChestEvents chestEvent;
    int saveChestEvent = 0;  // a ChestEventName, kept as its saved integer
    int trapDifficulty = 0;
    std::vector<int> trapPanelList;
    std::vector<int> panelStatus;
    int trapScore = 0;
    int& score = trapScore;  // the saved groups' older name for trapScore
    int successNumber = 0;
    int leftoverChance = 0;
    int eyeQuantity = 0;  // written with the state; the counts come from the items when read
    int keyQuantity = 0;
    bool useEye = false;
    bool useKey = false;
    bool endGame = false;
    int chestStatus = 0;  // 0 closed, 1 open, 2 poisoned, 3 exploded
    int sceneStatus = 0;  // 1 chest not yet opened, 2 trap game on screen

  private:
    void Build();
    // The chest's name, with its lock once a trap game has set one.
    void SetNameBox(bool lockSet);
    void ShowLeave(bool shown);
    void EnableItemButtons(bool eye, bool key);
    void DisableItemButtons() { EnableItemButtons(false, false); }
    // The opened chest after its loot was taken: nothing but the way out.
    void ShowEmptyChest();
    bool Busy() const;

    std::shared_ptr<ui::Panel> root_;
    std::shared_ptr<ui::Image> npcImage_;
    std::shared_ptr<ui::Image> fog_;
    std::shared_ptr<ui::Image> explosion_;
    std::shared_ptr<ui::Button> openButton_;
    std::shared_ptr<ui::Button> leaveButton_;
    std::shared_ptr<ui::Button> useEyeButton_;
    std::shared_ptr<ui::Button> useKeyButton_;
    std::shared_ptr<ui::Text> eyeText_;
    std::shared_ptr<ui::Text> keyText_;
    std::shared_ptr<ui::Panel> board_;
    std::shared_ptr<ui::Panel> trapCover_;
    std::shared_ptr<ui::Text> successNumberText_;
    std::vector<std::shared_ptr<ui::Button>> commandButtonList_;
    bool imageOpen_ = false;
    bool leaving_ = false;
};

}  // namespace bs
