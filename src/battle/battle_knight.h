#pragma once
// What the battle asks of the knight: hits, bad statuses, turn start and end, weight, attribute
// counts and resistances. Each operation uses the knight's own (PlayerUnit) when it has one of
// that shape and otherwise the battle's stand-in here, which follows the same rules, so the
// battle plays in full while the knight's side grows.

#include <string_view>

#include "platform/routine.h"

namespace bs {

class PlayerUnit;

class BattleKnight {
  public:
    // A hit: less the guard percentage (rounded up), at least 1, never below 0 health; the red
    // flash when the setting is on. Returns the damage taken.
    static float TakeDamage(PlayerUnit& player, float damage);
    // Poison and bleed: as a hit, without the flash.
    static float DebuffDamage(PlayerUnit& player, float damage);
    static void AddPoison(PlayerUnit& player);
    static void AddBlood(PlayerUnit& player);
    static void AddParalysis(PlayerUnit& player);
    // One stack of petrification; the ninth kills (waiting for the queue when `isWaitText`).
    static Routine AddPetro(PlayerUnit& player, bool isWaitText);
    // A new curse starts at 20; an existing one drops by 5 and kills at 0.
    static Routine AddCurse(PlayerUnit& player);
    static void RemovalBlood(PlayerUnit& player);
    static void RemovalParalysis(PlayerUnit& player);
    static void RemovalCurse(PlayerUnit& player);
    static void RemovalAllDebuff(PlayerUnit& player);
    // The knight's turn start: the damage boosts lose 25 each.
    static Routine PlayerTurnStart(PlayerUnit& player);
    // The knight's turn end: bleed, poison, petrification and curse, then the enemy's turn.
    static Routine PlayerTurnEnd(PlayerUnit& player);
    static void UpdateBattleStatus(PlayerUnit& player);
    static bool CheckWeight(const PlayerUnit& player);
    // Worn pieces of attribute 1 to 6.
    static int AttributeCount(const PlayerUnit& player, int attribute);
    // "poison", "bleed", "paralysis", "petro", "curse": the resistance percentage; else 0.
    static float Resistance(const PlayerUnit& player, std::string_view name);
    // Poison and bleed tick: 5% of the maximum per count, truncated.
    static float DebuffTick(const PlayerUnit& player, int count);
};

}  // namespace bs
