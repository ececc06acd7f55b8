"""Knights of the order: names in six languages and starting statistics.

Each entry: (id, (jp, en, cn, fr, po, ko), VIT, STR, DEX, INT, CHA, AGI).
Every knight has VIT 10 or more so that the starting kit (weight 9.0, or 9.5 after a
death) never leaves him over his weight limit.  Knight 4 is the first knight of a new
game; his AGI equals the weight of the order's falchion (5010) so that in the scripted
first battle his evasion is 0 and the enemy's one blow always lands, which the
tutorial's healing step needs.
"""

KNIGHTS = [
    (1, ("アルドリック", "Aldric", "阿尔德里克", "Aldric", "Aldrico", "알드릭"), 13, 11, 9, 5, 5, 6),
    (2, ("ベレニス", "Berenice", "贝蕾妮丝", "Bérénice", "Berenice", "베레니스"), 10, 8, 7, 10, 9, 8),
    (3, ("コルヴィン", "Corvin", "科尔文", "Corvin", "Corvino", "코르빈"), 11, 10, 8, 6, 6, 10),
    (4, ("エドマンド", "Edmund", "埃德蒙", "Edmond", "Edmundo", "에드먼드"), 12, 10, 9, 6, 6, 4),
    (5, ("ゴドリック", "Godric", "戈德里克", "Godric", "Godrico", "고드릭"), 14, 12, 10, 4, 5, 4),
    (6, ("ヘレナ", "Helena", "海伦娜", "Hélène", "Helena", "헬레나"), 11, 8, 8, 9, 10, 7),
    (7, ("イザンバード", "Isembard", "伊森巴德", "Isambard", "Isembardo", "이점바드"), 12, 11, 10, 5, 5, 6),
    (8, ("ジョスラン", "Jocelyn", "乔斯林", "Josselin", "Joscelino", "조슬린"), 10, 9, 7, 7, 7, 11),
    (9, ("レオフリック", "Leofric", "利奥弗里克", "Léofric", "Leofrico", "레오프릭"), 13, 10, 11, 5, 6, 5),
    (10, ("マティルド", "Mathilde", "玛蒂尔德", "Mathilde", "Matilde", "마틸드"), 10, 7, 7, 11, 10, 6),
    (11, ("オズリック", "Osric", "奥斯里克", "Osric", "Osrico", "오스릭"), 12, 12, 8, 5, 5, 8),
    (12, ("ライナルト", "Rainald", "莱纳尔德", "Renaud", "Reinaldo", "라이날트"), 13, 11, 10, 6, 5, 5),
    (13, ("シグルン", "Sigrun", "西格伦", "Sigrune", "Sigrun", "시그룬"), 11, 10, 8, 7, 6, 9),
    (14, ("テオバルト", "Theobald", "西奥博尔德", "Thibaut", "Teobaldo", "테오발트"), 15, 10, 11, 4, 5, 4),
    (15, ("ウルリック", "Ulric", "乌尔里克", "Ulric", "Ulrico", "울릭"), 12, 11, 9, 6, 5, 7),
    (16, ("ヴィルヘルミナ", "Wilhelmina", "威廉明娜", "Guillemette", "Guilhermina", "빌헬미나"), 10, 7, 8, 10, 11, 6),
    (17, ("アラリック", "Alaric", "阿拉里克", "Alaric", "Alarico", "알라릭"), 12, 12, 9, 5, 4, 8),
    (18, ("ブリュンヒルド", "Brunhild", "布伦希尔德", "Brunehilde", "Brunilda", "브륀힐드"), 14, 11, 10, 5, 5, 5),
    (19, ("コンラート", "Conrad", "康拉德", "Conrad", "Conrado", "콘라트"), 11, 9, 9, 8, 7, 6),
    (20, ("ディートリヒ", "Dietrich", "迪特里希", "Thierry", "Teodorico", "디트리히"), 13, 12, 9, 4, 5, 7),
    (21, ("エレノア", "Eleanor", "埃莉诺", "Aliénor", "Leonor", "엘레노어"), 10, 8, 7, 9, 11, 7),
    (22, ("フルク", "Fulk", "富尔克", "Foulques", "Fulco", "풀크"), 12, 10, 10, 6, 6, 6),
    (23, ("ギーゼラ", "Gisela", "吉塞拉", "Gisèle", "Gisela", "기젤라"), 10, 9, 7, 8, 7, 10),
    (24, ("ヒューゴ", "Hugo", "雨果", "Hugues", "Hugo", "휴고"), 12, 11, 8, 6, 6, 7),
    (25, ("イングリッド", "Ingrid", "英格丽德", "Ingrid", "Ingrid", "잉그리드"), 11, 9, 8, 8, 8, 6),
    (26, ("ロタール", "Lothar", "洛塔尔", "Lothaire", "Lotário", "로타르"), 14, 11, 11, 4, 4, 6),
    (27, ("ローラン", "Roland", "罗兰", "Roland", "Rolando", "롤랑"), 12, 11, 9, 6, 7, 5),
    (28, ("シビラ", "Sibylla", "西比拉", "Sibylle", "Sibila", "시빌라"), 10, 7, 7, 11, 9, 6),
    (29, ("タンクレード", "Tancred", "坦克雷德", "Tancrède", "Tancredo", "탕크레드"), 11, 10, 8, 6, 6, 9),
    (30, ("ウルフスタン", "Wulfstan", "伍尔夫斯坦", "Wulfstan", "Vulstano", "울프스탄"), 13, 12, 10, 5, 4, 6),
]

# The knights who are women (their names say so in every language); the French and Portuguese
# texts about the knight agree with it.
WOMEN = {2, 6, 10, 13, 16, 18, 21, 23, 25, 28}


def gender(knight_id):
    return "f" if knight_id in WOMEN else "m"
