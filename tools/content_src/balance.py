"""Monte Carlo walk-through of battles with the game's battle formulas, used to tune the
starter enemies.  Run: python3 tools/content_src/balance.py

The knight follows a plain policy: guard when a charged enemy attack will land on the
next enemy turn, drink a herb or potion below 35% of his hit points, otherwise spend the
gauge on the action with the best expected damage per point.  This is a sanity check of
the numbers, not a copy of the game code.
"""
import math
import random

import actions as A
import enemies as EN
import enemy_texts as ET
import equipment as EQ

ACT = {a["id"]: a for a in A.ACTIONS}
EQUIP = {e["id"]: e for e in EQ.EQUIPMENT}
ENEMY = {e["id"]: e for e in EN.ENEMIES}
SKILL = {s["id"]: s for s in EN.SKILLS}
OPPOSE = {1: 2, 2: 1, 3: 4, 4: 3, 5: 6, 6: 5}
MAGIC = {6, 7, 8, 13, 14, 15}


def power(v, lv):
    b = math.trunc(v * 0.2 * lv)
    if lv >= 1 and v > 0:
        b = max(b, lv)
    return v + b


class Knight:
    def __init__(self, stats, worn, levels=None, herbs=0, potions=0):
        self.vit, self.str, self.dex, self.int, self.men, self.agi = stats
        self.worn = worn
        lv = levels or {}
        bonus = {7: 0, 8: 0, 9: 0, 10: 0, 11: 0, 12: 0}
        self.atk = self.df = self.matk = self.mdef = self.weight = self.guard = 0
        self.attr = {i: 0 for i in range(7)}
        for eid in worn:
            e = EQUIP[eid]
            p = lv.get(eid, 0)
            self.atk += power(e["atk"], p)
            self.df += power(e["df"], p)
            self.matk += power(e["mag"], p)
            self.mdef += power(e["dm"], p)
            self.weight += e["w"]
            self.guard += e["guard"]
            self.attr[e["attr"]] += 1
            if e["sp"] in bonus:
                bonus[e["sp"]] += int(e["spv"])
        self.ATK = self.str + bonus[9] + self.atk
        self.DEF = self.dex + bonus[10] + self.df
        self.MATK = self.int + bonus[11] + self.matk
        self.MDEF = self.men + bonus[12] + self.mdef
        limit = self.vit + bonus[7]
        self.EVA = min(max(self.agi + bonus[8] - self.weight, 0), 50)
        over = self.weight > limit
        self.count = 1 if over else [2, 3, 4, 5, 6, 7][min(int(self.EVA // 10), 5)]
        self.maxhp = (self.vit + bonus[7]) * 10
        self.heal_base = self.int + self.men + bonus[11] + bonus[12]
        right = [e for e in worn if EQUIP[e]["hand"] in (0, 1)]
        left = [e for e in worn if EQUIP[e]["hand"] == 2]
        acts = [] if right else [5]
        for e in right + left:
            acts += EQUIP[e]["acts"]
        self.actions = [ACT[a] for a in acts[:4]]
        self.herbs, self.potions = herbs, potions

    def describe(self):
        return (f"HP {self.maxhp} ATK {self.ATK} DEF {self.DEF} MATK {self.MATK} "
                f"MDEF {self.MDEF} EVA {self.EVA:g} gauge +{self.count}/turn, actions "
                + ", ".join(a["name"][1] for a in self.actions))


def expected(k, a, e):
    """Expected damage of one use of action a against enemy row e (before defence cap)."""
    kind = a["kind"]
    if kind in (5, 9, 10, 11):
        return 0
    hit = min(a["hit"] * 100 - e["agi"] + k.EVA, 99) / 100
    opp = OPPOSE.get(e["att"], -1)
    mult = 1 + 0.25 * k.attr.get(opp, 0)
    if a["att"] == opp:
        mult *= 1.5
    if kind in MAGIC:
        dmg = max(k.MATK * a["volume"] * mult - e["mag"], 0)
    else:
        dmg = k.ATK * a["power"] * mult
        if a["effect"] == 1:
            dmg *= 1 + a["per"] * (a["volume"] - 1)
        dmg = max(dmg - e["df"], 0)
    return hit * max(math.ceil(dmg), 1)


def fight(k, e, rng, max_turns=80):
    hp, ehp = k.maxhp, e["hp"]
    herbs, potions = k.herbs, k.potions
    point = k.count
    turn, wait, skill, stun, gbreak = 1, -1, None, 0, 0
    slots = [s for s in e["skills"] if s[2]]
    poison = bleed = 0
    for t in range(max_turns):
        # Knight's turn.
        guard = 0
        if hp < k.maxhp * 0.35 and (potions or herbs):
            if potions:
                potions -= 1
                hp = min(k.maxhp, hp + getattr(k, "draught", 100))
            else:
                herbs -= 1
                hp = min(k.maxhp, hp + 40)
        danger = wait == 0 and skill and skill["kind"] != 3
        while True:
            best, score = None, 0
            for a in k.actions:
                if a["cost"] > point or a["cost"] == 0:
                    continue
                if a["kind"] == 9 and hp < k.maxhp * 0.5:
                    s = 999
                elif a["kind"] in (5, 10, 11, 9):
                    continue
                else:
                    s = expected(k, a, e) / a["cost"]
                if s > score:
                    best, score = a, s
            if not best or (danger and point - best["cost"] < 1):
                break
            point -= best["cost"]
            if best["kind"] == 9:
                hp = min(k.maxhp, hp + math.ceil(k.heal_base * best["volume"]))
                bleed = 0
                continue
            hitp = min(best["hit"] * 100 - e["agi"] + k.EVA, 99)
            if rng.random() * 100 > hitp:
                continue
            opp = OPPOSE.get(e["att"], -1)
            mult = 1 + 0.25 * k.attr.get(opp, 0)
            if best["att"] == opp:
                mult *= 1.5
            if best["kind"] in MAGIC:
                d = max(k.MATK * best["volume"] * mult - e["mag"], 0)
            else:
                d = k.ATK * best["power"] * mult
                if best["effect"] and rng.random() < best["per"]:
                    if best["effect"] == 1:
                        d *= best["volume"]
                    elif best["effect"] == 2:
                        stun = min(stun + int(best["volume"]), 3)
                    else:
                        gbreak = min(gbreak + best["volume"] * 100, 100)
                d = max(d - e["df"] * (1 - gbreak / 100), 0)
            ehp -= max(math.ceil(d), 1)
            if ehp <= 0:
                return True, hp, t + 1, herbs, potions
        if danger and point >= 1:
            point -= 1
            guard = k.guard + 20
        # Ticks.
        for c in (bleed, poison if not bleed else 0):
            if c:
                hp -= max(math.floor(k.maxhp * c * 5 / 100 * (1 - guard / 100)), 1)
        if hp <= 0:
            return False, 0, t + 1, herbs, potions

        def take(d):
            d = math.ceil(d - d * guard / 100) if guard else d
            return max(d, 1)

        # Enemy's turn.
        if stun:
            stun -= 1
        elif wait >= 1:
            wait -= 1
        elif wait == 0:
            if skill["kind"] == 3:
                ehp = min(e["hp"], ehp + e["mag"] * skill["volume"])
            elif rng.random() * 100 >= k.EVA:
                base = e["atk"] if skill["kind"] == 1 else e["mag"]
                de = k.DEF if skill["kind"] == 1 else k.MDEF
                hp -= take(math.ceil(max(base * skill["volume"] - de, 0)))
            wait, skill = -1, None
            turn += 1
        else:
            pick = None
            for rep, st, sid in slots:
                if rep == 0 and st == turn:
                    pick = sid
                    break
            if not pick:
                for rep, st, sid in slots:
                    if rep == 1 and turn % st == 0:
                        pick = sid
                        break
            if pick:
                skill = SKILL[pick]
                wait = skill["wait"]
            elif rng.random() * 100 < max(40 - e["agi"] * 2, 0):
                turn += 1
            else:
                healup = e["wise"] in (2, 3) and ehp < e["hp"] * 0.3
                if rng.random() * 100 < e["heal"] * (2 if healup else 1) and ehp < e["hp"]:
                    ehp = min(e["hp"], ehp + e["mag"])
                elif rng.random() * 100 < e["spell"]:
                    if rng.random() * 100 >= k.EVA:
                        hp -= take(math.ceil(max(e["mag"] - k.MDEF, 0)))
                else:
                    status = None
                    for name in ("poison", "bleed", "paralysis", "petro", "curse"):
                        if rng.random() * 100 < e[name]:
                            status = name
                            break
                    if rng.random() * 100 >= k.EVA and status not in ("petro", "curse"):
                        hp -= take(math.ceil(max(e["atk"] - k.DEF, 0)))
                        if status == "poison":
                            poison += 1
                        if status == "bleed":
                            bleed += 1
                turn += 1
        gbreak = max(gbreak - 25, 0)
        if hp <= 0:
            return False, 0, t + 1, herbs, potions
        point = min(point + k.count, 6)
    return False, hp, max_turns, herbs, potions


def magnification(floor):
    """The floor's multiplier of the scaled enemies (600-604, 701)."""
    if floor < 2 or floor > 190:
        return 20
    return 1 if floor <= 10 else math.ceil(floor / 10)


def scaled(e, floor):
    m = magnification(floor)
    e = dict(e)
    for key in ("hp", "atk", "df", "mag", "blood"):
        e[key] = e[key] * m
    e["agi"] = e["agi"] + m
    return e


def report(title, k, enemy_ids, n=2000, seed=7, floor=None):
    rng = random.Random(seed)
    print(f"== {title}\n   knight: {k.describe()}")
    for eid in enemy_ids:
        e = ENEMY[eid]
        if floor is not None and eid in EN.SCALED:
            e = scaled(e, floor)
        wins = turns = hp_left = used = 0
        for _ in range(n):
            won, hp, t, herbs, potions = fight(k, e, rng)
            wins += won
            turns += t
            hp_left += hp
            used += (k.herbs - herbs) + (k.potions - potions)
        print(f"   vs {eid:3d} {ET.ENEMY_TEXTS[eid][0][1]:28s} win {100 * wins / n:5.1f}%  turns {turns / n:5.1f}"
              f"  hp left {hp_left / n / k.maxhp * 100:5.1f}%  items used {used / n:4.2f}")


EDMUND = (12, 10, 9, 6, 6, 4)
KIT = [1010, 9010, 10010, 11020, 12010, 13010, 14030, 15010]
# The kit of a knight who has lost his possessions (every knight after the first death).
LOST_KIT = [5010, 9010, 11020, 10210]

# The careful knight of each band, as the climb test's player arrives there: he raises strength,
# vitality, strength, dexterity in turn with the blood he has, wears what drops and buys the
# merchant's pieces when he can.  A new game's 300 blood buys six raises before floor 2; floors
# 2-9 bring three or four more; after a death the order's level (300 blood a level for the next
# knight) carries most of the growth, but the next knight starts again from the smaller kit.
CAREFUL = [
    ("floor 2: a new knight after his first six raises", (14, 13, 10, 6, 6, 4), KIT),
    ("floor 10: the same knight at level 10, still in the kit", (15, 14, 11, 6, 6, 4), KIT),
    ("floor 20: a later knight at level 20, the smaller kit and a few rarity-1 buys",
     (17, 19, 13, 6, 5, 6), [5010, 9020, 11030, 10020, 12020]),
    ("floor 30: level 25 with a rarity-2 sword and the rarity-1 armour",
     (19, 20, 14, 6, 6, 6), [1030, 9020, 11030, 10020, 12020, 13020]),
]
# What each band's knight meets: the corridors and the rare one (fought without items), then
# the rooms and the gate (the room's guardian and the observer), fought with three herbs and a
# potion.
BANDS = [
    ([1, 2, 3, 4, 5], [6, 7, 8, 9]),
    ([11, 12, 13, 14, 15], [16, 17, 18, 19, 10, 901, 801]),
    ([21, 22, 23, 24, 25], [26, 27, 28, 29, 20, 902]),
    ([31, 32, 33, 34, 35], [30, 903, 802]),
]

# The tenth floor's band and its guardian as they stood before the retuning, kept to show why
# the careful knight could not pass floor 10: a slash of the floor-10 knight did 8 to the Stone
# Crawler (defence 11) and its crushing blow came every fourth turn.
BEFORE_RETUNE = {
    10: dict(hp=170, atk=34),
    11: dict(hp=80, atk=37, df=7),
    12: dict(hp=58, atk=34, df=3),
    13: dict(hp=95, atk=35, df=11, skills=[(1, 4, 1), (0, 0, 0), (0, 0, 0)]),
    14: dict(hp=54, atk=28, mag=22),
}


def careful_walkthrough():
    for (title, stats, worn), (corridors, rooms) in zip(CAREFUL, BANDS):
        bare = Knight(stats, worn)
        report(title + ", corridors without items", bare, corridors)
        stocked = Knight(stats, worn, herbs=3, potions=1)
        report(title + ", rooms and the gate with three herbs and a potion", stocked, rooms)


def before_retune():
    k = Knight(*CAREFUL[1][1:])
    saved = {eid: dict(ENEMY[eid]) for eid in BEFORE_RETUNE}
    for eid, old in BEFORE_RETUNE.items():
        ENEMY[eid].update(old)
    report("Before the retuning: the floor-10 knight against the old band 10-14", k,
           [11, 12, 13, 14, 10])
    for eid, row in saved.items():
        ENEMY[eid].clear()
        ENEMY[eid].update(row)


if __name__ == "__main__":
    before_retune()
    careful_walkthrough()
    fresh = Knight(EDMUND, KIT)
    raised = Knight((14, 12, 10, 6, 6, 4), KIT, herbs=4, potions=1)
    report("Floor 2, a new knight in the starting kit, no raises, no items", fresh, [1, 2, 3, 4, 5])
    report("Floors 2-9, six raises (VIT +2, STR +2, DEX +1, ...), 4 herbs and a potion", raised,
           [1, 2, 3, 4, 5, 6, 7, 8, 9, 10])
    mid = Knight((16, 14, 12, 6, 6, 5),
                 [1030, 9020, 10020, 11030, 12020, 13020, 14030, 15010], {1030: 2},
                 herbs=3, potions=2)
    report("Floors 10-19, level 13 knight, merchant gear, sword +2", mid,
           [11, 12, 13, 14, 15, 16, 17, 18, 19, 20])
    late = Knight((18, 17, 13, 6, 6, 8),
                  [1030, 9020, 10020, 11030, 12030, 13020, 14040, 15060], {1030: 3},
                  herbs=2, potions=3)
    report("Floors 20-30, level 25 knight, rarity-2 gear, sword +3", late,
           [21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35])
    axe = Knight((18, 17, 13, 6, 6, 8),
                 [3030, 10020, 11030, 12030, 13020, 14040, 15060], {3030: 2},
                 herbs=2, potions=3)
    report("Floor 30 boss with the ice glaive from the floor-20s (opposes fire)", axe, [30])
    # The special enemies: the scaled ones at the floor where the knight above meets them, the
    # guardians and the first mimics at their own floors.
    report("Floor 10 guardian; special enemies on floor 5 (m = 1); the mimic of floors 2-20", raised,
           [901, 600, 601, 602, 603, 604, 701, 801], floor=5)
    report("Floor 20 guardian and the scaled enemies on floors 11-20 (m = 2)", mid,
           [902, 600, 601, 602, 603, 604, 701, 801], floor=15)
    report("Floors 30-39: guardian 903, the mimic of 21-40, scaled enemies on floor 35 (m = 4)",
           late, [903, 802, 600, 601, 602, 603, 604, 701], floor=35)
