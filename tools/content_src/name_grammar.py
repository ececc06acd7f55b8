"""Grammar marks of the French and Portuguese names.

A name cell may end in "|" and letters that the game's placeholders need to put the name into a
sentence: f feminine, p plural, h (French) an aspirated h that refuses elision ("le heaume").
A leading article ("Le", "La", "L'", "Les"; "O", "A", "Os", "As") shows gender and number by
itself; other names take their gender from their head noun, looked up here, so that a new name
whose head noun is not listed is refused instead of being guessed masculine.

Knights carry their own gender (knights.py); mark_knight() writes it into both languages.
"""

# Words that stand before the head noun without being it.
LEADING_ADJECTIVES = {
    "fr": {"Jeune", "Grand", "Grande", "Faux", "Dernier", "Saint", "Vieux", "Vieille"},
    "po": {"Falso", "Último", "Grande", "Santo", "Velho", "Velha"},
}

# Head nouns by gender and number: ms, fs, mp, fp.
FEMININE = {
    "fr": set("""Abbesse Amulette Bombe Cendre Écaille Larme Membrane Plume Anguille Araignée Arche Armure Brigandine Brute Cape Cassette
        Chasuble Chauve-souris Chimère Clé Coiffe Corneille Cotte Crosse Dague Dame Dépouille
        Effigie Encre Épée Étoile Étole Fileuse Fleur Gargouille Goule Guivre Hache Harpie Herbe
        Hermine Lame Lamproie Lance Langue Liane Mandragore Mariée Masse Matrone Miséricorde Naga
        Nuée Ombre Palourde Pèlerine Phalène Pie Pierre Pique Potion Poudre Poupée Raie Rondache Salade
        Salamandre Sangsue Sentinelle Sirène Sphère Statue Tortue Veuve Vierge Vouivre
        Wyverne""".split()),
    "po": set("""Abadessa Adaga Cinza Escama Lasca Lágrima Membrana Pena Pluma Pedra-coração Presa Prata Águia Aranha Arca Armadura Arraia Bomba Boneca Brigantina Caixa
        Capa Casca Celada Chave Coifa Concha Coruja Cota Donzela Efígie Enguia Erva Esfera Espada
        Estátua Estola Estrela Fiandeira Flor Gárgula Gralha Harpia Lampreia Lança Lâmina Língua
        Maça Mandrágora Mariposa Matrona Misericórdia Naga Noiva Pedra Pega Poção Quimera
        Raposa-cometa Salamandra Sanguessuga Senhora Sentinela Sereia Serpe Serpe-alada Serpente
        Sombra Tartaruga Tinta Urna Veste Viúva""".split()),
}

PLURAL = {
    "fr": {"Bottes": "f", "Brassards": "m", "Gantelets": "m", "Jambières": "f", "Solerets": "m",
           "Larmes": "f"},
    "po": {"Botas": "f", "Braçadeiras": "f", "Escarpes": "m", "Grevas": "f", "Manoplas": "f",
           "Lágrimas": "f"},
}

MASCULINE = {
    "fr": set("""Abbé Acolyte Argent Croc Éclat Fer Fragment Lambeau Minerai Noyau Cœur Aigle Alchimiste Allumeur Anneau Antidote Arc Archevêque Archiviste
        Astronome Baptiseur Basilic Bâton Béhémoth Bélier Bibliothécaire Bouclier Bourreau
        Bracelet Capitaine Cardinal Cavalier Chapelet Charme Chasseur Chat Chevalier Chien Coffre
        Coffret Colosse Conservateur Corbeau Courtisan Crabe Cristal Danseur Diablotin Diadème
        Dragon Dragonnet Dévoreur Écu Écuyer Éclaireur Élémentaire Emblème Encensoir Épieu
        Érudit Esprit Essaim Fantassin Fantôme Fauchon Faucon Feu Forgeron Fruit Gambison Garde
        Gardien Géant Geôlier Glaive Gobelin Golem Graal Grimoire Guetteur Haubert Heaume Héraut Hibou
        Jardinier Juge Lancier Limon Livre Loir Loup Lutrin Lynx Manteau Maréchal Marteau Maître
        Médaillon Miroir Moineau Molosse Novice Œil Ogre Orme Ours Paladin Pardon Pavois Pèlerin
        Pénitent Piquier Porte-étendard Portier Prêtre Prieur Rampant Rampe-pierre Rat Régent
        Relieur Reliquaire Rempart Renard Rosaire Sacristain Sanglier Scarabée Sceau Scorpion
        Scribe Seigneur Sénéchal Séraphin Serf Serpent Solerets Sonneur Spectre Suaire Surveillant
        Talisman Taureau Templier Thésauriseur Traqueur Troll Ver Vigile Zombie""".split()),
    "po": set("""Abade Acendedor Ferro Fragmento Minério Núcleo Trapo Acólito Acumulador Alquimista Amuleto Anel Antídoto Arauto Arco
        Arcebispo Arganaz Arminho Arquivista Astrônomo Atril Báculo Baluarte Basilisco Batedor
        Batizador Beemote Besouro Bibliotecário Bracelete Broquel Bruto Cajado Capitão Caranguejo
        Carcereiro Cardeal Carneiro Carniçal Carrasco Cavaleiro Caçador Cipó Cofre Colosso
        Cortesão Corvo Cristal Curador Cão Dançarino Devorador Diabrete Diadema Dragonete Dragão
        Elemental Elmo Emblema Encadernador Enxame Erudito Escaravelho Escorpião Escriba Escudeiro
        Escudo Espectro Espelho Espírito Falchião Falcão Fantasma Ferreiro Fogo-fátuo Fruto
        Gambeson Gato-dentes-de-sabre Gigante Glaive Goblin Golem Graal Grimório Guarda Guardião
        Incensário Jardineiro Javali Juiz Lanceiro Lince Livro Lobo Lodo Machado Manto Marechal
        Martelo Medalhão Mestre Morcego Noviço Ogro Olho Olmo Paladino Pardal Pavês Penitente
        Perdão Peregrino Pique Piqueiro Porta-estandarte Porteiro Prior Pó Rastejador Rato Regente
        Relicário Rosário Sacerdote Sacristão Senescal Senhor Serafim Servo Sineiro Sinete
        Soldado Sudário Supervisor Talismã Templário Terço Touro Troll Urso Verme Vigia Vigilante
        Zumbi""".split()),
}

# French words whose h is aspirated: no elision before them.
ASPIRATED_H = {"Hache", "Harpie", "Haubert", "Heaume", "Héraut", "Hibou", "Hugues"}

FRENCH_ARTICLES = ("Le ", "La ", "Les ", "L'")
PORTUGUESE_ARTICLES = ("O ", "A ", "Os ", "As ")


def head_noun(name, lang):
    """The word that gives the name its gender: the first one after an article and the leading
    adjectives."""
    words = name.split(" ")
    if lang == "fr" and words[0].startswith("L'"):
        words = [words[0][2:]] + words[1:]
    elif words[0] in ("Le", "La", "Les", "O", "A", "Os", "As"):
        words = words[1:]
    while len(words) > 1 and words[0] in LEADING_ADJECTIVES[lang]:
        words = words[1:]
    return words[0][:1].upper() + words[0][1:]


def first_word(name):
    """The first word after the article, where elision happens."""
    if name.startswith("L'"):
        name = name[2:]
    words = name.split(" ")
    if words[0] in ("Le", "La", "Les") and len(words) > 1:
        words = words[1:]
    return words[0]


def mark_of(name, lang):
    """The letters of the name's grammar mark, or raises ValueError for an unknown head noun."""
    articles = FRENCH_ARTICLES if lang == "fr" else PORTUGUESE_ARTICLES
    article = next((a for a in articles if name.startswith(a)), None)
    head = head_noun(name, lang)
    aspirated = "h" if lang == "fr" and first_word(name) in ASPIRATED_H else ""
    if article in ("Le ", "La ", "O ", "A ", "Os ", "As "):
        return aspirated  # the article shows gender and number
    if head in PLURAL[lang]:
        gender = PLURAL[lang][head]
        return ("f" if gender == "f" else "") + "p" + aspirated
    if head in FEMININE[lang]:
        return "f" + aspirated
    if head in MASCULINE[lang]:
        return aspirated
    raise ValueError(f"no gender known for the head noun {head!r} of {name!r} ({lang}); "
                     "add it to tools/content_src/name_grammar.py")


def marked(name, lang, override=None):
    """The name cell: the name and its mark ("Goule|f"); `override` replaces the looked-up mark."""
    mark = mark_of(name, lang) if override is None else override
    return f"{name}|{mark}" if mark else name


def marked_names(names, overrides=None):
    """A six-language name tuple (ja, en, cn, fr, po, ko) with the French and Portuguese marked.
    `overrides` maps "fr"/"po" to a mark for names the head-noun rule gets wrong."""
    overrides = overrides or {}
    out = list(names)
    out[3] = marked(names[3], "fr", overrides.get("fr"))
    out[4] = marked(names[4], "po", overrides.get("po"))
    return tuple(out)


def mark_knight(names, gender):
    """A knight's names with his or her gender ("m" or "f") in French and Portuguese."""
    out = list(names)
    fr_mark = ("f" if gender == "f" else "") + ("h" if names[3] in ASPIRATED_H else "")
    po_mark = "f" if gender == "f" else ""
    out[3] = f"{names[3]}|{fr_mark}" if fr_mark else names[3]
    out[4] = f"{names[4]}|{po_mark}" if po_mark else names[4]
    return tuple(out)
