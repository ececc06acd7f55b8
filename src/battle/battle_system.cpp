/*
 * Runs the player's side of a battle turn as coroutines and words the actions for the description
 * window. UseSkill checks the cost, rolls for paralysis and, for attacks, for a hit, then awaits
 * one routine for the kind of action. That routine locks the commands, changes the enemy, the
 * player or the boosts held by BattleManager, takes the cost off the gauge and queues its
 * messages. All of them finish in WaitMessage, which opens the next wait or starts the enemy's
 * death. The formulas are kept apart as functions of their arguments, without battle state.
 */
#include "battle/battle_system.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "battle/battle_command_manager.h"
#include "battle/battle_manager.h"
#include "battle/battle_text.h"
#include "battle/battle_tutorial_manager.h"
#include "battle/damage_text.h"
#include "character/player_unit.h"
#include "platform/log.h"
#include "run/save_data_manager.h"
#include "run/util.h"
#include "shell/language_manager.h"
#include "shell/text_manager.h"

namespace bs {
namespace {

// The result is dereferenced without a null test, so a BattleManager must exist before a caller
// gets here.
BattleManager& Battle() {
    return *BattleManager::Inst();
}

// Picks the first comment when which is 1 and the second otherwise, then fills in the names.
// Without a language manager the row's own text is used, and without a battle the enemy's
// placeholder stays unfilled.
std::string Comment(const Entity_ActionData::Param& row, int which) {
    const LanguageManager* language = LanguageManager::Inst();
    std::string text;
    if (language != nullptr) {
        text = which == 1 ? language->GetActionComment1(row) : language->GetActionComment2(row);
    } else {
        text = which == 1 ? row.ActionComment1 : row.ActionComment2;
    }
    text = BattleText::FillName(text, "Player", BattleText::PlayerForms());
    if (const BattleManager* battle = BattleManager::Inst()) {
        text = BattleText::FillName(text, "Enemy", battle->enemyAI.enemyName);
    }
    return text;
}

void Save() {
    if (SaveDataManager* save = SaveDataManager::Inst()) {
        save->Save();
    }
}

// Suspends until the text manager reports the end of its queue. With no text manager it finishes
// at once, so an action can still run to its end.
Routine WaitQueue() {
    TextManager* text = TextManager::Inst();
    if (text == nullptr) {
        co_return;
    }
    auto done = [text] { return text->endTextQueue; };
    co_await Until(done);
}

double Pause() {
    const TextManager* text = TextManager::Inst();
    return text != nullptr ? text->playInterval : 0.0;
}

}  // namespace

// --- The rules as numbers ---

int BattleSystem::OpposingAttribute(int attribute) {
    // The attributes oppose each other in pairs: 1 and 2, 3 and 4, 5 and 6. The result 0 means
    // there is no opposite, and callers must test for it before comparing.
    switch (attribute) {
        case 1:
            return 2;
        case 2:
            return 1;
        case 3:
            return 4;
        case 4:
            return 3;
        case 5:
            return 6;
        case 6:
            return 5;
        default:
            return 0;
    }
}

// Decides both the routine that UseSkill runs and the stat that DescribeAction shows. Types 5, 9,
// 10 and 11 are handled before UseSkill asks, so a false result there means a physical attack.
bool BattleSystem::IsMagicKind(int actType) {
    return actType == 6 || actType == 7 || actType == 8 || actType == 13 || actType == 14 ||
           actType == 15;
}

// The hit rate is a fraction, the other two are percentage points: 0.95 against agility 10 with
// evasion 5 gives 95 - 10 + 5 = 90. A rate of 1.2 would give 115 and is cut to 99. There is no
// lower limit, so the result can be negative.
float BattleSystem::HitChance(float actHitPer, float enemyAgi, float eva) {
    return std::min(actHitPer * 100.0f - enemyAgi + eva, 99.0f);
}

// The player is shown 5 points less than the chance UseSkill rolls with: 90 is shown as 85 and 5
// as 0. Below 5 the figure is left alone, so the subtraction itself never takes it under zero.
float BattleSystem::ShownHitChance(float actHitPer, float enemyAgi, float eva) {
    const float h = HitChance(actHitPer, enemyAgi, eva);
    return h >= 5 ? h - 5 : h;
}

float BattleSystem::ParalysisFailChance(int paralysis) {
    if (paralysis == 0) {
        return 0;
    }
    if (paralysis == 1) {
        return 20;
    }
    // Each level past the first adds 10 points: level 2 gives 30 and level 3 gives 40.
    return static_cast<float>(paralysis - 1) * 10.0f + 20.0f;
}

// Multiplies the factors in turn, before any defence. Attack 100 with a boost of 20 is 120; power
// 1.5 makes 180, two opposing pieces (x 1.5) 270, an opposing action 405, and a critical of 2
// makes 810.
float BattleSystem::PhysicalRaw(const PhysicalHit& hit) {
    float base = hit.atk;
    if (hit.tempAttackDamage != 0) {
        base = base * (hit.tempAttackDamage / 100.0f + 1.0f);
    }
    float damage = base * hit.actPower * (static_cast<float>(hit.opposingPieces) * 0.25f + 1.0f);
    if (hit.actionOpposes) {
        damage = damage * 1.5f;
    }
    return damage * hit.critical;
}

float BattleSystem::PhysicalDamage(const PhysicalHit& hit) {
    float defence = hit.enemyDef;
    // The break is a percentage of the defence: 40 with a break of 50 leaves 20. It counts only
    // while the guardBroken flag is set.
    if (hit.guardBroken) {
        defence = hit.enemyDef - hit.enemyDef * hit.tempGuardBreak / 100.0f;
    }
    // Defence is subtracted after the critical factor, so a critical does not multiply it. The
    // floor of 0 keeps a strong defence from producing negative damage, and rounding up turns 0.2
    // into 1.
    return std::ceil(std::max(PhysicalRaw(hit) - defence, 0.0f));
}

// Follows the physical formula with the magic stat and actVolume as the power, but without a
// critical or a guard break. Attack 80, volume 1.5 and one opposing piece give 80 x 1.5 x 1.25 =
// 150; an enemyMag of 30 leaves 120.
float BattleSystem::MagicDamage(const MagicHit& hit) {
    float base = hit.matk;
    if (hit.tempMagicDamage != 0) {
        base = base * (hit.tempMagicDamage / 100.0f + 1.0f);
    }
    float damage = base * hit.actVolume * (static_cast<float>(hit.opposingPieces) * 0.25f + 1.0f);
    if (hit.actionOpposes) {
        damage = damage * 1.5f;
    }
    return std::ceil(std::max(damage - hit.enemyMag, 0.0f));
}

float BattleSystem::HealAmount(float tempINT, float tempMEN, float men, float intel,
                               float actVolume) {
    // The four stats are added first and scaled together: 5 + 5 + 20 + 30 at volume 0.5 heals 30.
    return std::ceil((tempINT + tempMEN + men + intel) * actVolume);
}

// --- Commands ---

bool BattleSystem::CheckCost(const Entity_ActionData::Param& row) const {
    // A gauge exactly equal to the cost is enough.
    return Battle().actionGauge.point >= static_cast<float>(row.ActCost);
}

// Undoes DisableCommand once the cost has been paid and the battle waits for the next choice.
void BattleSystem::CheckCommand() {
    if (BattleCommandManager* commands = BattleCommandManager::Inst()) {
        commands->EnableAffordable();
    }
}

void BattleSystem::DisableCommand() {
    if (BattleCommandManager* commands = BattleCommandManager::Inst()) {
        commands->DisableAll();
    }
}

namespace {

// Worn pieces of attribute 1 (light) to 6 (wind); 0 for any other.
int AttributeCount(const Status& status, int attribute) {
    switch (attribute) {
        case 1:
            return status.attr_LIGHT;
        case 2:
            return status.attr_DARK;
        case 3:
            return status.attr_FIRE;
        case 4:
            return status.attr_ICE;
        case 5:
            return status.attr_EARTH;
        case 6:
            return status.attr_WIND;
        default:
            return 0;
    }
}

}  // namespace

// Counts the worn pieces that oppose the enemy: against attribute 3 (fire) it returns the ice
// pieces. The damage formulas add 25% for each one.
int BattleSystem::CheckAttribute() const {
    const BattleManager& battle = Battle();
    const int opposing = OpposingAttribute(battle.enemy.enemyData.EnemyAtt);
    if (opposing == 0 || battle.player == nullptr) {
        return 0;
    }
    return AttributeCount(battle.player->status, opposing);
}

bool BattleSystem::CheckActionAttr(int actionAttr) const {
    const int opposing = OpposingAttribute(Battle().enemy.enemyData.EnemyAtt);
    // Without the test for 0, an action with no attribute would match an enemy with none and earn
    // the 1.5 factor.
    return opposing != 0 && actionAttr == opposing;
}

bool BattleSystem::CheckWeaponAttr() const {
    const BattleManager& battle = Battle();
    if (battle.player == nullptr) {
        return false;
    }
    // Only the right hand counts as the weapon; an empty hand opposes nothing.
    const auto* weapon = battle.player->equipSlot.Get(EquipSlot::Type::RightHand);
    return weapon != nullptr && CheckActionAttr(weapon->Attr);
}

void BattleSystem::ShowBattleEffectText(AttackEffectText::Type type) {
    Battle().ShowEffectWord(type);
}

std::string BattleSystem::GetSkillPowerText(float value) {
    return BattleText::Get(StringKey::SKILL_POWER) + " " + BattleText::Number(value);
}

// --- One action ---

Routine BattleSystem::UseSkill(const Entity_ActionData::Param* row) {
    // The row is passed on by reference through several suspensions, so it must stay alive until
    // the action has ended, and longer for a parry. A null row or one that costs too much returns
    // before anything has changed.
    BattleManager& battle = Battle();
    if (row == nullptr || !CheckCost(*row)) {
        co_return;
    }
    battle.PlaySE(Clip::AudioClipSkillUse);
    // The lock is set before the first suspension, so it already holds during the pause.
    battle.isActable = false;
    DisableCommand();
    co_await Wait(startActionWait);

    PlayerUnit& player = *battle.player;
    if (player.paralysis != 0) {
        const float chance = ParalysisFailChance(player.paralysis);
        log::Info("chance to be held by paralysis: " + BattleText::Number(chance) + "%");
        // A held player still pays the cost. This branch does not go through WaitMessage: it opens
        // the next wait itself, and neither the enemy's parameters nor the tutorial are moved on.
        if (Util::Probability(chance)) {
            battle.actionGauge.ReducePoint(row->ActCost);
            battle.isActable = false;
            battle.WaitStart();
            CheckCommand();
            BattleText::Queue(BattleText::FillName(BattleText::Get(StringKey::BE_FMT_IN_PARALYSIS),
                                                   "Player", BattleText::PlayerForms()));
            BattleText::Play();
            Save();
            co_return;
        }
    }
    // Healing, boosts and the parry return from here, ahead of the hit roll, so they cannot miss.
    switch (row->ActType) {
        case 9:
            co_await HealAction(*row);
            co_return;
        case 10:
            co_await BoostAction(*row, true);
            co_return;
        case 11:
            co_await BoostAction(*row, false);
            co_return;
        case 5:
            co_await ParryAction(*row);
            co_return;
        default:
            break;
    }
    const float chance =
        HitChance(row->ActHitPer, battle.enemy.enemyData.EnemyAgi, player.status.EVA);
    // A miss costs as much as a hit and ends in WaitMessage too, but no action effect is played
    // and the enemy is left untouched.
    if (!Util::Probability(chance)) {
        battle.isActable = false;
        DisableCommand();
        battle.actionGauge.ReducePoint(row->ActCost);
        BattleText::Queue(BattleText::FillName(BattleText::Get(StringKey::BATTLE_MONSTER_AVOID),
                                               "Enemy", battle.enemyAI.enemyName));
        BattleText::Play();
        battle.PlaySE(Clip::AudioClipAttackMiss);
        ShowBattleEffectText(AttackEffectText::Type::Miss);
        co_await WaitMessage();
        co_return;
    }
    if (IsMagicKind(row->ActType)) {
        co_await APAction(*row);
    } else {
        co_await ADAction(*row);
    }
}

// Physical attack. The side effect is rolled first, the damage is worked out from the result, and
// both messages and numbers follow once the effect animation is over.
Routine BattleSystem::ADAction(const Entity_ActionData::Param& row) {
    BattleManager& battle = Battle();
    PlayerUnit& player = *battle.player;
    EnemyUnit& enemy = battle.enemy;
    PhysicalHit hit;
    hit.atk = player.status.ATK;
    hit.tempAttackDamage = battle.tempAttackDamage;
    hit.actPower = row.ActPower;
    hit.opposingPieces = CheckAttribute();
    hit.actionOpposes = CheckActionAttr(row.ActAtt);

    bool effectHappened = false;
    AttackEffectText::Type word = AttackEffectText::Type::None;
    // Kept so that the message can give the stun really gained, which need not equal ActVolume.
    const int stunBefore = battle.enemyAI.stun;
    // ActPer is a fraction, so 0.3 rolls at 30%. For any ActEffect outside 1 to 3 the condition
    // stops early and no roll is made.
    if (row.ActEffect >= 1 && row.ActEffect <= 3 && Util::Probability(row.ActPer * 100.0f)) {
        effectHappened = true;
        if (row.ActEffect == 1) {
            word = AttackEffectText::Type::Critical;
            hit.critical = row.ActVolume;
        } else if (row.ActEffect == 2) {
            battle.enemyAI.AddStun(static_cast<int>(row.ActVolume));
            word = AttackEffectText::Type::Stun;
        } else {
            enemy.AddGuardBreak(100.0f * row.ActVolume);
            word = AttackEffectText::Type::Break;
        }
    }
    // These are read after AddGuardBreak on purpose of order: a break caused by this hit already
    // lowers the defence against it.
    hit.enemyDef = enemy.enemyData.EnemyDef;
    hit.guardBroken = enemy.isGuardBreak;
    hit.tempGuardBreak = enemy.tempGuardBreak;
    const float damage = PhysicalDamage(hit);

    battle.isActable = false;
    DisableCommand();
    co_await WaitEffect(row);
    // TakeDamage's return value, not the computed damage, goes to the floating number and the
    // message, so the two agree.
    const float taken = enemy.TakeDamage(damage);
    battle.ShowDamage(taken);
    if (word != AttackEffectText::Type::None) {
        ShowBattleEffectText(word);
    }
    battle.actionGauge.ReducePoint(row.ActCost);
    BattleText::Queue(Comment(row, 1));
    BattleText::Play();
    // The first comment has to finish before the enemy's view is refreshed; the damage line is
    // queued only after that.
    co_await WaitReduceHPBar();
    BattleText::Queue(
        BattleText::Replace(BattleText::FillName(BattleText::Get(StringKey::BATTLE_DAMAGE), "Enemy",
                                                 battle.enemyAI.enemyName),
                            "{damage}", BattleText::Number(taken)));
    // A beaten enemy gets no stun or guard-break message; only the critical comment is still
    // shown.
    if (enemy.currentHp <= 0) {
        if (effectHappened && row.ActEffect == 1) {
            BattleText::Queue(Comment(row, 2));
        }
    } else if (effectHappened) {
        std::string text = Comment(row, 2);
        if (row.ActEffect == 2) {
            text =
                BattleText::Replace(text, "{0}", std::to_string(battle.enemyAI.stun - stunBefore));
        } else if (row.ActEffect == 3) {
            // The fraction is shown as a percentage: 0.25 fills in 25.
            text = BattleText::Replace(text, "{0}", BattleText::Number(row.ActVolume * 100.0f));
        }
        BattleText::Queue(text);
    }
    BattleText::Play();
    co_await WaitMessage();
}

// Magic attack, with the same order of steps as ADAction but no side effect: ActEffect is not
// looked at, and the only message after the damage line is none. Its strength comes from
// ActVolume, not ActPower.
Routine BattleSystem::APAction(const Entity_ActionData::Param& row) {
    BattleManager& battle = Battle();
    PlayerUnit& player = *battle.player;
    EnemyUnit& enemy = battle.enemy;
    MagicHit hit;
    hit.matk = player.status.MATK;
    hit.tempMagicDamage = battle.tempMagicDamage;
    hit.actVolume = row.ActVolume;
    hit.opposingPieces = CheckAttribute();
    hit.actionOpposes = CheckActionAttr(row.ActAtt);
    hit.enemyMag = enemy.enemyData.EnemyMag;
    const float damage = MagicDamage(hit);

    battle.isActable = false;
    DisableCommand();
    co_await WaitEffect(row);
    const float taken = enemy.TakeDamage(damage);
    battle.ShowDamage(taken);
    battle.actionGauge.ReducePoint(row.ActCost);
    BattleText::Queue(Comment(row, 1));
    BattleText::Play();
    co_await WaitReduceHPBar();
    BattleText::Queue(
        BattleText::Replace(BattleText::FillName(BattleText::Get(StringKey::BATTLE_DAMAGE), "Enemy",
                                                 battle.enemyAI.enemyName),
                            "{damage}", BattleText::Number(taken)));
    BattleText::Play();
    co_await WaitMessage();
}

Routine BattleSystem::HealAction(const Entity_ActionData::Param& row) {
    BattleManager& battle = Battle();
    PlayerUnit& player = *battle.player;
    const Status& s = player.status;
    // Worked out before the effect is awaited. The same figure is used for the recovery and the
    // message, so the text gives the amount offered, even if less health was missing.
    const float amount = HealAmount(s.tempINT, s.tempMEN, s.MEN, s.INT, row.ActVolume);
    battle.PlaySE(Clip::AudioClipHpRecovery);
    battle.isActable = false;
    DisableCommand();
    co_await WaitEffect(row);
    player.RecoveryHealth(amount);
    player.RemovalBlood();
    battle.actionGauge.ReducePoint(row.ActCost);
    BattleText::Queue(Comment(row, 1));
    // The healing text has its slot named "Enemy", so the player's forms are put in that slot.
    BattleText::Queue(
        BattleText::Replace(BattleText::FillName(BattleText::Get(StringKey::BATTLE_MONSTER_HEALING),
                                                 "Enemy", BattleText::PlayerForms()),
                            "{1}", BattleText::Number(amount)));
    BattleText::Play();
    co_await WaitMessage();
}

// One routine serves both boosts; magic selects the sound, the value that grows and the text for
// the limit.
Routine BattleSystem::BoostAction(const Entity_ActionData::Param& row, bool magic) {
    BattleManager& battle = Battle();
    const float amount = row.ActVolume * 100.0f;
    battle.PlaySE(magic ? Clip::AudioClipMagicUp : Clip::AudioClipWarCry);
    battle.isActable = false;
    DisableCommand();
    co_await WaitEffect(row);
    float& boost = magic ? battle.tempMagicDamage : battle.tempAttackDamage;
    // ActVolume 0.2 adds 20 points. With a limit of 50, a boost of 40 ends at 50 and not at 60.
    boost = std::clamp(boost + amount, 0.0f, maxUpDamage);
    battle.actionGauge.ReducePoint(row.ActCost);
    BattleText::Queue(Comment(row, 1));
    // Comparing floats for equality works here because clamp returns the limit itself once it is
    // reached. Below it, the message gives the amount just added, not the total.
    if (boost == maxUpDamage) {
        BattleText::Queue(BattleText::Get(magic ? StringKey::BATTLE_MAX_MAGIC_DAMAGE_UP
                                                : StringKey::BATTLE_MAX_POWER_DAMAGE_UP));
    } else {
        BattleText::Queue(BattleText::Replace(Comment(row, 2), "{0}", BattleText::Number(amount)));
    }
    BattleText::Play();
    co_await WaitMessage();
}

Routine BattleSystem::ParryAction(const Entity_ActionData::Param& row) {
    BattleManager& battle = Battle();
    battle.isActable = false;
    DisableCommand();
    // Parries add up: two uses with ActPer 0.3 raise the probability by 60 points. No effect is
    // awaited in this routine.
    battle.parryProbability = battle.parryProbability + row.ActPer * 100.0f;
    battle.actionGauge.ReducePoint(row.ActCost);
    BattleText::Queue(Comment(row, 1));
    BattleText::Play();
    // The battle keeps the row's address after this routine has ended, so the row must not be a
    // temporary.
    battle.parryActionData = &row;
    co_await WaitMessage();
}

// Starts the action's effect and suspends until both animation flags are set; one alone is not
// enough. Damage and healing are applied after this.
Routine BattleSystem::WaitEffect(const Entity_ActionData::Param& row) {
    BattleManager& battle = Battle();
    battle.PlayActionEffect(row);
    BattleManager* b = &battle;
    auto done = [b] { return b->isAnimationEnd1 && b->isAnimationEnd2; };
    co_await Until(done);
}

// Holds for the text interval and then for the queue, so the enemy's view changes after the
// opening comment. EnemyDeadFade is called whatever health is left.
Routine BattleSystem::WaitReduceHPBar() {
    co_await Wait(Pause());
    co_await WaitQueue();
    BattleManager& battle = Battle();
    battle.enemy.UpdateView();
    battle.enemy.EnemyDeadFade();
}

// The shared ending of the actions. It waits for the queued text before refreshing the player and
// the enemy, so callers must queue and play their messages first.
Routine BattleSystem::WaitMessage() {
    co_await WaitQueue();
    BattleManager& battle = Battle();
    battle.player->UpdateBattleStatus();
    battle.enemyAI.UpdateParam();
    // Death is started as a routine of its own after one more pause. In that case the next wait,
    // the commands and the save are all skipped here.
    if (battle.enemy.currentHp <= 0) {
        co_await Wait(Pause());
        battle.StartRoutine(battle.EnemyDead());
    } else {
        battle.WaitStart();
        CheckCommand();
        Save();
    }
    // Runs after either branch, so a killing blow also moves the tutorial on.
    if (BattleTutorialManager* tutorial = BattleTutorialManager::Inst();
        tutorial != nullptr && tutorial->IsInTutorial()) {
        tutorial->NextEvent();
    }
}

// --- The description window ---

BattleSystem::Description BattleSystem::Describe(const Entity_ActionData::Param* row,
                                                 int commandId) const {
    const BattleManager& battle = Battle();
    const PlayerUnit& player = *battle.player;
    const Status& s = player.status;
    const float enemyAgi = battle.enemy.enemyData.EnemyAgi;
    Description d;
    // Commands 4, 5 and 6 are answered before the row is looked at, so they may come with a null
    // row. For another command a null row gives an empty description.
    if (commandId == 4) {
        // Agility 30 against evasion 20 gives |30 - 40| + 50 = 60, and the sum is capped at 100.
        // When successEscape is set the figure is 100 outright.
        float chance = battle.successEscape
                           ? 100.0f
                           : std::min(std::fabs(enemyAgi - 2.0f * s.EVA) + 50.0f, 100.0f);
        // Where no flight is possible (a room, a guardian) the chance shown is none, not the
        // figure a corridor would give.
        if (chance <= 0 || !battle.IsEnableEscape()) {
            chance = 0;
        }
        d.name = BattleText::Replace(BattleText::Get(StringKey::BATTLE_COMMAND_ESCAPE), "{0}",
                                     BattleText::Number(chance));
        return d;
    }
    if (commandId == 5) {
        d.name = BattleText::Replace(BattleText::Get(StringKey::BATTLE_COMMAND_GUARD), "{0}",
                                     BattleText::Number(s.GUARD + 20.0f));
        return d;
    }
    if (commandId == 6) {
        d.name = BattleText::Get(StringKey::BATTLE_COMMAND_TURNEND);
        d.desc = BattleText::Get(StringKey::BATTLE_TURNEND_DESC);
        return d;
    }
    if (row == nullptr) {
        return d;
    }
    return DescribeAction(*row, s, ShownHitChance(row->ActHitPer, enemyAgi, s.EVA));
}

// Builds the text from the row and the stats alone, without asking the battle, so the caller
// supplies the hit chance to show. Without a language manager the English columns are used.
BattleSystem::Description BattleSystem::DescribeAction(const Entity_ActionData::Param& row,
                                                       const Status& s, float shownHit) {
    Description d;
    const LanguageManager* language = LanguageManager::Inst();
    d.name = language != nullptr ? language->GetActionName(row) : row.ActionName_En;
    const std::string desc1 =
        language != nullptr ? language->GetActionDesc1(row) : row.ActionDesc1_En;
    const std::string desc2 =
        language != nullptr ? language->GetActionDesc2(row) : row.ActionDesc2_En;
    // The base stat times the action's factor, rounded up: 41 x 1.5 = 61.5 is shown as 62. Boosts,
    // opposing pieces and the enemy's defence are left out.
    const float power = IsMagicKind(row.ActType) ? std::ceil(s.MATK * row.ActVolume)
                                                 : std::ceil(s.ATK * row.ActPower);
    d.power = GetSkillPowerText(power);
    d.hit = BattleText::Replace(desc1, "{0}", BattleText::Number(shownHit));
    std::string text = desc2;
    // The type decides what the placeholders stand for. Type 1 shows ActVolume as a percentage, so
    // 2 reads 200, while types 2 to 4 show it unscaled. Where power is cleared,
    // ActionDescriptionView hides that line.
    switch (row.ActType) {
        case 1:
            text = BattleText::Replace(text, "{0}", BattleText::Number(row.ActPer * 100.0f));
            text = BattleText::Replace(text, "{1}", BattleText::Number(row.ActVolume * 100.0f));
            break;
        case 2:
        case 3:
        case 4:
            text = BattleText::Replace(text, "{0}", BattleText::Number(row.ActPer * 100.0f));
            text = BattleText::Replace(text, "{1}", BattleText::Number(row.ActVolume));
            break;
        case 5:
        case 11:
            text = BattleText::Replace(text, "{0}", BattleText::Number(row.ActPer * 100.0f));
            d.power.clear();
            break;
        case 9:
            // The sum is the one in HealAmount, taken before rounding up.
            text = BattleText::Replace(
                text, "{0}",
                BattleText::Number(row.ActVolume * (s.tempINT + s.tempMEN + s.MEN + s.INT)));
            d.power.clear();
            break;
        case 10:
            text = BattleText::Replace(text, "{0}", BattleText::Number(row.ActVolume * 100.0f));
            d.power.clear();
            break;
        default:
            break;
    }
    d.desc = text;
    return d;
}

void BattleSystem::ActionDescriptionView(const Entity_ActionData::Param* row, int commandId) {
    const Description d = Describe(row, commandId);
    // The labels are used without tests of their own, so they must be set whenever the window is.
    if (!descWindow) {
        return;
    }
    actionName->SetText(d.name);
    attack->SetText(d.power);
    // An empty text hides its label, so a line left from the action shown before does not remain.
    // The name is set but has no switch of its own.
    attack->SetActive(!d.power.empty());
    hitRate->SetText(d.hit);
    hitRate->SetActive(!d.hit.empty());
    description->SetText(d.desc);
    description->SetActive(!d.desc.empty());
    descWindow->SetActive(true);
}

void BattleSystem::CloseActionDescription() {
    if (!descWindow) {
        return;
    }
    // The optional labels are hidden along with the window; ActionDescriptionView turns on again
    // those that have text.
    attack->SetActive(false);
    hitRate->SetActive(false);
    description->SetActive(false);
    descWindow->SetActive(false);
}

}  // namespace bs
