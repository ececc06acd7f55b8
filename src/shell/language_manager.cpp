/*
 * Turns string keys and table rows into text in the current language. Lookups list their six
 * columns in the order of the Language enum; PickCell indexes them and returns the raw cell, and
 * Shown applies the pseudo-language last. Name cells still carry a grammar mark, which is either
 * cut off for display or read by Forms into a grammar::Name that FillName can put into a sentence.
 * A manager made without tables has no text to give until SingletonAwake has run. Labels do not
 * follow a language change by themselves; UpdateAllText refreshes the enabled ones.
 */
#include "shell/language_manager.h"

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/utf8.h"
#include "run/save_data_manager.h"
#include "shell/grammar/placeholders.h"

namespace bs {
namespace {

// The content tables, read once per process for every manager made without tables of its own
// (the title scene has no data manager).
const MasterData& ContentTables() {
    // Built on the first call and kept for the process, so without an engine at that moment the
    // tables stay empty from then on. Load problems are only logged and the data is used
    // regardless.
    static const MasterData tables = [] {
        MasterData data;
        if (Engine::HasCurrent()) {
            for (const std::string& problem :
                 data.Load(Engine::Current().Device().contentFolder / "tables")) {
                log::Warning(problem);
            }
        }
        return data;
    }();
    return tables;
}

// Accented stand-ins for the pseudo-language, chosen to stay readable.
std::string_view PseudoLetter(char c) {
    switch (c) {
        case 'a':
            return "à";
        case 'c':
            return "ç";
        case 'e':
            return "é";
        case 'h':
            return "ĥ";
        case 'i':
            return "ï";
        case 'n':
            return "ñ";
        case 'o':
            return "ö";
        case 'r':
            return "ŕ";
        case 's':
            return "š";
        case 't':
            return "ţ";
        case 'u':
            return "ü";
        case 'y':
            return "ý";
        case 'A':
            return "Å";
        case 'C':
            return "Ç";
        case 'E':
            return "É";
        case 'I':
            return "Ï";
        case 'L':
            return "Ŀ";
        case 'N':
            return "Ñ";
        case 'O':
            return "Ö";
        case 'S':
            return "Š";
        case 'T':
            return "Ţ";
        case 'U':
            return "Ü";
        default:
            return {};
    }
}

}  // namespace

LanguageManager::LanguageManager() : data_(nullptr) {}

// Keeps only a pointer, so the tables must outlive the manager. A pointer already set also stops
// SingletonAwake from turning to the shared tables.
LanguageManager::LanguageManager(const MasterData& data) : data_(&data) {}

void LanguageManager::SingletonAwake() {
    if (data_ == nullptr) {
        data_ = &ContentTables();
    }
    currentLanguage = SaveDataManager::LoadLanguage();
    // The launch setting overrides the saved language for this run only; nothing is saved.
    const std::string launch = GetEngine().LaunchSetting("language");
    // "xx" is not one of the language codes: it selects English as the source text and has Pseudo
    // accent it.
    if (launch == "xx") {
        isPseudo = true;
        currentLanguage = Language::EN;
    } else if (auto language = LanguageFromCode(launch)) {
        currentLanguage = *language;
    } else if (!launch.empty()) {
        log::Warning("Unknown language setting: " + launch);
    }
}

bool LanguageManager::IsKnownLanguage() const {
    const int value = static_cast<int>(currentLanguage);
    return value >= 0 && value < kLanguageCount;
}

template <class Row>
std::string LanguageManager::PickCell(const Row& row, std::string Row::*const (&columns)[6]) const {
    // The language is used as an array index below, so a value outside 0 to 5 has to stop here and
    // gives empty text.
    if (!IsKnownLanguage()) {
        return {};
    }
    // The columns must follow the enum values: French is 3 and reads the fourth entry. They all
    // have the same type, so a swapped pair would compile and show the wrong language.
    return row.*columns[static_cast<int>(currentLanguage)];
}

// Meant for cells without a grammar mark. Name cells use PickCell, because Pseudo would put "~]"
// behind the mark letters and cutting at the bar would then take the closing bracket too.
template <class Row>
std::string LanguageManager::Pick(const Row& row, std::string Row::*const (&columns)[6]) const {
    return Shown(PickCell(row, columns));
}

std::string LanguageManager::Shown(std::string text) const {
    return isPseudo ? Pseudo(text) : text;
}

std::string LanguageManager::GetString(StringKey key) const {
    if (data_ == nullptr) {
        return {};
    }
    const Entity_StringData::Param* row = StringRow(key);
    if (row == nullptr) {
        return {};
    }
    using P = Entity_StringData::Param;
    static constexpr std::string P::*columns[6] = {&P::Jp, &P::En, &P::Ch, &P::Fr, &P::Pr, &P::Ko};
    return Pick(*row, columns);
}

// Relies on the caller to check `data_` for null, as GetString does. Keys beyond the cache are
// looked up afresh on each call.
const Entity_StringData::Param* LanguageManager::StringRow(StringKey key) const {
    const auto position = static_cast<std::size_t>(key);
    if (position >= stringRows_.size()) {
        return data_->GetStringData(StringKeyName(key));
    }
    RowFound& found = stringRows_[position];
    // `looked` records a miss as well as a hit, so a key without a row is searched for only once.
    // The cache holds bare row pointers, which are good only while the tables keep their rows in
    // place.
    if (!found.looked) {
        found = {true, data_->GetStringData(StringKeyName(key))};
    }
    return found.row;
}

// The knight's name goes in after GetString has applied the pseudo-language, which leaves
// "{Player}" intact. Forms accents the name on its own, so neither part passes through Pseudo
// twice.
std::string LanguageManager::GetStringAndReplace(StringKey key) const {
    return FillKnightName(GetString(key));
}

// Returns the raw cell, mark included, for callers to cut or read. An unknown id is logged and
// gives an empty cell.
std::string LanguageManager::NameCell(int id) const {
    const Entity_Name::Param* row = data_ != nullptr ? data_->GetNameData(id) : nullptr;
    if (row == nullptr) {
        log::Warning("GetName: no knight name " + std::to_string(id));
        return {};
    }
    using P = Entity_Name::Param;
    static constexpr std::string P::*columns[6] = {&P::Jp, &P::En, &P::Cn, &P::Fr, &P::Pr, &P::Ko};
    return PickCell(*row, columns);
}

std::string LanguageManager::GetName(int id) const {
    // WithoutMark returns a view into the temporary cell, so the text is copied into a string
    // within the same statement, before that temporary is gone.
    return Shown(std::string(grammar::WithoutMark(NameCell(id))));
}

// English has no gender for ReadName, so under the pseudo-language a name stays in one piece, with
// no article split off.
Language LanguageManager::GrammarLanguage() const {
    return isPseudo ? Language::EN : currentLanguage;
}

grammar::Name LanguageManager::Forms(std::string_view cell, grammar::NameKind kind) const {
    grammar::Name name = grammar::ReadName(cell, GrammarLanguage(), kind);
    // Accents come after the mark has been read, since ReadName needs the cell as the table holds
    // it.
    if (isPseudo) {
        name.bare = Pseudo(name.bare);
    }
    return name;
}

grammar::Name LanguageManager::GetNameForms(int id) const {
    return Forms(NameCell(id), grammar::NameKind::Proper);
}

grammar::Name LanguageManager::GetMonsterNameForms(const Entity_EnemyData::Param& data) const {
    return Forms(MonsterNameCell(data), grammar::NameKind::Proper);
}

grammar::Name LanguageManager::GetItemNameForms(const Entity_ItemData::Param& data) const {
    return Forms(ItemNameCell(data), grammar::NameKind::Common);
}

grammar::Name LanguageManager::GetEquipNameForms(const Entity_EquipList::Param& data) const {
    return Forms(EquipNameCell(data), grammar::NameKind::Common);
}

grammar::Name LanguageManager::GetMaterialNameForms(const Entity_MaterialData::Param& data) const {
    return Forms(MaterialNameCell(data), grammar::NameKind::Common);
}

std::string LanguageManager::GetItemName(const Entity_ItemData::Param& data) const {
    return Shown(std::string(grammar::WithoutMark(ItemNameCell(data))));
}

std::string LanguageManager::GetMonsterName(const Entity_EnemyData::Param& data) const {
    return Shown(std::string(grammar::WithoutMark(MonsterNameCell(data))));
}

std::string LanguageManager::GetMaterialName(const Entity_MaterialData::Param& data) const {
    return Shown(std::string(grammar::WithoutMark(MaterialNameCell(data))));
}

std::string LanguageManager::FillName(std::string text, std::string_view key,
                                      const grammar::Name& name) const {
    return grammar::FillName(std::move(text), key, name, GrammarLanguage());
}

std::string LanguageManager::FillShownName(std::string text, std::string_view key,
                                           std::string name) {
    // Only the finished text is known here, so the name counts as masculine singular, and in
    // French or Portuguese a choice of two or four takes its first form. When no manager exists,
    // English is used and a choice is filled with the name itself.
    const grammar::Name plain = grammar::Name::Plain(std::move(name), grammar::NameKind::Common);
    if (const LanguageManager* language = Inst()) {
        return language->FillName(std::move(text), key, plain);
    }
    return grammar::FillName(std::move(text), key, plain, Language::EN);
}

// Without a source for the id, or when it gives none, the text comes back with "{Player}" still in
// it.
std::string LanguageManager::FillKnightName(std::string text) const {
    if (knightNameId) {
        if (std::optional<int> id = knightNameId()) {
            return FillName(std::move(text), "Player", GetNameForms(*id));
        }
    }
    return text;
}

// The arguments after the table are member names in enum order, Japanese first. This macro goes
// through Pick and gives text ready to show; its CELL counterpart below goes through PickCell, so
// that name cells keep their mark for WithoutMark and ReadName.
#define BS_LANGUAGE_LOOKUP(Function, Table, Ja, En, Cn, Fr, Po, Ko)             \
    std::string LanguageManager::Function(const Table::Param& data) const {     \
        using P = Table::Param;                                                 \
        static constexpr std::string P::*columns[6] = {&P::Ja, &P::En, &P::Cn,  \
                                                       &P::Fr, &P::Po, &P::Ko}; \
        return Pick(data, columns);                                             \
    }

BS_LANGUAGE_LOOKUP(GetActionName, Entity_ActionData, ActionName, ActionName_En, ActionName_Cn,
                   ActionName_Fr, ActionName_Po, ActionName_Ko)
BS_LANGUAGE_LOOKUP(GetActionDesc1, Entity_ActionData, ActionDesc1, ActionDesc1_En, ActionDesc1_Cn,
                   ActionDesc1_Fr, ActionDesc1_Po, ActionDesc1_Ko)
BS_LANGUAGE_LOOKUP(GetActionDesc2, Entity_ActionData, ActionDesc2, ActionDesc2_En, ActionDesc2_Cn,
                   ActionDesc2_Fr, ActionDesc2_Po, ActionDesc2_Ko)
BS_LANGUAGE_LOOKUP(GetActionComment1, Entity_ActionData, ActionComment1, ActionComment1_En,
                   ActionComment1_Cn, ActionComment1_Fr, ActionComment1_Po, ActionComment1_Ko)
BS_LANGUAGE_LOOKUP(GetActionComment2, Entity_ActionData, ActionComment2, ActionComment2_En,
                   ActionComment2_Cn, ActionComment2_Fr, ActionComment2_Po, ActionComment2_Ko)
BS_LANGUAGE_LOOKUP(GetItemComment1, Entity_ItemData, ItemComment1, ItemComment1En, ItemComment1Cn,
                   ItemComment1Fr, ItemComment1Po, ItemComment1Ko)
BS_LANGUAGE_LOOKUP(GetItemComment2, Entity_ItemData, ItemComment2, ItemComment2En, ItemComment2Cn,
                   ItemComment2Fr, ItemComment2Po, ItemComment2Ko)
BS_LANGUAGE_LOOKUP(GetMaterialComment, Entity_MaterialData, Desc, DescEn, DescCn, DescFr, DescPo,
                   DescKo)
BS_LANGUAGE_LOOKUP(GetMonsterComment, Entity_EnemyData, EnemyComment, EnemyComment_En,
                   EnemyComment_Cn, EnemyComment_Fr, EnemyComment_Po, EnemyComment_Ko)
BS_LANGUAGE_LOOKUP(GetEnemySkillComment1, Entity_EnemySkillData, EnemySkillComment1,
                   EnemySkillComment1_En, EnemySkillComment1_Cn, EnemySkillComment1_Fr,
                   EnemySkillComment1_Po, EnemySkillComment1_Ko)
BS_LANGUAGE_LOOKUP(GetEnemySkillComment2, Entity_EnemySkillData, EnemySkillComment2,
                   EnemySkillComment2_En, EnemySkillComment2_Cn, EnemySkillComment2_Fr,
                   EnemySkillComment2_Po, EnemySkillComment2_Ko)
BS_LANGUAGE_LOOKUP(GetEnemySkillComment3, Entity_EnemySkillData, EnemySkillComment3,
                   EnemySkillComment3_En, EnemySkillComment3_Cn, EnemySkillComment3_Fr,
                   EnemySkillComment3_Po, EnemySkillComment3_Ko)

#define BS_LANGUAGE_CELL(Function, Table, Ja, En, Cn, Fr, Po, Ko)               \
    std::string LanguageManager::Function(const Table::Param& data) const {     \
        using P = Table::Param;                                                 \
        static constexpr std::string P::*columns[6] = {&P::Ja, &P::En, &P::Cn,  \
                                                       &P::Fr, &P::Po, &P::Ko}; \
        return PickCell(data, columns);                                         \
    }

BS_LANGUAGE_CELL(ItemNameCell, Entity_ItemData, ItemName, ItemNameEn, ItemNameCn, ItemNameFr,
                 ItemNamePo, ItemNameKo)
BS_LANGUAGE_CELL(MaterialNameCell, Entity_MaterialData, Name, NameEn, NameCn, NameFr, NamePo,
                 NameKo)
BS_LANGUAGE_CELL(MonsterNameCell, Entity_EnemyData, EnemyName, EnemyNameEn, EnemyNameCn,
                 EnemyNameFr, EnemyNamePo, EnemyNameKo)

#undef BS_LANGUAGE_CELL
#undef BS_LANGUAGE_LOOKUP

std::string LanguageManager::EquipNameCell(const Entity_EquipList::Param& data) const {
    if (!IsKnownLanguage()) {
        return {};
    }
    using P = Entity_EquipList::Param;
    static constexpr std::string P::*prefixes[6] = {&P::Lv,    &P::Lv_En, &P::Lv_Cn,
                                                    &P::Lv_Fr, &P::Lv_Po, &P::Lv_Ko};
    static constexpr std::string P::*names[6] = {&P::EquipNameJp, &P::EquipNameEn, &P::EquipNameCn,
                                                 &P::EquipNameFr, &P::EquipNamePo, &P::EquipNameKo};
    const int at = static_cast<int>(currentLanguage);
    // The level goes after the name and before its grammar mark.
    const std::string_view name = data.*names[at];
    const std::string_view withoutMark = grammar::WithoutMark(name);
    // Cutting at the length of the bare text gives the mark with its bar, or nothing. In "Épée|f"
    // the name takes 6 bytes, so "|f" is put back after the level.
    return data.DisplayName(data.*prefixes[at], withoutMark) +
           std::string(name.substr(withoutMark.size()));
}

std::string LanguageManager::GetEquipName(const Entity_EquipList::Param& data) const {
    return Shown(std::string(grammar::WithoutMark(EquipNameCell(data))));
}

std::string LanguageManager::GetEquipPart(int handType) const {
    // Values 0 to 8 are added to EQUIP_PART_TWOHAND, so the nine keys starting there must stay
    // adjacent and in order in the enum. Other values get the EQUIP_PART_MAIN text.
    if (handType < 0 || handType > 8) {
        return GetString(StringKey::EQUIP_PART_MAIN);
    }
    return GetString(
        static_cast<StringKey>(static_cast<int>(StringKey::EQUIP_PART_TWOHAND) + handType));
}

std::string LanguageManager::GetFont() const {
    // A font key is returned even for a language out of range, where PickCell gives no text; "ja"
    // stands in.
    if (!IsKnownLanguage()) {
        return std::string(LanguageCode(Language::JA));
    }
    return std::string(LanguageCode(currentLanguage));
}

bool LanguageManager::CanUseBestFit() const {
    return currentLanguage == Language::EN || currentLanguage == Language::FR ||
           currentLanguage == Language::PT;
}

// Choosing a language ends the pseudo-language and, unlike the launch setting, is saved. Labels
// keep their old text until UpdateAllText or their own Apply runs.
void LanguageManager::SetLanguage(Language language) {
    currentLanguage = language;
    isPseudo = false;
    SaveDataManager::SaveLanguage(language);
}

void LanguageManager::UpdateAllText() {
    if (!Engine::HasCurrent()) {
        return;
    }
    for (Scene* scene : Engine::Current().Scenes().All()) {
        for (const auto& object : scene->Objects()) {
            auto* label = dynamic_cast<LocalizationComponents*>(object.get());
            // A label that is disabled at this moment is passed over and keeps its old text and
            // font until Apply is called on it.
            if (label != nullptr && !label->IsDestroyed() && label->enabled) {
                label->Apply();
            }
        }
    }
}

// Text inside braces is copied unchanged, because FillName must still find keys such as "{Enemy}".
// "Hit {Enemy}" has four characters outside the braces, the space included, so it gets the minimum
// of one "~": "[Hïţ {Enemy}~]". Empty text gives "[~]".
std::string LanguageManager::Pseudo(std::string_view text) {
    std::string out = "[";
    int letters = 0;
    int depth = 0;
    for (char c : text) {
        if (c == '{') {
            ++depth;
        } else if (c == '}' && depth > 0) {
            // The brace is written here and the rest of the round skipped, because the depth may
            // already be back at 0 and the brace would then count as a letter.
            --depth;
            out += c;
            continue;
        }
        std::string_view accented = depth == 0 ? PseudoLetter(c) : std::string_view{};
        if (!accented.empty()) {
            out += accented;
        } else {
            out += c;
        }
        // Bytes of the form 10xxxxxx continue a UTF-8 character, so "é" counts once although it
        // takes two bytes.
        if (depth == 0 && (static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            ++letters;
        }
    }
    // About a fifth longer, as translations often run.
    out.append(static_cast<std::size_t>(std::max(1, letters / 5)), '~');
    out += ']';
    return out;
}

// Shares ownership of the label but leaves its content alone; text and font are set by Apply.
LocalizationComponents::LocalizationComponents(std::shared_ptr<ui::Text> label, StringKey key)
    : stringKey(key), text(std::move(label)) {}

void LocalizationComponents::Apply() {
    const LanguageManager* language = LanguageManager::Inst();
    if (language == nullptr || text == nullptr) {
        return;
    }
    text->SetText(language->GetString(stringKey));
    // The font key depends on the language just as the text does, so both are set in the same
    // call.
    text->style.fontKey = language->GetFont();
}

// Gives an empty string when there is no manager, so callers need no check of their own.
std::string CurrentText(StringKey key) {
    const LanguageManager* language = LanguageManager::Inst();
    return language != nullptr ? language->GetString(key) : std::string();
}

std::string CurrentTextForKnight(StringKey key) {
    const LanguageManager* language = LanguageManager::Inst();
    return language != nullptr ? language->GetStringAndReplace(key) : std::string();
}

}  // namespace bs
