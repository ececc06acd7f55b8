"""The enemies of floors 36-200 (ids 36-200 for the monster book), the corridor enemies of
floor 200 (201-205); enemy 200 is the last boss.  Numbers only; the texts are in
enemy_texts_upper*.py.

Which floor meets an enemy, by its id n (band k = n div 10):
- n = 10 k + 1 .. 10 k + 4: the corridors of floors 10 k .. 10 k + 9, and the room of floor n;
  built for the band's middle floor 10 k + 5;
- n = 10 k + 5: the band's rare enemy, met only when searching (floor n's room table has no
  battle); it flees often and carries gems, a valuable item or a piece of the next band;
- n = 10 k + 6 .. 10 k + 9: met only behind the door of floor n;
- n = 10 k: the room of floor n, whose victory lights the floor's warp stone;
- floor 200's corridors are band 20 (201-204, rare 205); its room is the last boss, enemy 200,
  the monster book's last entry (the room of floor n fights enemy n on every floor).

Every number is the tower's curve (enemies.curve) at that floor times the role's factors below
(the factors the rows of floors 10-39 keep: corridors about 0.55 of the curve's health at their
band's middle, rooms 0.68, guardians of the room 1.45) and times the enemy's style.
"""

import math

import os
import re

import equipment_upper as EU
import upper_ease
from enemies import DARK, EARTH, FIRE, ICE, LIGHT, NONE, WIND, M, curve

# Role factors: health, attack, defence, blood, extra agility.
ROLES = {
    "corridor": (0.55, 0.86, 0.9, 0.1, 0),
    "room": (0.68, 0.94, 1.0, 0.14, 0),
    "rare": (0.62, 0.72, 1.2, 0.5, 9),
    "boss": (1.45, 1.03, 1.05, 2.0, 0),
}

# Style: health, attack, defence multipliers, magic as a fraction of the curve's magic, extra
# agility, behaviour columns; and the skill slots it brings (attribute-dependent ones are
# filled in by skills_of).
STYLES = {
    "brute": (1.15, 1.05, 1.35, 0.25, -1, dict(bleed=8)),
    "stone": (1.25, 1.0, 1.5, 0.3, -2, dict(petro=8)),
    "beast": (0.95, 1.05, 0.85, 0.3, 8, dict(bleed=15)),
    "venom": (1.0, 0.95, 1.0, 0.5, 3, dict(poison=20)),
    "caster": (0.85, 0.9, 0.7, 1.0, 3, dict(spell=35)),
    "curse": (0.95, 0.95, 0.9, 0.9, 2, dict(spell=20, curse=4)),
    "leech": (1.05, 1.0, 1.0, 0.6, 1, dict(wise=2, heal=10)),
    "shock": (0.95, 1.0, 0.95, 0.7, 4, dict(paralysis=10)),
    "knight": (1.1, 1.05, 1.25, 0.4, 0, dict(bleed=6, paralysis=5)),
}

# A spell by attribute (the guardians' choice, with hexfire for fire and the storm for wind).
SPELL = {NONE: 3, LIGHT: 21, DARK: 18, FIRE: 11, ICE: 5, EARTH: 24, WIND: 17}
# Skills of the upper floors, after the enemies.py ones: a blow and a shock whose messages fit
# any body (a crab, a golem, a bear), where the older skills name a cleaver, a bell or a bone.
HEAVY_BLOW, NUMBING_SHOCK = 27, 28
SKILLS = [
    dict(id=HEAVY_BLOW, key="HeavyBlow", kind=1, wait=1, volume=1.8),
    dict(id=NUMBING_SHOCK, key="NumbingShock", kind=2, wait=1, volume=1.6),
]
SKILL_TEXTS = {
    HEAVY_BLOW: (("{0}は全身の重みを込めて身構えた！", "{0} rears up, gathering all its weight!",
                  "{0}蓄起全身的重量，摆好了架势！", "{0} se dresse de tout son poids !",
                  "{0} se ergue com todo o seu peso!", "{0:가} 온몸의 무게를 실어 자세를 잡았다!"),
                 ("{0}は身じろぎもせず、狙いを定めている……", "{0} holds still, ready to strike…",
                  "{0}一动不动，伺机而动……", "{0} reste immobile, {0|prêt|prête} à frapper…",
                  "{0} fica imóvel, {0|pronto|pronta} para golpear…", "{0:가} 미동도 없이 때를 노리고 있다……"),
                 ("{0}の渾身の一撃が叩きつけられた！", "{0} crashes down with all its weight!",
                  "{0}以全身之力猛击而下！", "{0} s'abat de tout son poids !", "{0} desaba com todo o seu peso!",
                  "{0}의 혼신의 일격이 내리꽂혔다!")),
    NUMBING_SHOCK: (("{0}の周りで空気が震え始めた。", "The air begins to tremble around {0}.",
                     "{0}周围的空气开始震颤。", "L'air se met à trembler autour {0:de}.",
                     "O ar começa a tremer em volta {0:de}.", "{0}의 주위에서 공기가 떨리기 시작했다."),
                    ("震えが骨にまで伝わってくる……", "The trembling reaches into the bones…", "震颤传进了骨头里……",
                     "Le tremblement gagne les os…", "O tremor chega aos ossos…", "떨림이 뼛속까지 전해진다……"),
                    ("{0}の放った衝撃が全身を貫いた！", "{0}'s shock runs through the whole body!",
                     "{0}释放的冲击贯穿了全身！", "Le choc {0:de} traverse tout le corps !",
                     "O choque {0:de} atravessa o corpo inteiro!", "{0:가} 내뿜은 충격이 온몸을 꿰뚫었다!")),
}
# A charged blow by style: the beasts charge, knights deliver a verdict, cursers stare.
BLOW = {"brute": HEAVY_BLOW, "stone": HEAVY_BLOW, "beast": 10, "venom": HEAVY_BLOW, "caster": 0, "curse": 13,
        "leech": HEAVY_BLOW, "shock": NUMBING_SHOCK, "knight": 23}
# A heal by style for the rooms' guardians: the leeches drink blood, the rest pray.
HEAL = {"leech": 19}

# Materials by attribute: the creatures' remains below floor 100, the relics above.
MATERIAL = {NONE: (3, 9), LIGHT: (12, 12), DARK: (8, 5), FIRE: (7, 13), ICE: (14, 14),
            EARTH: (6, 11), WIND: (15, 15)}
# Items by style; the healing draught by floor otherwise.
ITEM = {"venom": 4, "stone": 5, "curse": 6}
# Valuable items a rare enemy carries, in turn: thieves' key, witch's eye, blood emblem,
# mirror of truth, holy grail.
VALUABLE = (28, 29, 30, 31, 25)

# id: (attribute, style).  Ids 121-200 follow the attribute hints of their texts.
ATTRIBUTE_AND_STYLE = {
    # The Seneschal's burning halls, floors 36-39 (rooms only).
    36: (FIRE, "knight"), 37: (FIRE, "caster"), 38: (EARTH, "stone"), 39: (FIRE, "beast"),
    # The catacombs, floors 40-49.
    40: (DARK, "leech"), 41: (EARTH, "venom"), 42: (DARK, "curse"), 43: (NONE, "knight"),
    44: (FIRE, "caster"), 45: (NONE, "rare"), 46: (DARK, "leech"), 47: (EARTH, "stone"),
    48: (EARTH, "venom"), 49: (DARK, "caster"),
    # The bell towers, floors 50-59.
    50: (WIND, "shock"), 51: (WIND, "beast"), 52: (NONE, "brute"), 53: (WIND, "shock"),
    54: (WIND, "beast"), 55: (LIGHT, "rare"), 56: (LIGHT, "knight"), 57: (DARK, "curse"),
    58: (EARTH, "stone"), 59: (LIGHT, "caster"),
    # The flooded cisterns, floors 60-69.
    60: (ICE, "caster"), 61: (ICE, "venom"), 62: (ICE, "brute"), 63: (ICE, "knight"),
    64: (DARK, "leech"), 65: (LIGHT, "rare"), 66: (DARK, "curse"), 67: (ICE, "brute"),
    68: (ICE, "caster"), 69: (ICE, "beast"),
    # The ember halls, floors 70-79.
    70: (FIRE, "brute"), 71: (FIRE, "beast"), 72: (FIRE, "brute"), 73: (FIRE, "caster"),
    74: (FIRE, "beast"), 75: (EARTH, "rare"), 76: (FIRE, "knight"), 77: (FIRE, "stone"),
    78: (FIRE, "curse"), 79: (EARTH, "brute"),
    # The armouries of the fallen order, floors 80-89.
    80: (NONE, "knight"), 81: (NONE, "brute"), 82: (EARTH, "stone"), 83: (DARK, "curse"),
    84: (NONE, "beast"), 85: (NONE, "rare"), 86: (NONE, "knight"), 87: (EARTH, "brute"),
    88: (WIND, "shock"), 89: (EARTH, "venom"),
    # The menagerie, floors 90-99.
    90: (EARTH, "brute"), 91: (ICE, "beast"), 92: (WIND, "beast"), 93: (EARTH, "brute"),
    94: (EARTH, "venom"), 95: (LIGHT, "rare"), 96: (WIND, "beast"), 97: (EARTH, "stone"),
    98: (NONE, "brute"), 99: (DARK, "curse"),
    # The cathedral at the tower's middle, floors 100-109.
    100: (LIGHT, "caster"), 101: (LIGHT, "caster"), 102: (DARK, "leech"), 103: (LIGHT, "stone"),
    104: (FIRE, "caster"), 105: (LIGHT, "rare"), 106: (DARK, "knight"), 107: (EARTH, "stone"),
    108: (DARK, "curse"), 109: (LIGHT, "caster"),
    # The gallows battlements, floors 110-119, and the drowned cloisters' prior on 120.
    110: (WIND, "curse"), 111: (DARK, "beast"), 112: (WIND, "knight"), 113: (WIND, "caster"),
    114: (DARK, "curse"), 115: (WIND, "rare"), 116: (WIND, "beast"), 117: (EARTH, "brute"),
    118: (LIGHT, "shock"), 119: (WIND, "beast"), 120: (ICE, "leech"),
    # Floor 200's corridors.
    201: (LIGHT, "knight"), 202: (DARK, "caster"), 203: (NONE, "brute"), 204: (WIND, "beast"),
    205: (LIGHT, "rare"),
}

# Styles of 121-200 by the position in the band (attributes come from the texts' hints).
BAND_STYLES = {1: "brute", 2: "caster", 3: "beast", 4: "venom", 5: "rare", 6: "knight", 7: "curse",
               8: "stone", 9: "shock", 0: "leech"}
# Provisional attributes of 121-200 by band until their texts give them: drowned cloisters,
# ember foundries, frozen galleries, storm spires, bone libraries, thorn gardens, starless
# heights, the threshold of the summit.
BAND_ATTR = {12: ICE, 13: FIRE, 14: ICE, 15: WIND, 16: DARK, 17: EARTH, 18: DARK, 19: LIGHT, 20: LIGHT}


def role_of(n):
    if n > 200:
        return "rare" if n == 205 else "corridor"
    d = n % 10
    return "boss" if d == 0 else "rare" if d == 5 else "corridor" if d <= 4 else "room"


def floor_of(n):
    """The floor an enemy's numbers are built for."""
    if n > 200:
        return 200
    return n // 10 * 10 + 5 if role_of(n) == "corridor" else n


def tier_of(f):
    """The merchant's rarity on floor f (20 floors a rarity), at least the first upper tier."""
    return min(max(math.ceil(f / 20), 3), 10)


def skills_of(att, style, role):
    spell, blow = SPELL[att], BLOW.get(style, 0)
    if style == "rare":
        return []
    if style in ("caster", "shock") and role != "boss":
        first = (1, 4, spell if style == "caster" else blow)
    else:
        first = (1, 3 if style in ("brute", "knight") else 4, blow or spell)
    slots = [first]
    if role == "room" or (role == "corridor" and style in ("leech", "curse")):
        slots.append((1, 7, spell if first[2] != spell else BLOW["knight"]))
    if role == "boss":
        heal = HEAL.get(style, 16 if att == FIRE else 9)
        slots = [(0, 9, heal), (1, 5, spell), (1, 3, blow or 23)]
    return slots


def drops(n, att, style, role, f):
    mat = MATERIAL[att][0 if f < 100 else 1]
    draught = 2 if f < 70 else 3 if f < 130 else 11
    item = (ITEM.get(style, draught), 12)
    tier = tier_of(f)
    if role == "rare":
        # The summit's rare ones are met by few knights, and briefly: their signet drops oftener.
        return dict(item=(VALUABLE[(n // 10) % len(VALUABLE)], 22),
                    equip=(accessory_of(tier_of(f + 20)), 25 if f >= 185 else 12))
    if role == "boss":
        return dict(item=(draught, 15), equip=(weapon_of(tier_of(f + 1), n), 30), material=(16, 20))
    piece = piece_of(tier, n)
    if n in THUNDER_SPHERE_DROPS:
        item = (22, 12)
    # The last sets are met on few floors by knights who climb them quickly: they drop two or
    # three times as often, or a climb would end without a piece of them.
    rate = (4 if role == "corridor" else 6) * (3 if f >= 185 else 2 if f >= 160 else 1)
    return dict(item=item, equip=(piece, rate), material=(mat, 12))


# The thunder orb is sold from floor 41 at a price the careful knight's spare blood seldom
# reaches; two corridor enemies of floors 40-59 drop it as well.
THUNDER_SPHERE_DROPS = (43, 53)


def piece_of(tier, n):
    """A corridor or room enemy's piece of its floor's set, the kinds taken in turn by id."""
    kinds = EU.kinds_of(tier)
    return EU.piece_id(kinds[n % len(kinds)], tier)


def weapon_of(tier, n):
    """A room guardian's weapon of the next set: one-handed on floors 20 k, two-handed between."""
    return EU.piece_id(EU.main_kind(tier) if n % 20 == 0 else EU.two_kind(tier), tier)


def accessory_of(tier):
    return EU.piece_id("accessory", tier)


def enemy(n, att, style):
    role = role_of(n)
    f = floor_of(n)
    c = curve(f)
    rh, ra, rd, rb, ragi = ROLES[role]
    if style == "rare":
        sh, sa, sd, smag, sagi, extra = 1.0, 1.0, 1.0, 0.6, 0, dict(runway=25, spell=20)
    else:
        sh, sa, sd, smag, sagi, extra = STYLES[style]
    extra = dict(extra)
    if role == "boss":
        extra.setdefault("wise", 2)
        extra["heal"] = max(extra.get("heal", 0), 6)
    gem = 0
    if role == "rare":
        gem = 10 + (f - 30) // 20
    elif role == "boss":
        gem = 10 + f // 20
    agi = max(curve(f)["agi"] + sagi + ragi, 0)
    ease_hp, ease_atk, more_blood = upper_ease.ease(f)
    return M(n, att, round(c["hp"] * rh * sh * ease_hp), round(c["atk"] * ra * sa * ease_atk),
             round(c["df"] * rd * sd),
             round(c["mag"] * smag * (1.15 if role == "boss" else 1) * ease_atk), agi,
             int(round(c["blood"] * rb * more_blood, -1 if f < 100 else -2)), skills=skills_of(att, style, role), gem=gem,
             **drops(n, att, style, role, f), **extra)


def last_boss():
    """The tower's own will, behind floor 200's door: the curve at floor 200 as a room guardian,
    with a healing vigil once, its judgement every fifth turn and its verdict every third."""
    c = curve(200)
    ease_hp, ease_atk = upper_ease.LAST_BOSS
    return M(200, DARK, round(c["hp"] * 2.2 * ease_hp), round(c["atk"] * 1.08 * ease_atk),
             round(c["df"] * 1.1), round(c["mag"] * 1.3 * ease_atk), c["agi"] + 2, 50000, wise=3, heal=6, spell=25, curse=3,
             skills=[(0, 10, 25), (1, 5, 18), (1, 3, 23)], gem=30)


def upper_enemies(attributes):
    """The rows of 36-205, the last boss 200 among them; `attributes` maps ids 121-199 to the
    attribute their texts name."""
    rows = []
    for n in list(range(36, 201)) + list(range(201, 206)):
        if n == 200:
            rows.append(last_boss())
            continue
        if n in ATTRIBUTE_AND_STYLE:
            att, style = ATTRIBUTE_AND_STYLE[n]
        else:
            att = attributes.get(n, BAND_ATTR[n // 10])
            style = BAND_STYLES[n % 10]
        rows.append(enemy(n, att, style))
    return rows


HINTS = {"none": NONE, "light": LIGHT, "dark": DARK, "fire": FIRE, "ice": ICE, "earth": EARTH, "wind": WIND}


def text_attributes(folder=os.path.dirname(os.path.abspath(__file__))):
    """The attribute hints (a "# fire" comment after the id's entry begins) of the texts of
    121-200, read from enemy_texts_upper2.py."""
    found = {}
    for name in ("enemy_texts_upper2.py",):
        with open(os.path.join(folder, name), encoding="utf-8") as f:
            source = f.read()
        entries = list(re.finditer(r"^\s*(\d+):\s*\(", source, re.M))
        for i, m in enumerate(entries):
            end = entries[i + 1].start() if i + 1 < len(entries) else len(source)
            # The hint may stand on the line before the entry, too.
            start = source.rfind("\n", 0, m.start() - 1) if m.start() > 0 else 0
            hint = re.search(r"#\s*(none|light|dark|fire|ice|earth|wind)\b", source[max(start, 0):end])
            if hint:
                found[int(m.group(1))] = HINTS[hint.group(1)]
    return found


def role_label(n):
    if n == 200:
        return "last"
    if 901 <= n <= 919:
        return "guardian"
    if 801 <= n <= 809:
        return "mimic"
    return role_of(n)


ENEMIES = upper_enemies(text_attributes())
