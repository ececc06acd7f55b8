// Names and descriptions the player reads must exist in all six languages.

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "check_support.h"
#include "data/content_limits.h"

namespace bs::content_check {
namespace {

// Each entry pairs the column name to report with a pointer to the member of `Row` that holds the
// text, so one loop serves tables with different structs. An initializer list refers to an array
// that lives only as long as the call it is written in, so the list must not be kept.
template <typename Row>
using TextColumns = std::initializer_list<std::pair<std::string_view, std::string Row::*>>;

// An empty string is blank too, since std::all_of is true for an empty range. Bytes are compared
// one by one: " \n" is blank, while a single other character such as "0" makes it a text.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; });
}

// Goes on after a blank column instead of stopping, so a row with two blank names gives two
// problems, each under its own column name. What a text says, or in which script, plays no part
// here.
template <typename Row>
void RequireTexts(std::vector<Problem>& problems, MasterTable table, const Row& row, int n,
                  TextColumns<Row> columns) {
    for (const auto& [name, field] : columns) {
        if (IsBlank(row.*field)) {
            Report(problems, table, n, name, "text is empty");
        }
    }
}

}  // namespace

// Works table by table: one that is not loaded is skipped and the others are still checked. A
// column that may stay blank is simply left out of its table's list.
BS_CONTENT_CHECK(required_texts) {
    const MasterData* data = context.data;
    if (!data) {
        return;
    }
    if (data->IsLoaded(MasterTable::ActionData)) {
        using P = Entity_ActionData::Param;
        ForEachRow(data->actionDataList(), [&](const P& row, int n) {
            // Only the name and the first description are required; `ActionDesc2` and the action
            // comments may stay blank.
            RequireTexts<P>(
                problems, MasterTable::ActionData, row, n,
                {BS_COLUMN(ActionName), BS_COLUMN(ActionName_En), BS_COLUMN(ActionName_Cn),
                 BS_COLUMN(ActionName_Fr), BS_COLUMN(ActionName_Po), BS_COLUMN(ActionName_Ko),
                 BS_COLUMN(ActionDesc1), BS_COLUMN(ActionDesc1_En), BS_COLUMN(ActionDesc1_Cn),
                 BS_COLUMN(ActionDesc1_Fr), BS_COLUMN(ActionDesc1_Po), BS_COLUMN(ActionDesc1_Ko)});
        });
    }
    if (data->IsLoaded(MasterTable::EnemyData)) {
        using P = Entity_EnemyData::Param;
        ForEachRow(data->enemyDataList(), [&](const P& row, int n) {
            // Names are required on every row whatever its id, unlike the comments below.
            RequireTexts<P>(
                problems, MasterTable::EnemyData, row, n,
                {BS_COLUMN(EnemyName), BS_COLUMN(EnemyNameEn), BS_COLUMN(EnemyNameCn),
                 BS_COLUMN(EnemyNameFr), BS_COLUMN(EnemyNamePo), BS_COLUMN(EnemyNameKo)});
            // Only the monster book shows the description.
            if (row.EnemyID <= content_limits::kMonsterBookMaxId) {
                // The limit is inclusive: an enemy whose id equals `kMonsterBookMaxId` needs its
                // six comments, the next id does not.
                RequireTexts<P>(problems, MasterTable::EnemyData, row, n,
                                {BS_COLUMN(EnemyComment), BS_COLUMN(EnemyComment_En),
                                 BS_COLUMN(EnemyComment_Cn), BS_COLUMN(EnemyComment_Fr),
                                 BS_COLUMN(EnemyComment_Po), BS_COLUMN(EnemyComment_Ko)});
            }
        });
    }
    if (data->IsLoaded(MasterTable::EnemySkillData)) {
        using P = Entity_EnemySkillData::Param;
        ForEachRow(data->enemySkillDataList(), [&](const P& row, int n) {
            // The first and third comments are required of every skill, whatever its
            // `EnemySkillWait`.
            RequireTexts<P>(problems, MasterTable::EnemySkillData, row, n,
                            {BS_COLUMN(EnemySkillComment1), BS_COLUMN(EnemySkillComment1_En),
                             BS_COLUMN(EnemySkillComment1_Cn), BS_COLUMN(EnemySkillComment1_Fr),
                             BS_COLUMN(EnemySkillComment1_Po), BS_COLUMN(EnemySkillComment1_Ko),
                             BS_COLUMN(EnemySkillComment3), BS_COLUMN(EnemySkillComment3_En),
                             BS_COLUMN(EnemySkillComment3_Cn), BS_COLUMN(EnemySkillComment3_Fr),
                             BS_COLUMN(EnemySkillComment3_Po), BS_COLUMN(EnemySkillComment3_Ko)});
            // The charging message shows only on charging turns.
            if (row.EnemySkillWait > 0) {
                // A skill with `EnemySkillWait` 0 may leave these six blank; from 1 up, each blank
                // one is reported.
                RequireTexts<P>(
                    problems, MasterTable::EnemySkillData, row, n,
                    {BS_COLUMN(EnemySkillComment2), BS_COLUMN(EnemySkillComment2_En),
                     BS_COLUMN(EnemySkillComment2_Cn), BS_COLUMN(EnemySkillComment2_Fr),
                     BS_COLUMN(EnemySkillComment2_Po), BS_COLUMN(EnemySkillComment2_Ko)});
            }
        });
    }
    if (data->IsLoaded(MasterTable::EquipList)) {
        using P = Entity_EquipList::Param;
        ForEachRow(data->equipDataList(), [&](const P& row, int n) {
            // The prefixes (`Lv`...) may be empty.
            RequireTexts<P>(
                problems, MasterTable::EquipList, row, n,
                {BS_COLUMN(EquipNameJp), BS_COLUMN(EquipNameEn), BS_COLUMN(EquipNameCn),
                 BS_COLUMN(EquipNameFr), BS_COLUMN(EquipNamePo), BS_COLUMN(EquipNameKo)});
        });
    }
    if (data->IsLoaded(MasterTable::ItemData)) {
        using P = Entity_ItemData::Param;
        ForEachRow(data->itemDataList(), [&](const P& row, int n) {
            // `ItemComment2` is not in the list, so an item may do without it.
            RequireTexts<P>(
                problems, MasterTable::ItemData, row, n,
                {BS_COLUMN(ItemName), BS_COLUMN(ItemNameEn), BS_COLUMN(ItemNameCn),
                 BS_COLUMN(ItemNameFr), BS_COLUMN(ItemNamePo), BS_COLUMN(ItemNameKo),
                 BS_COLUMN(ItemComment1), BS_COLUMN(ItemComment1En), BS_COLUMN(ItemComment1Cn),
                 BS_COLUMN(ItemComment1Fr), BS_COLUMN(ItemComment1Po), BS_COLUMN(ItemComment1Ko)});
        });
    }
    if (data->IsLoaded(MasterTable::MaterialData)) {
        using P = Entity_MaterialData::Param;
        ForEachRow(data->materialDataList(), [&](const P& row, int n) {
            // Both the name and the description are required on every row.
            RequireTexts<P>(
                problems, MasterTable::MaterialData, row, n,
                {BS_COLUMN(Name), BS_COLUMN(NameEn), BS_COLUMN(NameCn), BS_COLUMN(NameFr),
                 BS_COLUMN(NamePo), BS_COLUMN(NameKo), BS_COLUMN(Desc), BS_COLUMN(DescEn),
                 BS_COLUMN(DescCn), BS_COLUMN(DescFr), BS_COLUMN(DescPo), BS_COLUMN(DescKo)});
        });
    }
    if (data->IsLoaded(MasterTable::Name)) {
        using P = Entity_Name::Param;
        ForEachRow(data->nameList(), [&](const P& row, int n) {
            // The order of the columns does not matter here, because each one carries its own name
            // into the report.
            RequireTexts<P>(problems, MasterTable::Name, row, n,
                            {BS_COLUMN(Jp), BS_COLUMN(En), BS_COLUMN(Fr), BS_COLUMN(Pr),
                             BS_COLUMN(Ko), BS_COLUMN(Cn)});
        });
    }
}

}  // namespace bs::content_check
