#!/usr/bin/python3
"""Makes the fonts the browser version bundles: one face per script, cut down to the characters
that the game's texts use (the full Noto Sans CJK collection is about 19 MB; a phone should not
download it to show a few thousand characters).

    web-fonts.py OUT_DIR TEXT_SOURCE...

Every character found in the text sources (files or folders: the content tables, the sources)
is kept by the faces of its script: kana and kanji by the Japanese face, hanzi by the Chinese
face, Hangul by the Korean face; punctuation and Latin by all of them. The Latin face keeps
ASCII and Latin-1 whole as well. The fonts' licences go beside them.
"""

import os
import shutil
import sys

from fontTools import subset
from fontTools.ttLib import TTCollection, TTFont

NOTO_CJK = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"
DEJAVU = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
LICENCES = {
    "fonts-noto-cjk.copyright": "/usr/share/doc/fonts-noto-cjk/copyright",
    "fonts-dejavu-core.copyright": "/usr/share/doc/fonts-dejavu-core/copyright",
}
# The face of each script inside the Noto Sans CJK collection, by its family name.
CJK_FACES = {"ja.otf": "Noto Sans CJK JP", "zh.otf": "Noto Sans CJK SC", "ko.otf": "Noto Sans CJK KR"}
TEXT_SUFFIXES = (".csv", ".json", ".txt", ".cpp", ".h", ".md")


def is_hangul(c):
    return 0x1100 <= c <= 0x11FF or 0x3130 <= c <= 0x318F or 0xA960 <= c <= 0xA97F or \
        0xAC00 <= c <= 0xD7FF


def is_kana(c):
    return 0x3040 <= c <= 0x30FF or 0x31F0 <= c <= 0x31FF or 0xFF65 <= c <= 0xFF9F


def is_han(c):
    return 0x3400 <= c <= 0x4DBF or 0x4E00 <= c <= 0x9FFF or 0xF900 <= c <= 0xFAFF or c >= 0x20000


def characters_in(paths):
    found = set()
    for root in paths:
        files = [root] if os.path.isfile(root) else [
            os.path.join(folder, name) for folder, _, names in os.walk(root) for name in names
            if name.endswith(TEXT_SUFFIXES)]
        for path in files:
            with open(path, encoding="utf-8", errors="ignore") as text:
                found.update(ord(c) for c in text.read())
    return found


def face_number(collection, family):
    for number, font in enumerate(collection.fonts):
        if font["name"].getDebugName(1) == family:
            return number
    sys.exit(f"web-fonts: no face {family} in {NOTO_CJK}")


def cut(source, number, characters, out):
    options = subset.Options()
    options.font_number = number
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.notdef_outline = True
    options.desubroutinize = False
    font = subset.load_font(source, options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=sorted(characters))
    subsetter.subset(font)
    subset.save_font(font, out, options)


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    out_dir, sources = sys.argv[1], sys.argv[2:]
    os.makedirs(out_dir, exist_ok=True)
    used = {c for c in characters_in(sources) if c >= 0x20}
    common = {c for c in used if not (is_hangul(c) or is_kana(c) or is_han(c))}
    common |= set(range(0x20, 0x7F))
    keep = {
        "ja.otf": common | {c for c in used if is_kana(c) or is_han(c)},
        "zh.otf": common | {c for c in used if is_han(c)},
        "ko.otf": common | {c for c in used if is_hangul(c)},
    }
    collection = TTCollection(NOTO_CJK, lazy=True)
    for name, family in CJK_FACES.items():
        cut(NOTO_CJK, face_number(collection, family), keep[name], os.path.join(out_dir, name))
    cut(DEJAVU, 0, common | set(range(0xA0, 0x100)), os.path.join(out_dir, "latin.ttf"))
    for name, path in LICENCES.items():
        shutil.copyfile(path, os.path.join(out_dir, name))
    for name in sorted(os.listdir(out_dir)):
        if name.endswith((".otf", ".ttf")):
            glyphs = len(TTFont(os.path.join(out_dir, name), lazy=True).getGlyphOrder())
            size = os.path.getsize(os.path.join(out_dir, name))
            print(f"web-fonts: {name}: {glyphs} glyphs, {size // 1024} KB")


if __name__ == "__main__":
    main()
