// The content checker's rules for names in sentences, on a world of a few rows.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "check_runner.h"
#include "data/master_data.h"

namespace bs::content_check {
namespace {

// A feminine knight, a vowel-initial one, an enemy whose name starts with a feminine article, and
// texts written the old way (a plain name, a dual particle, a masculine participle) beside texts
// using forms.
const std::map<std::string, std::string> kWorld = {
    {"Entity_Name",
     "ID,Jp,En,Fr,Pr,Ko,Cn\n1,ベレニス,Berenice,Bérénice|f,Berenice|f,베레니스,贝\n"
     "2,アルドリック,Aldric,Aldric,Aldrico,알드릭,阿\n"},
    {"Entity_EnemyData",
     "EnemyID,EnemyName,EnemyNameEn,EnemyNameCn,EnemyNameFr,EnemyNamePo,EnemyNameKo\n"
     "1,銅の舌,The Bronze Tongue,铜舌,La Langue de bronze,A Língua de Bronze,청동의 혀\n"
     "2,修道院長,The Prior,院长,Le Prieur|f,O Prior|f,원장\n"},
    {"Entity_StringData",
     "Enum,Jp,En,Ch,Fr,Pr,Ko\n"
     "OLD_WIN,{Enemy}を倒した,{Enemy} is slain,{Enemy},{Enemy} est terrassé !,{Enemy} foi "
     "abatido!,{Enemy}을(를) 쓰러뜨렸다!\n"
     "NEW_WIN,{Enemy}を倒した,{Enemy} is slain,{Enemy},{Enemy} est {Enemy|terrassé|terrassée} "
     "!,{Enemy} foi {Enemy|abatido|abatida}!,{Enemy:를} 쓰러뜨렸다!\n"
     "OLD_SHADOW,{Enemy}の影,{Enemy}'s shadow,{Enemy},L'ombre de {Enemy},A sombra de "
     "{Enemy},{Enemy}의 그림자\n"
     "NEW_SHADOW,{Enemy}の影,{Enemy}'s shadow,{Enemy},L'ombre {Enemy:de},A sombra {Enemy:de},"
     "{Enemy}의 그림자\n"
     "FALLEN,{Player},{Player} has fallen,{Player},{Player} est tombé…,{Player} caiu…,{Player:는} "
     "쓰러졌다\n"
     "BAD_FORMS,{damage},{damage},{damage},{Enemy:du} {damage:de},{Enemy:em},{Enemy:의}\n"
     "ITEM_DISPOSE,{Item},{Item},{Item},{Item:un},{Item},{Item:을}\n"
     "BLADE,{Player},{Player}'s blade,{Player},L'épée de {Player},A espada de {Player},{Player}\n"},
    {"Entity_ItemData", "ItemID\n"},
    {"Entity_EquipList", "EquipID\n"},
    {"Entity_MaterialData", "ID\n"},
    {"Entity_ActionData", "ActionId\n"},
    {"Entity_EnemySkillData", "EnemySkillID\n"},
};

std::vector<std::string> Places(const MasterData& data, const std::string& check) {
    const std::vector<std::string> only = {check};
    std::vector<std::string> places;
    for (const Problem& problem : RunChecks(Context{{}, &data}, &only)) {
        places.push_back(problem.file + ":" + std::to_string(problem.row) + ":" + problem.column);
    }
    return places;
}

TEST(NameGrammarCheck, EachRuleNamesTheTextsThatBreakIt) {
    std::vector<std::string> loadProblems;
    const MasterData data = MasterData::FromCsv(kWorld, &loadProblems);
    ASSERT_TRUE(loadProblems.empty()) << loadProblems.front();
    struct Rule {
        const char* check;
        std::vector<std::string> expected;
    };
    const Rule rules[] = {
        // "Le" is masculine: the feminine mark contradicts it; "O" likewise.
        {"name_grammar_marks",
         {"Entity_EnemyData.csv:2:EnemyNameFr", "Entity_EnemyData.csv:2:EnemyNamePo"}},
        // The dual particle, a form French does not know, a form of a number, a Korean form that
        // is no particle pair, an article for the thrown-away item, which the game names as shown.
        {"placeholder_forms",
         {"Entity_StringData.csv:1:Ko", "Entity_StringData.csv:6:Fr", "Entity_StringData.csv:6:Fr",
          "Entity_StringData.csv:6:Ko", "Entity_StringData.csv:7:Fr"}},
        // "La Langue de bronze est terrassé", "A Língua de Bronze foi abatido", "을(를)", "L'ombre
        // de La Langue" and "de Le Prieur" (two faults), "A sombra de A Língua" and "de O Prior",
        // "Bérénice est tombé", "L'épée de Aldric".
        {"rendered_names",
         {"Entity_StringData.csv:1:Fr", "Entity_StringData.csv:3:Fr", "Entity_StringData.csv:3:Fr",
          "Entity_StringData.csv:5:Fr", "Entity_StringData.csv:8:Fr", "Entity_StringData.csv:1:Pr",
          "Entity_StringData.csv:3:Pr", "Entity_StringData.csv:3:Pr",
          "Entity_StringData.csv:1:Ko"}},
    };
    for (const Rule& rule : rules) {
        EXPECT_EQ(Places(data, rule.check), rule.expected) << rule.check;
    }
}

}  // namespace
}  // namespace bs::content_check
