#!/usr/bin/env python3
"""Writes the shipped master tables content/tables/Entity_*.csv from the data modules
beside this file, after checking the rules the game relies on (positions, cross-table
ids, the new game's and the first battle's content, six languages per text).

Run from anywhere: python3 tools/content_src/gen_tables.py
With --check nothing is written: the script fails when a committed CSV differs from what the
data modules give (a hand edit of a CSV, or a module edited without regenerating).
The CSV files are committed; this script is how they are kept consistent.
Entity_StringData.csv is not written here.
"""
import csv
import io
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))


import actions as A  # noqa: E402
import enemies as EN  # noqa: E402
import enemies_upper as ENU  # noqa: E402
import enemy_texts as ET  # noqa: E402
import enemy_texts_upper as ETU  # noqa: E402
import enemy_texts_upper1 as ETU1  # noqa: E402
import enemy_texts_upper2 as ETU2  # noqa: E402
import equipment as EQ  # noqa: E402
import equipment_upper as EQU  # noqa: E402
import items as IT  # noqa: E402
import knights as KN  # noqa: E402
import materials as MA  # noqa: E402
import name_grammar as NG  # noqa: E402

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "tables")
LANGS = ("jp", "en", "cn", "fr", "po", "ko")
OTHER = (("En", 1), ("Cn", 2), ("Fr", 3), ("Po", 4), ("Ko", 5))
ATTR = {  # attribute words, used in generated description lines
    0: ("無", "no element", "无", "neutre", "neutro", "무"),
    1: ("光", "light", "光", "lumière", "luz", "빛"),
    2: ("闇", "darkness", "暗", "ténèbres", "trevas", "어둠"),
    3: ("炎", "fire", "火", "feu", "fogo", "불"),
    4: ("氷", "ice", "冰", "glace", "gelo", "얼음"),
    5: ("地", "earth", "地", "terre", "terra", "대지"),
    6: ("風", "wind", "风", "vent", "vento", "바람"),
}
FR_DE = {1: "de lumière", 2: "de ténèbres", 3: "de feu", 4: "de glace", 5: "de terre", 6: "de vent"}
PO_DE = {1: "de luz", 2: "de trevas", 3: "de fogo", 4: "de gelo", 5: "de terra", 6: "de vento"}

HIT = ("命中率 {0}%", "Hit chance {0}%", "命中率 {0}%", "Précision {0} %", "Precisão {0}%", "명중률 {0}%")
SURE = ("必ず発動する", "Always takes effect", "必定生效", "Prend toujours effet", "Sempre faz efeito",
        "반드시 발동한다")
CRIT_D2 = ("{0}%の確率で会心の一撃（威力{1}%）", "{0}% chance of a critical blow ({1}% damage)",
           "{0}%几率造成会心一击（{1}%伤害）", "{0} % de chances de coup critique ({1} % des dégâts)",
           "{0}% de chance de golpe crítico ({1}% de dano)", "{0}% 확률로 회심의 일격 (위력 {1}%)")
CRIT_C2 = ("会心の一撃！", "A critical blow!", "会心一击！", "Coup critique !", "Golpe crítico!", "회심의 일격!")
STUN_D2 = ("{0}%の確率で敵を{1}ターン気絶させる", "{0}% chance to stun the foe for {1} turn(s)",
           "{0}%几率使敌人昏迷{1}回合", "{0} % de chances d'étourdir l'ennemi {1} tour(s)",
           "{0}% de chance de atordoar o inimigo por {1} turno(s)", "{0}% 확률로 적을 {1}턴 기절시킨다")
STUN_C2 = ("敵は{0}ターン気絶した！", "The foe reels, stunned for {0} turn(s)!", "敌人昏迷了{0}回合！",
           "L'ennemi vacille, étourdi pour {0} tour(s) !", "O inimigo cambaleia, atordoado por {0} turno(s)!",
           "적이 {0}턴 동안 기절했다!")
BREAK_D2 = ("{0}%の確率で敵の守りを{b}%崩す", "{0}% chance to break the foe's guard by {b}%",
            "{0}%几率使敌人防御降低{b}%", "{0} % de chances de briser la garde de l'ennemi de {b} %",
            "{0}% de chance de quebrar a guarda do inimigo em {b}%", "{0}% 확률로 적의 방어를 {b}% 무너뜨린다")
BREAK_C2 = ("敵の守りが{0}%崩れた！", "The foe's guard is broken by {0}%!", "敌人的防御被削弱了{0}%！",
            "La garde de l'ennemi est brisée de {0} % !", "A guarda do inimigo foi quebrada em {0}%!",
            "적의 방어가 {0}% 무너졌다!")
PARRY_D2 = ("敵の次の手番の攻撃を{0}%の確率で受け流す", "{0}% chance to parry the foe's attacks in its next turn",
            "在敌人下一回合中以{0}%几率招架其攻击", "{0} % de chances de parer les attaques de l'ennemi à son prochain tour",
            "{0}% de chance de aparar os ataques do inimigo no próximo turno dele",
            "적의 다음 턴 공격을 {0}% 확률로 받아넘긴다")
HEAL_D2 = ("HPを約{0}回復し、出血を止める", "Restores about {0} HP and stanches bleeding",
           "恢复约{0}点HP，并止住出血", "Rend environ {0} PV et arrête le saignement",
           "Recupera cerca de {0} HP e estanca o sangramento", "HP를 약 {0} 회복하고 출혈을 멈춘다")
CAST_D2 = ("魔法の威力を{0}%高める（毎ターン25%ずつ薄れる）", "Raises spell damage by {0}% (fades by 25% each turn)",
           "魔法威力提升{0}%（每回合衰减25%）", "Augmente les dégâts des sorts de {0} % (baisse de 25 % par tour)",
           "Aumenta o dano mágico em {0}% (cai 25% por turno)", "마법 위력을 {0}% 높인다 (매 턴 25%씩 약해진다)")
CAST_C2 = ("魔法の威力が{0}%高まった。", "Spell power rises by {0}%.", "魔法威力提升了{0}%。",
           "La puissance des sorts augmente de {0} %.", "O poder mágico sobe {0}%.", "마법 위력이 {0}% 올랐다.")
CRY_D2 = ("物理攻撃の威力を{0}%高める（毎ターン25%ずつ薄れる）", "Raises physical damage by {0}% (fades by 25% each turn)",
          "物理威力提升{0}%（每回合衰减25%）", "Augmente les dégâts physiques de {0} % (baisse de 25 % par tour)",
          "Aumenta o dano físico em {0}% (cai 25% por turno)", "물리 위력을 {0}% 높인다 (매 턴 25%씩 약해진다)")
CRY_C2 = ("力がみなぎる。物理攻撃の威力が{0}%高まった。", "Strength surges: physical damage rises by {0}%.",
          "力量涌动，物理威力提升了{0}%。", "La force afflue : dégâts physiques +{0} %.",
          "A força cresce: dano físico +{0}%.", "힘이 솟는다. 물리 위력이 {0}% 올랐다.")
PLAIN_C2 = ("", "", "", "", "", "")


def magic_d2(att):
    a = ATTR[att]
    return (f"{a[0]}属性の魔法。魔法攻撃力に応じた威力", f"A spell of {a[1]}; its force follows magic attack",
            f"{a[2]}属性魔法，威力取决于魔法攻击力", f"Sort {FR_DE[att]} ; sa force suit l'attaque magique",
            f"Magia {PO_DE[att]}; sua força segue o ataque mágico", f"{a[5]} 속성 마법. 마법 공격력에 따라 위력이 정해진다")


def element_d2(att):
    a = ATTR[att]
    return (f"{a[0]}属性を帯びた物理攻撃", f"A physical blow carrying {a[1]}", f"带有{a[2]}属性的物理攻击",
            f"Coup physique chargé {FR_DE[att]}", f"Golpe físico carregado {PO_DE[att]}",
            f"{a[5]} 속성을 띤 물리 공격")


def with_element(d2, att):
    """Adds the attribute to a templated line for attacks that carry one."""
    if not att:
        return d2
    e = element_d2(att)
    return tuple(f"{y}。{x}" if i in (0, 2) else f"{y}. {x}" for i, (x, y) in enumerate(zip(d2, e)))


def action_texts(a):
    kind = a["kind"]
    d1, c2 = HIT, PLAIN_C2
    if kind in (5, 9, 10, 11):
        d1 = SURE
    if a["d2"]:
        d2 = a["d2"]
    elif kind in (6, 7, 8, 13, 14, 15):
        d2 = magic_d2(a["att"])
    elif kind == 5:
        d2, c2 = PARRY_D2, a["c2"]
    elif kind == 9:
        d2 = HEAL_D2
    elif kind == 10:
        d2, c2 = CAST_D2, CAST_C2
    elif kind == 11:
        d2, c2 = CRY_D2, CRY_C2
    elif a["effect"] == 1:
        d2, c2 = with_element(CRIT_D2, a["att"]), CRIT_C2
    elif a["effect"] == 2:
        d2, c2 = with_element(STUN_D2, a["att"]), STUN_C2
    elif a["effect"] == 3:
        b = fmt(round(a["volume"] * 100))
        d2 = with_element(tuple(t.replace("{b}", b) for t in BREAK_D2), a["att"])
        c2 = BREAK_C2
    else:
        d2 = element_d2(a["att"])
    return a["name"], d1, d2, a["c1"], c2


def fmt(v):
    if isinstance(v, bool):
        return "TRUE" if v else "FALSE"
    if isinstance(v, float):
        return str(int(v)) if v.is_integer() else repr(v)
    return str(v)


CHECK_ONLY = "--check" in sys.argv[1:]
stale = []


def write(name, header, rows):
    path = os.path.join(OUT, name + ".csv")
    assert all(len(r) == len(header) for r in rows), name
    buf = io.StringIO(newline="")
    w = csv.writer(buf, quoting=csv.QUOTE_MINIMAL, lineterminator="\n")
    w.writerow(header)
    for r in rows:
        w.writerow([fmt(x) for x in r])
    text = buf.getvalue()
    if CHECK_ONLY:
        try:
            with open(path, encoding="utf-8", newline="") as f:
                same = f.read() == text
        except OSError:
            same = False
        if not same:
            stale.append(name)
        return
    with open(path, "w", encoding="utf-8", newline="") as f:
        f.write(text)
    print(f"wrote {os.path.relpath(path)} ({len(rows)} rows)")


def langs_header(bases, style):
    """Column names of the five other languages, in the table's own spelling."""
    cols = []
    for suffix, _ in OTHER:
        for b in bases:
            cols.append(style(b, suffix))
    return cols


# ---------------------------------------------------------------------------- checks
PLACEHOLDER = re.compile(r"\{[^{}]*\}")
problems = []

def enemy_texts():
    """The names and book entries of every enemy: floors 1-35 and the unique enemies, then the
    floors above 35 (split over three modules)."""
    texts = dict(ET.ENEMY_TEXTS)
    for upper in (ETU.UPPER_ENEMY_TEXTS, ETU1.UPPER_ENEMY_TEXTS_1, ETU2.UPPER_ENEMY_TEXTS_2):
        texts.update(upper)
    return texts


def tower_enemies(texts):
    """The enemy rows in table order: 1-35, the upper floors' book rows (36 up to the first id
    without texts, so the book stays gapless), the special enemies, then floor 200's corridors and
    the last boss where their texts exist."""
    book = []
    for e in ENU.ENEMIES:
        if e["id"] <= 200:
            if e["id"] not in texts:
                break
            book.append(e)
    extra = [e for e in ENU.ENEMIES if e["id"] > 200 and e["id"] in texts]
    return EN.ENEMIES[:35] + book + EN.ENEMIES[35:] + extra


ENEMY_TEXTS = enemy_texts()
ENEMIES = tower_enemies(ENEMY_TEXTS)
SKILLS = EN.SKILLS + ENU.SKILLS
SKILL_TEXTS = {**ET.SKILL_TEXTS, **ENU.SKILL_TEXTS}
EQUIPMENT = EQ.EQUIPMENT + EQU.EQUIPMENT_UPPER


def check(cond, msg):
    if not cond:
        problems.append(msg)


def check_text(where, texts, may_be_empty=False):
    check(len(texts) == 6, f"{where}: {len(texts)} languages")
    if not may_be_empty:
        for lang, t in zip(LANGS, texts):
            check(t.strip() != "", f"{where}: empty {lang} text")
    # "{Player}" and "{n}" are filled in by the message window for every text, so a
    # language may leave them out; the other marks are filled by the code and must match.
    # A mark may ask for a form of its name ("{0:de}", "{Player|é|ée}"): only its key must match.
    marks = [sorted({k for k in (re.sub(r"[:|].*", "", m[1:-1]) for m in PLACEHOLDER.findall(t))
                     if k not in ("Player", "n")}) for t in texts]
    check(all(m == marks[0] for m in marks), f"{where}: placeholders differ between languages {marks}")
    for lang, t in zip(LANGS, texts):
        check("\n" not in t and "\r" not in t, f"{where}: line break in {lang} text")


def main():
    action_ids = [a["id"] for a in A.ACTIONS]
    check(action_ids == list(range(1, len(action_ids) + 1)), "action ids must equal their row positions")
    act = {a["id"]: a for a in A.ACTIONS}
    equip = {e["id"]: e for e in EQUIPMENT}
    item = {i["id"]: i for i in IT.ITEMS}
    mat = {m[0]: m for m in MA.MATERIALS}
    enemy_ids = [e["id"] for e in ENEMIES]
    skill_ids = [s["id"] for s in SKILLS]
    knights = {k[0]: k for k in KN.KNIGHTS}
    for table, ids in (("equipment", [e["id"] for e in EQUIPMENT]), ("item", list(item)),
                       ("material", list(mat)), ("enemy", enemy_ids), ("knight", list(knights))):
        check(len(ids) == len(set(ids)), f"duplicate {table} ids")
        check(all(i > 0 for i in ids), f"{table} ids must be positive")
    check(skill_ids == list(range(1, len(skill_ids) + 1)), "enemy skill ids must equal their row positions")
    book = [i for i in enemy_ids if i <= 200]
    check(enemy_ids[:len(book)] == list(range(1, len(book) + 1)),
          "monster book rows: enemy row i must hold EnemyID i + 1")

    for a in A.ACTIONS:
        for n, t in zip(("name", "desc1", "desc2", "comment1", "comment2"), action_texts(a)):
            check_text(f"action {a['id']} {n}", t, may_be_empty=(n == "comment2"))
        if a["kind"] == 5:
            check(bool(a["c2"]), f"parry action {a['id']} needs its parry text")
        if a["kind"] == 11:
            check(a["per"] == a["volume"], f"war cry {a['id']}: its description shows ActPer, keep it equal to ActVolume")
        check(a["cost"] >= 0, f"action {a['id']} cost")

    for e in EQUIPMENT:
        check_text(f"equipment {e['id']} name", e["names"])
        check(0 <= e["hand"] <= 8, f"equipment {e['id']} HandType")
        check(0 <= e["attr"] <= 6, f"equipment {e['id']} Attr")
        check(len(e["acts"]) <= 4, f"equipment {e['id']} has more than four actions")
        check(e["rare"] >= 1, f"equipment {e['id']} rarity must be at least 1 (it prices power-ups and relics)")
        check(e["ns"] in (0, 1, 2), f"equipment {e['id']} NotSale")
        is_weapon = e["hand"] in (0, 1, 2)
        check(bool(e["acts"]) == is_weapon or e["hand"] == 2, f"equipment {e['id']}: actions only on hand pieces")
        for x in e["acts"]:
            check(x in act and act[x]["cost"] > 0, f"equipment {e['id']} grants unknown or item-only action {x}")
        check(0 <= e["sp"] <= 12, f"equipment {e['id']} SpecialFunc")
        check((e["sp"] == 0) == (e["spv"] == 0), f"equipment {e['id']} SpecialFunc without amount or the reverse")
    # Rarity r is sold on floors 20 (r - 1) + 1 to 20 r (the traders' rarityByFloor).
    for rare in range(1, 11):
        for hand in range(9):
            check(any(e["rare"] == rare and e["ns"] == 0 and e["hand"] in ((0, 1) if hand < 2 else (hand,))
                      for e in EQUIPMENT), f"the merchant has no rarity-{rare} piece for hand type {hand}")

    named = (1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 25, 26, 27, 28, 29, 30, 31,
             32)
    for i in named:
        check(i in item, f"item {i} named by the rules is missing")
    for i in IT.ITEMS:
        for n, key in (("name", "name"), ("comment1", "c1"), ("comment2", "c2")):
            check_text(f"item {i['id']} {n}", i[key])
        check(0 <= i["kind"] <= 17, f"item {i['id']} effect kind")
        if i["kind"] == 2:
            a = act.get(i["att"])
            check(a is not None and i["att"] <= len(A.ACTIONS), f"item {i['id']}: ItemAtt {i['att']} is no action row")
            check(a is not None and a["cost"] == 0, f"item {i['id']}: its action must cost 0 points")
            check(i["use"] == IT.BATTLE, f"item {i['id']}: an attack item works only in battle")
        if i["kind"] in (0, 7, 10, 12, 13, 14, 15):
            check(i["use"] == IT.NEVER, f"item {i['id']}: an item without effect must not be usable")
    kinds = {i["kind"] for i in IT.ITEMS}
    check(kinds == set(range(18)), f"item effect kinds missing: {sorted(set(range(18)) - kinds)}")
    check(item[26]["rare"] != 99, "the scapegoat doll must be an ordinary item (it is found in the item list)")
    check(item[28]["rare"] == 99 and item[29]["rare"] == 99, "thieves' key and witch's eye are valuable items")
    check(item[1]["kind"] == 1, "item 1 (the first battle's item) must heal")

    for m in MA.MATERIALS:
        check_text(f"material {m[0]} name", m[2])
        check_text(f"material {m[0]} desc", m[3])

    for k in KN.KNIGHTS:
        check_text(f"knight {k[0]} name", k[1])
        check(all(v > 0 for v in k[2:]), f"knight {k[0]} statistics")
    check(len(KN.KNIGHTS) >= 24, "at least 24 knights")
    check(4 in knights, "knight 4 is the first knight of a new game")

    for s in SKILLS:
        check(s["kind"] in (1, 2, 3, 4), f"skill {s['id']} kind")
        for n, t in zip(("reserve", "charge", "unleash"), SKILL_TEXTS[s["id"]]):
            check_text(f"skill {s['id']} {n}", t)
    for e in ENEMIES:
        name, comment = ENEMY_TEXTS[e["id"]]
        name = NG.marked_names(name)
        check_text(f"enemy {e['id']} name", name)
        check_text(f"enemy {e['id']} comment", comment)
        check(e["wise"] in (1, 2, 3), f"enemy {e['id']} EnmWise")
        for rep, turn, sid in e["skills"]:
            if sid:
                check(sid in skill_ids, f"enemy {e['id']} uses unknown skill {sid}")
                check(rep in (0, 1) and turn >= 1, f"enemy {e['id']} skill slot turn/repeat")
        for (i, rate), table, label in ((e["item"], item, "item"), (e["equip"], equip, "equipment"),
                                        (e["material"], mat, "material")):
            check(i == 0 or i in table, f"enemy {e['id']} drops unknown {label} {i}")
            check(0 <= rate <= 100, f"enemy {e['id']} {label} drop rate")
    for f in range(1, 36):
        check(f in enemy_ids, f"enemy {f} missing")

    # The ids the rules fight by number, and what each kind of special battle can give.
    by_id = {e["id"]: e for e in ENEMIES}
    for i in (600, 601, 602, 603, 604, 701) + tuple(range(901, 920)) + tuple(EN.MIMICS):
        check(i in by_id, f"enemy {i} missing")
    check(len(EN.MIMICS) == 9 and all(i > 200 for i in EN.MIMICS),
          "nine mimics, one per floor band, above the monster book's ids")
    check(set(EN.SCALED) == {600, 601, 602, 603, 604, 701}, "the floor-scaled enemies are 600-604 and 701")
    for i in range(901, 920):
        g = by_id.get(i)
        # A guardian cannot be fled; one that fled itself would open the way without a victory.
        check(g is None or g["runway"] == 0, f"guardian {i} must not flee")
    for i in tuple(EN.MIMICS) + (701,):
        e = by_id.get(i)
        # These battles always open with the enemy's turn, and such a battle never draws loot:
        # drops would never be given, so the row gives gems instead.
        check(e is None or (e["item"][1] == e["equip"][1] == e["material"][1] == 0 and e["gem"] > 0),
              f"enemy {i} is always fought enemy first: no drops, gems instead")
        check(e is None or e["runway"] == 0, f"enemy {i} must not flee")
    for i in (600, 601, 602, 603, 604, 701) + tuple(range(901, 920)):
        e = by_id.get(i)
        # These battles are meant to end without a chest, but the battle start draws the loot
        # as chest-able whatever the place asked: equipment or a valuable item would still
        # bring one.  So none of them drops such a thing.
        check(e is None or (e["equip"][0] == 0 and (e["item"][0] == 0 or item[e["item"][0]]["rare"] != 99)),
              f"enemy {i} must not drop equipment or a valuable item (it would bring a treasure chest)")
    for i in (600, 601, 602, 603, 604, 701):
        e = by_id.get(i)
        # Agility is raised by the floor's magnification (up to 20); keep the enemy hittable.
        check(e is None or e["agi"] + 20 <= 40, f"enemy {i}: agility {e and e['agi']} + 20 above 40")

    # A new game, a knight after a death, and the first battle.
    new_game_equip = (1010, 9010, 10010, 11020, 12010, 13010, 14030, 15010, 1)
    death_kit = (5010, 9010, 11020, 10210)
    for i in new_game_equip + death_kit:
        check(i in equip, f"equipment {i} missing")
    for i in (1, 2, 1, 8, 9, 10, 1, 4, 1):
        check(i in item, f"new game item {i} missing")
    check(equip[5010]["hand"] == EQ.MAIN and equip[9010]["hand"] == EQ.SUB and equip[11020]["hand"] == EQ.BODY
          and equip[10210]["hand"] == EQ.HEAD, "after-death kit pieces must fit the slots they are put in")
    kit = [i for i in new_game_equip if equip[i]["hand"] != EQ.TWO]
    min_vit = min(k[2] for k in KN.KNIGHTS)
    for label, pieces in (("new game kit", kit), ("after-death kit", death_kit)):
        w = sum(equip[i]["w"] for i in pieces)
        check(w <= min_vit, f"{label} weighs {w}, more than the weakest knight's VIT {min_vit}")
    falchion = equip[5010]
    check(len(falchion["acts"]) >= 2, "the first battle uses the falchion's first two actions")
    for x in falchion["acts"][:2]:
        check(act[x]["cost"] <= 2 and act[x]["kind"] not in (5, 9, 10, 11),
              "the first battle's two actions must be attacks affordable with one turn's 2 points")
    check(knights[4][7] <= falchion["w"], "knight 4's AGI must not exceed the falchion's weight (evasion 0)")
    tut = next(e for e in ENEMIES if e["id"] == 700)
    check(tut["agi"] >= 20 and tut["runway"] == tut["heal"] == tut["spell"] == 0 and not any(
        s[2] for s in tut["skills"]) and tut["wise"] == 1, "enemy 700 must strike on its one turn")
    k4 = knights[4]
    top = max(act[x]["power"] * max(act[x]["volume"], 1) for x in falchion["acts"][:2])
    check(tut["hp"] > 3 * (k4[3] + falchion["atk"]) * top * 1.5, "enemy 700 must survive the lesson's three blows")

    if problems:
        for p in problems:
            print("content error:", p, file=sys.stderr)
        sys.exit(1)

    # ------------------------------------------------------------------------ tables
    os.makedirs(OUT, exist_ok=True)
    bases = ["ActionName", "ActionDesc1", "ActionDesc2", "ActionComment1", "ActionComment2"]
    header = (["ActionId", "ActionName", "ActType", "ActAnim1", "ActAnim2", "ActCost", "ActPower", "ActAtt",
               "ActHitPer", "ActEffect", "ActVolume", "ActPer", "ActionDesc1", "ActionDesc2", "ActionComment1",
               "ActionComment2"] + langs_header(bases, lambda b, s: f"{b}_{s}"))
    rows = []
    for a in A.ACTIONS:
        t = action_texts(a)
        row = [a["id"], t[0][0], a["kind"], a["anim"][0], a["anim"][1], a["cost"], float(a["power"]), a["att"],
               float(a["hit"]), a["effect"], float(a["volume"]), float(a["per"]), t[1][0], t[2][0], t[3][0], t[4][0]]
        for _, li in OTHER:
            row += [x[li] for x in t]
        rows.append(row)
    write("Entity_ActionData", header, rows)

    header = (["EnemyID", "EnemyImg", "EnemyName", "EnmWise", "EnemyAtt", "EnemyHp", "EnemyAtk", "EnemyDef",
               "EnemyMag", "EnemyAgi", "EnemyRunway", "EnemyHeal", "EnemySpell", "EnemyAtkUp", "EnemyAtkDef",
               "EnemyPoison", "Enemyparalysis", "Enemypetro", "EnemyBleed", "EnemyCurce"]
              + [f"EnemySkill{c}{n}" for n in (1, 2, 3) for c in ("Repert", "Turn", "ID")]
              + ["Blood", "Gem", "ItemId", "ItemDropRate", "EquipId", "EquipDropRate", "MaterialId",
                 "MaterialDropRate", "EnemyComment"]
              + [c for s, _ in OTHER for c in (f"EnemyName{s}", f"EnemyComment_{s}")])
    rows = []
    for e in ENEMIES:
        name, comment = ENEMY_TEXTS[e["id"]]
        name = NG.marked_names(name)
        row = [e["id"], f"monster_{e['id']:03d}", name[0], e["wise"], e["att"]]
        row += [float(e[k]) for k in ("hp", "atk", "df", "mag", "agi", "runway", "heal", "spell")]
        row += [0.0, 0.0] + [float(e[k]) for k in ("poison", "paralysis", "petro", "bleed", "curse")]
        for rep, turn, sid in e["skills"]:
            row += [rep, turn, sid]
        row += [float(e["blood"]), float(e["gem"]), e["item"][0], float(e["item"][1]), e["equip"][0],
                float(e["equip"][1]), e["material"][0], float(e["material"][1]), comment[0]]
        for _, li in OTHER:
            row += [name[li], comment[li]]
        rows.append(row)
    write("Entity_EnemyData", header, rows)

    header = (["EnemySkillID", "EnemySkillName", "EnemySkillType", "EnemySkillWait", "EnemySkillVolume",
               "EnemySkillComment1", "EnemySkillComment2", "EnemySkillComment3"]
              + langs_header(["EnemySkillComment1", "EnemySkillComment2", "EnemySkillComment3"],
                             lambda b, s: f"{b}_{s}"))
    rows = []
    for s in SKILLS:
        t = SKILL_TEXTS[s["id"]]
        row = [s["id"], s["key"], s["kind"], s["wait"], float(s["volume"]), t[0][0], t[1][0], t[2][0]]
        for _, li in OTHER:
            row += [x[li] for x in t]
        rows.append(row)
    write("Entity_EnemySkillData", header, rows)

    header = (["EquipID", "EquipImage", "EquipNameJp", "NotSale", "Lv"]
              + [c for s, _ in OTHER for c in (f"EquipName{s}", f"Lv_{s}")]
              + ["EquipRare", "Type", "EquipPart", "HandType", "Attr", "EquipSkill1", "EquipSkill2", "EquipSkill3",
                 "EquipSkill4", "EquipAtk", "EquipMag", "EquipDef", "EquipDefMag", "EquipGuard", "Weight", "Price",
                 "SpecialFunc", "EquipSpVolume", "Mat1", "Mat2", "Mat3", "Mat4", "名前参照用"])
    rows = []
    for e in EQUIPMENT:
        n = NG.marked_names(e["names"])
        row = [e["id"], f"equip_{e['id']}", n[0], e["ns"], ""]
        for _, li in OTHER:
            row += [n[li], ""]
        acts = list(e["acts"]) + [0] * (4 - len(e["acts"]))
        row += [e["rare"], e["typ"], e["part"], e["hand"], e["attr"]] + acts
        row += [float(e[k]) for k in ("atk", "mag", "df", "dm", "guard", "w", "price")]
        row += [e["sp"], float(e["spv"]), 0, 0, 0, 0, n[0]]
        rows.append(row)
    write("Entity_EquipList", header, rows)

    header = (["ItemID", "ItemImage", "ItemName", "ItemRare", "ItemType", "ItemTarget", "ItemAtt", "ItemUse",
               "EffectVolume", "ItemPrice", "EffectPath", "ItemComment1", "ItemComment2"]
              + langs_header(["ItemName", "ItemComment1", "ItemComment2"], lambda b, s: f"{b}{s}"))
    rows = []
    for i in IT.ITEMS:
        row = [i["id"], f"item_{i['id']:03d}", i["name"][0], i["rare"], i["kind"], i["target"], i["att"], i["use"],
               float(i["vol"]), float(i["price"]), "", i["c1"][0], i["c2"][0]]
        for _, li in OTHER:
            row += [NG.marked_names(i["name"])[li], i["c1"][li], i["c2"][li]]
        rows.append(row)
    write("Entity_ItemData", header, rows)

    # The order's experience base per level; row n is also the raise price of level n
    # ((n - 1)(n + 1) + 30), so any price text that shows it agrees with that formula.
    write("Entity_LevelData", ["LV", "StatusUp"], [[n, n * n + 29] for n in range(1, 101)])

    header = (["ID", "Image", "Name", "Price", "Desc"]
              + [c for s, _ in OTHER for c in (f"Name{s}", f"Desc{s}")] + ["ID重複数"])
    rows = []
    for mid, price, name, desc in MA.MATERIALS:
        name = NG.marked_names(name)
        row = [mid, f"material_{mid:03d}", name[0], float(price), desc[0]]
        for _, li in OTHER:
            row += [name[li], desc[li]]
        rows.append(row + [1])
    write("Entity_MaterialData", header, rows)

    # Entity_Name orders its languages Jp, En, Fr, Pr, Ko, Cn.
    header = ["ID", "Jp", "En", "Fr", "Pr", "Ko", "Cn", "VIT", "STR", "DEX", "INT", "CHA", "AGI"]
    rows = []
    for k in KN.KNIGHTS:
        n = NG.mark_knight(k[1], KN.gender(k[0]))
        rows.append([k[0], n[0], n[1], n[3], n[4], n[5], n[2]] + list(k[2:]))
    write("Entity_Name", header, rows)
    if stale:
        for name in stale:
            print(f"content error: {name}.csv differs from tools/content_src; run gen_tables.py",
                  file=sys.stderr)
        sys.exit(1)
    if CHECK_ONLY:
        print("content sources and tables agree")


if __name__ == "__main__":
    main()
