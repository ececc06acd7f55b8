/*
 * Describes the columns of the enemy table: Schema hands out one object that joins the table's
 * name with its list of columns. It is built when first asked for and shared from then on. The
 * entries run from identity and figures through three skill slots and the drops to the texts in
 * several languages.
 */
#include "data/entity_enemy_data.h"

namespace bs {

// The reference points to a function-local static, so it stays valid until the program ends and
// callers need not copy or free it. The language makes the first call initialise it once, even if
// several threads arrive together.
const TableSchema<Entity_EnemyData::Param>& Entity_EnemyData::Schema() {
    using P = Param;
    // Some columns belong together and are listed in groups: each of the three skill slots takes
    // EnemySkillRepert, EnemySkillTurn and EnemySkillID with the slot's number, and ItemId,
    // EquipId and MaterialId are each followed by their drop rate. After EnemyComment the list
    // closes with a name and a comment for each of En, Cn, Fr, Po and Ko. Spelling is uneven and
    // has to be taken as it stands: EnemyNameEn has no underscore where EnemyComment_En has one,
    // and Enemyparalysis and Enemypetro have a small letter after Enemy.
    static const TableSchema<P> schema(TableName, {
                                                      BS_COLUMN(EnemyID),
                                                      BS_COLUMN(EnemyImg),
                                                      BS_COLUMN(EnemyName),
                                                      BS_COLUMN(EnmWise),
                                                      BS_COLUMN(EnemyAtt),
                                                      BS_COLUMN(EnemyHp),
                                                      BS_COLUMN(EnemyAtk),
                                                      BS_COLUMN(EnemyDef),
                                                      BS_COLUMN(EnemyMag),
                                                      BS_COLUMN(EnemyAgi),
                                                      BS_COLUMN(EnemyRunway),
                                                      BS_COLUMN(EnemyHeal),
                                                      BS_COLUMN(EnemySpell),
                                                      BS_COLUMN(EnemyAtkUp),
                                                      BS_COLUMN(EnemyAtkDef),
                                                      BS_COLUMN(EnemyPoison),
                                                      BS_COLUMN(Enemyparalysis),
                                                      BS_COLUMN(Enemypetro),
                                                      BS_COLUMN(EnemyBleed),
                                                      BS_COLUMN(EnemyCurce),
                                                      BS_COLUMN(EnemySkillRepert1),
                                                      BS_COLUMN(EnemySkillTurn1),
                                                      BS_COLUMN(EnemySkillID1),
                                                      BS_COLUMN(EnemySkillRepert2),
                                                      BS_COLUMN(EnemySkillTurn2),
                                                      BS_COLUMN(EnemySkillID2),
                                                      BS_COLUMN(EnemySkillRepert3),
                                                      BS_COLUMN(EnemySkillTurn3),
                                                      BS_COLUMN(EnemySkillID3),
                                                      BS_COLUMN(Blood),
                                                      BS_COLUMN(Gem),
                                                      BS_COLUMN(ItemId),
                                                      BS_COLUMN(ItemDropRate),
                                                      BS_COLUMN(EquipId),
                                                      BS_COLUMN(EquipDropRate),
                                                      BS_COLUMN(MaterialId),
                                                      BS_COLUMN(MaterialDropRate),
                                                      BS_COLUMN(EnemyComment),
                                                      BS_COLUMN(EnemyNameEn),
                                                      BS_COLUMN(EnemyComment_En),
                                                      BS_COLUMN(EnemyNameCn),
                                                      BS_COLUMN(EnemyComment_Cn),
                                                      BS_COLUMN(EnemyNameFr),
                                                      BS_COLUMN(EnemyComment_Fr),
                                                      BS_COLUMN(EnemyNamePo),
                                                      BS_COLUMN(EnemyComment_Po),
                                                      BS_COLUMN(EnemyNameKo),
                                                      BS_COLUMN(EnemyComment_Ko),
                                                  });
    return schema;
}

}  // namespace bs
