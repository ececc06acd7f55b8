"""Enemies and their skills (numbers; the texts are in enemy_texts.py).

Enemy row i holds EnemyID i + 1 for the monster book, so ids 1..35 come first in order;
the special enemies follow (the ids the rules name, and the chest's mimics).  Floors 2-9 meet 1-4 (rare 5) in the
corridors, floors 10-19 meet 11-14 (rare 15), 20-29 meet 21-24 (rare 25), 30-39 meet
31-34 (rare 35); a room battle fights the enemy whose id is the floor, so 6-9, 16-19 and
26-29 are met only behind doors and 10, 20, 30 are the floor guardians.

Skill slots: (repeat, turn, skill id); repeat 0 reserves once on that turn, 1 on every
multiple of it.  Drops: (id, percent).
"""

import upper_ease

NONE, LIGHT, DARK, FIRE, ICE, EARTH, WIND = range(7)

# Materials have no use in the rules (no recipe, no trader buys them), and a drop takes the place
# of the gem reward: a material would only cost the player his gems.  Until something uses them
# no enemy drops one; the drops stay written below for that day.
MATERIALS_DROP = False


def M(id, att, hp, atk, df, mag, agi, blood, wise=1, runway=0, heal=0, spell=0, poison=0,
      paralysis=0, petro=0, bleed=0, curse=0, skills=(), gem=0, item=(0, 0), equip=(0, 0),
      material=(0, 0)):
    sk = list(skills) + [(0, 0, 0)] * (3 - len(skills))
    return dict(id=id, att=att, hp=hp, atk=atk, df=df, mag=mag, agi=agi, blood=blood, wise=wise,
                runway=runway, heal=heal, spell=spell, poison=poison, paralysis=paralysis,
                petro=petro, bleed=bleed, curse=curse, skills=sk, gem=gem, item=item,
                equip=equip, material=material if MATERIALS_DROP else (0, 0))


# ---------------------------------------------------------------- special enemies
# The hunter 600, the blood shadows 601-604 and the goddess statue's 701 are multiplied by the
# floor's magnification m when they are met (health, attack, defence, magic and blood times m,
# agility plus m; m = 1 on floors 2-10, ceil(floor / 10) up to 190, 20 above).  Their rows are
# therefore the floor 2-10 version.  Attack is kept low because it is multiplied too: the
# knight's defence grows more slowly than m, so that a base attack of 16-20 struck a knight of
# floors 100-150 three times as hard as the corridors and was, after the statue's wrath, what
# killed him most (the hunter stalks every knight revived for blood): a blow of attack 270
# took 170 of a floor-175 knight's 640 health where the corridor's 101 took 1.  At 8-10 they
# strike about as hard as the corridors from floor 60 up and are light work below.
SCALED = (600, 601, 602, 603, 604, 701)

# The guardians 901-919 (the observer of floor 10 k, fought before the way to the floor's
# second corridor opens, and never fled) and the mimics 801-809 are not scaled: their rows
# follow the tower's curve at the floor they guard.  The curve fits the corridors of floors
# 10-39 (floor 10: health 100, attack 33; floor 30: 330 and 59) and is the line the later
# floors' enemies are meant to keep.


def curve(f):
    """A guardian's numbers on floor f before its style."""
    return dict(hp=8 * f + f * f / 10, atk=20 + 1.3 * f, df=3 + 0.3 * f, mag=8 + f,
                agi=3 + f // 30, blood=0.8 * f * f + 20)


# Style of a guardian: multipliers of health, attack, defence, magic; extra agility; the
# behaviour columns it adds.
STYLES = {
    "brute": (1.15, 1.05, 1.3, 0.8, 0, dict(bleed=8)),
    "caster": (1.0, 1.0, 1.0, 1.15, 0, dict(spell=35)),
    "warden": (1.1, 1.0, 1.1, 1.0, 0, dict(wise=3, heal=12)),
    "swift": (0.9, 1.0, 0.9, 0.9, 5, dict(bleed=15)),
}
# A caster's spell by its attribute; brutes, wardens and swift guardians deliver the warden's
# verdict (23).
ATTR_SPELL = {NONE: 24, LIGHT: 21, DARK: 18, FIRE: 26, ICE: 5, EARTH: 24, WIND: 17}


def guardian(gid, att, style, ease=None):
    """`ease` lowers health and attack where the careful knight, as measured, meets the
    guardian weaker than the curve assumes (above floor 30 as much as the floors' enemies)."""
    f = (gid - 900) * 10
    if ease is None:
        ease = upper_ease.ease(f)[0] if gid >= 904 else 1.0
        ease_atk = upper_ease.ease(f)[1] if gid >= 904 else 1.0
    else:
        ease_atk = ease
    c = curve(f)
    mh, ma, md, mm, agi, extra = STYLES[style]
    if style == "caster":
        skills = [(1, 4, ATTR_SPELL[att]), (1, 7, 23)]
    elif style == "warden":
        skills = [(1, 4, 23), (1, 7, 25)]
    else:
        skills = [(1, 3, 23)]
    potion = 2 if f <= 50 else 3 if f <= 120 else 11
    return M(gid, att, round(c["hp"] * mh * ease), round(c["atk"] * ma * ease_atk), round(c["df"] * md),
             round(c["mag"] * mm), c["agi"] + agi, int(round(c["blood"], -1)), skills=skills,
             gem=2 + f // 20, item=(potion, 20), material=(16, 15), **extra)


def mimic(mid, att):
    """The chest's mimic of floor band k (k = id - 800): floors 20 (k - 1) + 1 to 20 k.  It is
    met only on floors whose ones digit is 1-4, so it is built for floor 20 k - 12.  A mimic
    battle starts with the mimic's turn and gives no loot, so gems stand for the chest it ate."""
    k = mid - 800
    f = 20 * k - 12
    c = curve(f)
    # Above floor 36 the floors' enemies stand below the curve by the band's ease; a mimic at the
    # full curve was four to six times a corridor enemy there and one of the knight's chief
    # killers, so it is eased as much (its blood is not: a mimic gives no loot).
    hp_ease, atk_ease, _ = upper_ease.ease(f) if f >= 36 else (1.0, 1.0, 1.0)
    return M(mid, att, round(c["hp"] * 0.8 * hp_ease), round((c["atk"] - 2) * atk_ease),
             round(c["df"] + 2), round(c["mag"] * 0.6 * atk_ease), 2, round(c["blood"] * 0.3),
             skills=[(1, 3, 22)], gem=4 + 2 * (k - 1))


def special_enemies():
    return [
        # The hunter: stalks dead men; a living knight may let him pass.
        M(600, DARK, 65, 10, 4, 6, 6, 45, wise=2, heal=8, bleed=12, skills=[(1, 4, 20)], gem=3,
          item=(2, 15), material=(8, 15)),
        # The blood shadows, each the shade of a different death.
        M(601, DARK, 45, 9, 2, 7, 6, 20, poison=15, skills=[(1, 4, 18)], gem=2, item=(1, 20),
          material=(8, 10)),
        M(602, DARK, 50, 10, 3, 6, 5, 20, paralysis=10, skills=[(1, 5, 18)], gem=2, item=(4, 15),
          material=(8, 10)),
        M(603, ICE, 40, 8, 2, 8, 7, 20, spell=35, skills=[(1, 4, 5)], gem=2, item=(17, 12),
          material=(14, 8)),
        M(604, FIRE, 55, 10, 3, 7, 4, 25, wise=2, heal=10, curse=3, skills=[(1, 5, 19)], gem=2,
          item=(6, 12), material=(7, 10)),
        # The goddess statue, when a knight without morale kneels before it.  Always fought
        # enemy first, so it never leaves loot: its gems are the reward.
        M(701, LIGHT, 80, 10, 6, 7, 0, 30, spell=20, petro=6, skills=[(1, 4, 21)], gem=3),
        # The mimics of the nine floor bands.
        mimic(801, NONE), mimic(802, EARTH), mimic(803, DARK), mimic(804, FIRE), mimic(805, ICE),
        mimic(806, WIND), mimic(807, EARTH), mimic(808, LIGHT), mimic(809, DARK),
        # The guardians of floors 10-190.
        guardian(901, EARTH, "brute"), guardian(902, ICE, "caster"), guardian(903, FIRE, "brute", ease=0.72),
        guardian(904, DARK, "caster"), guardian(905, LIGHT, "warden"), guardian(906, WIND, "swift"),
        guardian(907, EARTH, "warden"), guardian(908, ICE, "brute"), guardian(909, FIRE, "caster"),
        guardian(910, NONE, "brute"), guardian(911, DARK, "swift"), guardian(912, LIGHT, "caster"),
        guardian(913, WIND, "brute"), guardian(914, EARTH, "brute"), guardian(915, ICE, "warden"),
        guardian(916, FIRE, "swift"), guardian(917, DARK, "warden"), guardian(918, LIGHT, "brute"),
        guardian(919, NONE, "caster"),
    ]


# The chest's mimic for each of the treasure place's nine floor bands ("monsterID" of the
# vault's settings).
MIMICS = list(range(801, 810))


ENEMIES = [
    # Pieces the merchant sells that a knight of strength never buys also drop, one to an
    # enemy of floors 6-35 that dropped none, so that each has a source along every climb; so
    # do the rare enemies' pieces of floors 20-39, and the rare one of 10-19 (its ring has no
    # other source) three and a half times as often.
    # Floors 2-9. The rooms of 6-9 and the door of 10 are the band's first test (at health
    # -20% and attack -6 its knight lost 1.6% of his health a win).
    M(1, NONE, 34, 27, 1, 3, 4, 10, runway=3, poison=8, item=(1, 12), material=(1, 10)),
    M(2, DARK, 28, 26, 0, 6, 7, 11, bleed=10, item=(1, 8), material=(2, 15)),
    M(3, DARK, 46, 29, 3, 4, 2, 13, equip=(5020, 4), material=(3, 10)),
    M(4, ICE, 40, 25, 5, 9, 0, 13, spell=15, poison=15, item=(4, 10), material=(4, 12)),
    M(5, EARTH, 60, 26, 7, 8, 8, 60, runway=20, gem=3, item=(28, 20), equip=(15020, 10)),
    M(6, DARK, 88, 36, 4, 4, 3, 22, wise=2, heal=10, poison=15,
      item=(4, 15), material=(3, 10), equip=(6010, 4)),
    M(7, EARTH, 80, 35, 8, 6, 3, 24, petro=6, item=(5, 15), material=(6, 10), equip=(8010, 4)),
    M(8, FIRE, 65, 32, 3, 16, 7, 24, spell=30, skills=[(1, 4, 4)],
      item=(19, 12), material=(7, 10), equip=(11010, 4)),
    M(9, NONE, 112, 38, 6, 4, 3, 30, skills=[(1, 3, 1)], equip=(10020, 6), material=(3, 15)),
    M(10, EARTH, 150, 36, 6, 18, 4, 200, wise=2, heal=8, skills=[(1, 3, 2), (0, 5, 3)], gem=5,
      item=(3, 20), equip=(1030, 30), material=(16, 20)),
    # Floors 10-19.
    M(11, NONE, 64, 31, 5, 5, 4, 30, bleed=10, equip=(3010, 6), material=(9, 12)),
    M(12, DARK, 50, 30, 2, 8, 10, 28, poison=20, item=(4, 15), material=(5, 15), equip=(6020, 4)),
    M(13, EARTH, 72, 30, 7, 6, 2, 34, petro=7, skills=[(1, 5, 1)], item=(5, 15), material=(6, 12), equip=(7020, 4)),
    M(14, FIRE, 48, 26, 2, 20, 9, 32, spell=45, item=(19, 15), material=(7, 12), equip=(8020, 4)),
    M(15, LIGHT, 90, 28, 9, 18, 10, 150, runway=25, spell=20, gem=5, item=(29, 20),
      equip=(15070, 35)),
    M(16, DARK, 100, 34, 7, 10, 4, 46, wise=2, heal=10, curse=3, skills=[(1, 5, 6)],
      equip=(1020, 6), item=(6, 6)),
    M(17, ICE, 85, 30, 4, 23, 8, 46, spell=40, paralysis=10, skills=[(1, 4, 5)], item=(17, 15),
      material=(8, 10), equip=(7030, 4)),
    M(18, EARTH, 115, 35, 7, 4, 5, 48, bleed=15, skills=[(1, 4, 10)], item=(2, 12),
      material=(1, 15), equip=(10040, 4)),
    M(19, WIND, 95, 35, 5, 6, 12, 50, bleed=20, skills=[(1, 5, 10)], equip=(12040, 5),
      material=(1, 15)),
    M(20, WIND, 240, 42, 9, 30, 6, 600, wise=3, heal=10, paralysis=10,
      skills=[(0, 8, 9), (1, 5, 7), (1, 4, 8)], gem=8, item=(3, 25), equip=(10050, 30),
      material=(16, 15)),
    # Floors 20-29.
    M(21, FIRE, 98, 38, 9, 6, 5, 75, bleed=8, item=(12, 8), equip=(4020, 5), material=(7, 12)),
    M(22, EARTH, 102, 39, 9, 14, 4, 80, poison=20, item=(4, 15), equip=(3030, 4),
      material=(6, 12)),
    M(23, DARK, 94, 37, 5, 27, 10, 78, spell=40, curse=4, item=(6, 12), material=(8, 15), equip=(15050, 4)),
    M(24, NONE, 115, 40, 8, 6, 3, 85, paralysis=10, bleed=10, skills=[(1, 3, 12)], item=(26, 8),
      material=(10, 12), equip=(2030, 4)),
    M(25, EARTH, 150, 38, 12, 14, 12, 300, runway=25, gem=8, item=(28, 25), equip=(2030, 10)),
    M(26, DARK, 144, 45, 10, 20, 5, 105, curse=5, skills=[(1, 4, 11)], equip=(11050, 5),
      material=(8, 12)),
    M(27, FIRE, 135, 43, 9, 29, 7, 105, spell=30, skills=[(1, 5, 11)], item=(20, 6),
      equip=(1040, 6), material=(13, 12)),
    M(28, WIND, 122, 44, 6, 10, 14, 105, bleed=15, item=(24, 10), equip=(13040, 5),
      material=(15, 12)),
    M(29, EARTH, 167, 46, 12, 20, 4, 118, petro=15, skills=[(1, 4, 13)], item=(5, 15),
      equip=(4030, 6), material=(6, 15)),
    M(30, FIRE, 320, 46, 10, 31, 6, 1500, wise=2, heal=6, bleed=10,
      skills=[(0, 9, 16), (1, 5, 14), (1, 3, 15)], gem=10, item=(11, 15), equip=(11060, 35),
      material=(16, 20)),
    # Floors 30-39 corridors.
    M(31, FIRE, 125, 44, 10, 10, 5, 140, item=(2, 10), material=(7, 12), equip=(15060, 4)),
    M(32, DARK, 110, 40, 7, 28, 9, 145, wise=2, heal=10, spell=35, curse=5, item=(6, 12),
      equip=(7040, 4), material=(8, 12)),
    M(33, EARTH, 150, 45, 12, 8, 2, 150, petro=8, skills=[(1, 3, 1)], item=(23, 10),
      material=(11, 12), equip=(15080, 4)),
    M(34, WIND, 128, 45, 8, 15, 15, 150, bleed=18, skills=[(1, 4, 17)], item=(27, 6),
      material=(15, 12), equip=(9040, 4)),
    M(35, LIGHT, 200, 43, 13, 30, 13, 450, runway=25, spell=25, gem=10, item=(25, 12),
      equip=(9040, 12)),
    # The scripted first battle: never flees, heals, casts or watches (agility 20), so its
    # one turn always strikes; plenty of health so that the lesson's three blows never kill
    # it; no blood, gems or loot, since the lesson ends as a flight.
    M(700, NONE, 240, 14, 0, 0, 20, 0),
]

ENEMIES += special_enemies()

# Skills: id n at row n.  kind 1 physical, 2 magic (spell sound), 3 self-heal,
# 4 magic (fire sound); wait = turns of charging.
SKILLS = [
    dict(id=1, key="BoneCrush", kind=1, wait=1, volume=1.6),
    dict(id=2, key="RustedCleaver", kind=1, wait=1, volume=1.9),
    dict(id=3, key="GraveChant", kind=2, wait=0, volume=1.6),
    dict(id=4, key="EmberSpit", kind=4, wait=0, volume=1.4),
    dict(id=5, key="FrozenDirge", kind=2, wait=1, volume=1.6),
    dict(id=6, key="GraveFeast", kind=3, wait=1, volume=3.0),
    dict(id=7, key="TollOfTheBell", kind=2, wait=2, volume=1.9),
    dict(id=8, key="GaleScythe", kind=1, wait=1, volume=1.8),
    dict(id=9, key="MendOfDusk", kind=3, wait=1, volume=4.0),
    dict(id=10, key="RendingCharge", kind=1, wait=1, volume=1.7),
    dict(id=11, key="Hexfire", kind=4, wait=1, volume=1.6),
    dict(id=12, key="PenitentsLash", kind=1, wait=0, volume=1.5),
    dict(id=13, key="BalefulGaze", kind=2, wait=1, volume=1.8),
    dict(id=14, key="CinderRain", kind=4, wait=1, volume=1.7),
    dict(id=15, key="FlayingSweep", kind=1, wait=1, volume=1.8),
    dict(id=16, key="FeastOfAsh", kind=3, wait=2, volume=3.5),
    dict(id=17, key="StormCall", kind=2, wait=1, volume=1.6),
    # The special enemies'.
    dict(id=18, key="ShadowGrasp", kind=2, wait=1, volume=1.6),
    dict(id=19, key="DrinkOfBlood", kind=3, wait=1, volume=2.5),
    dict(id=20, key="HuntersMark", kind=1, wait=1, volume=1.5),
    dict(id=21, key="JudgementOfLight", kind=2, wait=2, volume=2.0),
    dict(id=22, key="LidSnap", kind=1, wait=0, volume=1.6),
    dict(id=23, key="WardensVerdict", kind=1, wait=1, volume=1.8),
    dict(id=24, key="EyeOfTheWatch", kind=2, wait=1, volume=1.7),
    dict(id=25, key="VigilOfStone", kind=3, wait=2, volume=3.0),
    dict(id=26, key="OathFire", kind=4, wait=1, volume=1.7),
]
