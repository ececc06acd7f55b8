// Translations that lost something on the way: a placeholder the English fills but the
// translation dropped (the figure or the name would silently vanish), and a text in the wrong
// script for its column (English left in the Japanese, Chinese or Korean column, Hangul in the
// Chinese one, kana in the Chinese or Korean one, CJK in a European one).

#include <algorithm>
#include <array>
#include <iterator>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "check_support.h"
#include "text_placeholders.h"

namespace bs::content_check {
namespace {

// English, French and Portuguese share `Latin`, so a text left in English in the French column
// cannot be noticed by its script.
enum class Script { Japanese, Chinese, Korean, Latin };

// A text in its six languages, in the order Japanese, English, Chinese, French, Portuguese,
// Korean.
template <typename Row>
using LanguageColumns = std::array<std::pair<std::string_view, std::string Row::*>, 6>;
// Matched to `LanguageColumns` by index: entry i is the script expected in column i, so the two
// orders must change together.
constexpr std::array<Script, 6> kScripts = {Script::Japanese, Script::Latin, Script::Chinese,
                                            Script::Latin,    Script::Latin, Script::Korean};
// Index of the English column in a `LanguageColumns`, whose placeholders the other five are
// measured against.
constexpr std::size_t kEnglish = 1;

// Words the game shows in Latin letters in every language (abbreviations of the figures, the
// language buttons' own names), and texts shown in their own script in every column.
constexpr std::string_view kLatinWordsEverywhere[] = {
    "OK",  "MAX", "HP",      "MP",       "AP",        "PA",        "Lv",  "LV",
    "VIT", "STR", "DEX",     "INT",      "MEN",       "AGI",       "CHA", "ATK",
    "DEF", "MAG", "English", "Français", "Português", "Bloodspire"};
// Compared with the whole text, not word by word: "한국어" passes in any column, but a longer
// sentence containing it is scanned as usual.
constexpr std::string_view kTextsEverywhere[] = {"日本語", "简体中文", "繁體中文", "한국어"};

// Hiragana and katakana, whose Unicode blocks lie next to each other.
bool IsKana(char32_t c) {
    return c >= 0x3040 && c <= 0x30FF;
}
// The unified ideographs and their Extension A. Japanese and Chinese share them, so Han alone
// cannot tell those two apart; kana does.
bool IsHan(char32_t c) {
    return (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF);
}
// Whole syllables, then the single jamo, then the compatibility jamo.
bool IsHangul(char32_t c) {
    return (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0x1100 && c <= 0x11FF) ||
           (c >= 0x3130 && c <= 0x318F);
}
// The accented letters up to U+024F are needed so that "Português" is read as one word. Digits,
// spaces and ASCII punctuation belong to no script.
bool IsLatinLetter(char32_t c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= 0xC0 && c <= 0x24F);
}

// What the text is written in, placeholders and the words above left out.
struct ScriptsUsed {
    // Set only by a word that is not in `kLatinWordsEverywhere`, so "HP 10" leaves it false.
    bool latin = false;
    bool kana = false;
    bool han = false;
    bool hangul = false;
};

// The code point at `at` (U+FFFD for a broken sequence), and `at` moved past it. Read in place:
// the game runs this over every text at each start.
char32_t NextCodepoint(std::string_view text, std::size_t& at) {
    // A plain char may be signed; without the cast a byte such as 0xC3 could turn negative and
    // break the shifts and comparisons below.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    // The high bits of the first byte give the length of the sequence. A continuation byte (0x80
    // to 0xBF) cannot start one and gets 0.
    const int length = lead < 0x80           ? 1
                       : (lead >> 5) == 0x6  ? 2
                       : (lead >> 4) == 0xE  ? 3
                       : (lead >> 3) == 0x1E ? 4
                                             : 0;
    // Also catches a sequence cut off by the end of the text, which the loop below would otherwise
    // read past.
    if (length == 0 || at + length > text.size()) {
        ++at;
        return 0xFFFD;
    }
    // The mask keeps the payload bits of the first byte, and each later byte adds six. For "é"
    // (0xC3 0xA9), 0xC3 & 0x1F is 3, and (3 << 6) | 0x29 gives 0xE9.
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
        // Moves on by one byte only, so a valid character that starts inside the broken sequence
        // is still read.
        if ((byte(at + k) & 0xC0) != 0x80) {
            ++at;
            return 0xFFFD;
        }
        c = (c << 6) | (byte(at + k) & 0x3F);
    }
    at += length;
    return c;
}

// Goes through the text by code point, but takes Latin letters a whole word at a time, since the
// exempt words can only be recognised complete.
ScriptsUsed ScanScripts(std::string_view text) {
    ScriptsUsed used;
    std::size_t at = 0;
    while (at < text.size()) {
        if (text[at] == '{') {
            // The whole placeholder is skipped, forms included, so the letters of "{Enemy:de}" do
            // not count as Latin. Without a closing brace the rest of the text is left out.
            const std::size_t close = text.find('}', at);
            at = close == std::string_view::npos ? text.size() : close + 1;
            continue;
        }
        const std::size_t start = at;
        const char32_t c = NextCodepoint(text, at);
        if (IsLatinLetter(c)) {
            std::size_t end = at;
            // `after` looks one code point ahead and `end` follows only if that was a letter, so
            // the character that ends the word is left for the next round.
            while (end < text.size()) {
                std::size_t after = end;
                if (!IsLatinLetter(NextCodepoint(text, after))) {
                    break;
                }
                end = after;
            }
            // The match is exact and case-sensitive: in "Lv5" the word is "Lv" and is exempt,
            // while "Lvs" is not.
            const std::string_view word = text.substr(start, end - start);
            if (std::find(std::begin(kLatinWordsEverywhere), std::end(kLatinWordsEverywhere),
                          word) == std::end(kLatinWordsEverywhere)) {
                used.latin = true;
            }
            at = end;
            continue;
        }
        used.kana |= IsKana(c);
        used.han |= IsHan(c);
        used.hangul |= IsHangul(c);
    }
    return used;
}

// Why the text does not belong in a column of this script, or empty.
std::string WrongScript(const std::string& text, Script script) {
    if (std::find(std::begin(kTextsEverywhere), std::end(kTextsEverywhere), text) !=
        std::end(kTextsEverywhere)) {
        return {};
    }
    const ScriptsUsed used = ScanScripts(text);
    switch (script) {
        case Script::Japanese:
            // Latin words are fine beside kana or Han; only a text without either is taken as
            // untranslated. An empty text or one of digits sets no flag and passes in every
            // column.
            if (used.latin && !used.kana && !used.han) {
                return "Latin letters only where a Japanese text is expected";
            }
            return used.hangul ? "Hangul in the Japanese text" : "";
        case Script::Chinese:
            if (used.latin && !used.han) {
                return "Latin letters only where a Chinese text is expected";
            }
            if (used.hangul) {
                return "Hangul in the Chinese text";
            }
            return used.kana ? "kana in the Chinese text (a Japanese text?)" : "";
        case Script::Korean:
            // Han is let through in a Korean text, but does not make up for missing Hangul when
            // Latin words are present.
            if (used.latin && !used.hangul) {
                return "Latin letters only where a Korean text is expected";
            }
            return used.kana ? "kana in the Korean text" : "";
        case Script::Latin:
            return used.kana || used.han || used.hangul ? "CJK letters in a European text" : "";
    }
    return {};
}

// Compares in one direction only: a placeholder the translation has and the English lacks is not
// reported. With an empty English text there is nothing to lose.
template <typename Row>
void CheckPlaceholders(std::vector<Problem>& problems, MasterTable table, const Row& row, int n,
                       const LanguageColumns<Row>& columns) {
    const std::string& english = row.*columns[kEnglish].second;
    std::set<std::string> filled = FindPlaceholders(english).names;
    // The message window fills "{Player}" in every text, so a translation may leave the knight's
    // name out.
    filled.erase("{Player}");
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const std::string& text = row.*columns[i].second;
        if (i == kEnglish || text.empty()) {
            continue;  // an empty text is the required texts' check's
        }
        const std::set<std::string> found = FindPlaceholders(text).names;
        std::set<std::string> lost;
        // std::set_difference needs sorted ranges, which std::set provides. With {0} and {Enemy}
        // in the English and only {Enemy} in the translation, `lost` is {0}.
        std::set_difference(filled.begin(), filled.end(), found.begin(), found.end(),
                            std::inserter(lost, lost.end()));
        if (!lost.empty()) {
            Report(problems, table, n, columns[i].first,
                   "drops " + Join(lost) + " that the English (" +
                       std::string(columns[kEnglish].first) + ") fills");
        }
    }
}

// Includes the English column, so CJK letters left there are reported as well.
template <typename Row>
void CheckScripts(std::vector<Problem>& problems, MasterTable table, const Row& row, int n,
                  const LanguageColumns<Row>& columns) {
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const std::string& text = row.*columns[i].second;
        if (const std::string why = WrongScript(text, kScripts[i]); !why.empty()) {
            Report(problems, table, n, columns[i].first, why + ": \"" + text + "\"");
        }
    }
}

// Every text of a table in its six languages; `placeholders` false where another check compares
// the placeholders already.
template <typename Row, std::size_t N>
void CheckTable(std::vector<Problem>& problems, const MasterData& data, MasterTable table,
                const std::vector<Row>& rows, const std::array<LanguageColumns<Row>, N>& texts,
                bool placeholders = true) {
    // A table that is not loaded is passed over without a problem.
    if (!data.IsLoaded(table)) {
        return;
    }
    ForEachRow(rows, [&](const Row& row, int n) {
        for (const LanguageColumns<Row>& columns : texts) {
            if (placeholders) {
                CheckPlaceholders(problems, table, row, n, columns);
            }
            CheckScripts(problems, table, row, n, columns);
        }
    });
}

// Needs a `P` naming the row type in the calling scope. The arguments must come in the order of
// `kScripts`, since position alone decides which script is expected; the stringised name is what a
// report shows.
#define BS_LANGUAGES(JP, EN, CN, FR, PO, KO)                                             \
    LanguageColumns<P> {                                                                 \
        {                                                                                \
            {#JP, &P::JP}, {#EN, &P::EN}, {#CN, &P::CN}, {#FR, &P::FR}, {#PO, &P::PO}, { \
#KO, &P::KO                                                              \
            }                                                                            \
        }                                                                                \
    }

}  // namespace

BS_CONTENT_CHECK(translations) {
    if (!context.data) {
        return;
    }
    const MasterData& data = *context.data;
    {
        using P = Entity_ActionData::Param;
        // Optional texts are included as well: an empty one passes both checks, so only those that
        // are filled in get judged.
        CheckTable(
            problems, data, MasterTable::ActionData, data.actionDataList(),
            std::array{BS_LANGUAGES(ActionName, ActionName_En, ActionName_Cn, ActionName_Fr,
                                    ActionName_Po, ActionName_Ko),
                       BS_LANGUAGES(ActionDesc1, ActionDesc1_En, ActionDesc1_Cn, ActionDesc1_Fr,
                                    ActionDesc1_Po, ActionDesc1_Ko),
                       BS_LANGUAGES(ActionDesc2, ActionDesc2_En, ActionDesc2_Cn, ActionDesc2_Fr,
                                    ActionDesc2_Po, ActionDesc2_Ko),
                       BS_LANGUAGES(ActionComment1, ActionComment1_En, ActionComment1_Cn,
                                    ActionComment1_Fr, ActionComment1_Po, ActionComment1_Ko),
                       BS_LANGUAGES(ActionComment2, ActionComment2_En, ActionComment2_Cn,
                                    ActionComment2_Fr, ActionComment2_Po, ActionComment2_Ko)});
    }
    {
        using P = Entity_EnemyData::Param;
        CheckTable(problems, data, MasterTable::EnemyData, data.enemyDataList(),
                   std::array{BS_LANGUAGES(EnemyName, EnemyNameEn, EnemyNameCn, EnemyNameFr,
                                           EnemyNamePo, EnemyNameKo),
                              BS_LANGUAGES(EnemyComment, EnemyComment_En, EnemyComment_Cn,
                                           EnemyComment_Fr, EnemyComment_Po, EnemyComment_Ko)});
    }
    {
        using P = Entity_EnemySkillData::Param;
        // The second comment is checked on every row that has one, even where `EnemySkillWait` is
        // 0.
        CheckTable(
            problems, data, MasterTable::EnemySkillData, data.enemySkillDataList(),
            std::array{
                BS_LANGUAGES(EnemySkillComment1, EnemySkillComment1_En, EnemySkillComment1_Cn,
                             EnemySkillComment1_Fr, EnemySkillComment1_Po, EnemySkillComment1_Ko),
                BS_LANGUAGES(EnemySkillComment2, EnemySkillComment2_En, EnemySkillComment2_Cn,
                             EnemySkillComment2_Fr, EnemySkillComment2_Po, EnemySkillComment2_Ko),
                BS_LANGUAGES(EnemySkillComment3, EnemySkillComment3_En, EnemySkillComment3_Cn,
                             EnemySkillComment3_Fr, EnemySkillComment3_Po, EnemySkillComment3_Ko)});
    }
    {
        using P = Entity_EquipList::Param;
        // "Lv" is among the exempt words, so that prefix may stand in any column.
        CheckTable(problems, data, MasterTable::EquipList, data.equipDataList(),
                   std::array{BS_LANGUAGES(EquipNameJp, EquipNameEn, EquipNameCn, EquipNameFr,
                                           EquipNamePo, EquipNameKo),
                              BS_LANGUAGES(Lv, Lv_En, Lv_Cn, Lv_Fr, Lv_Po, Lv_Ko)});
    }
    {
        using P = Entity_ItemData::Param;
        CheckTable(problems, data, MasterTable::ItemData, data.itemDataList(),
                   std::array{BS_LANGUAGES(ItemName, ItemNameEn, ItemNameCn, ItemNameFr, ItemNamePo,
                                           ItemNameKo),
                              BS_LANGUAGES(ItemComment1, ItemComment1En, ItemComment1Cn,
                                           ItemComment1Fr, ItemComment1Po, ItemComment1Ko),
                              BS_LANGUAGES(ItemComment2, ItemComment2En, ItemComment2Cn,
                                           ItemComment2Fr, ItemComment2Po, ItemComment2Ko)});
    }
    {
        using P = Entity_MaterialData::Param;
        CheckTable(problems, data, MasterTable::MaterialData, data.materialDataList(),
                   std::array{BS_LANGUAGES(Name, NameEn, NameCn, NameFr, NamePo, NameKo),
                              BS_LANGUAGES(Desc, DescEn, DescCn, DescFr, DescPo, DescKo)});
    }
    {
        using P = Entity_Name::Param;
        // The array type is spelled out because std::array{x}, with x itself a std::array, would
        // deduce a copy of x instead of an array holding one group.
        CheckTable(problems, data, MasterTable::Name, data.nameList(),
                   std::array<LanguageColumns<P>, 1>{BS_LANGUAGES(Jp, En, Cn, Fr, Pr, Ko)});
    }
    {
        // The interface texts' placeholders are compared by the string texts' check.
        using P = Entity_StringData::Param;
        // With `false`, only the scripts are checked.
        CheckTable(problems, data, MasterTable::StringData, data.stringDataList(),
                   std::array<LanguageColumns<P>, 1>{BS_LANGUAGES(Jp, En, Ch, Fr, Pr, Ko)}, false);
    }
}

}  // namespace bs::content_check
