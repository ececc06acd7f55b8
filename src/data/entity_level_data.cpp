/*
 * Supplies the two-column schema of the level table, built on the first call and shared by every
 * later one.
 */
#include "data/entity_level_data.h"

namespace bs {

const TableSchema<Entity_LevelData::Param>& Entity_LevelData::Schema() {
    using P = Param;
    static const TableSchema<P> schema(TableName, {
                                                      BS_COLUMN(LV),
                                                      BS_COLUMN(StatusUp),
                                                  });
    return schema;
}

}  // namespace bs
