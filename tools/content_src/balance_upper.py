"""Walk-through of floors 36-200 with the battle rules of balance.py: a knight of the level a
climb brings to each band, in the merchant's set of that band, against the band's corridor
enemies, its rooms, its rare enemy, the guardian of its floor and the mimic of its floors.
Run: python3 tools/content_src/balance_upper.py   (prints the table the README summarises)

The knight: level 0.75 f + 2 on floor f (24 on floor 30, as balance.py's floor-30 knight; a
climber who fights what the corridors send reaches about that), his raises spread 30% vitality,
30% strength, 25% dexterity, 10% agility and the rest to intelligence and charisma; the band's set
(rarity ceil(f / 20); on floors 31-40 the rarity-2 kit of balance.py) with the weapon raised +2 at the cyclops; high potions (golden fruits
from floor 130) in the pack.
"""
import math
import random
import sys

import balance as B
import enemies as EN
import enemies_upper as U
import equipment_upper as EU

EDMUND = (12, 10, 9, 6, 6, 4)
SHARE = (0.3, 0.3, 0.25, 0.03, 0.02, 0.1)


def level_at(f):
    return round(0.75 * f) + 2


def stats_at(f):
    raises = level_at(f) - 1
    given = [math.floor(raises * s) for s in SHARE]
    given[0] += raises - sum(given)
    return tuple(b + g for b, g in zip(EDMUND, given))


def set_of(r, two_handed=False):
    kinds = EU.kinds_of(r)
    worn = [k for k in kinds if k not in (EU.main_kind(r), EU.two_kind(r))]
    if two_handed:
        worn.remove("shield")
        weapon = EU.two_kind(r)
    else:
        weapon = EU.main_kind(r)
    return [EU.piece_id(weapon, r)] + [EU.piece_id(k, r) for k in worn]


class PotionKnight(B.Knight):
    """The walk-through's knight whose draughts heal `draught` points."""

    def __init__(self, stats, worn, levels, potions, draught):
        super().__init__(stats, worn, levels, potions=potions)
        self.draught = draught


# Floors 31-40 sell rarity 2: balance.py's floor-30 kit.
LATE_KIT = [1030, 9020, 10020, 11030, 12030, 13020, 14040, 15060]


def knight_at(f, two_handed=False):
    r = min(math.ceil(f / 20), 10)
    worn = set_of(r, two_handed) if r >= 3 else list(LATE_KIT)
    draught = 250 if f < 130 else 10 ** 6
    return PotionKnight(stats_at(f), worn, {worn[0]: 2}, 3, draught)


def run(k, e, n, rng):
    wins = turns = hp_left = used = 0
    for _ in range(n):
        won, hp, t, _, potions = B.fight(k, e, rng)
        wins += won
        turns += t
        hp_left += hp
        used += k.potions - potions
    return wins / n, turns / n, hp_left / n / k.maxhp, used / n


def band_enemies(k):
    """Ids fought in the walk-through of band k (floors 10 k to 10 k + 9)."""
    if k == 20:
        return [201, 202, 203, 204, 205, 200]
    ids = [10 * k + i for i in (1, 2, 3, 4, 5, 6, 7, 8, 9)]
    if k >= 4:
        ids.insert(0, 10 * k)
    if 900 + k in B.ENEMY:
        ids.append(900 + k)
    for m in EN.MIMICS:
        if (20 * (m - 800) - 12) // 10 == k:
            ids.append(m)
    return ids


def floor_met(eid):
    if eid < 40:
        return eid
    if eid == 200 or 200 < eid < 300:
        return 200
    if 901 <= eid <= 919:
        return (eid - 900) * 10
    if 801 <= eid <= 809:
        return 20 * (eid - 800) - 12
    return U.floor_of(eid)


def main(n=400, seed=11):
    B.ENEMY.update({e["id"]: e for e in U.ENEMIES})
    B.EQUIP.update({e["id"]: e for e in EU.EQUIPMENT_UPPER})
    B.SKILL.update({s["id"]: s for s in U.SKILLS})
    rng = random.Random(seed)
    print("floor | knight (lv, HP, ATK, DEF, MDEF) | enemy | win % | turns | HP left % | draughts")
    worst = []
    for band in range(3, 21):
        for eid in band_enemies(band):
            f = floor_met(eid)
            k = knight_at(f)
            e = B.ENEMY[eid]
            win, turns, left, used = run(k, e, n, rng)
            print(f"{f:5d} | lv {level_at(f):3d} HP {k.maxhp:4d} ATK {k.ATK:4d} DEF {k.DEF:4d} MDEF {k.MDEF:4d} | "
                  f"{eid:3d} {U.role_label(eid):8s} | {100 * win:5.1f} | {turns:5.1f} | {100 * left:5.1f} | {used:4.2f}")
            worst.append((win, eid))
    worst.sort()
    print("hardest:", ", ".join(f"{eid} ({100 * w:.0f}%)" for w, eid in worst[:8]))


if __name__ == "__main__":
    main(int(sys.argv[1]) if len(sys.argv) > 1 else 400)
