/*
 * Builds the column list that ties the enemy skill table to the fields of its row type and hands
 * the same object to every caller. `MasterData` passes it to the table loaders, which fill the
 * rows.
 */
#include "data/entity_enemy_skill_data.h"

namespace bs {

const TableSchema<Entity_EnemySkillData::Param>& Entity_EnemySkillData::Schema() {
    using P = Param;
    // A function-local static is initialised once, on the first call, even when several threads
    // arrive together. Callers can keep the reference for the program's normal run.
    static const TableSchema<P> schema(
        TableName, {
                       BS_COLUMN(EnemySkillID),          BS_COLUMN(EnemySkillName),
                       BS_COLUMN(EnemySkillType),        BS_COLUMN(EnemySkillWait),
                       BS_COLUMN(EnemySkillVolume),      BS_COLUMN(EnemySkillComment1),
                       BS_COLUMN(EnemySkillComment2),    BS_COLUMN(EnemySkillComment3),
                       BS_COLUMN(EnemySkillComment1_En), BS_COLUMN(EnemySkillComment2_En),
                       BS_COLUMN(EnemySkillComment3_En), BS_COLUMN(EnemySkillComment1_Cn),
                       BS_COLUMN(EnemySkillComment2_Cn), BS_COLUMN(EnemySkillComment3_Cn),
                       BS_COLUMN(EnemySkillComment1_Fr), BS_COLUMN(EnemySkillComment2_Fr),
                       BS_COLUMN(EnemySkillComment3_Fr), BS_COLUMN(EnemySkillComment1_Po),
                       BS_COLUMN(EnemySkillComment2_Po), BS_COLUMN(EnemySkillComment3_Po),
                       BS_COLUMN(EnemySkillComment1_Ko), BS_COLUMN(EnemySkillComment2_Ko),
                       BS_COLUMN(EnemySkillComment3_Ko),
                   });
    return schema;
}

}  // namespace bs
