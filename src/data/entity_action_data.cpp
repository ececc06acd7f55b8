/*
 * Describes the columns of the player action table in one schema shared by all callers.
 */
#include "data/entity_action_data.h"

namespace bs {

// The entries follow the file's column order, read across each line and then down: ActionId,
// ActionName, ActType, ActAnim1. After the base columns come the same five texts (name, two
// descriptions, two comments) for En, Cn, Fr, Po and Ko in turn.
const TableSchema<Entity_ActionData::Param>& Entity_ActionData::Schema() {
    using P = Param;
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid and each call gives the same object.
    static const TableSchema<P> schema(
        TableName, {
                       BS_COLUMN(ActionId),          BS_COLUMN(ActionName),
                       BS_COLUMN(ActType),           BS_COLUMN(ActAnim1),
                       BS_COLUMN(ActAnim2),          BS_COLUMN(ActCost),
                       BS_COLUMN(ActPower),          BS_COLUMN(ActAtt),
                       BS_COLUMN(ActHitPer),         BS_COLUMN(ActEffect),
                       BS_COLUMN(ActVolume),         BS_COLUMN(ActPer),
                       BS_COLUMN(ActionDesc1),       BS_COLUMN(ActionDesc2),
                       BS_COLUMN(ActionComment1),    BS_COLUMN(ActionComment2),
                       BS_COLUMN(ActionName_En),     BS_COLUMN(ActionDesc1_En),
                       BS_COLUMN(ActionDesc2_En),    BS_COLUMN(ActionComment1_En),
                       BS_COLUMN(ActionComment2_En), BS_COLUMN(ActionName_Cn),
                       BS_COLUMN(ActionDesc1_Cn),    BS_COLUMN(ActionDesc2_Cn),
                       BS_COLUMN(ActionComment1_Cn), BS_COLUMN(ActionComment2_Cn),
                       BS_COLUMN(ActionName_Fr),     BS_COLUMN(ActionDesc1_Fr),
                       BS_COLUMN(ActionDesc2_Fr),    BS_COLUMN(ActionComment1_Fr),
                       BS_COLUMN(ActionComment2_Fr), BS_COLUMN(ActionName_Po),
                       BS_COLUMN(ActionDesc1_Po),    BS_COLUMN(ActionDesc2_Po),
                       BS_COLUMN(ActionComment1_Po), BS_COLUMN(ActionComment2_Po),
                       BS_COLUMN(ActionName_Ko),     BS_COLUMN(ActionDesc1_Ko),
                       BS_COLUMN(ActionDesc2_Ko),    BS_COLUMN(ActionComment1_Ko),
                       BS_COLUMN(ActionComment2_Ko),
                   });
    return schema;
}

}  // namespace bs
