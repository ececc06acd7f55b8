/*
 * Supplies the schema for the table of possible knights, built once on the first call and returned
 * by reference afterwards.
 */
#include "data/entity_name.h"

namespace bs {

const TableSchema<Entity_Name::Param>& Entity_Name::Schema() {
    using P = Param;
    // The languages stand in this file's own order, with Chinese last, unlike the interface text
    // table, where it comes third. Copying a block of entries from one schema to the other would
    // therefore break the file order.
    static const TableSchema<P> schema(TableName, {
                                                      BS_COLUMN(ID),
                                                      BS_COLUMN(Jp),
                                                      BS_COLUMN(En),
                                                      BS_COLUMN(Fr),
                                                      BS_COLUMN(Pr),
                                                      BS_COLUMN(Ko),
                                                      BS_COLUMN(Cn),
                                                      BS_COLUMN(VIT),
                                                      BS_COLUMN(STR),
                                                      BS_COLUMN(DEX),
                                                      BS_COLUMN(INT),
                                                      BS_COLUMN(CHA),
                                                      BS_COLUMN(AGI),
                                                  });
    return schema;
}

}  // namespace bs
