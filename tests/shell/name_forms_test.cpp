// Names put into sentences: every form of every language against sentences written by hand.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/grammar/korean.h"
#include "shell/grammar/name.h"
#include "shell/grammar/placeholders.h"

namespace bs::grammar {
namespace {

// Feeds name cells and sentence templates through the name grammar and compares the results with
// sentences written out by hand. In the language tests Render first parses the cell with ReadName
// for one language and kind, then hands the resulting Name to FillName, which puts it into the
// placeholder called Enemy. The later tests call these functions directly, along with the checks
// that judge a template or a cell before it is used. The tests share no state, so a row can be
// added to a table without regard to order.
struct Case {
    const char* cell;  // the name as the table holds it, grammar mark and all
    // Decides whether a missing article is supplied. In French, Edmond as Proper gives "d'Edmond"
    // for the form de, while Herbe|f as Common gives "de l'Herbe".
    NameKind kind;
    // The placeholder has to be called Enemy, because Render fills that name alone; a {Player}
    // here would come back with its braces and fail the row.
    const char* text;
    const char* expected;
};

// The language goes in twice because both steps depend on it: reading the article and mark off the
// cell, then choosing the form for the sentence. "Le Prieur noyé" with {Enemy:de} comes out as "du
// Prieur noyé".
std::string Render(const Case& c, Language language) {
    return FillName(c.text, "Enemy", ReadName(c.cell, language, c.kind), language);
}

constexpr NameKind kProper = NameKind::Proper;
constexpr NameKind kCommon = NameKind::Common;

// One template form stands for a whole family: {Enemy:de} gives du, de la, de l', des, d' or de,
// depending on the name. Forms between bars are picked by gender and number, two for masculine and
// feminine, four when the plurals follow. "Les Sœurs du glas|fp" therefore takes the fourth of
// est|est|sont|sont. Le and La show the gender by themselves, so those cells carry no mark. The h
// mark stops elision: "de Hugues" against "d'Hélène".
TEST(NameForms, FrenchArticlesContractionsAndAgreement) {
    const std::vector<Case> cases = {
        // An article-initial name: its article joins the preposition.
        {"Le Prieur noyé", kProper, "L'ombre {Enemy:de} grandit.",
         "L'ombre du Prieur noyé grandit."},
        {"Le Prieur noyé", kProper, "Il s'attaque {Enemy:à}.", "Il s'attaque au Prieur noyé."},
        {"Le Prieur noyé", kProper, "C'est {Enemy:le} !", "C'est le Prieur noyé !"},
        {"Le Prieur noyé", kProper, "{Enemy} est {Enemy|terrassé|terrassée} !",
         "Le Prieur noyé est terrassé !"},
        // A feminine one.
        {"La Langue de bronze", kProper, "Le chant {Enemy:de} sonne.",
         "Le chant de la Langue de bronze sonne."},
        {"La Langue de bronze", kProper, "{Enemy} est {Enemy|terrassé|terrassée} !",
         "La Langue de bronze est terrassée !"},
        {"La Langue de bronze", kProper, "Il échappe {Enemy:à}.",
         "Il échappe à la Langue de bronze."},
        // Elided articles keep the gender of the mark.
        {"L'Ombre brûlée|f", kProper, "La faux {Enemy:de} fauche.",
         "La faux de l'Ombre brûlée fauche."},
        {"L'Ombre brûlée|f", kProper, "{Enemy} s'est {Enemy|enfui|enfuie} !",
         "L'Ombre brûlée s'est enfuie !"},
        {"L'Ombre brûlée|f", kProper, "Gloire {Enemy:à} !", "Gloire à l'Ombre brûlée !"},
        // A plural.
        {"Les Sœurs du glas|fp", kProper, "Le chant {Enemy:de} monte.",
         "Le chant des Sœurs du glas monte."},
        {"Les Sœurs du glas|fp", kProper, "Il fait face {Enemy:à}.",
         "Il fait face aux Sœurs du glas."},
        {"Les Sœurs du glas|fp", kProper,
         "{Enemy} {Enemy|est|est|sont|sont} {Enemy|terrassé|terrassée|terrassés|terrassées} !",
         "Les Sœurs du glas sont terrassées !"},
        // Proper names without an article: only the preposition, elided before a vowel or mute h.
        {"Edmond", kProper, "L'épée {Enemy:de} luit.", "L'épée d'Edmond luit."},
        {"Hélène|f", kProper, "L'épée {Enemy:de} luit.", "L'épée d'Hélène luit."},
        {"Hugues|h", kProper, "L'épée {Enemy:de} luit.", "L'épée de Hugues luit."},
        {"Gauvain", kProper, "Gloire {Enemy:à} !", "Gloire à Gauvain !"},
        {"Bérénice|f", kProper, "{Enemy} est {Enemy|tombé|tombée}…", "Bérénice est tombée…"},
        {"Goule|f", kProper, "{Enemy} est {Enemy|étourdi|étourdie} !", "Goule est étourdie !"},
        // Common nouns take the article they lack; a capital form gives a capital letter.
        {"Potion de soin|f", kCommon, "Vous trouvez {Enemy:un}.",
         "Vous trouvez une Potion de soin."},
        {"Épée de fer|f", kCommon, "{Enemy:Le} renaît du feu.", "L'Épée de fer renaît du feu."},
        {"Heaume noir|h", kCommon, "{Enemy:Le} renaît du feu.", "Le Heaume noir renaît du feu."},
        {"Herbe|f", kCommon, "Le prix {Enemy:de}.", "Le prix de l'Herbe."},
        {"Bottes de cuir|fp", kCommon, "Vous trouvez {Enemy:un}.",
         "Vous trouvez des Bottes de cuir."},
        {"Bouclier rond", kCommon, "Récupérer {Enemy:le} ?", "Récupérer le Bouclier rond ?"},
        {"Œil de sorcière", kCommon, "Vous jetez {Enemy:le}.", "Vous jetez l'Œil de sorcière."},
    };
    for (const Case& c : cases) {
        // EXPECT lets the remaining rows run after a failure. The cell and the template are
        // printed because all rows fail at this same line and could not be told apart otherwise.
        EXPECT_EQ(Render(c, Language::FR), c.expected) << c.cell << " / " << c.text;
    }
}

// Each article has to merge with four prepositions: "O Sineiro Pálido" gives do, no, ao and pelo,
// and "A Torre Viva" gives da, na, à and pela. The form o shows where the kind matters: proper
// Edmundo stays bare, while the common "Botas de couro|fp" gets as.
TEST(NameForms, PortugueseContractionsAndAgreement) {
    const std::vector<Case> cases = {
        {"O Sineiro Pálido", kProper, "A foice {Enemy:de} varre!",
         "A foice do Sineiro Pálido varre!"},
        {"O Sineiro Pálido", kProper, "Sombras surgem {Enemy:em}.",
         "Sombras surgem no Sineiro Pálido."},
        {"O Sineiro Pálido", kProper, "Ele volta-se {Enemy:a}.", "Ele volta-se ao Sineiro Pálido."},
        {"O Sineiro Pálido", kProper, "A tempestade chamada {Enemy:por}.",
         "A tempestade chamada pelo Sineiro Pálido."},
        {"O Sineiro Pálido", kProper, "É {Enemy:o}!", "É o Sineiro Pálido!"},
        {"A Torre Viva", kProper, "O ar {Enemy:de} treme.", "O ar da Torre Viva treme."},
        {"A Torre Viva", kProper, "Fogos fluem {Enemy:em}.", "Fogos fluem na Torre Viva."},
        {"A Torre Viva", kProper, "Ele obedece {Enemy:a}.", "Ele obedece à Torre Viva."},
        {"A Torre Viva", kProper, "{Enemy} foi {Enemy|abatido|abatida}!",
         "A Torre Viva foi abatida!"},
        {"A Torre Viva", kProper, "Chamada {Enemy:por}.", "Chamada pela Torre Viva."},
        {"Os Irmãos do Sino", kProper, "O canto {Enemy:de} ecoa.",
         "O canto dos Irmãos do Sino ecoa."},
        {"As Irmãs do Sino", kProper, "Ele fala {Enemy:a}.", "Ele fala às Irmãs do Sino."},
        {"As Irmãs do Sino", kProper,
         "{Enemy} {Enemy|foi|foi|foram|foram} {Enemy|abatido|abatida|abatidos|abatidas}!",
         "As Irmãs do Sino foram abatidas!"},
        // Proper names without an article keep the bare preposition.
        {"Edmundo", kProper, "O veneno corrói {Enemy:o}!", "O veneno corrói Edmundo!"},
        {"Edmundo", kProper, "A espada {Enemy:de} brilha.", "A espada de Edmundo brilha."},
        {"Helena|f", kProper, "{Enemy} foi {Enemy|envenenado|envenenada}!",
         "Helena foi envenenada!"},
        {"Sombra faminta|f", kProper, "{Enemy} está {Enemy|atordoado|atordoada}!",
         "Sombra faminta está atordoada!"},
        // Common nouns.
        {"Poção de cura|f", kCommon, "Você encontrou {Enemy:um}!",
         "Você encontrou uma Poção de cura!"},
        {"Escudo redondo", kCommon, "{Enemy:O} renasce no fogo.",
         "O Escudo redondo renasce no fogo."},
        {"Botas de couro|fp", kCommon, "Recuperar {Enemy:o}?", "Recuperar as Botas de couro?"},
        {"Elmo negro", kCommon, "O brilho {Enemy:de}.", "O brilho do Elmo negro."},
    };
    for (const Case& c : cases) {
        // One side is a std::string, so the contents are compared, not the pointers. The match is
        // byte for byte: an accent typed as a separate combining character would fail although it
        // looks the same.
        EXPECT_EQ(Render(c, Language::PT), c.expected) << c.cell << " / " << c.text;
    }
}

// A template may name either particle of a pair, and the end of the name decides which one is
// written. 알드릭 ends in a consonant, so {Enemy:가} becomes 이; 에드먼드 ends in a vowel, so {Enemy:이}
// becomes 가. After a vowel 이다 shortens to 다. No cell here has a mark, since the choice rests on
// sound and not on gender or number.
TEST(NameForms, KoreanParticlesFollowTheLastSyllable) {
    // 에드먼드 ends open, 불탄 그림자 open, 알드릭 in ㄱ, 울릭 in ㄱ, 시빌라 open, 돌 in ㄹ.
    const std::vector<Case> cases = {
        {"에드먼드", kProper, "{Enemy:이} 나타났다!", "에드먼드가 나타났다!"},
        {"알드릭", kProper, "{Enemy:가} 나타났다!", "알드릭이 나타났다!"},
        {"에드먼드", kProper, "{Enemy:은} 쓰러졌다.", "에드먼드는 쓰러졌다."},
        {"알드릭", kProper, "{Enemy:는} 쓰러졌다.", "알드릭은 쓰러졌다."},
        {"불탄 그림자", kProper, "{Enemy:을} 쓰러뜨렸다!", "불탄 그림자를 쓰러뜨렸다!"},
        {"녹슨 파수꾼", kProper, "{Enemy:를} 쓰러뜨렸다!", "녹슨 파수꾼을 쓰러뜨렸다!"},
        {"녹슨 파수꾼", kProper, "{Enemy:와} 맞섰다.", "녹슨 파수꾼과 맞섰다."},
        {"시빌라", kProper, "{Enemy:과} 맞섰다.", "시빌라와 맞섰다."},
        // (으)로: ㄹ takes 로 as an open syllable does; another final consonant takes 으로.
        {"돌", kProper, "{Enemy:으로} 변했다.", "돌로 변했다."},
        {"녹슨 파수꾼", kProper, "{Enemy:로} 향했다.", "녹슨 파수꾼으로 향했다."},
        {"시빌라", kProper, "{Enemy:으로} 향했다.", "시빌라로 향했다."},
        {"알드릭", kProper, "{Enemy:야}, 일어나라.", "알드릭아, 일어나라."},
        {"시빌라", kProper, "{Enemy:아}, 일어나라.", "시빌라야, 일어나라."},
        {"알드릭", kProper, "네가 {Enemy:다}.", "네가 알드릭이다."},
        {"시빌라", kProper, "네가 {Enemy:이다}.", "네가 시빌라다."},
        // Digits are read aloud: 3 삼, 2 이, 7 칠 (ㄹ), 10 십.
        {"강철 검+3", kCommon, "{Enemy:이} 다시 태어났다.", "강철 검+3이 다시 태어났다."},
        {"강철 검+2", kCommon, "{Enemy:이} 다시 태어났다.", "강철 검+2가 다시 태어났다."},
        {"강철 검+7", kCommon, "{Enemy:으로} 바꿨다.", "강철 검+7로 바꿨다."},
        {"강철 검+10", kCommon, "{Enemy:을} 찾았다.", "강철 검+10을 찾았다."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Render(c, Language::KO), c.expected) << c.cell << " / " << c.text;
    }
}

// FillName handles one placeholder name per call, so whatever belongs to another name must come
// through unchanged for a different call to fill.
TEST(NameForms, OtherPlaceholdersAndLanguagesAreLeftAlone) {
    const Name knight = ReadName("Edmund", Language::EN, kProper);
    EXPECT_EQ(FillName("{Enemy} hits {Player} for {damage}.", "Player", knight, Language::EN),
              "{Enemy} hits Edmund for {damage}.");
    // Two placeholders with nothing between them check that the scan carries on straight after a
    // filled one and does not stop at the first.
    EXPECT_EQ(FillName("{Player}{Player}", "Player", knight, Language::EN), "EdmundEdmund");
    // A stray brace or an unclosed one stays as it is.
    EXPECT_EQ(FillName("{ {Player} {Player", "Player", knight, Language::EN), "{ Edmund {Player");
    // A form unknown in the language gives the name as written rather than the raw mark.
    EXPECT_EQ(FillName("{Player:de}", "Player", knight, Language::EN), "Edmund");
    // The name was read as English and is filled as Japanese. Agreement forms mean nothing there,
    // so the whole placeholder, bars included, gives way to the plain name.
    EXPECT_EQ(FillName("{Player|a|b}", "Player", knight, Language::JA), "Edmund");
}

// FormProblem holds a value when a form cannot be filled in the given language. It is stricter
// than FillName, which quietly falls back to the plain name for the form de in English, so a bad
// template shows up here and not in the finished sentence.
TEST(NameForms, CheckerRefusesWhatCannotBeFilled) {
    struct Check {
        const char* text;
        Language language;
        bool refused;
    };
    // A template names the base form, so French accepts de and refuses du, which is only a result
    // of filling. The same form can be right in one language and wrong in another, as em is.
    // French takes two or four agreement forms, so three are refused. Korean 의 is refused because
    // it does not change with the syllable before it.
    const std::vector<Check> checks = {
        {"{Enemy:de} x", Language::FR, false},  {"{Enemy:du} x", Language::FR, true},
        {"{Enemy:em} x", Language::FR, true},   {"{Enemy:em} x", Language::PT, false},
        {"{Enemy:Por} x", Language::PT, false}, {"{Enemy:을} x", Language::KO, false},
        {"{Enemy:의} x", Language::KO, true},   {"{Enemy:de} x", Language::EN, true},
        {"{Enemy|é|ée}", Language::FR, false},  {"{Enemy|é|ée|és}", Language::FR, true},
        {"{Enemy|a|b}", Language::KO, true},    {"{Enemy|o|a|os|as}", Language::PT, false},
    };
    for (const Check& check : checks) {
        const std::vector<Placeholder> found = FindPlaceholders(check.text);
        // ASSERT is needed because the next line reads found[0], which does not exist in an empty
        // vector. The price is that a failure here skips the remaining rows.
        ASSERT_EQ(found.size(), 1u) << check.text;
        EXPECT_EQ(FormProblem(found[0], check.language).has_value(), check.refused) << check.text;
    }
    // Looks for particles written in both forms at once, which a placeholder makes unnecessary.
    // The alternative may follow, as in 이(가), or the optional syllable may lead, as in (으)로. An
    // empty result means none was found.
    EXPECT_EQ(DualParticleIn("불탄 그림자이(가) 나타났다"), "이(가)");
    EXPECT_EQ(DualParticleIn("돌(으)로 변했다"), "(으)로");
    EXPECT_EQ(DualParticleIn("{Enemy:가} 나타났다"), "");
}

// A mark must be known in the language and must agree with the article in the cell. "La Langue|f"
// repeats what La says and passes, while "Le Prieur|f" contradicts its article and "La Langue|p"
// puts a plural on a singular one. The h mark is sound in French but not in Portuguese, and a bar
// with nothing after it is refused.
TEST(NameForms, GrammarMarks) {
    struct MarkCase {
        const char* cell;
        Language language;
        bool sound;
    };
    const std::vector<MarkCase> cases = {
        {"Goule|f", Language::FR, true},      {"Hugues|h", Language::FR, true},
        {"Les Sœurs|fp", Language::FR, true}, {"La Langue|f", Language::FR, true},
        {"Le Prieur|f", Language::FR, false}, {"La Langue|p", Language::FR, false},
        {"Goule|x", Language::FR, false},     {"Ghoul|f", Language::EN, false},
        {"O Sineiro|f", Language::PT, false}, {"Sombra|f", Language::PT, true},
        {"Helena|h", Language::PT, false},    {"Goule|", Language::FR, false},
    };
    for (const MarkCase& c : cases) {
        // Only the presence of a problem is compared, so a refused row does not prove which rule
        // refused it.
        EXPECT_EQ(MarkProblems(c.cell, c.language).empty(), c.sound) << c.cell;
    }
    EXPECT_EQ(WithoutMark("Goule|f"), "Goule");
    // A suffix has to go in front of the bar. Appended at the end it would give "Épée|f+2", where
    // it becomes part of the mark and the gender is lost.
    EXPECT_EQ(InsertBeforeMark("Épée|f", "+2"), "Épée+2|f");
    // Shown drops the mark but keeps the article, even though the article is recognised separately
    // for contractions.
    EXPECT_EQ(ReadName("L'Ombre|f", Language::FR, kProper).Shown(), "L'Ombre");
    EXPECT_EQ(ReadName("Le Prieur", Language::FR, kProper).Shown(), "Le Prieur");
}

}  // namespace
}  // namespace bs::grammar
