/*
 * Supplies the schema for the interface texts, built once and shared. The `Enum` column matters
 * most: `MasterData` indexes the loaded rows by it and finds every text through that index.
 */
#include "data/entity_string_data.h"

namespace bs {

const TableSchema<Entity_StringData::Param>& Entity_StringData::Schema() {
    using P = Param;
    static const TableSchema<P> schema(TableName, {
                                                      BS_COLUMN(Enum),
                                                      BS_COLUMN(Jp),
                                                      BS_COLUMN(En),
                                                      BS_COLUMN(Ch),
                                                      BS_COLUMN(Fr),
                                                      BS_COLUMN(Pr),
                                                      BS_COLUMN(Ko),
                                                  });
    return schema;
}

}  // namespace bs
