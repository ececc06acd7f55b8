/*
 * Keeps the knight's hit points and bad statuses, applies damage and healing to them, and draws
 * them on the scene's canvas. Damage passes through Reduce, which applies the battle's guard,
 * before it reaches currentHp and the health bar. PlayerTurnEnd is a coroutine that waits for
 * queued messages, runs the status ticks and hands over to the enemy turn unless the game has
 * ended. Ticks can queue messages and start a death flow in the battle manager. Awake builds the
 * view; until then UpdateView and UpdateStatus return early and only the numbers change.
 */
#include "character/player_unit.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "battle/battle_manager.h"
#include "character/game_over_manager.h"
#include "data/data_manager.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/ui/tweens.h"
#include "run/save_data_manager.h"
#include "shell/config_manager.h"
#include "shell/language_manager.h"
#include "shell/text_manager.h"

namespace bs {
namespace {

// Maximum health of a knight saved without it.
constexpr float kDefaultMaxHp = 50.0f;
constexpr float kBoostWane = 25.0f;

// Drops the fraction toward zero, so 17.5 reads as 17.
std::string Number(float value) {
    return std::to_string(static_cast<long long>(value));
}

// Each search resumes after the inserted text, so a replacement that contains the placeholder
// cannot loop forever. `from` must not be empty, because an empty text matches at every position.
void ReplaceAll(std::string& text, std::string_view from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

// The battle's death flows: the stage failed (petrification, curse) or the knight fell.
template <class Battle>
bool StartBattleFlow(Battle& battle, bool stageFailed) {
    battle.StartRoutine(stageFailed ? battle.StageFailed() : battle.PlayerDead());
    return true;
}

template <class Battle>
void StartEnemyTurn(Battle& battle) {
    battle.EnemyTurn();
}

// The constant true lets TakeDamage use the call as a condition and skip its own overlay.
template <class Battle>
bool PlayBattleFlash(Battle& battle) {
    battle.PlayDamageFlash();
    return true;
}

// The gauge's maximum lowered by the petrification stacks.
template <class Gauge>
void ChangeMaxPoint(Gauge& gauge, int petro) {
    gauge.ChangeMaxPoint(petro);
}

}  // namespace

void PlayerUnit::Awake() {
    BuildView();
}

void PlayerUnit::BuildView() {
    ui::Canvas& canvas = GetScene().Canvas();
    hpText_ = canvas.Add<ui::Text>("knight.hp", Rect{580, 418, 136, 34});
    hpText_->style.size = 24;
    hpText_->style.hAlign = HAlign::Center;
    hpText_->color = Color::Hex(0xe8dcc8);
    hpBack_ = canvas.Add<ui::Panel>("knight.hpBar", Rect{590, 456, 116, 14});
    hpBack_->picture = "Images/UI/GaugeHpBack";
    hpBack_->color = Color::Hex(0x3a1418);
    // UpdateView scales the fill by this full width of 116, so the two numbers must change
    // together.
    hpFill_ = hpBack_->Add<ui::Image>("knight.hpFill", Rect{0, 0, 116, 14});
    hpFill_->picture = "Images/UI/GaugeHp";
    hpFill_->color = Color::Hex(0xc83c32);
    auto indicator = [&](const char* id, const char* picture, Rect rect) {
        Indicator made;
        made.icon = canvas.Add<ui::Image>(std::string("knight.status.") + id, rect);
        made.icon->picture = std::string("Images/UI/Status/") + picture;
        made.text = made.icon->Add<ui::Text>(std::string("knight.status.") + id + ".count",
                                             Rect{18, 26, 38, 26});
        made.text->style.size = 20;
        made.text->style.hAlign = HAlign::Right;
        made.text->color = Color::White();
        made.icon->SetActive(false);
        return made;
    };
    poisonObj_ = indicator("poison", "Poison", Rect{586, 482, 56, 56});
    bloodObj_ = indicator("bleed", "Bleed", Rect{652, 482, 56, 56});
    paralysisObj_ = indicator("paralysis", "Paralysis", Rect{586, 544, 56, 56});
    petroObj_ = indicator("petrification", "Petro", Rect{652, 544, 56, 56});
    curseObj_ = indicator("curse", "Curse", Rect{586, 606, 56, 56});
    chalice_ = canvas.Add<ui::Image>("knight.chalice", Rect{652, 606, 56, 56});
    chalice_->picture = "Images/UI/Buff/Chalice";
    chalice_->SetActive(false);
    damageFlash_ = canvas.Add<ui::Flash>("knight.damageFlash");
}

// The slot is set up before StatusCalc sums it. isCurse is rebuilt from the count, and with both
// first-turn flags cleared, a status already present ticks at the very next turn end instead of
// being skipped once. The maximum hit points are not recomputed from vitality here.
void PlayerUnit::Init() {
    equipSlot.Init();
    SaveDataManager::LoadPlayerUnit(*this, kDefaultMaxHp);
    isCurseFirst = false;
    isPetroFirst = false;
    isCurse = curse > 0;
    SaveDataManager::LoadStatus(status, status.VIT, status.STR, status.DEX, status.INT, status.MEN,
                                status.AGI);
    status.StatusCalc(&equipSlot);
    UpdateView();
    UpdateStatus();
    UpdateBloodUpIcon();
    moral.Init();
}

// Ten hit points per point of vitality, equipment bonus included: 12 base and 2 from equipment
// give 140. tempVIT is filled by Status::StatusCalc, so that has to run first after a change of
// equipment.
void PlayerUnit::SetMaxHp() {
    maxHp = (status.VIT + status.tempVIT) * 10.0f;
}

void PlayerUnit::StatusCalc() {
    status.StatusCalc(&equipSlot);
    SetMaxHp();
    UpdateView();
}

void PlayerUnit::UpdateView() {
    if (!hpText_) {
        return;
    }
    hpText_->SetText(Number(currentHp) + "/" + Number(maxHp));
    // A maximum of zero gives an empty bar instead of a division by zero. The upper clamp matters
    // after SetMaxHp lowers the maximum below the current points. At 25 of 100 the fill is 29
    // wide.
    const float shown = maxHp > 0 ? std::clamp(std::max(currentHp, 0.0f) / maxHp, 0.0f, 1.0f) : 0;
    hpFill_->rect.w = 116.0f * shown;
    hpFill_->SetActive(shown > 0);
}

// Guard is a percentage and the result is rounded up: 25 damage at guard 30 leaves 17.5, which
// becomes 18. Guard of 100 or more brings it to 0, and a result of 0 or less is turned into 1.
// Without guard the damage is not rounded.
float PlayerUnit::Reduce(float damage) const {
    const BattleManager* battle = BattleManager::Inst();
    const float guard = battle != nullptr ? battle->guard : 0.0f;
    if (guard != 0) {
        damage = std::max(0.0f, std::ceil(damage - damage * guard / 100.0f));
    }
    return damage > 0 ? damage : 1.0f;
}

// Returns the lessened damage, not the points really lost: a hit of 18 on 5 remaining points
// returns 18 and leaves 0.
float PlayerUnit::TakeDamage(float damage) {
    const float taken = Reduce(damage);
    currentHp = std::max(currentHp - taken, 0.0f);
    const ConfigManager* config = ConfigManager::Inst();
    BattleManager* battle = BattleManager::Inst();
    // A missing configuration counts as flash allowed. The overlay owned by this class is used
    // only when there is no battle manager.
    if (config != nullptr && !config->isFlash) {
        // no flash
    } else if (battle != nullptr && PlayBattleFlash(*battle)) {
        // the battle screen flashes
    } else if (damageFlash_) {
        damageFlash_->BringToFront();
        damageFlash_->SetAlpha(0.5f);
        ui::FadeTo(GetScene().Tweens(), damageFlash_, 0.0f, 0.3)->Play();
    }
    UpdateView();
    return taken;
}

float PlayerUnit::DebuffDamage(float damage) {
    const float taken = Reduce(damage);
    currentHp = std::max(currentHp - taken, 0.0f);
    UpdateView();
    return taken;
}

// Healing stops at the maximum: 45 of 50 plus 10 gives 50.
void PlayerUnit::RecoveryHealth(float value) {
    currentHp = std::min(maxHp, currentHp + value);
    UpdateView();
}

// With a maximum of 50 and a count of 3 this is 7.5, rounded down to 7. A small maximum can give
// 0, as with 10 and a count of 1, and Reduce then raises it to 1.
float PlayerUnit::DebuffTickDamage(int count) const {
    return std::floor(maxHp * static_cast<float>(count) * 5.0f / 100.0f);
}

std::string PlayerUnit::KnightName() const {
    const LanguageManager* language = LanguageManager::Inst();
    return language != nullptr ? language->GetName(nameID) : std::string();
}

void PlayerUnit::QueueAndPlay(const std::string& text) {
    if (TextManager* messages = TextManager::Inst()) {
        messages->AddMessage(text);
        messages->PlayMessage();
    }
}

// When a battle manager exists, its PlayerDead routine is started after a tick whatever the hit
// points are. The test of currentHp and the counter apply only without one.
void PlayerUnit::StartDeathCheck() {
    BattleManager* battle = BattleManager::Inst();
    if (battle != nullptr && StartBattleFlow(*battle, false)) {
        return;
    }
    if (currentHp <= 0) {
        ++deathFlowsStarted;
        log::Warning("the knight died; the game over comes with the knights order");
    }
}

// Counts the flow even when the battle takes it over, unlike StartDeathCheck.
void PlayerUnit::StartStageFailed() {
    ++deathFlowsStarted;
    BattleManager* battle = BattleManager::Inst();
    if (battle == nullptr || !StartBattleFlow(*battle, true)) {
        log::Warning("the knight died; the game over comes with the knights order");
    }
}

// Lets the player finish reading before the next step: first the queue must end, then one more
// play interval passes. Without a text manager it finishes at once, so turns still advance.
Routine PlayerUnit::WaitQueueThenInterval() {
    TextManager* messages = TextManager::Inst();
    if (messages == nullptr) {
        co_return;
    }
    auto done = [messages] { return messages->endTextQueue; };
    co_await Until(done);
    co_await Wait(messages->playInterval);
}

// --- Turns ---

Routine PlayerUnit::PlayerTurnStart() {
    ReduceTempDamage();
    co_return;
}

// A boost of 40 becomes 15 after one player turn start and 0 after the second.
void PlayerUnit::ReduceTempDamage() {
    if (BattleManager* battle = BattleManager::Inst()) {
        battle->tempAttackDamage = std::max(0.0f, battle->tempAttackDamage - kBoostWane);
        battle->tempMagicDamage = std::max(0.0f, battle->tempMagicDamage - kBoostWane);
    }
}

// The order is bleed, poison, petrification, curse, then the enemy turn. The game-over flag is
// read again before the steps, because a tick or a wait may have changed it.
Routine PlayerUnit::PlayerTurnEnd() {
    auto over = [] {
        const GameOverManager* gameOver = GameOverManager::Inst();
        return gameOver != nullptr && gameOver->isGameOver;
    };
    if (blood > 0 && !over()) {
        co_await WaitQueueThenInterval();
        ExecuteBlood();
    }
    // Poison ticks alone only without bleed, since ExecuteBlood already adds a second hit for a
    // poisoned knight. The counts are read after the bleed step, so a bleed cured during the wait
    // leaves poison its own tick.
    if (poison > 0 && !over() && blood == 0) {
        co_await WaitQueueThenInterval();
        ExecutePoison();
    }
    if (!over()) {
        ExecutePetro();
        ExecuteCurse();
    }
    // The stack test stops the enemy turn at nine stacks without relying on the game-over flag.
    if (over() || petro > kPetroDeath - 1) {
        co_return;
    }
    co_await WaitQueueThenInterval();
    if (BattleManager* battle = BattleManager::Inst()) {
        StartEnemyTurn(*battle);
    }
}

// --- Laying ---

void PlayerUnit::AddPoison() {
    ++poison;
    UpdateStatus();
}

void PlayerUnit::AddBlood() {
    ++blood;
    UpdateStatus();
}

void PlayerUnit::AddParalysis() {
    ++paralysis;
    UpdateStatus();
}

// A new stack restarts the countdown at 5 and sets the first-turn flag, so the next ExecutePetro
// call does not count down.
Routine PlayerUnit::AddPetro(bool isWaitText) {
    isPetroFirst = true;
    ++petro;
    petroCount = maxPetroCount;
    UpdateStatus();
    // The exact comparison lets the death sequence run only when the count arrives at nine; a
    // tenth stack returns here.
    if (petro != kPetroDeath) {
        co_return;
    }
    if (isWaitText) {
        co_await WaitQueueThenInterval();
    }
    currentHp = 0;
    UpdateView();
    petroCount = 0;
    UpdateStatus();
    QueueAndPlay(CurrentText(StringKey::DEAD_BY_STONE));
    StartStageFailed();
    isPetroFirst = false;
}

// The first curse sets the count to 20, and later ones take 5 off: 20, 15, 10, 5, 0. Without any
// ticks the fifth laying is therefore fatal. The hit points are left as they are, unlike in
// AddPetro.
Routine PlayerUnit::AddCurse() {
    if (!isCurse) {
        curse = kCurseStart;
        isCurse = true;
        isCurseFirst = true;
        UpdateStatus();
        co_return;
    }
    curse = std::max(0, curse - kCurseStack);
    UpdateStatus();
    if (curse > 0) {
        co_return;
    }
    co_await WaitQueueThenInterval();
    QueueAndPlay(CurrentText(StringKey::DEAD_BY_CURSE));
    StartStageFailed();
}

// --- Ticks ---

void PlayerUnit::ExecutePoison() {
    if (currentHp <= 0 || poison == 0) {
        return;
    }
    // With bleed present no poison damage is dealt here, but the death check below still runs.
    if (blood == 0) {
        const float taken = DebuffDamage(DebuffTickDamage(poison));
        std::string text = CurrentText(StringKey::BATTLE_POISON_DAMAGE);
        ReplaceAll(text, "{Player}", KnightName());
        ReplaceAll(text, "{1}", Number(taken));
        QueueAndPlay(text);
    }
    StartDeathCheck();
}

void PlayerUnit::ExecuteBlood() {
    if (currentHp <= 0 || blood == 0) {
        return;
    }
    const float damage = DebuffTickDamage(blood);
    const float taken = DebuffDamage(damage);
    std::string text = CurrentText(StringKey::BATTLE_BLEED_DAMAGE);
    ReplaceAll(text, "{Player}", KnightName());
    ReplaceAll(text, "{damage}", Number(taken));
    // The second hit repeats the bleed damage, so the poison count plays no part in its size. With
    // a maximum of 100 and a bleed of 2, the knight takes 10 and then 10 again before guard. Both
    // go into one message.
    if (poison != 0) {
        const float second = DebuffDamage(damage);
        std::string plus = CurrentText(StringKey::BADSTATUS_DAMAGE_PLUS);
        ReplaceAll(plus, "{damage}", Number(second));
        text += "\n" + plus;
    }
    QueueAndPlay(text);
    StartDeathCheck();
}

void PlayerUnit::ExecutePetro() {
    if (petro == 0) {
        return;
    }
    BattleManager* battle = BattleManager::Inst();
    // The turn end after a new stack only clears the flag. The next five bring petroCount from 5
    // to 0, and the last of them lays another stack.
    if (isPetroFirst) {
        isPetroFirst = false;
        if (battle != nullptr) {
            ChangeMaxPoint(battle->actionGauge, petro);
        }
        return;
    }
    --petroCount;
    if (petroCount <= 0) {
        StartRoutine(AddPetro(false));
    }
    UpdateStatus();
}

void PlayerUnit::ExecuteCurse() {
    if (!isCurse) {
        return;
    }
    // The turn end after the first laying is free, so an untouched curse of 20 runs out at the
    // twenty-first.
    if (isCurseFirst) {
        isCurseFirst = false;
        return;
    }
    curse = std::max(0, curse - 1);
    UpdateStatus();
    if (curse == 0) {
        QueueAndPlay(CurrentText(StringKey::DEAD_BY_CURSE));
        StartStageFailed();
    }
}

// --- Cures ---

void PlayerUnit::RemovalPoison() {
    poison = 0;
    UpdateStatus();
}

void PlayerUnit::RemovalBlood() {
    blood = 0;
    UpdateStatus();
}

void PlayerUnit::RemovalParalysis() {
    paralysis = 0;
    UpdateStatus();
}

// The gauge is reset directly because UpdateStatus does so only once the indicators exist.
void PlayerUnit::RemovalPetro() {
    isPetroFirst = false;
    petro = 0;
    if (BattleManager* battle = BattleManager::Inst()) {
        ChangeMaxPoint(battle->actionGauge, 0);
    }
    UpdateStatus();
}

void PlayerUnit::RemovalCurse() {
    curse = 0;
    isCurse = false;
    isCurseFirst = false;
    UpdateStatus();
}

void PlayerUnit::RemovalAllDebuff() {
    RemovalPoison();
    RemovalBlood();
    RemovalParalysis();
    RemovalPetro();
    RemovalCurse();
}

bool PlayerUnit::HasAnyDebuff() const {
    return poison > 0 || blood > 0 || paralysis > 0 || petro > 0 || curse > 0;
}

// --- Indicators ---

void PlayerUnit::Update(double) {
    // Repeating the refresh picks up counts that other code changed through the public fields.
    UpdateStatus();
}

// Besides the icons, this passes the petrification stacks to the battle's gauge, so a call can
// change the action point maximum.
void PlayerUnit::UpdateStatus() {
    if (!poisonObj_.icon) {
        return;
    }
    auto show = [](Indicator& indicator, bool shown, int count) {
        indicator.icon->SetActive(shown);
        indicator.text->SetText(std::to_string(count));
    };
    show(poisonObj_, poison > 0, poison);
    show(bloodObj_, blood > 0, blood);
    show(paralysisObj_, paralysis > 0, paralysis);
    // The number shown is the turns left before the next stack, not the stacks; ReportState gives
    // the stacks.
    show(petroObj_, petro > 0, petroCount);
    show(curseObj_, isCurse, curse);
    if (BattleManager* battle = BattleManager::Inst()) {
        ChangeMaxPoint(battle->actionGauge, petro);
    }
}

void PlayerUnit::UpdateBattleStatus() {
    // The four buff indicators belong to the battle screen, which shows them from the battle's
    // values (parryProbability, tempAttackDamage, tempMagicDamage, guard).
}

void PlayerUnit::UpdateBloodUpIcon() {
    if (chalice_) {
        chalice_->SetActive(bloodUP);
    }
}

void PlayerUnit::ReportState(StateBlock& block) const {
    block.Add("hp", Number(currentHp) + "/" + Number(maxHp));
    block.Add("morale", std::to_string(moral.currentMoral));
    std::string statuses;
    // Joins the active statuses with commas, such as "poison 2,bleed 1"; counts of zero are left
    // out.
    auto add = [&](const char* name, int count) {
        if (count > 0) {
            statuses +=
                (statuses.empty() ? "" : ",") + std::string(name) + " " + std::to_string(count);
        }
    };
    add("poison", poison);
    add("bleed", blood);
    add("paralysis", paralysis);
    add("petrification", petro);
    add("curse", curse);
    block.Add("statuses", statuses.empty() ? "none" : statuses);
    block.Add("stats", Number(status.VIT) + " " + Number(status.STR) + " " + Number(status.DEX) +
                           " " + Number(status.INT) + " " + Number(status.MEN) + " " +
                           Number(status.AGI));
    std::string name = "none";
    if (DataManager* data = DataManager::Inst()) {
        if (const Entity_Name::Param* row = data->GetNameData(nameID)) {
            name = row->En;
        }
    }
    block.Add("knight", std::to_string(nameID) + " | " + name);
}

}  // namespace bs
