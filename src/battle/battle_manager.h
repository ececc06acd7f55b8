#pragma once
// One battle from its start to its end: the enemy set up from its row, the loot, the first
// strike, the knight's and the enemy's turns, victory, flight or death, the rewards, the way out
// to the right place, and the rebuilding of a battle interrupted by a kill. Also holds the
// battle-wide state that other parts read and write (the knight and the enemy, turn flags,
// boosts, guard and parry, the pending loot) and the battle screen.

#include <memory>
#include <string>
#include <string_view>

#include "battle/action_gauge.h"
#include "battle/battle_reward.h"
#include "battle/battle_settings.h"
#include "battle/damage_text.h"
#include "battle/dot_effects.h"
#include "battle/effect_words.h"
#include "battle/enemy_ai.h"
#include "battle/enemy_unit.h"
#include "data/entity_action_data.h"
#include "platform/state_report.h"
#include "run/singleton.h"
#include "shell/clip.h"
#include "tower/base_place.h"

namespace bs {

class PlayerUnit;

class BattleManager : public Singleton<BattleManager>, public StateReporter {
  public:
    using RewardType = bs::RewardType;

    explicit BattleManager(BattleSettings settings = DefaultSettings());
    // The shipped values with the content folder's settings file over them.
    static BattleSettings DefaultSettings();

    // --- Starting a battle (the places set GenerateEnemyNumber and the background first) ---

    // A battle in which the enemy may strike first.
    void BattleInit();
    // A battle in which the enemy acts first: 1 an ambush, 2 a mimic.
    void EnemyFirstInit(int situation);
    void ChangeBackGround(int index);
    BasePlace::BG GetCurrentPlaceBG() const;

    // --- The turns ---

    void PlayerTurn();
    void EnemyTurn();
    // Ends the knight's turn (started by the turn-end commands once the queue has played).
    Routine TurnEnd();
    // Gives the knight control back one frame later.
    void WaitStart();
    // Revival: the knight's turn again.
    void ResumeBattle();

    // --- The ends ---

    Routine EnemyDead();
    Routine PlayerDead();
    Routine StageFailed();
    // The way out of every battle that is not lost.
    Routine StageClear();
    // The enemy's flight or the escape item: no reward, no chest.
    void Escape();
    bool IsEnableEscape() const;
    bool IsEnemyCannotEscape() const;
    void ResetBuffParamator();
    void ItemCover(bool shown);
    void EquipCover(bool shown);
    // Replaces a dead or retired knight (run inside a transition by the game over).
    Routine GoToKnight(bool isNoLostBlood);
    // The game over is the knights order's; nothing here.
    void GameOver() {}

    // Start-up with a battle saved in progress: the saved enemy and state over a fresh battle.
    void LoadBattleStatus();
    int loadBattleStatusCount() const { return loadBattleStatusCount_; }

    // --- Loot ---

    std::optional<BattleReward> ChooseBattleReward(bool treasureBox);
    void SetEnemyLoot(const std::optional<BattleReward>& reward);
    void ClearLootItem();
    std::string GetLootItemName() const;
    // The same with its grammar, for the forms of "{Item}" ("une Épée").
    grammar::Name GetLootItemNameForms() const;
    std::string GetLootItemImg() const;
    void GetLootItem();

    // --- Effects ---

    void PlayActionEffect(const Entity_ActionData::Param& row);
    void ShowDamage(float damage);
    void ShowEffectWord(AttackEffectText::Type type);
    void PlayEnemyBlink();
    void PlayDamageFlash();
    void PlaySE(Clip clip);
    void PlaySEAfter(Clip clip, double seconds);

    // --- The rules, as numbers ---

    static float FirstStrikeChance(float enemyAgi, float eva);
    // The battle music for an enemy on a floor (the last boss's antechamber, the hunter and the
    // observer by their places' enemy ids).
    static Clip BattleMusic(int enemyId, int floor, int lastBossEnemyId, int hunterEnemyId,
                            int observerEnemyId);
    static bool IsBossFloor(int floor);
    // The knight is dead or a death flow is under way (the ninth stack, the curse at 0).
    bool KnightIsDown() const;

    void ReportState(StateBlock& block) const override;

    BattleSettings settings;

    PlayerUnit* player = nullptr;
    EnemyUnit enemy;
    EnemyAI enemyAI;
    ActionGauge actionGauge;

    int GenerateEnemyNumber = 0;
    bool inCombat = false;
    bool isEnemyTurn = false;
    bool useItemIsActed = false;
    bool changeEquipIsActed = false;
    bool isActable = true;
    bool isActed = false;
    bool isEscape = false;
    float guard = 0;
    bool successEscape = false;
    float tempAttackDamage = 0;
    float tempMagicDamage = 0;
    float tempEvasion = 0;
    float parryProbability = 0;
    const Entity_ActionData::Param* parryActionData = nullptr;
    int escapeCost = 0;
    int guardCost = 0;
    bool battleRewardExists = false;
    RewardType battleRewardType = RewardType::Item;
    int battleRewardID = -1;
    bool couldTreasureBox = false;
    bool isTreasureBox = false;
    bool onetimeUseItem = false;
    bool onetimeChangeEquip = false;
    int backgroundNumberIndex = 0;
    bool isAnimationEnd1 = true;
    bool isAnimationEnd2 = true;
    float NoAnimationWaitTime = 0.4f;

    // The enemy ids of the places with their own music (set by those places).
    int lastBossEnemyID = 0;
    int hunterEnemyID = 600;
    int observerEnemyID = 0;

    // The battle screen.
    std::shared_ptr<ui::Panel> battleScene;
    std::shared_ptr<ui::Panel> battleCommand;
    std::shared_ptr<ui::Image> backgroundImg;
    std::shared_ptr<ui::Panel> enemyImageTransform;  // where action effects appear
    // Over the menu's item and equipment tabs while their once-a-turn use is spent.
    std::shared_ptr<ui::Panel> itemCover;
    std::shared_ptr<ui::Panel> equipCover;
    static constexpr std::string_view kItemCommandId = "menu.tab.item";
    static constexpr std::string_view kEquipCommandId = "menu.tab.equip";
    std::shared_ptr<ui::Image> lootImage;  // the won loot or gems
    std::shared_ptr<ui::Flash> damageFlashPanel;
    DamageText damageText;
    DOTEnemyDamage enemyBlink;
    DOTDamageFlash damageFlash;
    std::string gemImage = "Images/UI/Gem";
    std::shared_ptr<ui::Panel> knightHpBar;
    std::shared_ptr<ui::Text> knightHpText;

  protected:
    void SingletonAwake() override;
    // The knight's health line over the battle picture follows his hit points.
    void Update(double deltaSeconds) override;

  private:
    // What the knight's health line was last written with: it is written again only when one
    // of them changed (or the line is another one).
    struct ShownHp {
        std::weak_ptr<const ui::Text> text;
        float current = 0.0f;
        float max = 0.0f;
    };
    ShownHp shownHp_;

    void BuildView();
    // Hangs the cover on the command it covers, once that command exists.
    void AttachCover(ui::Panel& cover, std::string_view commandId);
    void BattleInitCommon();
    Routine EnemyFirstStart(int situation);
    Routine ErEnemyTurn();
    Routine EnemyTurnEnd();
    void ElementBackground();
    Routine GetItemAnimation();
    Routine GetGemAnimation();
    // The victory's steps after the payment: the make-room wait, the curse, the way out.
    Routine FinishVictory();
    // The rest of a victory interrupted by a kill: hands over loot still owed, pays nothing.
    Routine ResumeVictory();
    Routine EndBattle();
    void CloseBattleScene();
    void GenerateEffect(const Entity_ActionData::Param& row, int anim, int index);
    Routine PlaySecondEffect(const Entity_ActionData::Param* row);
    Routine NoAnimationWait();
    Routine ErTransition(Routine inner);
    Routine ErWaitStart();
    Routine ErPlaySEAfter(Clip clip, double seconds);
    Routine ErEnemyBlink();
    void Save();

    int loadBattleStatusCount_ = 0;
    // A battle resumed at start-up stands in for the opening of the saved place: the place's
    // commands were never laid out, so the way out of the battle opens it.
    bool placeNotOpened_ = false;
};

}  // namespace bs
