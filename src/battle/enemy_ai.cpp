/*
 * Plays out the enemy's turn as a coroutine. ChooseAction takes the first case that applies, from
 * stun through a reserved skill to watching or NormalAction, and CheckTurn closes most turns by
 * letting stun and guard break decay. The reservation lives in waitTurn, isSkillWait and
 * nextSkill: SetSkill fills them, later turns count waitTurn down, and Unleash releases the skill
 * and clears the wait. Messages are queued first and started by Play, so the order of the Queue
 * calls is the order of the texts. InitializeEnemyUnit has to come first, because it supplies the
 * unit, the name and the skill rows.
 */
#include "battle/enemy_ai.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "battle/battle_manager.h"
#include "battle/battle_text.h"
#include "battle/enemy_unit.h"
#include "character/player_unit.h"
#include "data/data_manager.h"
#include "platform/log.h"
#include "platform/utf8.h"
#include "run/game_manager.h"
#include "run/util.h"
#include "shell/language_manager.h"
#include "shell/text_manager.h"

namespace bs {
namespace {

// ScapeGoat searches the carried items for this ItemID, and the curse branch uses it again to
// fetch the doll's message.
constexpr int kScapeGoatItemId = 26;

// Dereferences the instance without a check, so the helpers built on it need a live BattleManager.
// Player() also needs the battle's player to be set.
BattleManager& Battle() {
    return *BattleManager::Inst();
}

PlayerUnit& Player() {
    return *Battle().player;
}

std::string WithEnemy(StringKey key, const grammar::Name& name) {
    return BattleText::FillName(BattleText::Get(key), "Enemy", name);
}

std::string Formatted(std::string text, const std::string& zero) {
    return BattleText::Replace(std::move(text), "{0}", zero);
}

std::string WithPlayer(StringKey key) {
    return BattleText::FillName(BattleText::Get(key), "Player", BattleText::PlayerForms());
}

void Queue(const std::string& text) {
    BattleText::Queue(text);
}

void Play() {
    BattleText::Play();
}

// Starts PlayerDead as a routine of its own on the battle; the enemy's turn does not wait for it.
void StartDeathCheck() {
    Battle().StartRoutine(Battle().PlayerDead());
}

std::string DamagedText(float taken) {
    std::string text = WithPlayer(StringKey::BATTLE_MONSTER_DAMAGED);
    return BattleText::Replace(text, "{damage}", BattleText::Number(taken));
}

// The gain goes into "{1}", after the name has been filled in. Callers pass the hit points really
// gained, after the cap at maxHp.
std::string HealingText(const grammar::Name& name, float gain) {
    return BattleText::Replace(WithEnemy(StringKey::BATTLE_MONSTER_HEALING, name), "{1}",
                               BattleText::Number(gain));
}

// Both arguments are text keys: the first gives the sentence, the second the status name put into
// its BadStatus place.
std::string BadStatusText(StringKey key, StringKey statusName) {
    return LanguageManager::FillShownName(BattleText::Get(key), "BadStatus",
                                          BattleText::Get(statusName));
}

// The skill's message; "{0}" is the enemy's name.
std::string SkillComment(const Entity_EnemySkillData::Param& skill, int which,
                         const grammar::Name& name) {
    // Message 1 announces the reservation, 2 is shown while charging and 3 on release. Without a
    // LanguageManager the texts come straight from the skill's row.
    const LanguageManager* language = LanguageManager::Inst();
    std::string text;
    if (language != nullptr) {
        text = which == 1   ? language->GetEnemySkillComment1(skill)
               : which == 2 ? language->GetEnemySkillComment2(skill)
                            : language->GetEnemySkillComment3(skill);
    } else {
        text = which == 1   ? skill.EnemySkillComment1
               : which == 2 ? skill.EnemySkillComment2
                            : skill.EnemySkillComment3;
    }
    return BattleText::FillName(std::move(text), "0", name);
}

}  // namespace

// Falls by two points for each point of agility and stops at zero: agility 5 gives 30, and 20 or
// more gives 0, so a fast enemy never idles this way.
float EnemyAI::WatchChance(float enemyAgi) {
    return std::max(40.0f - enemyAgi * 2.0f, 0.0f);
}

float EnemyAI::PlainDamage(float enemyAtk, float def) {
    return std::ceil(std::max(enemyAtk - def, 0.0f));
}

// Keeps a pointer to the unit, so the unit must outlive its use here. Everything left from the
// previous enemy is reset before the skill lists are rebuilt.
void EnemyAI::InitializeEnemyUnit(EnemyUnit& unit) {
    enemyUnit = &unit;
    enemyName = {};
    if (const LanguageManager* language = LanguageManager::Inst()) {
        enemyName = language->GetMonsterNameForms(unit.enemyData);
    }
    // Without a localised name, the row's English name is used, or EnemyName when that is empty
    // too, with its mark removed and no grammatical forms.
    if (enemyName.Shown().empty()) {
        enemyName = grammar::Name::Plain(std::string(
            grammar::WithoutMark(unit.enemyData.EnemyNameEn.empty() ? unit.enemyData.EnemyName
                                                                    : unit.enemyData.EnemyNameEn)));
    }
    currentTurn = 1;
    waitTurn = -1;
    stun = 0;
    isSkillWait = false;
    SetNextSkill(nullptr);
    isCursedByCurrentEnemy = false;
    // AddSkillInfo must run before SkillInit, which looks up a row for each slot collected here.
    AddSkillInfo();
    SkillInit();
    UpdateParam();
}

// Copies the three slot columns of the enemy row into a list, skipping slots whose ID is 0. The
// slot order is kept, and SearchSkill relies on it when two slots fit the same turn.
void EnemyAI::AddSkillInfo() {
    skillInfoList.clear();
    if (enemyUnit == nullptr) {
        return;
    }
    const Entity_EnemyData::Param& row = enemyUnit->enemyData;
    const int ids[] = {row.EnemySkillID1, row.EnemySkillID2, row.EnemySkillID3};
    const int turns[] = {row.EnemySkillTurn1, row.EnemySkillTurn2, row.EnemySkillTurn3};
    const int repeats[] = {row.EnemySkillRepert1, row.EnemySkillRepert2, row.EnemySkillRepert3};
    for (int i = 0; i < 3; ++i) {
        if (ids[i] != 0) {
            skillInfoList.push_back(EnemySkillInfo{ids[i], turns[i], repeats[i]});
        }
    }
}

void EnemyAI::SkillInit() {
    enemySkillList.clear();
    const DataManager* data = DataManager::Inst();
    for (const EnemySkillInfo& info : skillInfoList) {
        // The ID serves as a position in the skill table here, while SetSkill and RestoreParam
        // compare the row's own EnemySkillID. Position and ID must agree, or the skill is loaded
        // but never found.
        const Entity_EnemySkillData::Param* row =
            data != nullptr ? data->GetEnemySkillDataAt(info.skillID) : nullptr;
        if (row != nullptr) {
            enemySkillList.push_back(row);
        } else {
            // The slot stays in skillInfoList even without a row. SearchSkill can still return it,
            // and SetSkill then reports false, so the enemy goes on to an ordinary turn.
            log::Warning("enemy skill " + std::to_string(info.skillID) +
                         " has no row at its position");
        }
    }
}

// The one place that changes nextSkill, so the saved nextSkillId always matches the pointer.
void EnemyAI::SetNextSkill(const Entity_EnemySkillData::Param* skill) {
    nextSkill = skill;
    nextSkillId = skill != nullptr ? skill->EnemySkillID : -1;
}

// Ends the wait but leaves nextSkill as it was. That is harmless to the turn logic, since
// ChooseAction reads the pointer only while waitTurn is 0 or more, and SetSkill replaces it before
// that happens again.
void EnemyAI::ResetReservation() {
    isSkillWait = false;
    waitTurn = -1;
}

// Two passes, so a once-only slot wins over a periodic one wherever it stands in the list. With
// one slot set once for turn 6 and another repeating every 3, turns 3 and 9 give the periodic
// skill and turn 6 the once-only one. Within a pass the earlier slot wins.
int EnemyAI::SearchSkill() const {
    for (const EnemySkillInfo& info : skillInfoList) {
        if (info.repeat == 0 && info.skillTurn == currentTurn) {
            return info.skillID;
        }
    }
    for (const EnemySkillInfo& info : skillInfoList) {
        // A period of 0 or less never matches (the table's checker refuses it).
        if (info.repeat == 1 && info.skillTurn > 0 && currentTurn % info.skillTurn == 0) {
            return info.skillID;
        }
    }
    return 0;
}

// Reserving takes up the whole turn; the skill itself comes later. With EnemySkillWait 2, the next
// two turns count 2 to 1 and 1 to 0, and the third releases it. With 0 it is released on the very
// next turn.
bool EnemyAI::SetSkill() {
    if (skillInfoList.empty()) {
        return false;
    }
    const int id = SearchSkill();
    if (id == 0) {
        return false;
    }
    auto it = std::find_if(enemySkillList.begin(), enemySkillList.end(),
                           [id](const auto* row) { return row->EnemySkillID == id; });
    if (it == enemySkillList.end()) {
        return false;
    }
    SetNextSkill(*it);
    log::Info("next skill: " + nextSkill->EnemySkillName);
    Queue(SkillComment(*nextSkill, 1, enemyName));
    Play();
    isSkillWait = true;
    waitTurn = nextSkill->EnemySkillWait;
    return true;
}

// Stun stays between 0 and maxStun: with a maximum of 3, adding 5 to 2 gives 3, and a negative
// value cannot take it below 0.
void EnemyAI::AddStun(int value) {
    stun = std::clamp(stun + value, 0, maxStun);
}

// Stunned, charging and reserving turns pass false, which freezes currentTurn while stun and guard
// break still run down. The skill schedule therefore counts only turns on which the enemy was free
// to act or released a skill.
void EnemyAI::CheckTurn(bool isTurnPlus) {
    if (stun > 0) {
        --stun;
    }
    if (enemyUnit != nullptr) {
        enemyUnit->ReduceGuardBreakByTurn();
    }
    if (isTurnPlus) {
        ++currentTurn;
    }
}

// Copies the state to whichever widgets exist; null ones are skipped. It changes no battle state,
// so it may be called at any time.
void EnemyAI::UpdateParam() {
    if (waitTurnText) {
        waitTurnText->SetActive(waitTurn >= 0);
        // Shows one more than waitTurn, because the release takes a turn of its own: a reservation
        // with waitTurn 0 reads 1, and -1 hides the text.
        waitTurnText->SetText(Formatted(BattleText::Get(StringKey::BATTLE_MONSTER_TURN),
                                        std::to_string(waitTurn + 1)));
    }
    if (stunText) {
        stunText->SetActive(stun > 0);
        stunText->SetText(Formatted(BattleText::Get(StringKey::BATTLE_STUN), std::to_string(stun)));
    }
    if (enemyUnit != nullptr) {
        if (enemyUnit->debuffDefIcon) {
            enemyUnit->debuffDefIcon->SetActive(enemyUnit->isGuardBreak);
        }
        if (enemyUnit->textDebuffDef) {
            enemyUnit->textDebuffDef->SetText(
                std::to_string(static_cast<int>(std::lround(enemyUnit->tempGuardBreak))) + "%");
        }
    }
}

// Call after InitializeEnemyUnit for the same enemy: the saved skill ID is looked up in
// enemySkillList, which must already be filled, and that call would otherwise overwrite the
// restored counters.
void EnemyAI::RestoreParam(int turn, int wait, bool skillWait, int stunCount, int skillId,
                           bool cursed) {
    currentTurn = turn;
    waitTurn = wait;
    isSkillWait = skillWait;
    stun = stunCount;
    isCursedByCurrentEnemy = cursed;
    UpdateParam();
    SetNextSkill(nullptr);
    if (skillId >= 0) {
        auto it = std::find_if(enemySkillList.begin(), enemySkillList.end(),
                               [skillId](const auto* row) { return row->EnemySkillID == skillId; });
        if (it != enemySkillList.end()) {
            SetNextSkill(*it);
        } else if (skillId >= 1) {
            // A saved ID with no row for this enemy drops the reservation, so the enemy does not
            // go on charging a skill that cannot be carried out. Negative IDs mean none was saved
            // and are not looked up.
            log::Error("next skill not found: skillId = " + std::to_string(skillId));
            ResetReservation();
        }
    }
}

// Rolls the knight's evasion and, on success, schedules the miss sound for when the text has been
// typed out. Callers queue the attack's message first, as the delay is measured on the queue's top
// text: an interval of 0.5, a speed of 0.05 and 20 characters give 1.5 seconds.
bool EnemyAI::PlayerAvoid() {
    if (!Util::Probability(Player().status.EVA)) {
        return false;
    }
    const TextManager* text = TextManager::Inst();
    double delay = 0;
    if (text != nullptr) {
        // The window types a character at a time, so the wait counts characters, not bytes (a
        // byte count made the sound some three times late in Japanese, Chinese and Korean).
        delay = text->playInterval +
                text->playSpeed() * static_cast<double>(CountCodepoints(text->GetTopQueueData()));
    }
    Battle().PlaySEAfter(Clip::AudioClipAttackMiss, delay);
    return true;
}

// Uses the battle's current parry chance, not a value of the enemy or the attack. Callers roll it
// only after evasion has failed.
bool EnemyAI::PlayerParry() {
    return Util::Probability(Battle().parryProbability);
}

// The names must match resistName in the table of BadStatusAttack exactly; an unknown one counts
// as not resisted.
bool EnemyAI::PlayerResist(std::string_view debuffName) {
    const Status& status = Player().status;
    float resist = 0;
    if (debuffName == "poison") {
        resist = status.resist_Poison;
    } else if (debuffName == "bleed") {
        resist = status.resist_Bleed;
    } else if (debuffName == "paralysis") {
        resist = status.resist_Paralysis;
    } else if (debuffName == "petro") {
        resist = status.resist_Petro;
    } else if (debuffName == "curse") {
        resist = status.resist_Curse;
    } else {
        return false;
    }
    return Util::Probability(resist);
}

// Returns an empty string when the battle has no parry action. Otherwise the parry action's second
// comment is used, from its row if there is no LanguageManager.
std::string EnemyAI::GetParryText() const {
    const Entity_ActionData::Param* parry = Battle().parryActionData;
    if (parry == nullptr) {
        return {};
    }
    const LanguageManager* language = LanguageManager::Inst();
    std::string text =
        language != nullptr ? language->GetActionComment2(*parry) : parry->ActionComment2;
    return BattleText::FillName(text, "Player", BattleText::PlayerForms());
}

bool EnemyAI::ScapeGoat() {
    GameManager* game = GameManager::Inst();
    if (game == nullptr) {
        return false;
    }
    // The list holds raw pointers and may contain null entries. Erasing removes only the first
    // matching entry, so a second doll is kept for a later curse.
    auto& items = game->normalItemList;
    auto it = std::find_if(items.begin(), items.end(), [](const auto* item) {
        return item != nullptr && item->ItemID == kScapeGoatItemId;
    });
    if (it == items.end()) {
        return false;
    }
    items.erase(it);
    return true;
}

Routine EnemyAI::ChooseAction() {
    if (enemyUnit == nullptr) {
        co_return;
    }
    const Entity_EnemyData::Param& row = enemyUnit->enemyData;
    // Stun comes before the reservation and leaves waitTurn alone, so a charging skill is delayed,
    // not lost. CheckTurn takes off one point, so a stun of 2 costs the enemy two turns.
    if (stun >= 1) {
        Queue(WithEnemy(StringKey::BATTLE_MONSTER_STUN, enemyName));
        Play();
        CheckTurn(false);
        co_return;
    }
    // The count drops before the message. Reaching 0 here does not release the skill in the same
    // turn; that waits for the next call.
    if (waitTurn >= 1) {
        --waitTurn;
        if (nextSkill != nullptr) {
            Queue(SkillComment(*nextSkill, 2, enemyName));
            Play();
        }
        CheckTurn(false);
        co_return;
    }
    if (waitTurn == 0) {
        co_await Unleash();
        co_return;
    }
    if (isSkillWait) {
        co_return;
    }
    if (SetSkill()) {
        CheckTurn(false);
        co_return;
    }
    // Other values of EnmWise can still reserve a skill or watch, but take no normal action, and
    // their turn ends without CheckTurn, so currentTurn does not advance.
    const bool knownWise = row.EnmWise >= 1 && row.EnmWise <= 3;
    const float watch = WatchChance(row.EnemyAgi);
    log::Info("chance to watch: " + BattleText::Number(watch) + "%");
    if (Util::Probability(watch)) {
        Queue(WithEnemy(StringKey::BATTLE_MONSTER_WAITING, enemyName));
        Play();
    } else if (!knownWise) {
        co_return;
    } else {
        bool healUp = false;
        // Below 30 percent of its hit points, an enemy of EnmWise 2 always favours healing, and
        // one of EnmWise 3 only while the knight has at least 30 percent left. EnmWise 1 never
        // does. With maxHp 200 the limit is 60, and exactly 60 does not count as low.
        if (row.EnmWise != 1 && enemyUnit->currentHp < enemyUnit->maxHp * 30.0f / 100.0f) {
            const PlayerUnit& player = Player();
            healUp = row.EnmWise == 2 || player.currentHp >= player.maxHp * 30.0f / 100.0f;
        }
        co_await NormalAction(healUp);
    }
    if (knownWise) {
        CheckTurn(true);
    }
}

// Types 1, 2 and 4 strike the knight and type 3 heals the enemy. A missing skill counts as type 0
// and only uses up the turn. Every exit clears the reservation and advances the counter; otherwise
// waitTurn would stay 0 and the same skill would be released again next turn.
Routine EnemyAI::Unleash() {
    const Entity_EnemySkillData::Param* skill = nextSkill;
    const int kind = skill != nullptr ? skill->EnemySkillType : 0;
    const Entity_EnemyData::Param& row = enemyUnit->enemyData;
    PlayerUnit& player = Player();
    BattleManager& battle = Battle();
    if (kind == 1 || kind == 2 || kind == 4) {
        Queue(SkillComment(*skill, 3, enemyName));
        if (PlayerAvoid()) {
            Queue(WithPlayer(StringKey::BATTLE_AVOID));
            Play();
            ResetReservation();
            if (kind == 1) {
                battle.PlaySE(Clip::AudioClipAttackMiss);
            }
            CheckTurn(true);
            co_return;
        }
        if (PlayerParry()) {
            Queue(GetParryText());
            Play();
            ResetReservation();
            if (kind == 1) {
                battle.PlaySE(Clip::AudioClipAttackGuard);
            }
            CheckTurn(true);
            co_return;
        }
        const float v = skill->EnemySkillVolume;
        // Type 1 sets EnemyAtk against DEF, types 2 and 4 EnemyMag against MDEF. The volume
        // multiplies the enemy's value before defence is taken off: attack 20 with volume 1.5
        // against 12 deals 18, not the 12 that scaling the difference would give.
        const float damage = kind == 1
                                 ? std::ceil(std::max(row.EnemyAtk * v - player.status.DEF, 0.0f))
                                 : std::ceil(std::max(row.EnemyMag * v - player.status.MDEF, 0.0f));
        // The message shows what TakeDamage returns, not the damage computed above.
        const float taken = player.TakeDamage(damage);
        Queue(DamagedText(taken));
        Play();
        battle.PlaySE(kind == 1   ? Clip::AudioClipMonster_Critical
                      : kind == 2 ? Clip::AudioClipMonsterSpell
                                  : Clip::AudioClipMonster_Fire);
        ResetReservation();
        CheckTurn(true);
        StartDeathCheck();
        co_return;
    }
    if (kind == 3) {
        const float before = enemyUnit->currentHp;
        // Capped at maxHp, and the message reports the real difference: from 80 of 100, a heal
        // worth 30 shows 20.
        enemyUnit->currentHp = std::min(
            enemyUnit->currentHp + row.EnemyMag * skill->EnemySkillVolume, enemyUnit->maxHp);
        enemyUnit->UpdateView();
        Queue(SkillComment(*skill, 3, enemyName));
        Queue(HealingText(enemyName, enemyUnit->currentHp - before));
        battle.PlaySE(Clip::AudioClipMonsterHeal);
        Play();
    }
    ResetReservation();
    CheckTurn(true);
    StartDeathCheck();
}

// The rolls are made in order and the first success decides, so each later chance applies only to
// what the earlier ones left over. With no flight or heal, a spell chance of 20 and a poison
// chance of 50 poison in 40 percent of turns. If all fail, it is a plain attack.
Routine EnemyAI::NormalAction(bool healUp) {
    const Entity_EnemyData::Param& row = enemyUnit->enemyData;
    if (Util::Probability(row.EnemyRunway)) {
        Queue(WithEnemy(StringKey::BATTLE_MONSTER_ESCAPE, enemyName));
        Play();
        Battle().Escape();
        co_return;
    }
    // A wish to heal doubles the chance but does not guarantee it: 15 becomes 30.
    if (Util::Probability(healUp ? row.EnemyHeal * 2.0f : row.EnemyHeal)) {
        const float before = enemyUnit->currentHp;
        enemyUnit->currentHp = std::min(enemyUnit->currentHp + row.EnemyMag, enemyUnit->maxHp);
        enemyUnit->UpdateView();
        const float gain = enemyUnit->currentHp - before;
        if (gain > 0) {
            Queue(WithEnemy(StringKey::BATTLE_MONSTER_HEAL, enemyName));
            Queue(HealingText(enemyName, gain));
            Battle().PlaySE(Clip::AudioClipMonsterHeal);
        } else {
            // At full health the successful heal roll still uses up the action, and the enemy is
            // shown as waiting instead of healing by 0.
            Queue(WithEnemy(StringKey::BATTLE_MONSTER_WAITING, enemyName));
        }
        Play();
        co_return;
    }
    Attack attack = Attack::Plain;
    if (Util::Probability(row.EnemySpell)) {
        attack = Attack::Spell;
    } else if (Util::Probability(row.EnemyPoison)) {
        attack = Attack::Poison;
    } else if (Util::Probability(row.EnemyBleed)) {
        attack = Attack::Bleed;
    } else if (Util::Probability(row.Enemyparalysis)) {
        attack = Attack::Paralysis;
    } else if (Util::Probability(row.Enemypetro)) {
        attack = Attack::Petro;
    } else if (Util::Probability(row.EnemyCurce)) {
        attack = Attack::Curse;
    }
    co_await BadStatusAttack(attack);
}

// The physical hit that carries poison, bleeding and paralysis. It returns only after the queued
// texts have finished and one more interval has passed, so the status message that follows starts
// on its own.
Routine EnemyAI::EnemyNormalAttack() {
    PlayerUnit& player = Player();
    const float taken =
        player.TakeDamage(PlainDamage(enemyUnit->enemyData.EnemyAtk, player.status.DEF));
    Queue(DamagedText(taken));
    Play();
    if (TextManager* text = TextManager::Inst()) {
        auto done = [text] { return text->endTextQueue; };
        co_await Until(done);
        co_await Wait(text->playInterval);
    }
}

Routine EnemyAI::BadStatusAttack(Attack attack) {
    struct Kind {
        StringKey announcement;
        Clip sound;
        const char* resistName;
        StringKey statusName;
        StringKey firstTime;
    };
    // Indexed by the value of Attack, so the rows must keep the enum's order. Spell and Plain
    // never reach the code that reads resistName, statusName and firstTime; their entries there
    // only fill the row.
    static constexpr Kind kKinds[] = {
        {StringKey::BATTLE_MONSTER_SPELL, Clip::AudioClipMonsterSpell, "",
         StringKey::BE_STATUS_POISON, StringKey::BATTLE_MONSTER_SPELL},
        {StringKey::BATTLE_POISON, Clip::AudioClipMonster_Poison, "poison",
         StringKey::BE_STATUS_POISON, StringKey::BATTLE_POISON_ANNOUNCE},
        {StringKey::BATTLE_BLEED, Clip::AudioClipMonster_Cut, "bleed", StringKey::BE_STATUS_BLEED,
         StringKey::BATTLE_BLEED_ANNOUNCE},
        {StringKey::BATTLE_PARALYSIS, Clip::AudioClipMonster_palaly, "paralysis",
         StringKey::BE_STATUS_PARALYSIS, StringKey::BATTLE_PARALYSIS_ANNOUNCE},
        {StringKey::BATTLE_STONE, Clip::AudioClipMonster_Stone, "petro", StringKey::BE_STATUS_STONE,
         StringKey::BATTLE_STONE_ANNOUNCE},
        {StringKey::BATTLE_CURSE, Clip::AudioClipMonster_Curse, "curse", StringKey::BE_STATUS_CURCE,
         StringKey::BATTLE_CURSE_ANNOUNCE},
        {StringKey::BATTLE_MONSTER_ATTACK, Clip::AudioClipMonsterAttack, "",
         StringKey::BE_STATUS_POISON, StringKey::BATTLE_MONSTER_ATTACK},
    };
    const Kind& kind = kKinds[static_cast<int>(attack)];
    const bool badStatus = attack != Attack::Spell && attack != Attack::Plain;
    BattleManager& battle = Battle();
    PlayerUnit& player = Player();
    const Entity_EnemyData::Param& row = enemyUnit->enemyData;

    Queue(WithEnemy(kind.announcement, enemyName));
    // Bad-status attacks sound as they are announced, even if they then miss. Spell and plain
    // attacks sound only when they land.
    if (badStatus) {
        battle.PlaySE(kind.sound);
    }
    if (PlayerAvoid()) {
        Queue(WithPlayer(StringKey::BATTLE_AVOID));
        Play();
        if (attack == Attack::Bleed) {
            battle.PlaySE(Clip::AudioClipAttackMiss);
        }
        co_return;
    }
    if (PlayerParry()) {
        Queue(GetParryText());
        Play();
        if (attack == Attack::Poison || attack == Attack::Bleed) {
            battle.PlaySE(Clip::AudioClipAttackGuard);
        }
        co_return;
    }
    // Resisting comes after evasion and parry, and it stops the whole attack: a resisted poison
    // does not deal its hit either.
    if (badStatus && PlayerResist(kind.resistName)) {
        Queue(BadStatusText(StringKey::BATTLE_BADSTATUS_INVALID, kind.statusName));
        Play();
        co_return;
    }
    switch (attack) {
        case Attack::Spell:
        case Attack::Plain: {
            const float damage = attack == Attack::Spell
                                     ? PlainDamage(row.EnemyMag, player.status.MDEF)
                                     : PlainDamage(row.EnemyAtk, player.status.DEF);
            const float taken = player.TakeDamage(damage);
            Queue(DamagedText(taken));
            Play();
            battle.PlaySE(kind.sound);
            StartDeathCheck();
            co_return;
        }
        case Attack::Poison:
        case Attack::Bleed:
        case Attack::Paralysis: {
            // Nothing queued is played before the hit: the announcement goes with the damage.
            co_await EnemyNormalAttack();
            // A knight brought to 0 by the hit gets no status on top; the death check takes over.
            if (player.currentHp <= 0) {
                StartDeathCheck();
                co_return;
            }
            // Read before the Add call below, so it tells a first infliction, which gets the
            // announcement, from a repeated one, which gets the "added" message.
            const int count = attack == Attack::Poison  ? player.poison
                              : attack == Attack::Bleed ? player.blood
                                                        : player.paralysis;
            if (count != 0) {
                Queue(BadStatusText(StringKey::BATTLE_BADSTATUS_ADD, kind.statusName));
                if (attack != Attack::Paralysis) {
                    battle.PlaySE(kind.sound);
                }
            } else {
                Queue(WithPlayer(kind.firstTime));
            }
            if (attack == Attack::Poison) {
                player.AddPoison();
            } else if (attack == Attack::Bleed) {
                player.AddBlood();
            } else {
                player.AddParalysis();
            }
            Play();
            co_return;
        }
        case Attack::Petro: {
            battle.StartRoutine(player.AddPetro(true));
            // The message with the remaining count is queued only while petro is below 9; from 9
            // on, only the attack's announcement is played.
            if (player.petro < 9) {
                Queue(BattleText::Replace(WithPlayer(StringKey::BATTLE_STONE_ANNOUNCE), "{1}",
                                          std::to_string(player.petroCount)));
            }
            Play();
            co_return;
        }
        case Attack::Curse: {
            // The doll is used up here, after evasion, parry and resistance have failed, so it is
            // never spent on a curse that would not have landed. If its row or the language is
            // unavailable, only its message is left out.
            if (ScapeGoat()) {
                const DataManager* data = DataManager::Inst();
                const LanguageManager* language = LanguageManager::Inst();
                const Entity_ItemData::Param* doll =
                    data != nullptr ? data->GetItemData(kScapeGoatItemId) : nullptr;
                if (doll != nullptr && language != nullptr) {
                    Queue(language->GetItemComment2(*doll));
                }
                Play();
                co_return;
            }
            isCursedByCurrentEnemy = true;
            // Taken before AddCurse starts, because that routine may change isCurse and the choice
            // of message depends on the earlier state.
            const bool wasCursed = player.isCurse;
            battle.StartRoutine(player.AddCurse());
            if (wasCursed) {
                Queue(BadStatusText(StringKey::BATTLE_BADSTATUS_ADD, StringKey::BE_STATUS_CURCE));
                battle.PlaySE(Clip::AudioClipMonster_Curse);
            } else {
                Queue(Formatted(BattleText::Get(StringKey::BATTLE_CURSE_ANNOUNCE),
                                std::to_string(player.curse)));
            }
            Play();
            co_return;
        }
    }
}

}  // namespace bs
