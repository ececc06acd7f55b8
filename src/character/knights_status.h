#pragma once
// The knights order: its level and experience, its records, and the current knight's
// contribution. It lives as long as the save file and survives every knight. Also the progress
// report window the knights' hall opens, the order's status panel texts, and the retirement.

#include <filesystem>
#include <memory>
#include <string>

#include "character/confirm_ui.h"
#include "character/knight_status_panel.h"
#include "platform/state_report.h"
#include "platform/ui/element.h"
#include "run/singleton.h"

namespace bs {

// The scene values of the order and of the game over: the "knights" section of
// content/settings.json over the shipped defaults.
struct KnightsSettings {
    int needKnightsExpMagnification = 10;
    int needRetireContribution = 100;
    int hp1Price = 10;
    float fadeTime = 0.6f;
    float expansionTime = 0.8f;
    float sizeEndValue = 1.3f;

    // The shipped values with the content folder's settings file over them.
    static KnightsSettings Shipped();
    // The "knights" section of `file` over the defaults; a missing file or section, or a value of
    // the wrong kind, leaves the default (logged).
    static KnightsSettings Load(const std::filesystem::path& file);
};

// The order's status panel as texts (level, experience, need, the records) and its bar.
struct KnightStatusSub {
    std::string level;
    std::string exp;
    std::string needExp;
    std::string totalBlood;
    std::string deaths;
    std::string restarts;
    std::string monsterBook;  // one decimal, "0.0"
    std::string highestFloor;
    std::string contribution;
    float knightExpSliderMax = 0;
    float knightExpSliderValue = 0;
};

class KnightsStatus : public Singleton<KnightsStatus>, public StateReporter {
  public:
    explicit KnightsStatus(KnightsSettings settings = KnightsSettings::Shipped());

    // --- The report (the hall's command 1) ---
    void KnightsProgressReport();
    void CloseReportWindow();
    bool IsReportOpen() const;

    // --- Experience and levels ---
    // Experience needed at the current level: the level row's StatusUp times the magnification
    // (0 when the level table has no such row).
    float GetNextExp() const;
    // One level up: the surplus over the need is kept (none when the experience does not exceed
    // it), level + 1, the need recomputed. Refused (false) when the level table has no row for
    // the next level, so that no loop over levels can run forever.
    bool KnightsLevelUp();
    // Levels up while the experience is at least the need; the levels gained.
    int LevelUpWhileEnough();
    // The experience of new floor, monster and blood records (sums of f², 5k², the blood).
    static float FloorProgress(int prevRecord, int record);
    static float MonsterProgress(int prevCount, int count);
    float FloorProgress() const { return FloorProgress(prevTowerProgress, towerProgress); }
    float MonsterProgress() const;
    float BloodProgress() const { return currentGetExp; }

    // The knight has entered a tower corridor.
    void TowerProgressUpdate();
    // The monster book's filled percentage (monsterCollectionProgress).
    void MonsterCollectionProgressStatusView();
    // The status panel texts, refreshed (and shown again when the panel is open).
    const KnightStatusSub& KnightStatusViewUpdate();
    // The order's status panel over the status screen, and its closing.
    void OpenStatusPanel();
    void CloseStatusPanel();
    bool IsStatusPanelOpen() const;
    static int MonstersInBook();
    static int MonstersThatCanBeInBook();

    // --- Retirement (the hall's command 3) ---
    bool CanRetire() const { return levelOfContribution >= needRetireContribution; }
    // Tells the knight how far he is from retiring, or asks whether he retires.
    void Retire();
    void ConfirmRetire();
    void OnClickExecuteRetire();
    void OnClickCancelRetire();
    // The order's side of a retirement (restart count, experience, levels); no new knight.
    void ApplyRetirement();

    // --- Accessors ---
    // Blood won from a defeated enemy counts toward the order's totals.
    void TotalBloodCount(float blood);
    int TotalDeathCount() const { return deathCount; }
    int TotalRestartCount() const { return restartCount; }
    void SetLevelOfContribution(int value) { levelOfContribution = value; }
    void ResetLevelOfContribution() { levelOfContribution = 0; }
    int GetLevelOfContribution() const { return levelOfContribution; }
    int GetNeedRetireContribution() const { return needRetireContribution; }

    void ReportState(StateBlock& block) const override;

    KnightsSettings settings;
    int needKnightsExpMagnification;
    int needRetireContribution;
    int currentKnightsLevel = 1;
    float currentKnightsExp = 0;
    float currentMaxKnightExp = 0;
    float surpulsKnightExp = 0;
    float currentGetExp = 0;
    float totalGetBlood = 0;
    int deathCount = 0;
    int restartCount = 0;
    int towerProgress = 1;
    int prevTowerProgress = 1;
    int prevMonsterCollectionProgress = 0;
    float monsterCollectionProgress = 0;
    int levelOfContribution = 0;
    bool isDeparture = false;
    KnightStatusSub statusSub;

    // The report window: a line each for floors, monster book and blood.
    struct ReportLine {
        std::shared_ptr<ui::Panel> row;
        std::shared_ptr<ui::Text> before;
        std::shared_ptr<ui::Text> after;
        std::shared_ptr<ui::Text> newRecord;
        std::shared_ptr<ui::Text> expTitle;
        std::shared_ptr<ui::Text> expText;
    };
    std::shared_ptr<ui::Panel> reportWindow;
    std::shared_ptr<ui::Panel> reportSubWindow;
    std::shared_ptr<ui::Button> reportClose;
    ReportLine floorLine;
    ReportLine monsterLine;
    ReportLine bloodLine;
    std::unique_ptr<ConfirmUI> confirmUI;
    std::unique_ptr<KnightStatusPanel> statusPanel;

  protected:
    void SingletonAwake() override;

  private:
    void BuildView();
    void ShowLine(ReportLine& line, const std::string& before, const std::string& after, float exp);
    void HideLine(ReportLine& line, const std::string& value);
    Routine ShowConfirmWait();
    Routine ExecuteRetire();
    Routine ExecuteCancel();
};

}  // namespace bs
