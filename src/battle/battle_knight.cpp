/*
 * Applies hits, bad statuses and the turn-end sequence to the knight, working on the health and
 * counters that PlayerUnit holds. The public calls pass to an "...Of" template, which picks at
 * compile time between the knight's own method and a fallback above it. The fallbacks take health
 * through ApplyHit and reach the battle through the BattleManager singleton, where defeat runs as
 * a separate routine. A fallback turn end goes through bleed, poison, petrification and curse in
 * that order, then calls EnemyTurn. Attribute counts and resistances come from the status when it
 * has such fields, otherwise from the worn pieces.
 */
#include "battle/battle_knight.h"

#include <algorithm>
#include <cmath>
#include <concepts>
#include <string>

#include "battle/battle_manager.h"
#include "battle/battle_system.h"
#include "battle/battle_text.h"
#include "character/game_over_manager.h"
#include "character/player_unit.h"
#include "shell/config_manager.h"
#include "shell/text_manager.h"

namespace bs {
namespace {

BattleManager* Battle() {
    return BattleManager::Inst();
}

// Without a game-over manager the game counts as still running. The helpers here carry
// maybe_unused because the branch that calls them is dropped when PlayerUnit has the operation
// itself, which can leave a helper without a caller.
[[maybe_unused]] bool IsGameOver() {
    const GameOverManager* over = GameOverManager::Inst();
    return over != nullptr && over->isGameOver;
}

[[maybe_unused]] float GuardPercent() {
    const BattleManager* battle = Battle();
    return battle != nullptr ? battle->guard : 0.0f;
}

// The shared rule of hits and ticks.
[[maybe_unused]] float ApplyHit(PlayerUnit& player, float damage) {
    // Guard is a percentage: 51 damage at guard 30 is 51 - 15.3 = 35.7, rounded up to 36. At guard
    // 0 the damage keeps its fraction, as no rounding is done.
    const float guard = GuardPercent();
    if (guard != 0) {
        damage = std::max(std::ceil(damage - damage * guard / 100.0f), 0.0f);
    }
    // Even a full guard leaves 1 damage. The value returned is the size of the hit, not the health
    // lost: 10 damage against 3 health returns 10 and leaves 0, and the battle texts show that 10.
    const float taken = damage > 0 ? damage : 1.0f;
    player.currentHp = std::max(player.currentHp - taken, 0.0f);
    player.UpdateView();
    return taken;
}

// Lets the queued texts finish and then adds the usual pause between texts, so the next message or
// hit does not run into the last one. With no text manager it ends at once and the caller goes
// straight on.
[[maybe_unused]] Routine WaitQueueAndPause() {
    TextManager* text = TextManager::Inst();
    if (text == nullptr) {
        co_return;
    }
    auto done = [text] { return text->endTextQueue; };
    co_await Until(done);
    co_await Wait(text->playInterval);
}

// Starts the defeat flow on the battle manager without awaiting it, so the caller runs on while
// the flow plays. Callers must therefore stop the turn by their own tests.
[[maybe_unused]] void StartStageFailed() {
    if (BattleManager* battle = Battle()) {
        battle->StartRoutine(battle->StageFailed());
    }
}

[[maybe_unused]] void StartDeathCheck() {
    if (BattleManager* battle = Battle()) {
        battle->StartRoutine(battle->PlayerDead());
    }
}

// --- The knight's own operations, when it has them ---

template <class P>
float TakeDamageOf(P& p, float damage) {
    // The test sits in a template so that the branch not taken is not compiled; in a plain
    // function a missing TakeDamage would be an error. An own method whose result does not convert
    // to float fails the test and the fallback is used.
    if constexpr (requires {
                      { p.TakeDamage(damage) } -> std::convertible_to<float>;
                  }) {
        return p.TakeDamage(damage);
    } else {
        const float taken = ApplyHit(p, damage);
        const ConfigManager* config = ConfigManager::Inst();
        // The flash belongs to direct hits and depends on the player's setting; DebuffDamageOf
        // goes to ApplyHit without it.
        if (config != nullptr && config->isFlash) {
            if (BattleManager* battle = Battle()) {
                battle->PlayDamageFlash();
            }
        }
        return taken;
    }
}

template <class P>
float DebuffDamageOf(P& p, float damage) {
    if constexpr (requires {
                      { p.DebuffDamage(damage) } -> std::convertible_to<float>;
                  }) {
        return p.DebuffDamage(damage);
    } else {
        return ApplyHit(p, damage);
    }
}

// Generates one "...Of" template per status operation without a result. Fallback is pasted in as a
// statement and may use p, the template's parameter.
#define BS_KNIGHT_VOID(Name, Fallback)          \
    template <class P>                          \
    void Name##Of(P& p) {                       \
        if constexpr (requires { p.Name(); }) { \
            p.Name();                           \
        } else {                                \
            Fallback;                           \
        }                                       \
    }

// Fallbacks made of several assignments stand in parentheses, since the preprocessor would
// otherwise split them at their commas into extra arguments. UpdateBattleStatus falls back to
// doing nothing.
BS_KNIGHT_VOID(AddPoison, ++p.poison)
BS_KNIGHT_VOID(AddBlood, ++p.blood)
BS_KNIGHT_VOID(AddParalysis, ++p.paralysis)
BS_KNIGHT_VOID(RemovalBlood, p.blood = 0)
BS_KNIGHT_VOID(RemovalParalysis, p.paralysis = 0)
BS_KNIGHT_VOID(RemovalCurse, (p.curse = 0, p.isCurse = false, p.isCurseFirst = false))
BS_KNIGHT_VOID(RemovalAllDebuff,
               (p.poison = 0, p.blood = 0, p.paralysis = 0, p.petro = 0, p.petroCount = 0,
                p.isPetroFirst = false, p.curse = 0, p.isCurse = false, p.isCurseFirst = false))
BS_KNIGHT_VOID(UpdateBattleStatus, (void)0)
#undef BS_KNIGHT_VOID

[[maybe_unused]] void GaugeMax(float petro) {
    if (BattleManager* battle = Battle()) {
        battle->actionGauge.ChangeMaxPoint(petro);
    }
}

// Adds a stack, restarts its countdown and shrinks the gauge to match. Setting isPetroFirst makes
// the next ExecutePetro leave the countdown alone. The player is held by reference across the
// wait, so it must outlive the routine.
[[maybe_unused]] Routine StandInAddPetro(PlayerUnit& p, bool isWaitText) {
    p.isPetroFirst = true;
    ++p.petro;
    p.petroCount = PlayerUnit::maxPetroCount;
    GaugeMax(static_cast<float>(p.petro));
    if (p.petro != 9) {
        co_return;
    }
    if (isWaitText) {
        co_await WaitQueueAndPause();
    }
    // Health goes to 0 before the defeat flow starts, so StandInTurnEnd and KnightIsDown see the
    // death at once instead of waiting for the game-over flag.
    p.currentHp = 0;
    p.UpdateView();
    p.petroCount = 0;
    BattleText::Queue(BattleText::Get(StringKey::DEAD_BY_STONE));
    BattleText::Play();
    StartStageFailed();
    p.isPetroFirst = false;
}

// From a fresh 20, four further curses in a row give 15, 10, 5, 0 and the last one kills; turn
// ends in between shorten that, as ExecuteCurse takes 1 from the same counter.
[[maybe_unused]] Routine StandInAddCurse(PlayerUnit& p) {
    if (!p.isCurse) {
        p.curse = 20;
        p.isCurse = true;
        p.isCurseFirst = true;
        co_return;
    }
    p.curse = std::max(p.curse - 5, 0);
    if (p.curse > 0) {
        co_return;
    }
    co_await WaitQueueAndPause();
    BattleText::Queue(BattleText::Get(StringKey::DEAD_BY_CURSE));
    BattleText::Play();
    StartStageFailed();
}

template <class P>
Routine AddPetroOf(P& p, bool isWaitText) {
    // Only a method that returns exactly Routine is accepted here, because the result is handed on
    // to be awaited or started. Another return type selects the fallback without a compile error.
    if constexpr (requires {
                      { p.AddPetro(isWaitText) } -> std::same_as<Routine>;
                  }) {
        return p.AddPetro(isWaitText);
    } else {
        return StandInAddPetro(p, isWaitText);
    }
}

template <class P>
Routine AddCurseOf(P& p) {
    if constexpr (requires {
                      { p.AddCurse() } -> std::same_as<Routine>;
                  }) {
        return p.AddCurse();
    } else {
        return StandInAddCurse(p);
    }
}

[[maybe_unused]] void ExecutePoison(PlayerUnit& p) {
    if (p.currentHp <= 0 || p.poison == 0) {
        return;
    }
    // While the knight also bleeds, ExecuteBlood has dealt the poison's share, so no second poison
    // hit is made here and just the death check remains.
    if (p.blood == 0) {
        const float taken = DebuffDamageOf(p, BattleKnight::DebuffTick(p, p.poison));
        std::string text = BattleText::Get(StringKey::BATTLE_POISON_DAMAGE);
        text = BattleText::Replace(text, "{Player}", BattleText::PlayerName());
        text = BattleText::Replace(text, "{1}", BattleText::Number(taken));
        BattleText::Queue(text);
        BattleText::Play();
    }
    StartDeathCheck();
}

[[maybe_unused]] void ExecuteBlood(PlayerUnit& p) {
    if (p.currentHp <= 0 || p.blood == 0) {
        return;
    }
    const float taken = DebuffDamageOf(p, BattleKnight::DebuffTick(p, p.blood));
    std::string text = BattleText::Get(StringKey::BATTLE_BLEED_DAMAGE);
    text = BattleText::Replace(text, "{Player}", BattleText::PlayerName());
    text = BattleText::Replace(text, "{damage}", BattleText::Number(taken));
    // Poison on top of bleed repeats the hit, sized by the bleed's result and not by the poison
    // count. With 200 maximum health, bleed 2, poison 1 and no guard, both hits are 20. The two
    // share one message.
    if (p.poison != 0) {
        const float second = DebuffDamageOf(p, taken);
        text += "\n" + BattleText::Replace(BattleText::Get(StringKey::BADSTATUS_DAMAGE_PLUS),
                                           "{damage}", BattleText::Number(second));
    }
    BattleText::Queue(text);
    BattleText::Play();
    StartDeathCheck();
}

[[maybe_unused]] void ExecutePetro(PlayerUnit& p) {
    if (p.petro == 0) {
        return;
    }
    // The first turn end after a new stack clears the flag and counts nothing. After that,
    // petroCount loses 1 per turn end, and at 0 the next stack is added, which in the fallback
    // restarts the same cycle.
    if (p.isPetroFirst) {
        p.isPetroFirst = false;
        GaugeMax(static_cast<float>(p.petro));
        return;
    }
    --p.petroCount;
    if (p.petroCount <= 0) {
        if (BattleManager* battle = Battle()) {
            // Passes false because the routine is started without being awaited; the fatal ninth
            // stack then takes effect at once instead of after the text queue.
            battle->StartRoutine(AddPetroOf(p, false));
        }
    }
}

[[maybe_unused]] void ExecuteCurse(PlayerUnit& p) {
    if (!p.isCurse) {
        return;
    }
    // The turn end on which the curse is new is free. A curse of 20 that is left alone therefore
    // kills on the 21st turn end.
    if (p.isCurseFirst) {
        p.isCurseFirst = false;
        return;
    }
    p.curse = std::max(p.curse - 1, 0);
    if (p.curse == 0) {
        BattleText::Queue(BattleText::Get(StringKey::DEAD_BY_CURSE));
        BattleText::Play();
        StartStageFailed();
    }
}

[[maybe_unused]] void DisableCommands() {
    if (BattleSystem* system = BattleSystem::Inst()) {
        system->DisableCommand();
    }
}

// Bleed goes first and takes poison along, so the poison step runs just for a knight who is not
// bleeding. The commands are locked before each wait, which keeps the player from acting while the
// texts play.
[[maybe_unused]] Routine StandInTurnEnd(PlayerUnit& p) {
    if (p.blood > 0 && !IsGameOver()) {
        DisableCommands();
        co_await WaitQueueAndPause();
        ExecuteBlood(p);
    }
    if (p.poison > 0 && !IsGameOver() && p.blood == 0) {
        DisableCommands();
        co_await WaitQueueAndPause();
        ExecutePoison(p);
    }
    if (!IsGameOver()) {
        ExecutePetro(p);
        ExecuteCurse(p);
    }
    // A death flow started above sets the game over only after its own wait; the health tells
    // at once.
    if (IsGameOver() || p.petro > 8 || p.currentHp <= 0) {
        co_return;
    }
    // The status texts have to finish before the enemy acts, and the knight's state is tested
    // again since it may change during the wait. A curse that has run out is not tested here;
    // EnemyTurn stops on it through KnightIsDown.
    co_await WaitQueueAndPause();
    if (IsGameOver() || p.currentHp <= 0) {
        co_return;
    }
    if (BattleManager* battle = Battle()) {
        battle->EnemyTurn();
    }
}

// A boost of 60 goes 35, 10, 0 over three turn starts and stops at 0.
[[maybe_unused]] Routine StandInTurnStart(PlayerUnit&) {
    if (BattleManager* battle = Battle()) {
        battle->tempAttackDamage = std::max(battle->tempAttackDamage - 25.0f, 0.0f);
        battle->tempMagicDamage = std::max(battle->tempMagicDamage - 25.0f, 0.0f);
    }
    co_return;
}

template <class P>
Routine TurnStartOf(P& p) {
    if constexpr (requires {
                      { p.PlayerTurnStart() } -> std::same_as<Routine>;
                  }) {
        return p.PlayerTurnStart();
    } else {
        return StandInTurnStart(p);
    }
}

template <class P>
Routine TurnEndOf(P& p) {
    if constexpr (requires {
                      { p.PlayerTurnEnd() } -> std::same_as<Routine>;
                  }) {
        return p.PlayerTurnEnd();
    } else {
        return StandInTurnEnd(p);
    }
}

template <class P>
bool CheckWeightOf(const P& p) {
    // The player is const here, so an own CheckWeight has to be a const method to be found. In the
    // fallback a load exactly at the limit still passes.
    if constexpr (requires {
                      { p.CheckWeight() } -> std::convertible_to<bool>;
                  }) {
        return p.CheckWeight();
    } else {
        return p.status.currentWEIGHT <= p.status.WEIGHT;
    }
}

}  // namespace

float BattleKnight::TakeDamage(PlayerUnit& player, float damage) {
    return TakeDamageOf(player, damage);
}
float BattleKnight::DebuffDamage(PlayerUnit& player, float damage) {
    return DebuffDamageOf(player, damage);
}
void BattleKnight::AddPoison(PlayerUnit& player) {
    AddPoisonOf(player);
}
void BattleKnight::AddBlood(PlayerUnit& player) {
    AddBloodOf(player);
}
void BattleKnight::AddParalysis(PlayerUnit& player) {
    AddParalysisOf(player);
}
Routine BattleKnight::AddPetro(PlayerUnit& player, bool isWaitText) {
    return AddPetroOf(player, isWaitText);
}
Routine BattleKnight::AddCurse(PlayerUnit& player) {
    return AddCurseOf(player);
}
void BattleKnight::RemovalBlood(PlayerUnit& player) {
    RemovalBloodOf(player);
}
void BattleKnight::RemovalParalysis(PlayerUnit& player) {
    RemovalParalysisOf(player);
}
void BattleKnight::RemovalCurse(PlayerUnit& player) {
    RemovalCurseOf(player);
}
void BattleKnight::RemovalAllDebuff(PlayerUnit& player) {
    RemovalAllDebuffOf(player);
    // Petrification is gone, so the gauge gets its full maximum back. This runs for the knight's
    // own removal as well as for the fallback.
    GaugeMax(0);
}
void BattleKnight::UpdateBattleStatus(PlayerUnit& player) {
    UpdateBattleStatusOf(player);
}

Routine BattleKnight::PlayerTurnStart(PlayerUnit& player) {
    return TurnStartOf(player);
}

Routine BattleKnight::PlayerTurnEnd(PlayerUnit& player) {
    return TurnEndOf(player);
}

bool BattleKnight::CheckWeight(const PlayerUnit& player) {
    return CheckWeightOf(player);
}

namespace {

template <class S>
int AttrFromStatus(const S& s, int attribute, const PlayerUnit& player) {
    // Two fields stand for the whole set: a status that has light and wind must have the other
    // four too, or the switch does not compile.
    if constexpr (requires {
                      s.attr_LIGHT;
                      s.attr_WIND;
                  }) {
        switch (attribute) {
            case 1:
                return static_cast<int>(s.attr_LIGHT);
            case 2:
                return static_cast<int>(s.attr_DARK);
            case 3:
                return static_cast<int>(s.attr_FIRE);
            case 4:
                return static_cast<int>(s.attr_ICE);
            case 5:
                return static_cast<int>(s.attr_EARTH);
            case 6:
                return static_cast<int>(s.attr_WIND);
            default:
                return 0;
        }
    } else {
        // The range test keeps pieces without an attribute from being counted when 0 is asked for.
        if (attribute < 1 || attribute > 6) {
            return 0;
        }
        int count = 0;
        for (int i = 0; i < EquipSlot::kSlotCount; ++i) {
            const auto* piece = player.equipSlot.Get(static_cast<EquipSlot::Type>(i));
            if (piece != nullptr && piece->Attr == attribute) {
                ++count;
            }
        }
        return count;
    }
}

// Resistance by the equipment's special function: 1 poison, 2 paralysis, 3 bleed, 4
// petrification, 5 curse, 6 all five.
float ResistFromEquipment(const PlayerUnit& player, int func) {
    // A piece with function 6 adds to each of the five resistances. Worn pieces of function 1 with
    // volume 20 and function 6 with volume 10 give 30 against poison and 10 against bleed. The sum
    // is not capped.
    float total = 0;
    for (int i = 0; i < EquipSlot::kSlotCount; ++i) {
        const auto* piece = player.equipSlot.Get(static_cast<EquipSlot::Type>(i));
        if (piece != nullptr && (piece->SpecialFunc == func || piece->SpecialFunc == 6)) {
            total += piece->EquipSpVolume;
        }
    }
    return total;
}

template <class S>
float ResistFromStatus(const S& s, std::string_view name, const PlayerUnit& player) {
    if constexpr (requires {
                      s.resist_Poison;
                      s.resist_Curse;
                  }) {
        (void)player;
        if (name == "poison")
            return s.resist_Poison;
        if (name == "bleed")
            return s.resist_Bleed;
        if (name == "paralysis")
            return s.resist_Paralysis;
        if (name == "petro")
            return s.resist_Petro;
        if (name == "curse")
            return s.resist_Curse;
        return 0;
    } else {
        // The function numbers do not follow the order of the counters elsewhere: paralysis is 2
        // and bleed is 3. An unknown name gives 0.
        if (name == "poison")
            return ResistFromEquipment(player, 1);
        if (name == "paralysis")
            return ResistFromEquipment(player, 2);
        if (name == "bleed")
            return ResistFromEquipment(player, 3);
        if (name == "petro")
            return ResistFromEquipment(player, 4);
        if (name == "curse")
            return ResistFromEquipment(player, 5);
        return 0;
    }
}

}  // namespace

int BattleKnight::AttributeCount(const PlayerUnit& player, int attribute) {
    return AttrFromStatus(player.status, attribute, player);
}

float BattleKnight::Resistance(const PlayerUnit& player, std::string_view name) {
    return ResistFromStatus(player.status, name, player);
}

float BattleKnight::DebuffTick(const PlayerUnit& player, int count) {
    // With 130 maximum health and one count this is 6.5, cut to 6. Below 20 maximum health a
    // single count gives 0, which ApplyHit raises to 1.
    return std::floor(player.maxHp * static_cast<float>(count) * 5.0f / 100.0f);
}

}  // namespace bs
