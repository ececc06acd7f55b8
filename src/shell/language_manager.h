#pragma once
// The current interface language and every text lookup: interface texts by StringKey from
// Entity_StringData, and the names and descriptions of the other master tables from their
// language columns. Also the font key per language and whether text may shrink to fit.

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "data/master_data.h"
#include "platform/behaviour.h"
#include "platform/ui/element.h"
#include "run/singleton.h"
#include "shell/grammar/name.h"
#include "shell/language.h"
#include "shell/string_key.h"

namespace bs {

class LanguageManager : public Singleton<LanguageManager> {
  public:
    // Lookups in the content tables (loaded once per process and shared).
    LanguageManager();
    // Lookups in these tables, which must outlive the manager (tests, the main scene's data).
    explicit LanguageManager(const MasterData& data);

    // The current language's text of the key's row; empty when no row has the key's name.
    std::string GetString(StringKey key) const;
    // GetString with "{Player}" replaced by the knight's name when there is a knight.
    std::string GetStringAndReplace(StringKey key) const;
    // The knight's name of the Entity_Name row with this id (empty when none).
    std::string GetName(int id) const;
    // The same names with what the current language's forms need (gender, number, article).
    grammar::Name GetNameForms(int id) const;
    grammar::Name GetMonsterNameForms(const Entity_EnemyData::Param& data) const;
    grammar::Name GetItemNameForms(const Entity_ItemData::Param& data) const;
    grammar::Name GetEquipNameForms(const Entity_EquipList::Param& data) const;
    grammar::Name GetMaterialNameForms(const Entity_MaterialData::Param& data) const;
    // Every "{key}", "{key:form}" and "{key|...}" of `text` filled with the name in the current
    // language (shell/grammar/placeholders.h).
    std::string FillName(std::string text, std::string_view key, const grammar::Name& name) const;
    // "{Player}" and its forms filled with the current knight's name, when there is a knight.
    std::string FillKnightName(std::string text) const;
    // FillName with a name known only by the text shown: Korean particles follow it, French and
    // Portuguese take it as a masculine singular common noun. Works without a manager too.
    static std::string FillShownName(std::string text, std::string_view key, std::string name);

    std::string GetActionName(const Entity_ActionData::Param& data) const;
    std::string GetActionDesc1(const Entity_ActionData::Param& data) const;
    std::string GetActionDesc2(const Entity_ActionData::Param& data) const;
    std::string GetActionComment1(const Entity_ActionData::Param& data) const;
    std::string GetActionComment2(const Entity_ActionData::Param& data) const;
    std::string GetItemName(const Entity_ItemData::Param& data) const;
    std::string GetItemComment1(const Entity_ItemData::Param& data) const;
    std::string GetItemComment2(const Entity_ItemData::Param& data) const;
    // Prefix and name; "+level" after it when powered up.
    std::string GetEquipName(const Entity_EquipList::Param& data) const;
    // The slot name of a hand type 0 to 8; any other value names the main hand.
    std::string GetEquipPart(int handType) const;
    std::string GetMaterialName(const Entity_MaterialData::Param& data) const;
    std::string GetMaterialComment(const Entity_MaterialData::Param& data) const;
    std::string GetMonsterName(const Entity_EnemyData::Param& data) const;
    std::string GetMonsterComment(const Entity_EnemyData::Param& data) const;
    std::string GetEnemySkillComment1(const Entity_EnemySkillData::Param& data) const;
    std::string GetEnemySkillComment2(const Entity_EnemySkillData::Param& data) const;
    std::string GetEnemySkillComment3(const Entity_EnemySkillData::Param& data) const;

    // The font key of the current language (its code; the backend maps it to a font). A
    // language outside the six uses the Japanese font.
    std::string GetFont() const;
    // True for EN, FR and PT: only their texts may shrink to fit.
    bool CanUseBestFit() const;
    // Changes the language and saves it at once.
    void SetLanguage(Language language);

    // Relabels every fixed label (LocalizationComponents) of every loaded scene.
    static void UpdateAllText();

    Language currentLanguage = Language::EN;
    // The development pseudo-language ("xx"): English texts lengthened and accented.
    bool isPseudo = false;

    // How "{Player}" finds the knight's name id: none outside the main scene. The main scene
    // sets it to read the battle manager's knight.
    std::function<std::optional<int>()> knightNameId;

    // The pseudo-language form of a text; placeholders in braces stay as they are.
    static std::string Pseudo(std::string_view text);

  protected:
    void SingletonAwake() override;

  private:
    bool IsKnownLanguage() const;
    // The column of the current language among six, or empty for a language outside the six.
    template <class Row>
    std::string Pick(const Row& row, std::string Row::*const (&columns)[6]) const;
    // The column as the table holds it, before the pseudo-language.
    template <class Row>
    std::string PickCell(const Row& row, std::string Row::*const (&columns)[6]) const;
    std::string Shown(std::string text) const;
    // The language whose forms fill names: English for the pseudo-language.
    Language GrammarLanguage() const;
    grammar::Name Forms(std::string_view cell, grammar::NameKind kind) const;
    std::string ItemNameCell(const Entity_ItemData::Param& data) const;
    std::string MonsterNameCell(const Entity_EnemyData::Param& data) const;
    std::string MaterialNameCell(const Entity_MaterialData::Param& data) const;
    std::string NameCell(int id) const;
    std::string EquipNameCell(const Entity_EquipList::Param& data) const;
    // The string table's row of a key, found by name once (labels ask for theirs every frame).
    const Entity_StringData::Param* StringRow(StringKey key) const;

    const MasterData* data_;
    struct RowFound {
        bool looked = false;
        const Entity_StringData::Param* row = nullptr;
    };
    mutable std::array<RowFound, kStringKeyCount> stringRows_{};
};

// Attached to a fixed label: keeps it showing its key's text in the current language.
class LocalizationComponents : public Behaviour {
  public:
    LocalizationComponents(std::shared_ptr<ui::Text> text, StringKey key);

    // Sets the label's text and font from the current language.
    void Apply();

    StringKey stringKey;
    std::shared_ptr<ui::Text> text;
    bool enabled = true;

  protected:
    void Start() override { Apply(); }
};

// The current language's text of the key; empty while no language manager exists (a view built
// before the shell, a test world without one).
std::string CurrentText(StringKey key);
// The same with "{Player}" replaced by the knight's name.
std::string CurrentTextForKnight(StringKey key);

}  // namespace bs
