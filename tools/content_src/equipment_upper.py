"""The merchant's equipment of floors 41-200: one set of nine pieces per rarity 3-10 (the merchant
sells rarity r on floors 20 (r - 1) + 1 to 20 r).  Each set is forged of one metal, whose name the
pieces carry; the mantles and accessories have names of their own.

Ids keep the kinds' ranges of equipment.py: kind base + 100 + 10 x rarity (a rarity-3 sword is
1130, a rarity-10 helm 10200).

The numbers follow the tower's curve (enemies.curve).  Its enemies' health grows with the square
of the floor while a knight's raised statistics grow about linearly, so the weapons carry the
square: a main-hand weapon's attack is 3.4 r^2 + 4 r (43 at rarity 3, 380 at 10), a two-handed one
1.35 times that.  The armour of a set adds about 15 r defence and 10 r magic defence, which holds
an enemy's blow near a tenth of the knight's health.
"""

from equipment import ACC, ARM, BODY, HEAD, LEG, MAIN, MANTLE, SUB, TWO, E

TIERS = range(3, 11)

# The metal of each rarity: (English word in names, jp, cn, fr "de ...", po "de ...", ko).
METALS = {
    3: ("Blackiron", "黒鉄", "黑铁", "de fer noir", "de ferro negro", "흑철"),
    4: ("Bellbronze", "鐘銅", "钟铜", "d'airain", "de bronze de sino", "종청동"),
    5: ("Embersteel", "燠鋼", "烬钢", "d'acier de braise", "de aço de brasa", "불씨강철"),
    6: ("Rimesilver", "霜銀", "霜银", "d'argent de givre", "de prata de geada", "서리은"),
    7: ("Stormsteel", "嵐鋼", "岚钢", "d'acier d'orage", "de aço da tempestade", "폭풍강철"),
    8: ("Dragonbone", "竜骨", "龙骨", "d'os de dragon", "de osso de dragão", "용골"),
    9: ("Starmetal", "星鉄", "星铁", "de fer stellaire", "de ferro estelar", "성철"),
    10: ("Skysteel", "天鋼", "天钢", "d'acier céleste", "de aço celeste", "천강"),
}

# Pieces named after their metal: kind -> (en, jp, cn, fr, po, ko) nouns.
NOUNS = {
    "sword": ("Sword", "剣", "剑", "Épée", "Espada", "검"),
    "mace": ("Mace", "鎚矛", "钉锤", "Masse", "Maça", "메이스"),
    "axe": ("Axe", "斧", "斧", "Hache", "Machado", "도끼"),
    "spear": ("Spear", "槍", "枪", "Lance", "Lança", "창"),
    "shield": ("Shield", "盾", "盾", "Bouclier", "Escudo", "방패"),
    "helm": ("Helm", "兜", "盔", "Heaume", "Elmo", "투구"),
    "body": ("Armour", "鎧", "铠甲", "Armure", "Armadura", "갑옷"),
    "arms": ("Gauntlets", "籠手", "护手", "Gantelets", "Manoplas", "건틀릿"),
    "legs": ("Greaves", "脛当て", "胫甲", "Jambières", "Grevas", "정강이받이"),
}

# The mantles and accessories of each rarity, named one by one: (jp, en, cn, fr, po, ko).
MANTLES = {
    3: ("墓守の外套", "Gravekeeper's Cloak", "守墓人斗篷", "Cape du fossoyeur", "Capa do coveiro", "묘지기의 외투"),
    4: ("鐘楼守の肩掛け", "Belfry Warden's Cape", "钟楼守卫披肩", "Pèlerine du gardien du beffroi",
        "Capa do guardião do campanário", "종루지기의 어깨망토"),
    5: ("火守りの外套", "Mantle of the Hearthguard", "守火者披风", "Manteau du gardien de l'âtre",
        "Manto do guardião do lar", "불지기의 망토"),
    6: ("聖堂の肩衣", "Cathedral Stole", "圣堂披带", "Étole de la cathédrale", "Estola da catedral", "성당의 영대"),
    7: ("潮騒の外套", "Cloak of the Tide", "潮声斗篷", "Cape de la marée", "Capa da maré", "파도 소리의 외투"),
    8: ("霜夜の外套", "Mantle of Frost Nights", "霜夜披风", "Manteau des nuits de givre",
        "Manto das noites de geada", "서리 밤의 망토"),
    9: ("茨の聖衣", "Thornwoven Mantle", "荆棘圣衣", "Manteau tissé d'épines", "Manto tecido de espinhos",
        "가시로 짠 망토"),
    10: ("星なき夜の外套", "Cloak of the Starless Night", "无星之夜斗篷", "Cape de la nuit sans étoiles",
         "Capa da noite sem estrelas", "별 없는 밤의 외투"),
}
ACCESSORIES = {
    3: ("骨彫りの指輪", "Bonecarved Ring", "骨雕戒指", "Anneau d'os sculpté", "Anel de osso entalhado",
        "뼈 조각 반지"),
    4: ("鐘の音の護符", "Chiming Amulet", "钟鸣护符", "Amulette carillonnante", "Amuleto do carrilhão",
        "종소리의 부적"),
    5: ("燠火の指輪", "Emberheart Ring", "烬心戒指", "Anneau cœur-de-braise", "Anel coração-de-brasa",
        "불씨 심장 반지"),
    6: ("聖者の指輪", "Ring of the Martyr", "殉道者之戒", "Anneau du martyr", "Anel do mártir", "순교자의 반지"),
    7: ("雷鳴の腕輪", "Thunderclap Bangle", "雷鸣手镯", "Bracelet du tonnerre", "Bracelete do trovão",
        "천둥의 팔찌"),
    8: ("竜の瞳の護符", "Dragon's Eye Amulet", "龙瞳护符", "Amulette œil-de-dragon", "Amuleto olho-de-dragão",
        "용의 눈 부적"),
    9: ("星屑の指輪", "Stardust Ring", "星屑戒指", "Anneau de poussière d'étoiles", "Anel de poeira estelar",
        "별가루 반지"),
    10: ("頂の印章", "Signet of the Summit", "塔顶印章", "Sceau du sommet", "Sinete do cume", "정상의 인장"),
}

# (kind, hand, type code, part, kind base id, actions).
KINDS = {
    "sword": (MAIN, 1, "Sword", 1000, [1, 2, 4, 3]),
    "mace": (MAIN, 4, "Mace", 4000, [12, 14, 13]),
    "axe": (TWO, 2, "Axe", 2000, [6, 7, 8]),
    "spear": (TWO, 3, "Spear", 3000, [9, 10, 11]),
    "shield": (SUB, 9, "Shield", 9000, [29, 30]),
    "helm": (HEAD, 10, "Helm", 10000, []),
    "body": (BODY, 11, "Armour", 11000, []),
    "arms": (ARM, 12, "Gauntlets", 12000, []),
    "legs": (LEG, 13, "Boots", 13000, []),
    "mantle": (MANTLE, 14, "Mantle", 14000, []),
    "accessory": (ACC, 15, "Accessory", 15000, []),
}
# Share of a set's defence and magic defence, weight, and price per r^2 of each armour piece.
ARMOUR = {
    "shield": (0.2, 0.15, 3.0, 150),
    "helm": (0.15, 0.2, 2.0, 150),
    "body": (0.38, 0.2, 5.0, 250),
    "arms": (0.13, 0.05, 1.5, 110),
    "legs": (0.14, 0.05, 2.0, 110),
    "mantle": (0.0, 0.35, 0.5, 150),
}
# The mantles' resistance (SpecialFunc, percent) by rarity: bleed, poison, paralysis, curse,
# petrification, then all five.
MANTLE_GUARD = {3: (3, 40), 4: (1, 40), 5: (2, 40), 6: (5, 40), 7: (4, 40), 8: (6, 25), 9: (6, 35),
                10: (6, 45)}


def piece_id(kind, r):
    return KINDS[kind][3] + 100 + 10 * r


def main_kind(r):
    return "sword" if r % 2 else "mace"


def two_kind(r):
    return "axe" if r % 2 else "spear"


def kinds_of(r):
    return [main_kind(r), two_kind(r), "shield", "helm", "body", "arms", "legs", "mantle", "accessory"]


def metal_name(kind, r):
    m, n = METALS[r], NOUNS[kind]
    return (f"{m[1]}の{n[1]}", f"{m[0]} {n[0]}", f"{m[2]}{n[2]}", f"{n[3]} {m[3]}", f"{n[4]} {m[4]}",
            f"{m[5]} {n[5]}")


def piece(kind, r):
    hand, typ, part, _, acts = KINDS[kind]
    shrink = 1 - 0.02 * (r - 3)  # the higher metals are lighter
    atk = mag = df = dm = guard = 0
    sp = spv = 0
    if kind in ("sword", "mace", "axe", "spear"):
        main = 3.4 * r * r + 4 * r
        atk = round(main * (1.35 if hand == TWO else 1.0))
        w = {"sword": 3.5, "mace": 3.5, "axe": 5.0, "spear": 4.5}[kind]
        price = 250 * r * r * (1.2 if hand == TWO else 1.0)
        names = metal_name(kind, r)
    elif kind == "accessory":
        w, price, names = 0, 200 * r * r, ACCESSORIES[r]
        sp, spv = (9, 2 * r - 1) if r % 2 else (7, r)
    else:
        share_d, share_m, w, per = ARMOUR[kind]
        df, dm = round(15 * r * share_d), round(10 * r * share_m)
        price = per * r * r
        if kind == "shield":
            guard = 10 + r
        if kind == "mantle":
            names = MANTLES[r]
            sp, spv = MANTLE_GUARD[r]
        else:
            names = metal_name(kind, r)
    return E(piece_id(kind, r), names, hand, typ, part, 0, list(acts), atk, mag, df, dm, guard,
             round(w * shrink, 1), int(round(price, -1)), r, 0, sp, spv)


EQUIPMENT_UPPER = [piece(kind, r) for r in TIERS for kind in kinds_of(r)]
