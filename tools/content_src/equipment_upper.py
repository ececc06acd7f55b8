"""The merchant's equipment of floors 41-200: one set of nine pieces per rarity 3-10 (the merchant
sells rarity r on floors 20 (r - 1) + 1 to 20 r).  Each set is forged of one metal (blackiron,
bellbronze, embersteel, rimesilver, stormsteel, dragonbone, starmetal, skysteel) and its pieces are
named after the floors where the merchant sells them.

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

# The pieces of each rarity, named after the floors they are sold on (the catacombs and bell
# towers for rarity 3 ... the starless heights and the summit for 10): kind -> (jp, en, cn, fr,
# po, ko).
SET_NAMES = {
    3: {
        "sword": ("納骨堂の剣", "Ossuary Blade", "藏骨堂之剑", "Lame de l'ossuaire",
                  "Lâmina do ossuário", "납골당의 검"),
        "axe": ("墓守の斧", "Sexton's Axe", "守墓人之斧", "Hache du fossoyeur",
                "Machado do coveiro", "묘지기의 도끼"),
        "shield": ("棺蓋の盾", "Coffin-lid Shield", "棺盖之盾", "Pavois du cercueil",
                   "Pavês do ataúde", "관 뚜껑 방패"),
        "helm": ("弔い人の兜", "Mourner's Helm", "送葬者之盔", "Heaume du deuil",
                 "Elmo do luto", "조문객의 투구"),
        "body": ("墓所守りの鎧", "Cryptwarden Mail", "墓窟守卫铠", "Haubert de la crypte",
                 "Cota da cripta", "지하묘지의 갑옷"),
        "arms": ("鐘撞きの籠手", "Ringer's Gauntlets", "鸣钟人护手", "Gantelets du sonneur",
                 "Manoplas do sineiro", "종지기의 건틀릿"),
        "legs": ("地下墓所の脛当て", "Catacomb Greaves", "墓窟胫甲", "Jambières des catacombes",
                 "Grevas das catacumbas", "카타콤 정강이받이"),
    },
    4: {
        "mace": ("弔鐘の鎚矛", "Tolling Mace", "丧钟钉锤", "Masse du glas",
                 "Maça do dobre", "조종의 메이스"),
        "spear": ("貯水槽の槍", "Cistern Pike", "蓄水池长枪", "Pique de la citerne",
                  "Pique da cisterna", "저수조의 창"),
        "shield": ("水門の盾", "Floodgate Shield", "水闸之盾", "Bouclier de l'écluse",
                   "Escudo da comporta", "수문의 방패"),
        "helm": ("鐘楼の兜", "Belfry Helm", "钟楼之盔", "Heaume du clocher",
                 "Elmo do campanário", "종루의 투구"),
        "body": ("炉端の鎧", "Hearth Plate", "炉边铠甲", "Armure de l'âtre",
                 "Armadura da lareira", "화롯가의 갑옷"),
        "arms": ("火夫の籠手", "Stoker's Gauntlets", "司炉护手", "Gantelets du tisonnier",
                 "Manoplas do foguista", "화부의 건틀릿"),
        "legs": ("渡し守の脛当て", "Ferryman's Greaves", "摆渡人胫甲", "Jambières du passeur",
                 "Grevas do barqueiro", "뱃사공의 정강이받이"),
    },
    5: {
        "sword": ("脱走兵の剣", "Deserter's Blade", "逃兵之剑", "Lame du déserteur",
                  "Lâmina do desertor", "탈영병의 검"),
        "axe": ("獣使いの斧", "Beastmaster's Axe", "驯兽师之斧", "Hache du dompteur",
                "Machado do domador", "조련사의 도끼"),
        "shield": ("檻扉の盾", "Cage-door Shield", "兽笼门盾", "Bouclier de la cage",
                   "Escudo da jaula", "우리 문 방패"),
        "helm": ("折れた騎士団の兜", "Broken Order Helm", "断誓骑士团之盔", "Heaume de l'Ordre brisé",
                 "Elmo da Ordem partida", "무너진 기사단의 투구"),
        "body": ("武器庫の鎧", "Armoury Plate", "武库铠甲", "Armure de l'arsenal",
                 "Armadura do arsenal", "무기고의 갑옷"),
        "arms": ("調教師の籠手", "Tamer's Gauntlets", "驯兽护手", "Gantelets du belluaire",
                 "Manoplas do tratador", "조교사의 건틀릿"),
        "legs": ("元帥の脛当て", "Marshal's Greaves", "元帅胫甲", "Jambières du maréchal",
                 "Grevas do marechal", "원수의 정강이받이"),
    },
    6: {
        "mace": ("香炉の鎚矛", "Censer Mace", "香炉钉锤", "Masse de l'encensoir",
                 "Maça do turíbulo", "향로 메이스"),
        "spear": ("絞首台の槍", "Gallows Spear", "绞架之枪", "Lance du gibet",
                  "Lança da forca", "교수대의 창"),
        "shield": ("祭壇の盾", "Altar Shield", "祭坛之盾", "Bouclier de l'autel",
                   "Escudo do altar", "제단의 방패"),
        "helm": ("聖歌隊の兜", "Choir Helm", "圣歌队之盔", "Heaume du chœur",
                 "Elmo do coro", "성가대의 투구"),
        "body": ("身廊の鎧", "Nave Armour", "中殿铠甲", "Armure de la nef",
                 "Armadura da nave", "신랑의 갑옷"),
        "arms": ("刑吏の籠手", "Hangman's Gauntlets", "刑吏护手", "Gantelets du bourreau",
                 "Manoplas do carrasco", "형리의 건틀릿"),
        "legs": ("城壁の脛当て", "Rampart Greaves", "城垛胫甲", "Jambières des remparts",
                 "Grevas das muralhas", "성벽의 정강이받이"),
    },
    7: {
        "sword": ("回廊の剣", "Cloister Blade", "回廊之剑", "Lame du cloître",
                  "Lâmina do claustro", "회랑의 검"),
        "axe": ("鋳物師の斧", "Founder's Axe", "铸匠之斧", "Hache du fondeur",
                "Machado do fundidor", "주물공의 도끼"),
        "shield": ("鉄床の盾", "Anvil Shield", "铁砧之盾", "Bouclier de l'enclume",
                   "Escudo da bigorna", "모루 방패"),
        "helm": ("院長の兜", "Abbot's Helm", "院长之盔", "Heaume de l'abbé",
                 "Elmo do abade", "원장의 투구"),
        "body": ("坩堝の鎧", "Crucible Plate", "坩埚铠甲", "Armure du creuset",
                 "Armadura do cadinho", "도가니 갑옷"),
        "arms": ("鞴の籠手", "Bellows Gauntlets", "风箱护手", "Gantelets du soufflet",
                 "Manoplas do fole", "풀무 건틀릿"),
        "legs": ("修道士の脛当て", "Monk's Greaves", "修士胫甲", "Jambières du moine",
                 "Grevas do monge", "수도사의 정강이받이"),
    },
    8: {
        "mace": ("氷河の鎚矛", "Glacier Mace", "冰川钉锤", "Masse du glacier",
                 "Maça da geleira", "빙하의 메이스"),
        "spear": ("尖塔の槍", "Spire Lance", "尖塔之枪", "Lance de la flèche",
                  "Lança do pináculo", "첨탑의 창"),
        "shield": ("冬の宮廷の盾", "Winter Court Shield", "冬宫之盾", "Bouclier de la cour d'hiver",
                   "Escudo da corte do inverno", "겨울 궁정의 방패"),
        "helm": ("雷雲の兜", "Thunderhead Helm", "雷云之盔", "Heaume de l'orage",
                 "Elmo da trovoada", "뇌운의 투구"),
        "body": ("疾風の鎧", "Gale Armour", "疾风铠甲", "Armure de la bourrasque",
                 "Armadura do vendaval", "질풍의 갑옷"),
        "arms": ("氷縛の籠手", "Icebound Gauntlets", "冰缚护手", "Gantelets du gel",
                 "Manoplas do gelo", "얼음 결박 건틀릿"),
        "legs": ("嵐歩きの脛当て", "Stormwalker Greaves", "踏岚胫甲", "Jambières de tempête",
                 "Grevas da tormenta", "폭풍 걸음의 정강이받이"),
    },
    9: {
        "sword": ("司書の剣", "Librarian's Blade", "司书之剑", "Lame du bibliothécaire",
                  "Lâmina do bibliotecário", "사서의 검"),
        "axe": ("庭師の斧", "Gardener's Axe", "园丁之斧", "Hache du jardinier",
                "Machado do jardineiro", "정원사의 도끼"),
        "shield": ("書見台の盾", "Lectern Shield", "书案之盾", "Bouclier du lutrin",
                   "Escudo do atril", "독서대의 방패"),
        "helm": ("野茨の兜", "Briar Helm", "野蔷薇之盔", "Heaume de ronces",
                 "Elmo de sarças", "들장미 투구"),
        "body": ("写字室の鎧", "Scriptorium Plate", "抄书室铠甲", "Armure du scriptorium",
                 "Armadura do copista", "필사실의 갑옷"),
        "arms": ("製本師の籠手", "Bookbinder's Gauntlets", "装订师护手", "Gantelets du relieur",
                 "Manoplas do encadernador", "제본공의 건틀릿"),
        "legs": ("茨の脛当て", "Bramble Greaves", "荆棘胫甲", "Jambières des ronces",
                 "Grevas dos espinhos", "가시덤불 정강이받이"),
    },
    10: {
        "mace": ("星落ちの鎚矛", "Starfall Mace", "陨星钉锤", "Masse de l'étoile tombée",
                 "Maça da estrela caída", "유성의 메이스"),
        "spear": ("頂の槍", "Summit Spear", "塔顶之枪", "Lance du sommet",
                  "Lança do cume", "정상의 창"),
        "shield": ("最後の夜明けの盾", "Last Dawn Shield", "最后黎明之盾", "Bouclier de la dernière aube",
                   "Escudo da última aurora", "마지막 새벽의 방패"),
        "helm": ("先触れの兜", "Herald's Helm", "传令官之盔", "Heaume du héraut",
                 "Elmo do arauto", "전령의 투구"),
        "body": ("虚空の鎧", "Void Plate", "虚空铠甲", "Armure du néant",
                 "Armadura do vazio", "허공의 갑옷"),
        "arms": ("空なる天の籠手", "Empty Sky Gauntlets", "空天护手", "Gantelets du ciel vide",
                 "Manoplas do céu vazio", "빈 하늘의 건틀릿"),
        "legs": ("最後の階段の脛当て", "Last Stair Greaves", "最后阶梯胫甲", "Jambières du dernier escalier",
                 "Grevas da última escada", "마지막 계단의 정강이받이"),
    },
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
        names = SET_NAMES[r][kind]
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
            names = SET_NAMES[r][kind]
    return E(piece_id(kind, r), names, hand, typ, part, 0, list(acts), atk, mag, df, dm, guard,
             round(w * shrink, 1), int(round(price, -1)), r, 0, sp, spv)


EQUIPMENT_UPPER = [piece(kind, r) for r in TIERS for kind in kinds_of(r)]
