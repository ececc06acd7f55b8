/*
 * Supplies the schema of the material table, built on the first call and then shared by all
 * callers. Each entry names a field of the row type, so renaming a field means changing its entry
 * here too.
 */
#include "data/entity_material_data.h"

namespace bs {

const TableSchema<Entity_MaterialData::Param>& Entity_MaterialData::Schema() {
    using P = Param;
    // The list follows the file's columns, which is why it also holds columns that no rule reads,
    // such as the price and the editorial count at the end. Name and description come in pairs,
    // one pair per language.
    static const TableSchema<P> schema(TableName, {
                                                      BS_COLUMN(ID),
                                                      BS_COLUMN(Image),
                                                      BS_COLUMN(Name),
                                                      BS_COLUMN(Price),
                                                      BS_COLUMN(Desc),
                                                      BS_COLUMN(NameEn),
                                                      BS_COLUMN(DescEn),
                                                      BS_COLUMN(NameCn),
                                                      BS_COLUMN(DescCn),
                                                      BS_COLUMN(NameFr),
                                                      BS_COLUMN(DescFr),
                                                      BS_COLUMN(NamePo),
                                                      BS_COLUMN(DescPo),
                                                      BS_COLUMN(NameKo),
                                                      BS_COLUMN(DescKo),
                                                      BS_COLUMN(ID重複数),
                                                  });
    return schema;
}

}  // namespace bs
