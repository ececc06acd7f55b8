/*
 * Supplies the schema through which the item table is read, pairing the table's name with one
 * entry per column. Texts in other languages are separate columns, so a new language needs both a
 * field in the row type and an entry here.
 */
#include "data/entity_item_data.h"

namespace bs {

const TableSchema<Entity_ItemData::Param>& Entity_ItemData::Schema() {
    using P = Param;
    // Shared by all callers and built on the first call; later calls only return the reference.
    static const TableSchema<P> schema(
        TableName, {
                       BS_COLUMN(ItemID),         BS_COLUMN(ItemImage),  BS_COLUMN(ItemName),
                       BS_COLUMN(ItemRare),       BS_COLUMN(ItemType),   BS_COLUMN(ItemTarget),
                       BS_COLUMN(ItemAtt),        BS_COLUMN(ItemUse),    BS_COLUMN(EffectVolume),
                       BS_COLUMN(ItemPrice),      BS_COLUMN(EffectPath), BS_COLUMN(ItemComment1),
                       BS_COLUMN(ItemComment2),   BS_COLUMN(ItemNameEn), BS_COLUMN(ItemComment1En),
                       BS_COLUMN(ItemComment2En), BS_COLUMN(ItemNameCn), BS_COLUMN(ItemComment1Cn),
                       BS_COLUMN(ItemComment2Cn), BS_COLUMN(ItemNameFr), BS_COLUMN(ItemComment1Fr),
                       BS_COLUMN(ItemComment2Fr), BS_COLUMN(ItemNamePo), BS_COLUMN(ItemComment1Po),
                       BS_COLUMN(ItemComment2Po), BS_COLUMN(ItemNameKo), BS_COLUMN(ItemComment1Ko),
                       BS_COLUMN(ItemComment2Ko),
                   });
    return schema;
}

}  // namespace bs
