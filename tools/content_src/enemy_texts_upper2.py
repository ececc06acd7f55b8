"""Names and monster-book entries of the enemies of floors 121-199 and of the lord of the spire
(200, the last boss, fought in floor 200's room and the monster book's last entry).  Texts in (jp, en,
cn, fr, po, ko), laid out as ENEMY_TEXTS in enemy_texts.py; no text holds a placeholder.  The
lord's name is the one his room's name plate shows (NAME_LASTBOSS_01).

The comment above each entry names the enemy's attribute and, in brackets, the style its
numbers take from its place in the band, which its text promises: 1 brute, 2 caster (spells),
3 beast (swift, bleeds), 4 venom (poisons), 5 the rare corridor foe that flees, 6 knight, 7 curse,
8 stone (petrifies), 9 shock (numbs), and the room of floor 10 k, which heals itself."""

UPPER_ENEMY_TEXTS_2 = {
    # ---- The drowned cloisters (floors 120-129; the room of floor 120 is in enemy_texts_upper1.py).
    # earth (brute)
    121: (("水門の大蟹", "Sluice Crab", "水闸巨蟹", "Crabe des vannes", "Caranguejo da comporta", "수문의 큰 게"),
          ("回廊の水門で巨大に育った蟹。その鋏は鎧を殻のように割る。",
           "A crab grown huge in the cloister's sluices. Its claws crack armour like a shell.",
           "在回廊水闸中长得巨大的螃蟹，它的钳子能像剥壳一样夹碎铠甲。",
           "Un crabe devenu énorme dans les vannes du cloître. Ses pinces brisent l'armure comme une coquille.",
           "Um caranguejo que cresceu enorme nas comportas do claustro. Suas pinças quebram armaduras como cascas.",
           "회랑의 수문에서 거대하게 자란 게. 그 집게는 갑옷을 껍데기처럼 깨뜨린다.")),
    # ice (caster: spells)
    122: (("深みの洗礼者", "Deep Baptiser", "深渊施洗者", "Baptiseur des profondeurs", "Batizador das profundezas", "심연의 세례자"),
          ("訪れる者すべてに洗礼を施し、もがくのをやめるまで水に沈めておく者。",
           "It baptises every visitor anew, holding each one under until the struggling stops.",
           "为每一个来访者重新施洗，把人按在水中直到不再挣扎。",
           "Il baptise à nouveau chaque visiteur, et le maintient sous l'eau jusqu'à ce qu'il cesse de se débattre.",
           "Batiza de novo cada visitante, segurando-o debaixo d'água até que pare de se debater.",
           "찾아오는 자마다 다시 세례를 베풀고, 발버둥이 멎을 때까지 물속에 눌러 둔다.")),
    # ice (beast: swift, bleeds)
    123: (("回廊の大鰻", "Cloister Eel", "回廊巨鳗", "Anguille du cloître", "Enguia do claustro", "회랑 뱀장어"),
          ("水没した回廊に巣くう大鰻。素早く絡みつき、その牙の傷は水の中で血を流し続ける。",
           "A great eel nesting in the sunken cloister walk. It strikes fast, and its bites bleed on into the water.",
           "栖息在沉没回廊中的巨鳗，出击迅疾，被它咬出的伤口会在水中血流不止。",
           "Une grande anguille nichée dans le cloître englouti. Elle frappe vite, et ses morsures saignent dans "
           "l'eau.",
           "Uma grande enguia que se aninha no claustro submerso. Ataca rápido, e suas mordidas sangram na água.",
           "물에 잠긴 회랑에 둥지를 튼 큰 뱀장어. 재빠르게 달려들고, 그 이빨 자국은 물속에서 피를 멈추지 않는다.")),
    # dark (venom: poisons)
    124: (("聖水盤の蛇", "Font Serpent", "圣水盘之蛇", "Serpent du bénitier", "Serpente da pia benta", "성수반의 뱀"),
          ("聖水盤に棲みついた蛇。洪水に穢された聖水が、その毒を強めた。",
           "A serpent coiled in the holy-water font. The flood fouled the water and sharpened its venom.",
           "盘踞在圣水盘中的蛇。被洪水玷污的圣水让它的毒更加猛烈。",
           "Un serpent lové dans le bénitier. L'eau souillée par la crue a rendu son venin plus fort.",
           "Uma serpente enrolada na pia de água benta. A água suja da cheia fortaleceu seu veneno.",
           "성수반에 똬리를 튼 뱀. 홍수에 더럽혀진 성수가 그 독을 더 독하게 만들었다.")),
    # earth (rare: flees)
    125: (("施しの大貝", "Alms Clam", "施舍巨贝", "Palourde des aumônes", "Concha das esmolas", "헌금 조개"),
          ("回廊が沈んだ時、施しの箱を呑み込んだ大貝。固く口を閉じ、すぐに逃げる。",
           "A giant clam that swallowed the alms box when the cloister sank. It shuts tight and slips away.",
           "回廊沉没时吞下了施舍箱的巨贝，会紧闭贝壳迅速溜走。",
           "Une palourde géante qui a avalé le tronc des aumônes quand le cloître a sombré. Elle se ferme et file.",
           "Uma concha gigante que engoliu a caixa de esmolas quando o claustro afundou. Fecha-se e escapa.",
           "회랑이 가라앉을 때 헌금함을 삼킨 큰 조개. 입을 꽉 다물고 금세 달아난다.")),
    # none (knight)
    126: (("藻絡みの騎士", "Kelpbound Knight", "海藻缠身骑士", "Chevalier des algues", "Cavaleiro das algas", "해초에 얽힌 기사"),
          ("鎧のまま沈んだ騎士団の騎士。藻が骨を繋ぎとめ、剣はなお重い。",
           "A knight of the order who sank in full armour. Weed holds his bones together; his blade is still heavy.",
           "身着铠甲沉入水底的骑士团骑士，海藻连缀着他的骨骼，剑势依旧沉重。",
           "Un chevalier de l'Ordre englouti en armure. Les algues tiennent ses os ; sa lame frappe toujours lourd.",
           "Um cavaleiro da Ordem que afundou de armadura. As algas unem seus ossos; sua lâmina ainda pesa.",
           "갑옷을 입은 채 가라앉은 기사단의 기사. 해초가 뼈를 이어 붙였고, 검은 여전히 무겁다.")),
    # dark (curse)
    127: (("引き波の霊", "Undertow Wraith", "暗流亡灵", "Spectre du ressac", "Espectro da correnteza", "역류의 망령"),
          ("意志を得た水の流れ。足をすくい、溺れさせられぬ者には呪いをかける。",
           "A current that has found a will. It drags at the legs, and curses those it cannot drown.",
           "拥有了意志的水流，拖拽人的双腿，对淹不死的人便施以诅咒。",
           "Un courant doté d'une volonté. Il tire les jambes et maudit ceux qu'il ne peut noyer.",
           "Uma corrente que ganhou vontade. Puxa as pernas e amaldiçoa quem não consegue afogar.",
           "의지를 얻은 물살. 다리를 휘감아 끌고, 빠뜨리지 못한 자에게는 저주를 건다.")),
    # ice (stone: petrifies)
    128: (("溺れた修練士", "Drowned Novice", "溺亡修士", "Novice noyé", "Noviço afogado", "익사한 수련사"),
          ("祈りの最中に溺れた修練士。跪き続けて半ば石と化し、その手に掴まれた者も石になる。",
           "A novice who drowned at prayer. He has knelt so long he is half stone, and those he grasps turn to stone.",
           "祈祷中溺亡的修士，长跪不起以致半身化石，被他抓住的人也会变成石头。",
           "Un novice noyé en prière, resté si longtemps à genoux qu'il est à demi pierre. Qui il saisit se pétrifie.",
           "Um noviço afogado em oração, ajoelhado há tanto tempo que é meio pedra. Quem ele agarra vira pedra.",
           "기도하다 물에 빠져 죽은 수련사. 너무 오래 무릎 꿇어 반쯤 돌이 되었고, 그에게 붙잡힌 자도 돌이 된다.")),
    # ice (shock: numbs)
    129: (("弔いの人魚", "Mourning Siren", "哀悼人鱼", "Sirène endeuillée", "Sereia enlutada", "애도의 인어"),
          ("溺れた修道士たちのために歌う人魚。聴き入った者は動き方を忘れる。",
           "She sings for the monks who drowned. Whoever listens forgets how to move.",
           "为溺亡的修士们歌唱的人鱼，听得入神的人会忘记如何动弹。",
           "Elle chante pour les moines noyés. Qui l'écoute oublie comment bouger.",
           "Ela canta pelos monges afogados. Quem a escuta esquece como se mover.",
           "물에 빠져 죽은 수사들을 위해 노래하는 인어. 귀 기울인 자는 움직이는 법을 잊는다.")),

    # ---- The ember foundries (floors 130-139).
    # fire (floor 130's room; heals itself)
    130: (("炉の大親方", "The Forgemaster", "熔炉大匠", "Le Maître des forges", "O Mestre da Forja", "용광로의 명장"),
          ("百三十階の鋳造場を束ねる親方。塔の鐘を鋳た男は、騎士をくべた炉の火で己の傷を癒す。",
           "Master of the foundries on floor 130, who cast the tower's bells. Fires fed with knights heal his wounds.",
           "统领一百三十层铸造场的匠主，铸造了塔中之钟。以骑士为柴的炉火会愈合他的伤口。",
           "Le maître des fonderies du 130e étage, qui coula les cloches de la tour. Les feux nourris de chevaliers le "
           "guérissent.",
           "O mestre das fundições do 130º andar, que fundiu os sinos da torre. Fogos alimentados com cavaleiros o "
           "curam.",
           "탑의 종을 부어 만든 130층 주조장의 명장. 기사를 땔감 삼은 불길이 그의 상처를 아물게 한다.")),
    # earth (brute)
    131: (("鉄床の巨漢", "Anvil Brute", "铁砧巨汉", "Brute de l'enclume", "Bruto da bigorna", "모루 거한"),
          ("百年の間、鉄床を支えさせられた巨漢。今はそれを来る者の頭上に振り下ろす。",
           "A giant made to hold up the anvil for a hundred years. Now it brings it down on all who come.",
           "被迫托举铁砧长达百年的巨汉，如今把它砸向每一个来者。",
           "Un géant condamné à porter l'enclume cent ans durant. Il l'abat désormais sur quiconque vient.",
           "Um gigante obrigado a sustentar a bigorna por cem anos. Agora a desce sobre todos que chegam.",
           "백 년 동안 모루를 떠받치게 된 거한. 이제는 그것을 찾아오는 자에게 내리친다.")),
    # fire (caster: spells)
    132: (("窯の司祭", "Kiln Priest", "窑炉祭司", "Prêtre du four", "Sacerdote do forno", "가마의 사제"),
          ("鉄は火で清められ、騎士もまた然りと説く司祭。説教はいつも炎で終わる。",
           "He preaches that fire purifies iron, and knights as well. His sermons always end in flame.",
           "宣扬铁经火而净、骑士亦然的祭司，他的布道总以烈焰收场。",
           "Il prêche que le feu purifie le fer, et les chevaliers aussi. Ses sermons finissent toujours en flammes.",
           "Prega que o fogo purifica o ferro, e os cavaleiros também. Seus sermões sempre terminam em chamas.",
           "쇠는 불로 정화되고 기사도 그렇다고 설교하는 사제. 그 설교는 언제나 불길로 끝난다.")),
    # fire (beast: swift, bleeds)
    133: (("真鍮の牡牛", "Brazen Bull", "黄铜公牛", "Taureau d'airain", "Touro de bronze", "놋쇠 황소"),
          ("内側から赤く灼けた、中空の真鍮の牡牛。その突進は角の形の火傷を残す。",
           "A hollow bull of brass, red hot from within. Its charge leaves burns in the shape of its horns.",
           "内部烧得通红的空心黄铜公牛，它的冲撞会留下犄角形状的烧伤。",
           "Un taureau d'airain creux, rougi de l'intérieur. Sa charge laisse des brûlures en forme de cornes.",
           "Um touro oco de bronze, em brasa por dentro. Sua investida deixa queimaduras em forma de chifres.",
           "속에서부터 벌겋게 달아오른 속 빈 놋쇠 황소. 그 돌진은 뿔 모양의 화상을 남긴다.")),
    # fire (venom: poisons)
    134: (("熾火の蛾", "Ember Moth", "炽火飞蛾", "Phalène des braises", "Mariposa das brasas", "불씨 나방"),
          ("炉の火に惹かれて燃え、それでも死ななかった蛾。燃える鱗粉が肺を焼く。",
           "Moths that flew into the furnaces, caught fire, and did not die. Their burning dust sears the lungs.",
           "扑向熔炉着了火却没有死去的飞蛾，燃烧的鳞粉会灼伤肺腑。",
           "Des phalènes entrées dans les fourneaux, qui ont pris feu sans mourir. Leur poudre ardente brûle les "
           "poumons.",
           "Mariposas que voaram para as fornalhas, pegaram fogo e não morreram. Seu pó ardente queima os pulmões.",
           "용광로에 뛰어들어 불이 붙었으나 죽지 않은 나방. 불타는 비늘가루가 폐를 태운다.")),
    # earth (rare: flees)
    135: (("延べ棒の亀", "Ingot Tortoise", "金锭龟", "Tortue aux lingots", "Tartaruga dos lingotes", "금괴 거북"),
          ("盗んだ延べ棒で甲羅を覆った亀。歩みは遅いが、煙道へ消えるのは速い。",
           "A tortoise that plates its shell with stolen ingots. Slow to walk, yet quick to vanish up a flue.",
           "用偷来的金锭覆盖甲壳的乌龟，走得慢，钻进烟道却很快。",
           "Une tortue qui couvre sa carapace de lingots volés. Lente à marcher, mais prompte à filer par un conduit.",
           "Uma tartaruga que cobre o casco com lingotes roubados. Lenta ao andar, mas rápida em sumir por uma "
           "chaminé.",
           "훔친 금괴로 등껍질을 덮은 거북. 걸음은 느리지만 굴뚝 속으로 사라지는 것은 빠르다.")),
    # earth (knight)
    136: (("鎖鍛冶", "Chainsmith", "锁链铁匠", "Forgeron de chaînes", "Ferreiro de correntes", "사슬 대장장이"),
          ("塔の贖罪者を縛る鎖を打ち続ける鍛冶。その鎚の傷からは血が止まらない。",
           "A smith who forges the chains of the tower's penitents. Wounds from its hammer will not stop bleeding.",
           "不停锻造束缚塔中赎罪者之锁链的铁匠，被他的锤子所伤，血流不止。",
           "Un forgeron qui bat les chaînes des pénitents de la tour. Les plaies de son marteau saignent sans fin.",
           "Um ferreiro que forja as correntes dos penitentes da torre. As feridas de seu martelo não param de "
           "sangrar.",
           "탑의 속죄자들을 묶는 사슬을 두드리는 대장장이. 그 망치에 입은 상처는 피가 멎지 않는다.")),
    # dark (curse)
    137: (("鉄血の錬金師", "Ironblood Alchemist", "铁血炼金师", "Alchimiste au sang de fer", "Alquimista de sangue de ferro",
           "철혈의 연금술사"),
          ("自らの血を鉄に変えようとした錬金師。しくじった術式が呪いとなって生者に纏わりつく。",
           "An alchemist who tried to turn his own blood into iron. His failed formulas cling to the living as curses.",
           "试图把自己的血变成铁的炼金师，失败的术式化作诅咒缠上生者。",
           "Un alchimiste qui voulut changer son sang en fer. Ses formules manquées collent aux vivants comme des "
           "malédictions.",
           "Um alquimista que tentou transformar o próprio sangue em ferro. Suas fórmulas falhas grudam nos vivos como "
           "maldições.",
           "제 피를 쇠로 바꾸려 한 연금술사. 실패한 술식이 저주가 되어 산 자에게 들러붙는다.")),
    # fire (stone: petrifies)
    138: (("鉱滓の人形", "Slag Golem", "熔渣魔像", "Golem de scories", "Golem de escória", "광재 골렘"),
          ("鋳造場の屑を流し込んで造られた人形。その拳が打った所には鉱滓がこびりつき、肉を石のように固める。",
           "A golem cast from the foundry's dross. Slag clings where its fists strike, and hardens flesh to stone.",
           "由铸造场的废渣铸成的魔像，拳头击中之处会粘上熔渣，把血肉凝成石头。",
           "Un golem coulé dans les scories de la fonderie. Le laitier colle où frappent ses poings et pétrifie la "
           "chair.",
           "Um golem fundido com a escória da fundição. A escória gruda onde seus punhos batem e petrifica a carne.",
           "주조장의 찌꺼기를 부어 만든 골렘. 주먹이 닿은 곳에 광재가 들러붙어 살을 돌처럼 굳힌다.")),
    # fire (shock: numbs)
    139: (("ふいごの火竜", "Bellows Drake", "风箱火龙", "Dragonnet des soufflets", "Dragonete dos foles", "풀무 화룡"),
          ("大ふいごの中で眠る小さな竜。吐き出す熱風を浴びると、体が痺れて動かなくなる。",
           "A small dragon that sleeps inside the great bellows. The blast of its breath leaves the body numb.",
           "睡在大风箱里的小龙，被它呼出的热风吹到，身体便会麻痹无法动弹。",
           "Un petit dragon qui dort dans les grands soufflets. Le souffle brûlant qu'il rejette engourdit le corps.",
           "Um pequeno dragão que dorme dentro dos grandes foles. O sopro quente que solta deixa o corpo dormente.",
           "큰 풀무 속에서 잠든 작은 용. 그가 내뿜는 열풍을 맞으면 몸이 저려 움직이지 못한다.")),

    # ---- The frozen galleries (floors 140-149).
    # ice (floor 140's room; heals itself)
    140: (("冬の摂政", "The Winter Regent", "寒冬摄政", "Le Régent de l'hiver", "O Regente do Inverno", "겨울의 섭정"),
          ("凍りついた王の名で百四十階を治める摂政。玉座の冬を守り、その冬が彼を癒す。",
           "The regent of floor 140, ruling for a frozen king. He keeps the throne's winter, and the winter mends him.",
           "以冰封之王的名义统治一百四十层的摄政。他守着王座的寒冬，寒冬也治愈着他。",
           "Le régent du 140e étage, qui gouverne pour un roi gelé. Il garde l'hiver du trône, et l'hiver le guérit.",
           "O regente do 140º andar, que governa por um rei congelado. Guarda o inverno do trono, e o inverno o cura.",
           "얼어붙은 왕의 이름으로 140층을 다스리는 섭정. 옥좌의 겨울을 지키고, 그 겨울이 그를 치유한다.")),
    # ice (brute)
    141: (("氷河の熊", "Glacier Bear", "冰川熊", "Ours des glaciers", "Urso glacial", "빙하 곰"),
          ("終わらない冬を眠り続けた熊。目覚めた今、その飢えは底知れない。",
           "A bear that slept through a winter that never ended. Awake now, its hunger knows no bottom.",
           "在永不结束的寒冬中沉睡的熊，如今醒来，饥饿深不见底。",
           "Un ours qui a dormi pendant un hiver sans fin. Réveillé, sa faim n'a pas de fond.",
           "Um urso que dormiu durante um inverno sem fim. Desperto, sua fome não tem fundo.",
           "끝나지 않는 겨울 내내 잠든 곰. 깨어난 지금, 그 굶주림은 끝이 없다.")),
    # light (caster: spells)
    142: (("氷鏡の虚像", "Icemirror Phantom", "冰镜幻影", "Fantôme du miroir gelé", "Fantasma do espelho gelado", "얼음 거울의 환영"),
          ("氷の鏡に取り残された騎士の姿。持ち主が唱えた呪文を、全て覚えている。",
           "The reflection of a knight, left behind in a pane of ice. It remembers every spell its owner ever cast.",
           "遗留在冰镜中的骑士身影，记得其主人念过的每一道咒文。",
           "Le reflet d'un chevalier, resté pris dans une vitre de glace. Il se souvient de chaque sort de son maître.",
           "O reflexo de um cavaleiro, preso numa placa de gelo. Lembra-se de cada feitiço que seu dono lançou.",
           "얼음 거울에 남겨진 기사의 모습. 주인이 외운 주문을 모두 기억하고 있다.")),
    # ice (beast: swift, bleeds)
    143: (("霜の山猫", "Hoarfrost Lynx", "白霜山猫", "Lynx de givre", "Lince da geada", "서리 살쾡이"),
          ("凍った回廊を音もなく駆ける山猫。その爪の傷は血を流したまま凍る。",
           "A lynx that hunts the frozen galleries without a sound. The wounds of its claws bleed and freeze.",
           "在冰封长廊中无声狩猎的山猫，爪伤流着血便冻结了。",
           "Un lynx qui chasse sans bruit dans les galeries gelées. Les plaies de ses griffes saignent et gèlent.",
           "Um lince que caça sem ruído nas galerias congeladas. As feridas de suas garras sangram e congelam.",
           "얼어붙은 회랑을 소리 없이 누비는 살쾡이. 그 발톱 상처는 피를 흘린 채 얼어붙는다.")),
    # ice (venom: poisons)
    144: (("凍えた廷臣", "Frostbitten Courtier", "冻僵廷臣", "Courtisan transi", "Cortesão enregelado", "동사한 조신"),
          ("謁見を待つうちに回廊で凍りついた廷臣。今も礼をしてから、袖の毒刃で斬りかかる。",
           "A courtier who froze while waiting for an audience. He still bows, then strikes with a poisoned blade.",
           "在长廊中等待觐见直到冻僵的廷臣，至今仍先行一礼，再用袖中毒刃刺来。",
           "Un courtisan gelé en attendant une audience dans la galerie. Il s'incline encore, puis frappe d'une lame "
           "empoisonnée.",
           "Um cortesão que congelou esperando uma audiência na galeria. Ainda se curva, e então golpeia com lâmina "
           "envenenada.",
           "알현을 기다리다 회랑에서 얼어붙은 조신. 지금도 인사를 한 뒤 소매 속 독칼로 찔러 온다.")),
    # ice (rare: flees)
    145: (("宝石の白貂", "Jewelled Ermine", "宝石白鼬", "Hermine aux joyaux", "Arminho das joias", "보석 흰담비"),
          ("凍えた貴人たちの宝石を集める白貂。目が合うだけで雪の中へ逃げ込む。",
           "A white ermine that gathers the jewels frozen nobles wore. One look, and it darts into the snow.",
           "收集冻僵贵人身上宝石的白鼬，只要与人对视便钻进雪中逃走。",
           "Une hermine blanche qui ramasse les bijoux des nobles gelés. Un regard, et elle file sous la neige.",
           "Um arminho branco que junta as joias dos nobres congelados. Um olhar, e foge para a neve.",
           "얼어붙은 귀인들의 보석을 모으는 흰 담비. 눈만 마주쳐도 눈 속으로 달아난다.")),
    # ice (knight)
    146: (("氷の処刑人", "Ice Headsman", "寒冰刽子手", "Bourreau du gel", "Carrasco de gelo", "얼음 망나니"),
          ("斧が手に凍りついた処刑人。一撃ごとが判決であり、その傷は塞がらない。",
           "A headsman whose axe froze to his hands. Every blow is a sentence, and its wounds do not close.",
           "斧头冻结在手上的刽子手，每一击都是一道判决，伤口无法愈合。",
           "Un bourreau dont la hache a gelé dans ses mains. Chaque coup est une sentence, et ses plaies ne se ferment "
           "pas.",
           "Um carrasco cujo machado congelou em suas mãos. Cada golpe é uma sentença, e suas feridas não fecham.",
           "도끼가 손에 얼어붙은 망나니. 한 번 내리칠 때마다 판결이 내려지고, 그 상처는 아물지 않는다.")),
    # dark (curse)
    147: (("青火の灯守", "Bluefire Lamplighter", "蓝火掌灯人", "Allumeur au feu bleu", "Acendedor de fogo azul", "푸른 불의 등지기"),
          ("温もりのない炎で回廊を照らす者。その青い火は魂を凍えさせ、呪いを残す。",
           "It lights the galleries with flames that give no warmth. Their cold blue fire leaves a curse on the soul.",
           "用毫无温度的火焰照亮长廊之人，那冰冷的蓝火会在灵魂上留下诅咒。",
           "Il éclaire les galeries de flammes sans chaleur. Leur feu bleu et froid laisse une malédiction sur l'âme.",
           "Ilumina as galerias com chamas sem calor. Seu fogo azul e frio deixa uma maldição na alma.",
           "온기 없는 불꽃으로 회랑을 밝히는 자. 그 차가운 푸른 불은 영혼에 저주를 남긴다.")),
    # ice (stone: petrifies)
    148: (("凍れる花嫁", "Frozen Bride", "冰封新娘", "Mariée des frimas", "Noiva congelada", "얼어붙은 신부"),
          ("来なかった騎士を回廊の果てで待ち続ける花嫁。その冷たい口づけは肉を石に変える。",
           "A bride still waiting at the gallery's end for a knight who never came. Her cold kiss turns flesh to "
           "stone.",
           "在长廊尽头一直等待未曾到来之骑士的新娘，她冰冷的吻会将血肉化为石头。",
           "Une mariée qui attend au bout de la galerie un chevalier jamais venu. Son baiser glacé change la chair en "
           "pierre.",
           "Uma noiva que espera no fim da galeria um cavaleiro que nunca veio. Seu beijo frio transforma a carne em "
           "pedra.",
           "오지 않은 기사를 회랑 끝에서 기다리는 신부. 그 차가운 입맞춤은 살을 돌로 바꾼다.")),
    # ice (shock: numbs)
    149: (("氷糸の蜘蛛", "Frost Weaver", "冰丝蜘蛛", "Fileuse de glace", "Fiandeira de gelo", "얼음실 거미"),
          ("凍った吐息で糸を紡ぐ蜘蛛。捕らわれた獲物は喰われる前に痺れて動けなくなる。",
           "A spider that spins its web from frozen breath. Its prey grows numb long before it is eaten.",
           "以冻结的吐息纺丝的蜘蛛，猎物在被吃掉之前早已麻痹不能动弹。",
           "Une araignée qui file sa toile de souffles gelés. Sa proie s'engourdit bien avant d'être dévorée.",
           "Uma aranha que tece sua teia com hálito congelado. A presa fica dormente muito antes de ser devorada.",
           "얼어붙은 입김으로 실을 잣는 거미. 걸린 먹이는 먹히기 한참 전에 저려 움직이지 못한다.")),

    # ---- The storm spires (floors 150-159).
    # light (floor 150's room; heals itself)
    150: (("雷雲の元帥", "The Tempest Marshal", "雷云元帅", "Le Maréchal des tempêtes", "O Marechal das Tormentas", "뇌운의 원수"),
          ("百五十階の尖塔を統べ、嵐を兵のように率いる元帥。雷鳴が轟くたびに、その傷は塞がる。",
           "He holds the spires of floor 150 and marshals storms like troops. Each thunderclap closes his wounds.",
           "统领一百五十层尖塔、如统兵般驱使风暴的元帅，每当雷声轰鸣，他的伤口便会愈合。",
           "Il tient les flèches du 150e étage et mène les orages comme des troupes. Chaque coup de tonnerre ferme ses "
           "plaies.",
           "Comanda as torres do 150º andar e conduz as tempestades como tropas. Cada trovão fecha suas feridas.",
           "150층의 첨탑을 다스리며 폭풍을 군대처럼 이끄는 원수. 천둥이 울릴 때마다 그 상처가 아문다.")),
    # light (brute)
    151: (("雷角の牡羊", "Thunderhorn Ram", "雷角公羊", "Bélier de foudre", "Carneiro dos raios", "천둥뿔 숫양"),
          ("渦巻く角に稲妻を呼び込む牡羊。その突進は嵐そのものの力で打つ。",
           "A ram whose spiralled horns draw down the lightning. Its charge lands with all the storm's weight.",
           "螺旋的角能引来闪电的公羊，它的冲撞带着整场风暴的力量。",
           "Un bélier dont les cornes en spirale attirent la foudre. Sa charge frappe de tout le poids de l'orage.",
           "Um carneiro cujos chifres em espiral atraem o raio. Sua investida atinge com todo o peso da tempestade.",
           "나선형 뿔로 번개를 끌어들이는 숫양. 그 돌진은 폭풍의 힘을 그대로 실어 들이받는다.")),
    # light (caster: spells)
    152: (("雷鳴の先触れ", "Stormhorn Herald", "雷鸣先驱", "Héraut de l'orage", "Arauto do temporal", "우레의 전령"),
          ("真鍮の角笛で嵐の訪れを告げる者。その呼び声に稲妻が応え、騎士の上に落ちる。",
           "It heralds each storm with a brass horn. The lightning answers its call and falls upon the knight.",
           "以黄铜号角宣告风暴来临的使者，闪电应其召唤，落在骑士身上。",
           "Il annonce chaque orage d'un cor de cuivre. La foudre répond à son appel et tombe sur le chevalier.",
           "Anuncia cada tempestade com uma trompa de latão. O raio atende ao chamado e cai sobre o cavaleiro.",
           "놋쇠 뿔피리로 폭풍이 오는 것을 알리는 자. 그 부름에 번개가 응답하여 기사 위로 떨어진다.")),
    # wind (beast: swift, bleeds)
    153: (("天翔ける大鷲", "Cloudborne Eagle", "凌空巨鹰", "Aigle des nuées", "Águia das nuvens", "구름 독수리"),
          ("鎧の騎士を掴んで運べるほどの大鷲。その爪は肉を裂き、羽ばたき一つが疾風となる。",
           "An eagle big enough to carry off a knight in armour. Its talons tear, and each wingbeat is a gale.",
           "大到能抓起身披铠甲的骑士的巨鹰，利爪撕裂血肉，每一次振翅都是一阵狂风。",
           "Un aigle capable d'emporter un chevalier en armure. Ses serres déchirent, et ses ailes soufflent la "
           "bourrasque.",
           "Uma águia capaz de levar um cavaleiro de armadura. Suas garras rasgam, e cada bater de asas é um vendaval.",
           "갑옷 입은 기사를 채어 갈 만큼 큰 독수리. 발톱은 살을 찢고, 날갯짓 한 번이 질풍이 된다.")),
    # wind (venom: poisons)
    154: (("疾風の精", "Gale Spirit", "疾风之灵", "Esprit des rafales", "Espírito das rajadas", "질풍의 정령"),
          ("尖塔の四方の風がぶつかる所に生まれた精。下層の死者の瘴気を運び、その息は毒となる。",
           "A spirit born where the spire's four winds meet. It carries the reek of the dead, and its breath poisons.",
           "诞生于尖塔四方之风交汇处的精灵，携带着下层死者的瘴气，吐息有毒。",
           "Un esprit né où se heurtent les quatre vents de la flèche. Il charrie l'haleine des morts, et son souffle "
           "empoisonne.",
           "Um espírito nascido onde os quatro ventos da torre se chocam. Traz o miasma dos mortos, e seu sopro "
           "envenena.",
           "첨탑의 사방 바람이 부딪치는 곳에서 태어난 정령. 아래층 망자의 독기를 실어 나르며, 그 숨결은 독이 된다.")),
    # wind (rare: flees)
    155: (("銀の鵲", "Silver Magpie", "银喜鹊", "Pie d'argent", "Pega de prata", "은빛 까치"),
          ("風に落とされた者たちから光る物を盗む鵲。すぐに飛び去ってしまう。",
           "A magpie that steals bright things from those the wind threw from the spire. It flies off at once.",
           "从被风吹落尖塔之人身上偷取发光之物的喜鹊，会立刻飞走。",
           "Une pie qui vole les objets brillants de ceux que le vent a jetés de la flèche. Elle s'envole aussitôt.",
           "Uma pega que furta coisas brilhantes de quem o vento derrubou da torre. Voa para longe de imediato.",
           "바람에 밀려 첨탑에서 떨어진 자들에게서 반짝이는 것을 훔치는 까치. 곧바로 날아가 버린다.")),
    # wind (knight)
    156: (("鷲獅子の騎手", "Griffin Rider", "狮鹫骑手", "Cavalier du griffon", "Cavaleiro do grifo", "그리핀 기수"),
          ("空から頂を目指そうと鷲獅子を馴らした騎士団の騎手。塔は人も獣も取り込んだ。",
           "A rider of the order who tamed a griffin to reach the top by air. The tower took them both.",
           "驯服狮鹫、想从空中抵达塔顶的骑士团骑手，高塔把人与兽都吞没了。",
           "Un cavalier de l'Ordre qui dompta un griffon pour gagner le sommet par les airs. La tour les a pris tous "
           "deux.",
           "Um cavaleiro da Ordem que domou um grifo para chegar ao topo pelo ar. A torre levou os dois.",
           "하늘로 정상에 가려고 그리핀을 길들인 기사단의 기수. 탑은 사람도 짐승도 삼켰다.")),
    # wind (curse)
    157: (("風に哭く寡婦", "Howling Widow", "哭风寡妇", "Veuve hurlante", "Viúva uivante", "울부짖는 과부"),
          ("尖塔から身を投げた寡婦。その哭き声は風に乗り、聞いた者を呪う。",
           "A widow who threw herself from the spire. Her wail rides the wind and curses all who hear it.",
           "从尖塔纵身跃下的寡妇，她的哭声乘风而来，诅咒所有听见之人。",
           "Une veuve qui s'est jetée de la flèche. Sa plainte chevauche le vent et maudit qui l'entend.",
           "Uma viúva que se lançou da torre. Seu lamento cavalga o vento e amaldiçoa quem o ouve.",
           "첨탑에서 몸을 던진 과부. 그 울음소리는 바람을 타고 듣는 자를 저주한다.")),
    # earth (stone: petrifies)
    158: (("風見の騎士", "Weathervane Knight", "风向标骑士", "Chevalier girouette", "Cavaleiro cata-vento", "풍향계 기사"),
          ("遠い昔、尖塔の風見に打ちつけられた騎士。風雨に晒されて石と化し、その一撃は肉を石に変える。",
           "A knight nailed to a spire's weathervane long ago. Wind and rain wore him to stone, and his blows petrify.",
           "很久以前被钉在尖塔风向标上的骑士，历经风雨化为石头，他的一击能将血肉化为石头。",
           "Un chevalier cloué jadis à la girouette d'une flèche. Vent et pluie l'ont changé en pierre ; ses coups "
           "pétrifient.",
           "Um cavaleiro pregado há muito ao cata-vento de uma torre. Vento e chuva o tornaram pedra; seus golpes "
           "petrificam.",
           "먼 옛날 첨탑의 풍향계에 못 박힌 기사. 비바람에 깎여 돌이 되었고, 그 일격은 살을 돌로 바꾼다.")),
    # light (shock: numbs)
    159: (("雷の隼", "Thunder Falcon", "雷隼", "Faucon du tonnerre", "Falcão do trovão", "천둥 매"),
          ("避雷針に巣を作る隼。稲妻と共に急降下し、手足を痺れさせる。",
           "A falcon that nests on the lightning rods. It dives with the bolt and leaves the limbs numb.",
           "在避雷针上筑巢的隼，随着闪电俯冲而下，使人手脚麻痹。",
           "Un faucon qui niche sur les paratonnerres. Il plonge avec la foudre et engourdit les membres.",
           "Um falcão que faz ninho nos para-raios. Mergulha com o raio e deixa os membros dormentes.",
           "피뢰침에 둥지를 트는 매. 번개와 함께 내리꽂히며 팔다리를 저리게 한다.")),

    # ---- The bone libraries (floors 160-169).
    # dark (floor 160's room; heals itself)
    160: (("骨の館長", "The Marrow Curator", "骸骨馆长", "Le Conservateur des os", "O Curador das Ossadas", "뼈의 관장"),
          ("百六十階の書庫の館長。登る者すべての結末を読み終え、己の傷は書き消してしまう。",
           "Curator of the libraries on floor 160. He has read how every climb ends, and writes his own wounds away.",
           "一百六十层书库的馆长。他读过每一次攀登的结局，还能把自己的伤口从书中抹去。",
           "Le conservateur des bibliothèques du 160e étage. Il a lu la fin de chaque ascension, et efface ses plaies.",
           "O curador das bibliotecas do 160º andar. Já leu como termina cada subida, e apaga as próprias feridas.",
           "160층 서고의 관장. 모든 등반의 결말을 이미 읽었고, 제 상처는 지워 없앤다.")),
    # dark (brute)
    161: (("白骨の司書", "Boneshelf Librarian", "白骨司书", "Bibliothécaire d'os", "Bibliotecário de ossos", "백골 사서"),
          ("死者の骨で書架を組んだ司書。倒した騎士を一人残らず名前順に並べている。",
           "A librarian whose shelves are built from the dead. He files every knight he kills by name.",
           "用死者之骨搭成书架的司书，把杀死的每一名骑士都按名字排好。",
           "Un bibliothécaire aux rayonnages faits de morts. Il classe par nom chaque chevalier qu'il tue.",
           "Um bibliotecário com estantes feitas de mortos. Arquiva por nome cada cavaleiro que mata.",
           "죽은 자의 뼈로 서가를 짜 맞춘 사서. 쓰러뜨린 기사를 하나도 빠짐없이 이름순으로 꽂아 둔다.")),
    # dark (caster: spells)
    162: (("髑髏の書見台", "Skull Lectern", "骷髅书台", "Lutrin de crânes", "Atril de caveiras", "해골 독서대"),
          ("開いた書を読み上げる髑髏の書見台。どの頁も呪文で、読む場所を決して見失わない。",
           "A lectern of skulls that reads its open book aloud. Every page is a spell, and it never loses its place.",
           "高声朗读摊开之书的骷髅书台，每一页都是咒文，它从不会读错位置。",
           "Un lutrin de crânes qui lit à voix haute son livre ouvert. Chaque page est un sort ; il ne perd jamais sa "
           "ligne.",
           "Um atril de caveiras que lê em voz alta seu livro aberto. Cada página é um feitiço, e nunca perde a linha.",
           "펼친 책을 소리 내어 읽는 해골 독서대. 어느 쪽이든 주문이며, 읽던 곳을 절대 놓치지 않는다.")),
    # wind (beast: swift, bleeds)
    163: (("頁の群れ", "Page Swarm", "纷飞书页", "Nuée de pages", "Enxame de páginas", "찢긴 책장 떼"),
          ("鳥の群れのように舞う破れた頁。一枚一枚の縁が刃となり、千枚で骨まで裂く。",
           "Torn pages that fly together like a flock of birds. Each edge cuts; a thousand of them cut to the bone.",
           "像鸟群般飞舞的破碎书页，每一页的边缘都是刀刃，千页齐至便能割到骨头。",
           "Des pages arrachées qui volent comme une nuée d'oiseaux. Chaque bord coupe ; mille coupent jusqu'à l'os.",
           "Páginas rasgadas que voam juntas como um bando de aves. Cada borda corta; mil delas cortam até o osso.",
           "새 떼처럼 함께 날아다니는 찢어진 책장. 한 장 한 장의 가장자리가 칼날이 되어, 천 장이면 뼈까지 벤다.")),
    # dark (venom: poisons)
    164: (("羊皮紙喰い", "Vellum Worm", "羊皮纸蠹虫", "Ver de vélin", "Verme de pergaminho", "양피지 벌레"),
          ("千冊の毒薬の書を喰い抜けてきた蟲。その噛み傷は毒を移す。",
           "A worm that has eaten its way through a thousand books of poisons. Its bite passes them on.",
           "啃穿了千册毒物之书的蠹虫，被它咬伤便会中毒。",
           "Un ver qui s'est frayé un chemin à travers mille traités de poisons. Sa morsure les transmet.",
           "Um verme que abriu caminho por mil tratados de venenos. Sua mordida os transmite.",
           "독약의 책 천 권을 갉아먹으며 지나온 벌레. 그 이빨 자국은 독을 옮긴다.")),
    # light (rare: flees)
    165: (("彩飾の魔導書", "Illuminated Grimoire", "彩饰魔典", "Grimoire enluminé", "Grimório iluminado", "채색 마도서"),
          ("金箔で彩られた書物が、表紙を羽ばたかせて逃げ回る。読まれるのが大嫌いだ。",
           "A book illuminated in gold leaf, which flaps about on its covers. It hates to be read, and flees.",
           "用金箔装饰的书扑扇着封皮四处逃窜，最讨厌被人阅读。",
           "Un livre enluminé d'or qui s'envole en battant des couvertures. Il déteste être lu et s'enfuit.",
           "Um livro iluminado a ouro que bate as capas e voa. Detesta ser lido e foge.",
           "금박으로 채색된 책이 표지를 퍼덕이며 달아난다. 읽히는 것을 몹시 싫어한다.")),
    # dark (knight)
    166: (("皮綴じ師", "Skinbinder", "人皮装订师", "Relieur de peaux", "Encadernador de peles", "가죽 제본사"),
          ("侵入者の皮で書庫の本を綴じる製本師。その針の傷からは長く血が流れる。",
           "He binds the library's books in the hides of trespassers. His needle leaves wounds that bleed long.",
           "用闯入者的皮装订书库藏书的装订师，被他的针刺中，伤口会血流不止。",
           "Il relie les livres de la bibliothèque dans la peau des intrus. Son aiguille laisse des plaies qui "
           "saignent.",
           "Encaderna os livros da biblioteca com a pele dos intrusos. Sua agulha deixa feridas que sangram muito.",
           "침입자의 가죽으로 서고의 책을 엮는 제본사. 그 바늘에 찔린 상처에서는 오래도록 피가 흐른다.")),
    # none (curse)
    167: (("無言の記録官", "Mute Archivist", "缄默档案官", "Archiviste muet", "Arquivista mudo", "말 없는 기록관"),
          ("書庫の秘密を守るため自らの声を捨てた記録官。その呪いは他者の声をも奪う。",
           "It gave up its own voice to keep the library's secrets. Its curse takes the voices of others too.",
           "为守护书库秘密而舍弃自己声音的档案官，他的诅咒也会夺走他人的声音。",
           "Il a renoncé à sa voix pour garder les secrets de la bibliothèque. Sa malédiction prend celle des autres.",
           "Abriu mão da própria voz para guardar os segredos da biblioteca. Sua maldição toma também a dos outros.",
           "서고의 비밀을 지키려 스스로 목소리를 버린 기록관. 그 저주는 다른 이의 목소리마저 빼앗는다.")),
    # light (stone: petrifies)
    168: (("燭眼の学者", "Candle-eyed Scholar", "烛眼学者", "Érudit aux yeux de chandelle", "Erudito de olhos de vela",
           "촛불 눈의 학자"),
          ("百年もの間、燃える自らの眼を灯りに読み続けた学者。人を石に変える言葉を知っている。",
           "A scholar who read for a century by the light of his own burning eyes. He knows the word of stone.",
           "百年来以自己燃烧的双眼为灯读书的学者，知晓将人化为石头的咒语。",
           "Un érudit qui a lu cent ans à la lueur de ses propres yeux en feu. Il connaît le mot qui pétrifie.",
           "Um erudito que leu por cem anos à luz dos próprios olhos em chamas. Conhece a palavra que petrifica.",
           "백 년 동안 불타는 제 눈을 등불 삼아 책을 읽은 학자. 사람을 돌로 바꾸는 말을 알고 있다.")),
    # earth (shock: numbs)
    169: (("納骨堂の竜", "Ossuary Wyrm", "藏骨堂之龙", "Dragon de l'ossuaire", "Dragão do ossário", "납골당의 용"),
          ("千の引き出しに納められた骨が組み上がった竜。骨の軋む音を聞くと、手足が痺れる。",
           "A dragon built of bones kept in a thousand drawers. The dry rattle of its bones leaves the limbs numb.",
           "由收纳在千个抽屉里的骨头拼成的龙，听到它骨头的咯吱声，手脚便会麻痹。",
           "Un dragon fait d'os rangés dans mille tiroirs. Le cliquetis sec de ses os engourdit les membres.",
           "Um dragão feito de ossos guardados em mil gavetas. O chocalhar seco de seus ossos entorpece os membros.",
           "천 개의 서랍에 보관된 뼈들이 짜 맞춰진 용. 뼈가 삐걱대는 소리를 들으면 팔다리가 저린다.")),

    # ---- The hanging gardens of thorns (floors 170-179).
    # earth (floor 170's room; heals itself)
    170: (("空庭の女主人", "The Lady of Thorns", "荆棘夫人", "La Dame aux épines", "A Senhora dos Espinhos", "가시의 귀부인"),
          ("百七十階の空中庭園の女主人。最初の薔薇を騎士の心臓に植え、今も世話を続けている。",
           "Mistress of the hanging gardens of floor 170. She planted the first rose in a knight's heart, and tends "
           "it.",
           "一百七十层空中庭园的女主人，她把第一株玫瑰种在了骑士的心脏里，至今仍在照料。",
           "La maîtresse des jardins suspendus du 170e étage. Elle planta la première rose dans le cœur d'un "
           "chevalier, et la soigne encore.",
           "A senhora dos jardins suspensos do 170º andar. Plantou a primeira rosa no coração de um cavaleiro, e ainda "
           "cuida dela.",
           "170층 공중 정원의 여주인. 첫 장미를 기사의 심장에 심고 지금도 돌보고 있다.")),
    # none (brute)
    171: (("薔薇の庭師", "Rose Gardener", "玫瑰园丁", "Jardinier des roses", "Jardineiro das rosas", "장미 정원사"),
          ("薔薇に血を注ぎ、近づきすぎたものを刈り落とす庭師。",
           "He waters the roses with blood, and prunes away whatever comes too near.",
           "用鲜血浇灌玫瑰、把靠得太近的东西统统剪掉的园丁。",
           "Il arrose les roses de sang et taille tout ce qui s'approche trop.",
           "Rega as rosas com sangue e poda tudo o que chega perto demais.",
           "장미에 피를 주고, 너무 가까이 온 것은 잘라 내는 정원사.")),
    # dark (caster: spells)
    172: (("マンドラゴラ", "Mandrake", "曼德拉草", "Mandragore", "Mandrágora", "맨드레이크"),
          ("昔、不用心な騎士に引き抜かれた根。その叫びは今も心臓を止めようとする。",
           "A root a careless knight pulled up long ago. Its scream still stops the heart.",
           "很久以前被粗心的骑士拔出的草根，它的尖叫至今仍能让心脏停跳。",
           "Une racine qu'un chevalier imprudent arracha jadis. Son cri arrête encore les cœurs.",
           "Uma raiz que um cavaleiro descuidado arrancou há muito. Seu grito ainda faz parar corações.",
           "오래전 부주의한 기사가 뽑아 버린 뿌리. 그 비명은 지금도 심장을 멈추게 한다.")),
    # wind (beast: swift, bleeds)
    173: (("棘翅の蜂", "Thornwing Swarm", "棘翅蜂群", "Essaim épineux", "Enxame espinhoso", "가시날개 벌 떼"),
          ("庭の薔薇の棘を針にした蜂の群れ。素早く群がり、刺し傷からは血が止まらない。",
           "Wasps whose stings are thorns from the garden's roses. They swarm fast, and their stings bleed and bleed.",
           "以庭园玫瑰之刺为针的蜂群，迅速扑来，刺伤血流不止。",
           "Des guêpes dont les dards sont des épines de roses. Elles fondent en essaim, et leurs piqûres saignent "
           "sans fin.",
           "Vespas cujos ferrões são espinhos das rosas do jardim. Atacam em enxame, e as picadas não param de "
           "sangrar.",
           "정원 장미의 가시를 침으로 삼은 벌 떼. 재빠르게 몰려들고, 찔린 상처는 피가 멎지 않는다.")),
    # earth (venom: poisons)
    174: (("毒の大輪", "Venom Bloom", "剧毒巨花", "Fleur vénéneuse", "Flor venenosa", "맹독의 꽃"),
          ("人の息の匂いに花開く、人の背丈ほどもある花。その花粉は毒である。",
           "A flower as tall as a man, which opens at the smell of breath. Its pollen is poison.",
           "一闻到人的气息便会绽放、与人等高的花，花粉有毒。",
           "Une fleur haute comme un homme, qui s'ouvre à l'odeur d'un souffle. Son pollen est un poison.",
           "Uma flor alta como um homem, que se abre ao cheiro de um hálito. Seu pólen é veneno.",
           "사람 숨 냄새에 꽃을 피우는, 사람 키만 한 꽃. 그 꽃가루는 독이다.")),
    # none (rare: flees)
    175: (("金種の山鼠", "Gilt Dormouse", "金种睡鼠", "Loir d'or", "Arganaz de ouro", "황금 겨울잠쥐"),
          ("頬袋に金の種を溜め込む山鼠。目を覚ますのは逃げる時だけだ。",
           "A dormouse that stores golden seeds in its cheeks. It wakes only to run away.",
           "在颊囊里囤积金色种子的睡鼠，只有逃跑时才会醒来。",
           "Un loir qui garde des graines d'or dans ses joues. Il ne s'éveille que pour s'enfuir.",
           "Um arganaz que guarda sementes de ouro nas bochechas. Só acorda para fugir.",
           "볼주머니에 황금 씨앗을 쌓아 두는 겨울잠쥐. 깨어나는 것은 달아날 때뿐이다.")),
    # earth (knight)
    176: (("棘纏いの騎士", "Thorngrown Knight", "缠棘骑士", "Chevalier enraciné", "Cavaleiro enraizado", "가시 돋친 기사"),
          ("庭園で一休みしたまま茨に貫かれた騎士。今やその鎧は生け垣である。",
           "A knight who lay down to rest in the gardens and was grown through by thorns. His armour is a hedge now.",
           "在庭园中小憩时被荆棘贯穿的骑士，如今他的铠甲已成了一道树篱。",
           "Un chevalier qui s'est allongé dans les jardins et que les épines ont traversé. Son armure est une haie.",
           "Um cavaleiro que se deitou nos jardins e foi atravessado pelos espinhos. Sua armadura agora é uma sebe.",
           "정원에서 잠시 쉬다 가시에 꿰뚫린 기사. 이제 그 갑옷은 산울타리다.")),
    # dark (curse)
    177: (("茨の乙女", "Briar Maiden", "荆棘少女", "Vierge des ronces", "Donzela das sarças", "가시덤불 처녀"),
          ("呪いを負ったまま空中庭園の茨に取り込まれた乙女。棘だらけの抱擁が、その呪いを移す。",
           "A maiden the briars took with a curse upon her. Her soft embrace, full of thorns, passes the curse on.",
           "身负诅咒被空中庭园的荆棘吞没的少女，她满是尖刺的拥抱会把诅咒传给他人。",
           "Une jeune fille que les ronces ont prise avec sa malédiction. Son étreinte pleine d'épines la transmet.",
           "Uma donzela que as sarças tomaram com a maldição que carregava. Seu abraço de espinhos a transmite.",
           "저주를 짊어진 채 공중 정원의 가시덤불에 삼켜진 처녀. 가시투성이 포옹이 그 저주를 옮긴다.")),
    # earth (stone: petrifies)
    178: (("血吸いの楡", "Bloodsap Elm", "吸血榆树", "Orme sanglant", "Olmo sangrento", "피 빠는 느릅나무"),
          ("骸の土に根を張った楡。打ち据えた者の血を吸い、その肉を石のように固める。",
           "An elm rooted in a soil of bodies. It drinks the blood of those it strikes, and their flesh turns to "
           "stone.",
           "在尸骸之土中扎根的榆树，吸食被它击中之人的血，使其血肉化为石头。",
           "Un orme enraciné dans une terre de cadavres. Il boit le sang de ceux qu'il frappe, et leur chair devient "
           "pierre.",
           "Um olmo enraizado num solo de corpos. Bebe o sangue de quem golpeia, e a carne deles vira pedra.",
           "시신의 흙에 뿌리내린 느릅나무. 후려친 자의 피를 빨고, 그 살을 돌처럼 굳힌다.")),
    # earth (shock: numbs)
    179: (("絞め蔓", "Strangling Vine", "绞杀藤", "Liane étrangleuse", "Cipó estrangulador", "목조르는 덩굴"),
          ("空中庭園から輪縄のように垂れる蔓。樹液で手足を痺れさせ、首を締め上げる。",
           "A vine that hangs from the gardens like a noose. Its sap numbs the limbs so the knot can tighten.",
           "像绞索一样从空中庭园垂下的藤蔓，以汁液麻痹手脚，再勒紧脖颈。",
           "Une liane qui pend des jardins comme un nœud coulant. Sa sève engourdit les membres pour qu'il se serre.",
           "Um cipó que pende dos jardins como um laço de forca. Sua seiva entorpece os membros para o nó apertar.",
           "공중 정원에서 올가미처럼 드리운 덩굴. 수액으로 팔다리를 저리게 한 뒤 목을 조인다.")),

    # ---- The starless heights (floors 180-189).
    # dark (floor 180's room; heals itself)
    180: (("星喰らい", "The Star-Eater", "噬星者", "Le Dévoreur d'étoiles", "O Devorador de Estrelas", "별을 삼킨 자"),
          ("百八十階に棲み、騎士が道を見失うよう、塔の上の星を一つずつ喰らった者。",
           "It dwells on floor 180. It ate the stars above the tower one by one, so no knight could steer by them.",
           "栖身一百八十层，为让骑士迷失道路，把塔上的星辰一颗颗吞食殆尽。",
           "Il demeure au 180e étage. Il a mangé une à une les étoiles au-dessus de la tour, pour qu'aucun chevalier "
           "ne puisse s'y fier.",
           "Habita o 180º andar. Comeu uma a uma as estrelas sobre a torre, para que nenhum cavaleiro se guiasse por "
           "elas.",
           "180층에 살며, 기사가 길을 잃도록 탑 위의 별을 하나씩 삼킨 자.")),
    # earth (brute)
    181: (("闇の巨獣", "Umbral Behemoth", "暗影巨兽", "Béhémoth des ombres", "Beemote das sombras", "어둠의 거수"),
          ("誰もその全身を一度に見たことのない巨獣。一歩ごとに高みが揺れる。",
           "A beast so vast that no one has ever seen the whole of it at once. Each of its steps shakes the heights.",
           "没有人曾一次看清其全貌的巨兽，每走一步都会撼动高处。",
           "Une bête si vaste que nul ne l'a jamais vue en entier. Chacun de ses pas fait trembler les hauteurs.",
           "Uma fera tão vasta que ninguém jamais a viu inteira. Cada passo seu faz tremer as alturas.",
           "누구도 그 온몸을 한눈에 본 적 없는 거수. 한 걸음마다 높은 곳이 흔들린다.")),
    # light (caster: spells)
    182: (("翳りの熾天使", "Dimmed Seraph", "黯淡炽天使", "Séraphin terni", "Serafim esmaecido", "빛바랜 치천사"),
          ("六枚の翼の光を一枚ずつ失った天使。最後の一枚の光で、登る者を裁く。",
           "An angel whose six wings lost their light one by one. With the last, it judges those who climb.",
           "六翼之光逐一熄灭的天使，以最后一翼之光审判攀登者。",
           "Un ange dont les six ailes ont perdu leur lumière une à une. Avec la dernière, il juge ceux qui montent.",
           "Um anjo cujas seis asas perderam a luz uma a uma. Com a última, julga quem sobe.",
           "여섯 날개의 빛을 하나씩 잃은 천사. 마지막 남은 빛으로 오르는 자를 심판한다.")),
    # dark (beast: swift, bleeds)
    183: (("光なき狩人", "Lightless Stalker", "无光猎手", "Traqueur sans lumière", "Caçador sem luz", "빛 없는 추적자"),
          ("星一つない高みで、心臓の音だけを頼りに狩る者。その爪は狙いを外さない。",
           "It hunts the heights where no star shines, by the sound of a heartbeat alone. Its claws never miss.",
           "在没有一颗星辰的高处，只凭心跳声狩猎的猎手，利爪从不落空。",
           "Il chasse sur les hauteurs sans étoiles au seul bruit d'un cœur qui bat. Ses griffes ne manquent jamais.",
           "Caça nas alturas sem estrelas guiado só pelo som de um coração. Suas garras nunca erram.",
           "별 하나 없는 높은 곳에서 오직 심장 소리만으로 사냥하는 자. 그 발톱은 빗나가는 법이 없다.")),
    # dark (venom: poisons)
    184: (("夜のキマイラ", "Nightfall Chimera", "夜幕奇美拉", "Chimère du crépuscule", "Quimera do crepúsculo", "황혼의 키메라"),
          ("闇に縫い合わされた獅子と蛇と鴉。頭ごとに悪意が違い、蛇の頭は毒を吐く。",
           "Lion, serpent and raven, stitched into one by the dark. Each head has its spite; the serpent's spits "
           "venom.",
           "被黑暗缝合在一起的狮、蛇与鸦，每个头各怀恶意，蛇头会喷吐毒液。",
           "Lion, serpent et corbeau cousus ensemble par les ténèbres. La tête du serpent crache le venin.",
           "Leão, serpente e corvo costurados pela escuridão. A cabeça da serpente cospe veneno.",
           "어둠에 꿰매어 하나가 된 사자와 뱀과 까마귀. 머리마다 악의가 다르고, 뱀의 머리는 독을 뱉는다.")),
    # light (rare: flees)
    185: (("彗星狐", "Comet Fox", "彗星狐", "Renard comète", "Raposa-cometa", "혜성 여우"),
          ("光る塵の尾を持ち、高みに残った最後の光を盗む狐。見えた時にはもういない。",
           "A fox with a tail of bright dust, stealing the last lights of the heights. Once seen, it is gone.",
           "拖着闪光尘埃之尾、偷走高处最后光芒的狐狸，被看见时便已消失无踪。",
           "Un renard à la queue de poussière brillante, qui vole les dernières lueurs des hauteurs. Aperçu, il a fui.",
           "Uma raposa de cauda de poeira brilhante, que rouba as últimas luzes das alturas. Avistada, já fugiu.",
           "반짝이는 먼지 꼬리를 달고 높은 곳에 남은 마지막 빛을 훔치는 여우. 눈에 띄었을 때는 이미 없다.")),
    # dark (knight)
    186: (("蝕の聖騎士", "Eclipsed Paladin", "日蚀圣骑士", "Paladin éclipsé", "Paladino eclipsado", "일식의 성기사"),
          ("聖なる光を闇に呑まれた聖騎士。残った光は黒く輝いている。",
           "A paladin whose holy light the dark swallowed. What light is left in him shines black.",
           "神圣之光被黑暗吞噬的圣骑士，残存的光芒闪耀着黑色。",
           "Un paladin dont les ténèbres ont avalé la lumière sainte. Ce qui en reste brille en noir.",
           "Um paladino cuja luz sagrada a escuridão engoliu. O que dela resta brilha negro.",
           "성스러운 빛을 어둠에 삼켜진 성기사. 남은 빛은 검게 빛난다.")),
    # dark (curse)
    187: (("盲いた星読み", "Blind Astronomer", "失明观星者", "Astronome aveugle", "Astrônomo cego", "눈먼 천문가"),
          ("最後の星が消えるまで、全ての星を記した星読み。今は闇に運命を読み、それを呪う。",
           "He charted every star until the last one went out. Now he reads fates in the dark, and curses them.",
           "记录下每一颗星直到最后一颗熄灭的观星者，如今他在黑暗中解读命运，并施以诅咒。",
           "Il a noté chaque étoile jusqu'à ce que la dernière s'éteigne. Il lit désormais les destins dans le noir, "
           "et les maudit.",
           "Mapeou cada estrela até a última se apagar. Agora lê destinos no escuro, e os amaldiçoa.",
           "마지막 별이 꺼질 때까지 모든 별을 기록한 천문가. 이제는 어둠 속에서 운명을 읽고 저주한다.")),
    # light (stone: petrifies)
    188: (("堕ちた星", "Fallen Star", "坠落之星", "Étoile déchue", "Estrela caída", "떨어진 별"),
          ("塔の中へ落ち、冷えて岩塊となった星。残った光を浴びた肉は石に変わる。",
           "A star that fell into the tower and cooled to a lump of rock. Its last light turns flesh to stone.",
           "坠入塔中、冷却成岩块的星辰，被它残存的光照到的血肉会化为石头。",
           "Une étoile tombée dans la tour et refroidie en bloc de roche. Sa dernière lueur change la chair en pierre.",
           "Uma estrela que caiu na torre e esfriou num bloco de rocha. Sua última luz transforma a carne em pedra.",
           "탑 안으로 떨어져 식어서 바위덩이가 된 별. 남은 빛을 쬔 살은 돌로 변한다.")),
    # wind (shock: numbs)
    189: (("闇泳ぎの鱏", "Voidfin Ray", "暗空魟", "Raie du néant", "Arraia do vazio", "허공 가오리"),
          ("最後の星より上の闇の空を泳ぐ鱏。尾の棘に刺されると体が痺れる。",
           "A ray that swims the dark air above the last stars. The sting in its tail numbs the body.",
           "在最后的星辰之上的黑暗天空中游弋的魟鱼，尾刺会使身体麻痹。",
           "Une raie qui nage dans l'air noir au-dessus des dernières étoiles. Le dard de sa queue engourdit le corps.",
           "Uma arraia que nada no ar escuro acima das últimas estrelas. O ferrão de sua cauda entorpece o corpo.",
           "마지막 별들보다 위의 어두운 하늘을 헤엄치는 가오리. 꼬리의 가시에 찔리면 몸이 저린다.")),

    # ---- The threshold of the summit (floors 190-199).
    # light (floor 190's room; heals itself)
    190: (("頂の先触れ", "The Summit Herald", "塔顶传令官", "Le Héraut du sommet", "O Arauto do Cume", "정상의 전령"),
          ("百九十階、頂の閾に立つ先触れ。登る騎士の名を塔の主に告げ、掲げた冠の光で己の傷を癒す。",
           "The herald of floor 190, at the threshold of the summit. It calls each climbing knight's name up to the "
           "Lord of the Spire, and the light of the crown it holds up mends its wounds.",
           "伫立于一百九十层塔顶门槛的传令官。它向塔之主通报每位攀登骑士的名字，高举之冠的光芒会愈合它的伤口。",
           "Le héraut du 190e étage, au seuil du sommet. Il annonce au Seigneur de la Flèche chaque chevalier qui "
           "monte, et la lumière de la couronne qu'il brandit referme ses plaies.",
           "O arauto do 190º andar, no limiar do cume. Anuncia ao Senhor da Torre cada cavaleiro que sobe, e a luz "
           "da coroa que ergue fecha suas feridas.",
           "정상의 문턱, 190층에 선 전령. 오르는 기사를 첨탑의 주인에게 알리고, 치켜든 관의 빛으로 제 상처를 아물게 한다.")),
    # fire (brute)
    191: (("冠戴く竜", "Crowned Dragon", "戴冠之龙", "Dragon couronné", "Dragão coroado", "왕관을 쓴 용"),
          ("倒れた王の冠を角に戴いた竜。頂の閾で、次の一人を待っている。",
           "A dragon wearing a fallen king's crown on its horns. It waits at the threshold to claim the next one.",
           "角上顶着陨落之王王冠的龙，在塔顶的门槛处等待下一个人。",
           "Un dragon qui porte sur ses cornes la couronne d'un roi tombé. Il attend le suivant au seuil.",
           "Um dragão que leva nos chifres a coroa de um rei caído. Espera o próximo no limiar.",
           "쓰러진 왕의 관을 뿔에 얹은 용. 정상의 문턱에서 다음 한 명을 기다린다.")),
    # light (caster: spells)
    192: (("閾の審判者", "Judge of the Threshold", "门槛审判者", "Juge du seuil", "Juiz do limiar", "문턱의 심판자"),
          ("骨の天秤で騎士の行いを量る者。通してもらえるほど軽い者はわずかだ。",
           "It weighs each knight's deeds on a scale of bone. Few are found light enough to pass.",
           "用白骨天平称量每位骑士之行的审判者，轻得足以通过的人寥寥无几。",
           "Il pèse les actes de chaque chevalier sur une balance d'os. Rares sont ceux assez légers pour passer.",
           "Pesa os feitos de cada cavaleiro numa balança de osso. Poucos são leves o bastante para passar.",
           "뼈로 된 저울로 기사의 행실을 다는 자. 지나갈 만큼 가벼운 자는 드물다.")),
    # dark (beast: swift, bleeds)
    193: (("心脈の蛭", "Heartvein Leech", "心脉水蛭", "Sangsue des veines", "Sanguessuga das veias", "심맥 거머리"),
          ("頂の壁を走る赤い脈の中を這う蛭。素早く吸いつき、その傷から血が流れ続ける。",
           "A leech that crawls through the red veins in the summit's walls. It latches on fast, and the wound bleeds "
           "on.",
           "在塔顶墙中赤红血脉里爬行的水蛭，会迅速吸附上来，伤口血流不止。",
           "Une sangsue qui rampe dans les veines rouges des murs du sommet. Elle s'accroche vite, et la plaie saigne.",
           "Uma sanguessuga que rasteja pelas veias vermelhas das paredes do topo. Agarra-se rápido, e a ferida "
           "sangra.",
           "정상의 벽을 흐르는 붉은 맥 속을 기어다니는 거머리. 재빨리 달라붙고, 그 상처에서는 피가 계속 흐른다.")),
    # none (venom: poisons)
    194: (("誓いなき騎士", "Oathless Knight", "无誓骑士", "Chevalier sans serment", "Cavaleiro sem juramento", "맹세 없는 기사"),
          ("頂の目前で騎士団への誓いを捨てた騎士。毒を塗った刃で、誓いを守る者の行く手を阻む。",
           "A knight who forswore the order this near the top. With a poisoned blade he bars those who keep faith.",
           "在塔顶近在眼前时背弃骑士团的骑士，以涂毒之刃阻挡守誓者的去路。",
           "Un chevalier qui, si près du sommet, a renié l'Ordre. D'une lame empoisonnée, il barre la route aux "
           "fidèles.",
           "Um cavaleiro que, tão perto do topo, renegou a Ordem. Com lâmina envenenada, barra o caminho dos fiéis.",
           "정상을 눈앞에 두고 기사단을 저버린 기사. 독을 바른 칼로 맹세를 지키는 자의 앞길을 막는다.")),
    # wind (rare: flees)
    195: (("紅玉の雀", "Ruby Sparrow", "红玉麻雀", "Moineau de rubis", "Pardal de rubi", "홍옥 참새"),
          ("頂の壁から固まった血の宝石をついばむ雀。わずかな物音で飛び去る。",
           "A sparrow that pecks gems of hardened blood from the summit's walls. The faintest sound sends it off.",
           "从塔顶墙上啄食凝固血宝石的麻雀，一点声响便会飞走。",
           "Un moineau qui picore les gemmes de sang durci dans les murs du sommet. Le moindre bruit le fait fuir.",
           "Um pardal que bica as gemas de sangue endurecido nas paredes do topo. O menor ruído o faz fugir.",
           "정상의 벽에서 굳은 피의 보석을 쪼아 먹는 참새. 작은 소리에도 날아가 버린다.")),
    # dark (knight)
    196: (("血誓の騎士", "Bloodsworn Knight", "血誓骑士", "Chevalier du pacte de sang", "Cavaleiro do pacto de sangue",
           "혈맹의 기사"),
          ("力と引き換えに、塔の心臓へ血を捧げると誓った騎士。もはや容易には死なない。",
           "A knight who swore his blood to the tower's heart in exchange for strength. Death no longer comes easily.",
           "为换取力量而立誓把鲜血献给塔之心脏的骑士，死亡已难以将他带走。",
           "Un chevalier qui a voué son sang au cœur de la tour en échange de la force. La mort ne le prend plus "
           "aisément.",
           "Um cavaleiro que jurou seu sangue ao coração da torre em troca de força. A morte já não o leva com "
           "facilidade.",
           "힘을 얻는 대가로 탑의 심장에 피를 바치겠다고 맹세한 기사. 이제는 쉽게 죽지 않는다.")),
    # light (curse)
    197: (("殉教者の像", "Martyr's Effigy", "殉道者之像", "Effigie du martyr", "Efígie do mártir", "순교자의 상"),
          ("最後の階段で死んだ騎士のために建てられた像。流す光の涙は、生者への呪いである。",
           "A statue raised to a knight who died on the last stair. It weeps tears of light that curse the living.",
           "为死于最后一段台阶的骑士而立的雕像，它流下的光之泪是对生者的诅咒。",
           "Une statue élevée pour un chevalier mort sur la dernière marche. Elle pleure une lumière qui maudit les "
           "vivants.",
           "Uma estátua erguida a um cavaleiro morto no último degrau. Chora lágrimas de luz que amaldiçoam os vivos.",
           "마지막 계단에서 죽은 기사를 위해 세운 상. 흘리는 빛의 눈물은 산 자에 대한 저주다.")),
    # earth (stone: petrifies)
    198: (("血石の石像鬼", "Bloodstone Gargoyle", "血石石像鬼", "Gargouille de sanguine", "Gárgula de pedra-sangue", "혈석 가고일"),
          ("塔が飲んだ血の染みた石から刻まれた石像鬼。その眼差しは生者を石に変える。",
           "A gargoyle carved from stone soaked with the blood the tower drank. Its stare turns the living to stone.",
           "用浸透塔所饮之血的石头雕成的石像鬼，其目光能将生者化为石头。",
           "Une gargouille taillée dans une pierre gorgée du sang bu par la tour. Son regard pétrifie les vivants.",
           "Uma gárgula esculpida em pedra encharcada do sangue que a torre bebeu. Seu olhar petrifica os vivos.",
           "탑이 마신 피가 스며든 돌로 깎은 가고일. 그 눈빛은 산 자를 돌로 바꾼다.")),
    # none (shock: numbs)
    199: (("心臓の衛士", "Heartguard", "心脏卫士", "Garde du cœur", "Guarda do coração", "심장의 호위병"),
          ("頂で脈打つ心臓に仕える、最後の兵。その鎧の鼓動を聞いた者は、体が痺れて動けなくなる。",
           "The last soldier before the summit, sworn to the heart above. Its armour throbs, and the throb numbs the "
           "body.",
           "侍奉塔顶跳动之心脏的最后一名士兵，听见其铠甲搏动之声的人，身体会麻痹不能动弹。",
           "Le dernier soldat avant le sommet, voué au cœur de là-haut. Son armure palpite, et ce battement engourdit.",
           "O último soldado antes do topo, jurado ao coração lá de cima. Sua armadura pulsa, e o pulso entorpece o "
           "corpo.",
           "정상에서 뛰는 심장을 섬기는 마지막 병사. 그 갑옷의 고동을 들은 자는 몸이 저려 움직이지 못한다.")),
    # ---- The lord of the spire, fought in floor 200's room: the last entry of the monster book.
    # dark (the last boss)
    200: (("塔の主", "Lord of the Spire", "尖塔之主", "Seigneur de la Flèche", "Senhor da Torre", "첨탑의 주인"),
          ("初めて頂に辿り着いた騎士。塔はその血を飲み、今は塔の意志が彼の口を借りて語る。",
           "The first knight ever to reach the summit. The tower drank his blood, and its will now speaks through him.",
           "第一位抵达塔顶的骑士。高塔饮下了他的血，如今塔的意志借他之口说话。",
           "Le premier chevalier à atteindre le sommet. La tour a bu son sang, et parle désormais par sa bouche.",
           "O primeiro cavaleiro a chegar ao topo. A torre bebeu seu sangue, e agora fala pela boca dele.",
           "처음으로 정상에 다다른 기사. 탑은 그의 피를 마셨고, 이제 탑의 의지가 그의 입을 빌려 말한다.")),
}
