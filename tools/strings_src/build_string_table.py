#!/usr/bin/env python3
"""Builds content/tables/Entity_StringData.csv from the text sources beside this script.

The sources (texts_*.txt, read in name order) hold one block per key, blocks separated by a
blank line: the key's name text on the first line, then exactly six lines with its text in
Japanese, English, Chinese (simplified), French, Portuguese and Korean. Inside a text, "\\n"
stands for a line break. Lines starting with "#" are comments.

The key order comes from src/shell/string_key.cpp, so the table always follows the enumeration.
The script refuses to write the table when a key is missing, doubled or unknown, when a text is
empty, or when the placeholders of a row differ between languages. French gets no-break spaces
before its high punctuation so that "!" never starts a line.

Usage: build_string_table.py [--check]   (--check compares instead of writing)
"""

import csv
import io
import pathlib
import re
import sys

HERE = pathlib.Path(__file__).resolve().parent
ROOT = HERE.parent.parent
KEY_SOURCE = ROOT / "src" / "shell" / "string_key.cpp"
TABLE = ROOT / "content" / "tables" / "Entity_StringData.csv"
COLUMNS = ["Enum", "Jp", "En", "Ch", "Fr", "Pr", "Ko"]
LANGS = COLUMNS[1:]
# "{Enemy}", and the same with a form ("{Enemy:de}", "{Enemy|é|ée}"): a row's languages must
# name the same placeholders, each in the forms its own grammar needs.
PLACEHOLDER = re.compile(r"\{([A-Za-z0-9_]+)(?:[:|][^{}]*)?\}")
NBSP = "\u00a0"

# Traditional forms that must not slip into the simplified Chinese column; each is a character
# whose simplified form differs and that this game's vocabulary is likely to need.
TRADITIONAL = set(
    "這個們來時會說對還點開關門進從後裡現麼頭動體氣傳語讀寫買賣錢寶劍戰鬥騎團層詛痺護衛擊"
    "殺敵獲經驗級屬風電術藥復歸狀態選擇確認設聲樂畫質閃爍題難廣購價錯誤請謝領裝備倉庫遺換"
    "鍛鐵獨將軍靈隨機嗎為無與並當讓給應該啟終結邊遠離響夠幾賞厲彈錄圖鑑詳細務險頁閉繼續捨"
    "棄脫顯隊長師殘盡滅僅雖聖惡紅歡亂變發廳處號壞陰陽傷療養癒鎧壺燈聽見覺義舊鋒銳"
)


def load_keys():
    text = KEY_SOURCE.read_text(encoding="utf-8")
    body = text.split("kStringKeyNames = {", 1)[1].split("};", 1)[0]
    return re.findall(r'"([^"]*)"', body)


def french_spacing(text):
    text = re.sub(r" ([!?:;»])", NBSP + r"\1", text)
    return re.sub(r"« ", "«" + NBSP, text)


def load_blocks(errors):
    blocks = {}
    for path in sorted(HERE.glob("texts_*.txt")):
        lines = [l.rstrip("\n") for l in path.read_text(encoding="utf-8").split("\n")]
        groups, current, start = [], [], 0
        for number, line in enumerate(lines, 1):
            if line.startswith("#"):
                continue
            if line.strip() == "":
                if current:
                    groups.append((start, current))
                current = []
                continue
            if not current:
                start = number
            current.append(line)
        if current:
            groups.append((start, current))
        for start, group in groups:
            where = f"{path.name}:{start}"
            key = group[0].strip()
            if len(group) != 7:
                errors.append(f"{where}: {key}: {len(group) - 1} text lines instead of 6")
                continue
            if key in blocks:
                errors.append(f"{where}: {key}: written twice")
                continue
            texts = [t.strip().replace("\\n", "\n") for t in group[1:]]
            texts[3] = french_spacing(texts[3])
            blocks[key] = (where, texts)
    return blocks


def validate(keys, blocks, errors):
    known = set(keys)
    for key, (where, _) in blocks.items():
        if key not in known:
            errors.append(f"{where}: {key}: not a StringKey name")
    for key in keys:
        if key not in blocks:
            errors.append(f"{key}: no text")
            continue
        where, texts = blocks[key]
        # "{Player}" is filled by the message window in every text, so a language may use it
        # (for a form of the knight's name) where the others do not.
        sets = [sorted(set("{" + k + "}" for k in PLACEHOLDER.findall(t)) - {"{Player}"})
                for t in texts]
        for lang, text, found in zip(LANGS, texts, sets):
            if not text:
                errors.append(f"{where}: {key}: empty {lang}")
            if found != sets[1]:
                errors.append(f"{where}: {key}: {lang} placeholders {found} differ from En {sets[1]}")
            if text.count("{") != text.count("}"):
                errors.append(f"{where}: {key}: unbalanced braces in {lang}")
        # A row that reads the same in every language is a language's own name ("日本語").
        bad = sorted(set(texts[2]) & TRADITIONAL) if len(set(texts)) > 1 else []
        if bad:
            errors.append(f"{where}: {key}: traditional characters in Ch: {''.join(bad)}")


def key_count():
    """The number of keys the enumeration declares (kStringKeyCount in string_key.h)."""
    header = (ROOT / "src" / "shell" / "string_key.h").read_text(encoding="utf-8")
    found = re.search(r"kStringKeyCount\s*=\s*(\d+)", header)
    return int(found.group(1)) if found else -1


def render(keys, blocks):
    out = io.StringIO()
    writer = csv.writer(out, lineterminator="\n", quoting=csv.QUOTE_MINIMAL)
    writer.writerow(COLUMNS)
    for key in keys:
        writer.writerow([key] + blocks[key][1])
    return out.getvalue()


def main():
    errors = []
    keys = load_keys()
    count = key_count()
    if len(keys) != count:
        errors.append(f"{KEY_SOURCE}: {len(keys)} key names instead of {count}")
    blocks = load_blocks(errors)
    validate(keys, blocks, errors)
    if errors:
        print("\n".join(errors), file=sys.stderr)
        return 1
    table = render(keys, blocks)
    if "--check" in sys.argv[1:]:
        if not TABLE.exists() or TABLE.read_text(encoding="utf-8") != table:
            print(f"{TABLE} is out of date; run {pathlib.Path(__file__).name}", file=sys.stderr)
            return 1
        return 0
    TABLE.parent.mkdir(parents=True, exist_ok=True)
    TABLE.write_text(table, encoding="utf-8", newline="")
    print(f"wrote {TABLE} ({len(keys)} rows)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
