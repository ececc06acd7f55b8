// Names put into texts: the grammar marks of the name columns, the forms the texts ask for, and
// every text rendered with every name it can take in French, Portuguese and Korean, read for the
// faults a plain substitution makes ("de Le", "em O", "이(가)", "Goule est terrassé").

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "check_support.h"
#include "shell/grammar/name.h"
#include "shell/grammar/placeholders.h"
#include "shell/language.h"

namespace bs::content_check {
namespace {

using grammar::Name;

struct LanguageColumn {
    Language language;
    std::string_view column;  // the column's name in its table
};

// One text the game may show, with the names its placeholders take.
struct TextCell {
    MasterTable table;
    int row;
    std::string column;
    Language language;
    std::string label;  // the row's key or id, for the reader
    const std::string* text;
};

// The names a placeholder key takes, in one language.
using NamesByKey = std::map<std::string, std::vector<std::pair<std::string, Name>>>;

constexpr std::array<Language, 3> kInflected = {Language::FR, Language::PT, Language::KO};

int LanguageIndex(Language language) {
    return static_cast<int>(language);
}

// --- The name columns ---

template <typename Row>
using NameColumns = std::array<std::pair<std::string_view, std::string Row::*>, 6>;

// In Language order (Ja, En, Cn, Fr, Pt, Ko).
NameColumns<Entity_Name::Param> KnightColumns() {
    using P = Entity_Name::Param;
    return {{{"Jp", &P::Jp},
             {"En", &P::En},
             {"Cn", &P::Cn},
             {"Fr", &P::Fr},
             {"Pr", &P::Pr},
             {"Ko", &P::Ko}}};
}

NameColumns<Entity_EnemyData::Param> EnemyColumns() {
    using P = Entity_EnemyData::Param;
    return {{{"EnemyName", &P::EnemyName},
             {"EnemyNameEn", &P::EnemyNameEn},
             {"EnemyNameCn", &P::EnemyNameCn},
             {"EnemyNameFr", &P::EnemyNameFr},
             {"EnemyNamePo", &P::EnemyNamePo},
             {"EnemyNameKo", &P::EnemyNameKo}}};
}

NameColumns<Entity_EquipList::Param> EquipColumns() {
    using P = Entity_EquipList::Param;
    return {{{"EquipNameJp", &P::EquipNameJp},
             {"EquipNameEn", &P::EquipNameEn},
             {"EquipNameCn", &P::EquipNameCn},
             {"EquipNameFr", &P::EquipNameFr},
             {"EquipNamePo", &P::EquipNamePo},
             {"EquipNameKo", &P::EquipNameKo}}};
}

NameColumns<Entity_ItemData::Param> ItemColumns() {
    using P = Entity_ItemData::Param;
    return {{{"ItemName", &P::ItemName},
             {"ItemNameEn", &P::ItemNameEn},
             {"ItemNameCn", &P::ItemNameCn},
             {"ItemNameFr", &P::ItemNameFr},
             {"ItemNamePo", &P::ItemNamePo},
             {"ItemNameKo", &P::ItemNameKo}}};
}

NameColumns<Entity_MaterialData::Param> MaterialColumns() {
    using P = Entity_MaterialData::Param;
    return {{{"Name", &P::Name},
             {"NameEn", &P::NameEn},
             {"NameCn", &P::NameCn},
             {"NameFr", &P::NameFr},
             {"NamePo", &P::NamePo},
             {"NameKo", &P::NameKo}}};
}

template <typename Row>
void CheckMarks(std::vector<Problem>& problems, MasterTable table, const std::vector<Row>& rows,
                const NameColumns<Row>& columns) {
    ForEachRow(rows, [&](const Row& row, int n) {
        for (int i = 0; i < kLanguageCount; ++i) {
            const auto& [column, field] = columns[static_cast<std::size_t>(i)];
            for (const std::string& what :
                 grammar::MarkProblems(row.*field, static_cast<Language>(i))) {
                Report(problems, table, n, column, what);
            }
        }
    });
}

// Every row's name in one language, as the game puts it into texts.
template <typename Row>
void AddNames(std::vector<std::pair<std::string, Name>>& names, const std::vector<Row>& rows,
              const NameColumns<Row>& columns, Language language, grammar::NameKind kind) {
    const auto& field = columns[static_cast<std::size_t>(LanguageIndex(language))].second;
    for (const Row& row : rows) {
        const std::string& cell = row.*field;
        names.emplace_back(std::string(grammar::WithoutMark(cell)),
                           grammar::ReadName(cell, language, kind));
    }
}

NamesByKey NamesFor(const MasterData& data, Language language) {
    NamesByKey names;
    AddNames(names["Player"], data.nameList(), KnightColumns(), language,
             grammar::NameKind::Proper);
    AddNames(names["Enemy"], data.enemyDataList(), EnemyColumns(), language,
             grammar::NameKind::Proper);
    auto& items = names["Item"];
    AddNames(items, data.itemDataList(), ItemColumns(), language, grammar::NameKind::Common);
    AddNames(items, data.equipDataList(), EquipColumns(), language, grammar::NameKind::Common);
    AddNames(items, data.materialDataList(), MaterialColumns(), language,
             grammar::NameKind::Common);
    names["itemName"] = items;
    return names;
}

// --- The texts that take names ---

struct TextFamily {
    std::vector<TextCell> cells;
    // The placeholder keys that take names, and where a key takes another key's names.
    std::map<std::string, std::string> nameKeys;
    // Keys the game fills with the name as shown, without its gender or article
    // (LanguageManager::FillShownName), in every row ("") or in the row of that key: French and
    // Portuguese may ask no form of them.
    std::multimap<std::string, std::string> shownOnlyKeys;
};

template <typename Row>
void AddCells(std::vector<TextCell>& cells, MasterTable table, const std::vector<Row>& rows,
              std::initializer_list<std::pair<LanguageColumn, std::string Row::*>> columns,
              const std::function<std::string(const Row&)>& label) {
    ForEachRow(rows, [&](const Row& row, int n) {
        for (const auto& [where, field] : columns) {
            cells.push_back(
                {table, n, std::string(where.column), where.language, label(row), &(row.*field)});
        }
    });
}

std::vector<TextFamily> Families(const MasterData& data) {
    std::vector<TextFamily> families;
    {
        TextFamily strings;
        using P = Entity_StringData::Param;
        AddCells<P>(strings.cells, MasterTable::StringData, data.stringDataList(),
                    {{{Language::JA, "Jp"}, &P::Jp},
                     {{Language::EN, "En"}, &P::En},
                     {{Language::CN, "Ch"}, &P::Ch},
                     {{Language::FR, "Fr"}, &P::Fr},
                     {{Language::PT, "Pr"}, &P::Pr},
                     {{Language::KO, "Ko"}, &P::Ko}},
                    [](const P& row) { return row.Enum; });
        strings.nameKeys = {{"Player", "Player"},
                            {"Enemy", "Enemy"},
                            {"Item", "Item"},
                            {"itemName", "itemName"},
                            {"BadStatus", "BadStatus"}};
        strings.shownOnlyKeys = {{"", "BadStatus"}, {"ITEM_DISPOSE", "Item"}};
        families.push_back(std::move(strings));
    }
    {
        TextFamily actions;
        using P = Entity_ActionData::Param;
        AddCells<P>(actions.cells, MasterTable::ActionData, data.actionDataList(),
                    {{{Language::JA, "ActionComment1"}, &P::ActionComment1},
                     {{Language::EN, "ActionComment1_En"}, &P::ActionComment1_En},
                     {{Language::CN, "ActionComment1_Cn"}, &P::ActionComment1_Cn},
                     {{Language::FR, "ActionComment1_Fr"}, &P::ActionComment1_Fr},
                     {{Language::PT, "ActionComment1_Po"}, &P::ActionComment1_Po},
                     {{Language::KO, "ActionComment1_Ko"}, &P::ActionComment1_Ko},
                     {{Language::JA, "ActionComment2"}, &P::ActionComment2},
                     {{Language::EN, "ActionComment2_En"}, &P::ActionComment2_En},
                     {{Language::CN, "ActionComment2_Cn"}, &P::ActionComment2_Cn},
                     {{Language::FR, "ActionComment2_Fr"}, &P::ActionComment2_Fr},
                     {{Language::PT, "ActionComment2_Po"}, &P::ActionComment2_Po},
                     {{Language::KO, "ActionComment2_Ko"}, &P::ActionComment2_Ko}},
                    [](const P& row) { return "action " + std::to_string(row.ActionId); });
        actions.nameKeys = {{"Player", "Player"}, {"Enemy", "Enemy"}};
        families.push_back(std::move(actions));
    }
    {
        TextFamily items;
        using P = Entity_ItemData::Param;
        AddCells<P>(items.cells, MasterTable::ItemData, data.itemDataList(),
                    {{{Language::JA, "ItemComment2"}, &P::ItemComment2},
                     {{Language::EN, "ItemComment2En"}, &P::ItemComment2En},
                     {{Language::CN, "ItemComment2Cn"}, &P::ItemComment2Cn},
                     {{Language::FR, "ItemComment2Fr"}, &P::ItemComment2Fr},
                     {{Language::PT, "ItemComment2Po"}, &P::ItemComment2Po},
                     {{Language::KO, "ItemComment2Ko"}, &P::ItemComment2Ko}},
                    [](const P& row) { return "item " + std::to_string(row.ItemID); });
        items.nameKeys = {{"Player", "Player"}};
        families.push_back(std::move(items));
    }
    {
        TextFamily skills;
        using P = Entity_EnemySkillData::Param;
        AddCells<P>(skills.cells, MasterTable::EnemySkillData, data.enemySkillDataList(),
                    {{{Language::JA, "EnemySkillComment1"}, &P::EnemySkillComment1},
                     {{Language::EN, "EnemySkillComment1_En"}, &P::EnemySkillComment1_En},
                     {{Language::CN, "EnemySkillComment1_Cn"}, &P::EnemySkillComment1_Cn},
                     {{Language::FR, "EnemySkillComment1_Fr"}, &P::EnemySkillComment1_Fr},
                     {{Language::PT, "EnemySkillComment1_Po"}, &P::EnemySkillComment1_Po},
                     {{Language::KO, "EnemySkillComment1_Ko"}, &P::EnemySkillComment1_Ko},
                     {{Language::JA, "EnemySkillComment2"}, &P::EnemySkillComment2},
                     {{Language::EN, "EnemySkillComment2_En"}, &P::EnemySkillComment2_En},
                     {{Language::CN, "EnemySkillComment2_Cn"}, &P::EnemySkillComment2_Cn},
                     {{Language::FR, "EnemySkillComment2_Fr"}, &P::EnemySkillComment2_Fr},
                     {{Language::PT, "EnemySkillComment2_Po"}, &P::EnemySkillComment2_Po},
                     {{Language::KO, "EnemySkillComment2_Ko"}, &P::EnemySkillComment2_Ko},
                     {{Language::JA, "EnemySkillComment3"}, &P::EnemySkillComment3},
                     {{Language::EN, "EnemySkillComment3_En"}, &P::EnemySkillComment3_En},
                     {{Language::CN, "EnemySkillComment3_Cn"}, &P::EnemySkillComment3_Cn},
                     {{Language::FR, "EnemySkillComment3_Fr"}, &P::EnemySkillComment3_Fr},
                     {{Language::PT, "EnemySkillComment3_Po"}, &P::EnemySkillComment3_Po},
                     {{Language::KO, "EnemySkillComment3_Ko"}, &P::EnemySkillComment3_Ko}},
                    [](const P& row) { return "skill " + std::to_string(row.EnemySkillID); });
        // A skill's "{0}" is the enemy's name.
        skills.nameKeys = {{"Player", "Player"}, {"0", "Enemy"}};
        families.push_back(std::move(skills));
    }
    return families;
}

// --- What a rendered text must not read ---

// Articles a plain substitution leaves after a preposition.
constexpr std::array<std::string_view, 12> kFrenchFaults = {
    "de Le ", "de La ", "de Les ", "de L'",   "à Le ", "à Les ",
    "à La ",  "à L'",   "de le ",  "de les ", "à le ", "à les ",
};
constexpr std::array<std::string_view, 16> kPortugueseFaults = {
    "de O ",  "de A ",  "de Os ", "de As ", "em O ", "em A ", "em Os ", "em As ",
    "por O ", "por A ", "de o ",  "de os ", "em o ", "em a ", "por o ", "por a ",
};

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
           (static_cast<unsigned char>(c) >= 0x80);
}

// The length of the letter that starts at `at` (ASCII, a hyphen, or a Latin letter with an
// accent, U+00C0 to U+027F, two bytes in UTF-8), or 0 when none does ("…", a space, a digit).
std::size_t LetterAt(std::string_view text, std::size_t at) {
    const auto c = static_cast<unsigned char>(text[at]);
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-') {
        return 1;
    }
    return c >= 0xC3 && c <= 0xC9 && at + 1 < text.size() ? 2 : 0;
}

// Whether a clause starts at `at`: the text's start, or after a comma or a sentence's end.
bool StartsClause(const std::string& text, std::size_t at) {
    std::size_t before = at;
    while (before > 0 && text[before - 1] == ' ') {
        --before;
    }
    if (before == 0) {
        return true;
    }
    if (before == at) {
        return false;
    }
    const std::string_view head = std::string_view(text).substr(0, before);
    for (std::string_view end : {".", "!", "?", ";", ":", ",", "\u2026", "\u00bb"}) {
        if (head.ends_with(end)) {
            return true;
        }
    }
    return false;
}

// The word right after a copula that follows the name ("Goule est terrassé"), or empty.
std::string WordAfterCopula(const std::string& rendered, const std::string& name,
                            Language language) {
    static const std::array<std::string_view, 5> kFrench = {" est ", " s'est ", " reste ",
                                                            " semble ", " devient "};
    static const std::array<std::string_view, 6> kPortuguese = {" foi ", " está ",   " ficou ",
                                                                " é ",   " parece ", " fica "};
    for (std::size_t at = rendered.find(name); at != std::string::npos;
         at = rendered.find(name, at + 1)) {
        if (!StartsClause(rendered, at)) {
            continue;  // "la malédiction d'Aldric est brisée": the name is not the subject
        }
        const std::string_view after = std::string_view(rendered).substr(at + name.size());
        auto word = [&](std::string_view copula) -> std::string {
            if (!after.starts_with(copula)) {
                return {};
            }
            std::string_view rest = after.substr(copula.size());
            std::size_t end = 0;
            while (end < rest.size() && LetterAt(rest, end) > 0) {
                end += LetterAt(rest, end);
            }
            return std::string(rest.substr(0, end));
        };
        if (language == Language::FR) {
            for (std::string_view copula : kFrench) {
                if (std::string w = word(copula); !w.empty()) {
                    return w;
                }
            }
        } else {
            for (std::string_view copula : kPortuguese) {
                if (std::string w = word(copula); !w.empty()) {
                    return w;
                }
            }
        }
    }
    return {};
}

// Whether a participle or adjective plainly shows the other gender than the name's: French
// "-é", "-i", "-u", "-is", "-ant" against "-ée", "-ie", "-ue", "-ise", "-ante"; Portuguese "-o"
// against "-a".
bool Disagrees(const std::string& word, grammar::Gender gender, Language language) {
    auto ends = [&](std::string_view end) { return std::string_view(word).ends_with(end); };
    const bool feminine = gender == grammar::Gender::Feminine;
    if (language == Language::FR) {
        const bool masculine = ends("é") || ends("i") || ends("u") || ends("is") || ends("ant") ||
                               ends("mort-vivant") || ends("prêt");
        const bool femForm =
            ends("ée") || ends("ie") || ends("ue") || ends("ise") || ends("ante") || ends("prête");
        return feminine ? masculine : femForm;
    }
    const bool masculine = ends("ado") || ends("ido") || ends("oto") || ends("ento");
    const bool femForm = ends("ada") || ends("ida") || ends("ota") || ends("enta");
    return feminine ? masculine : femForm;
}

// Whether `fault` stands in `text` as whole words ("por a " in "depor a espada" does not).
bool HasWords(const std::string& text, std::string_view fault) {
    for (std::size_t at = text.find(fault); at != std::string::npos;
         at = text.find(fault, at + 1)) {
        if (at == 0 || !IsLetter(text[at - 1])) {
            return true;
        }
    }
    return false;
}

// What reads wrong in `rendered`, the text with `name` put in; empty when it reads right.
std::string RenderedFault(const std::string& rendered, const std::string& shown, const Name& name,
                          Language language) {
    if (language == Language::FR) {
        for (std::string_view fault : kFrenchFaults) {
            if (HasWords(rendered, fault)) {
                return "reads \"" + std::string(fault) + "\"";
            }
        }
        // "de Aldric" for "d'Aldric": the name put after a plain "de" where it elides.
        static constexpr std::string_view kVowels[] = {"A", "E", "I", "O", "U", "É", "È", "Ê", "Œ"};
        const bool vowel = std::any_of(std::begin(kVowels), std::end(kVowels),
                                       [&](std::string_view v) { return shown.starts_with(v); });
        if (vowel && name.article.empty() && HasWords(rendered, "de " + shown)) {
            return "reads \"de " + shown + "\" without elision";
        }
    } else if (language == Language::PT) {
        for (std::string_view fault : kPortugueseFaults) {
            if (HasWords(rendered, fault)) {
                return "reads \"" + std::string(fault) + "\"";
            }
        }
    }
    if (language == Language::KO) {
        if (const std::string dual = grammar::DualParticleIn(rendered); !dual.empty()) {
            return "keeps the dual particle \"" + dual + "\"";
        }
        return {};
    }
    const std::string word = WordAfterCopula(rendered, shown, language);
    if (!word.empty() && Disagrees(word, name.gender, language)) {
        return "\"" + word + "\" disagrees with the name's gender";
    }
    return {};
}

void CheckFormsOf(std::vector<Problem>& problems, const TextFamily& family) {
    for (const TextCell& cell : family.cells) {
        for (const grammar::Placeholder& placeholder : grammar::FindPlaceholders(*cell.text)) {
            const bool hasForm = !placeholder.form.empty() || !placeholder.choices.empty();
            if (!hasForm) {
                continue;
            }
            if (!family.nameKeys.count(placeholder.key)) {
                Report(problems, cell.table, cell.row, cell.column,
                       cell.label + ": " + placeholder.written +
                           " asks a form of a placeholder that is not a name");
                continue;
            }
            const bool gendered = cell.language == Language::FR || cell.language == Language::PT;
            const auto shownOnly = [&](const std::string& row) {
                const auto [first, last] = family.shownOnlyKeys.equal_range(row);
                return std::any_of(first, last, [&](const auto& entry) {
                    return entry.second == placeholder.key;
                });
            };
            if (gendered && (shownOnly("") || shownOnly(cell.label))) {
                Report(problems, cell.table, cell.row, cell.column,
                       cell.label + ": " + placeholder.written +
                           " asks a form of a name the game fills without its gender");
                continue;
            }
            if (auto problem = grammar::FormProblem(placeholder, cell.language)) {
                Report(problems, cell.table, cell.row, cell.column, cell.label + ": " + *problem);
            }
        }
        if (cell.language == Language::KO) {
            if (const std::string dual = grammar::DualParticleIn(*cell.text); !dual.empty()) {
                Report(problems, cell.table, cell.row, cell.column,
                       cell.label + ": the dual particle \"" + dual +
                           "\"; ask for the form instead ({Enemy:가})");
            }
        }
    }
}

// Status names that "{BadStatus}" takes, as the game shows them.
std::vector<std::pair<std::string, Name>> StatusNames(const MasterData& data, Language language) {
    std::vector<std::pair<std::string, Name>> names;
    static constexpr std::array<std::string_view, 5> kKeys = {"BE_STATUS_POISON", "BE_STATUS_BLEED",
                                                              "BE_STATUS_PARALYSIS",
                                                              "BE_STATUS_STONE", "BE_STATUS_CURCE"};
    for (std::string_view key : kKeys) {
        if (const Entity_StringData::Param* row = data.GetStringData(key)) {
            const std::string* columns[6] = {&row->Jp, &row->En, &row->Ch,
                                             &row->Fr, &row->Pr, &row->Ko};
            const std::string& text = *columns[LanguageIndex(language)];
            names.emplace_back(text, Name::Plain(text, grammar::NameKind::Common));
        }
    }
    return names;
}

}  // namespace

// The grammar marks of the name columns are known letters that agree with the name's article,
// and only French and Portuguese names carry them.
BS_CONTENT_CHECK(name_grammar_marks) {
    const MasterData* data = context.data;
    if (!data) {
        return;
    }
    if (data->IsLoaded(MasterTable::Name)) {
        CheckMarks(problems, MasterTable::Name, data->nameList(), KnightColumns());
    }
    if (data->IsLoaded(MasterTable::EnemyData)) {
        CheckMarks(problems, MasterTable::EnemyData, data->enemyDataList(), EnemyColumns());
    }
    if (data->IsLoaded(MasterTable::EquipList)) {
        CheckMarks(problems, MasterTable::EquipList, data->equipDataList(), EquipColumns());
    }
    if (data->IsLoaded(MasterTable::ItemData)) {
        CheckMarks(problems, MasterTable::ItemData, data->itemDataList(), ItemColumns());
    }
    if (data->IsLoaded(MasterTable::MaterialData)) {
        CheckMarks(problems, MasterTable::MaterialData, data->materialDataList(),
                   MaterialColumns());
    }
}

// Every form a text asks for is one its language knows, on a placeholder that is a name; no
// Korean text keeps a particle written both ways.
BS_CONTENT_CHECK(placeholder_forms) {
    const MasterData* data = context.data;
    if (!data) {
        return;
    }
    for (const TextFamily& family : Families(*data)) {
        CheckFormsOf(problems, family);
    }
}

// Every text that takes a name, put together with every name it can take in French, Portuguese
// and Korean, reads right: no article left after a preposition, no dual particle, no participle
// of the other gender. One problem per text and fault, with the first name that shows it.
BS_CONTENT_CHECK(rendered_names) {
    const MasterData* data =
        Need(context, MasterTable::StringData, MasterTable::Name, MasterTable::EnemyData,
             MasterTable::ItemData, MasterTable::EquipList, MasterTable::MaterialData,
             MasterTable::ActionData, MasterTable::EnemySkillData);
    if (!data) {
        return;
    }
    const std::vector<TextFamily> families = Families(*data);
    for (Language language : kInflected) {
        NamesByKey names = NamesFor(*data, language);
        names["BadStatus"] = StatusNames(*data, language);
        for (const TextFamily& family : families) {
            for (const TextCell& cell : family.cells) {
                if (cell.language != language) {
                    continue;
                }
                std::set<std::string> reported;
                for (const auto& [key, namesKey] : family.nameKeys) {
                    if (cell.text->find("{" + key) == std::string::npos) {
                        continue;
                    }
                    for (const auto& [shown, name] : names[namesKey]) {
                        const std::string rendered =
                            grammar::FillName(*cell.text, key, name, language);
                        const std::string fault =
                            RenderedFault(rendered, name.Shown(), name, language);
                        if (fault.empty() || !reported.insert(fault).second) {
                            continue;
                        }
                        Report(problems, cell.table, cell.row, cell.column,
                               cell.label + " with \"" + shown + "\" " + fault + ": " + rendered);
                    }
                }
            }
        }
    }
}

}  // namespace bs::content_check
