// The corridors' pictures and words change every ten floors; the other places
// keep their plain pictures. The last case plays the real program: a knight set down in a first
// corridor higher up hears his band's words in his language.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "support/headless_world.h"
#include "support/program_run.h"
#include "tower/base_place.h"
#include "tower/corridor_look.h"

namespace bs {
namespace {

// Checks how a floor picks a corridor's picture and words, first by calling CorridorPicture and
// CorridorLine, then by playing the program. Ten floors make a band, and floors outside the tower
// fall back to the nearest band. The table tests pin single floors, and the loops walk all the
// bands to look for shared words and missing pictures. The played test makes a save with one run,
// edits it to stand the knight higher up, and reads the words from a second run's dump.
constexpr int kRoka1 = static_cast<int>(BasePlace::BG::TowerRoka1);
constexpr int kRoka2 = static_cast<int>(BasePlace::BG::TowerRoka2);

TEST(CorridorLook, PicturesFollowTheBandOfTenFloors) {
    struct Case {
        int index;
        int floor;
        const char* picture;
    };
    // The band is the floor divided by ten without the rest, so 57 gives the suffix _5 and 199
    // gives _19. Only the two numbered corridors get a suffix; the indexes 5 and -1 give an empty
    // path.
    const Case cases[] = {
        {kRoka1, 2, "Images/BG/TowerRoka1_0"},
        {kRoka1, 9, "Images/BG/TowerRoka1_0"},
        {kRoka1, 10, "Images/BG/TowerRoka1_1"},
        {kRoka2, 57, "Images/BG/TowerRoka2_5"},
        {kRoka1, 199, "Images/BG/TowerRoka1_19"},
        // The top floor and anything past it keep the last band drawn; a broken floor the first.
        {kRoka2, 200, "Images/BG/TowerRoka2_19"},
        {kRoka1, 5000, "Images/BG/TowerRoka1_19"},
        {kRoka1, -3, "Images/BG/TowerRoka1_0"},
        {static_cast<int>(BasePlace::BG::TowerRoom), 57, "Images/BG/TowerRoom"},
        {static_cast<int>(BasePlace::BG::BaseCamp), 1, "Images/BG/BaseCamp"},
        {static_cast<int>(BasePlace::BG::TowerRoka), 200, "Images/BG/TowerRoka"},
        {5, 57, ""},
        {-1, 57, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CorridorPicture(c.index, c.floor), c.picture) << c.index << " " << c.floor;
    }
}

TEST(CorridorLook, WordsFollowTheBandOfTenFloors) {
    struct Case {
        int floor;
        StringKey first;
        StringKey second;
    };
    // Most keys tested here carry their band's number, as B3 for floor 39 and B15 for floor 159,
    // but those of bands 0, 4, 8 and 16 carry none, so the names cannot be built from the number
    // alone.
    const Case cases[] = {
        {2, StringKey::HALL_NORMAL_1, StringKey::HALL_NORMAL_2},
        {9, StringKey::HALL_NORMAL_1, StringKey::HALL_NORMAL_2},
        {10, StringKey::HALL_NORMAL_B1_1, StringKey::HALL_NORMAL_B1_2},
        {39, StringKey::HALL_NORMAL_B3_1, StringKey::HALL_NORMAL_B3_2},
        {40, StringKey::HALL_MOSS_1, StringKey::HALL_MOSS_2},
        {80, StringKey::HALL_FROST_1, StringKey::HALL_FROST_2},
        {159, StringKey::HALL_FURNACE_B15_1, StringKey::HALL_FURNACE_B15_2},
        {160, StringKey::HALL_RUNE_1, StringKey::HALL_RUNE_2},
        {199, StringKey::HALL_RUNE_B19_1, StringKey::HALL_RUNE_B19_2},
        // The top floor and beyond keep the last band's words; a broken floor the first band's.
        {200, StringKey::HALL_RUNE_B19_1, StringKey::HALL_RUNE_B19_2},
        {-3, StringKey::HALL_NORMAL_1, StringKey::HALL_NORMAL_2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CorridorLine(false, c.floor), c.first) << c.floor;
        EXPECT_EQ(CorridorLine(true, c.floor), c.second) << c.floor;
    }
}

TEST(CorridorLook, NoTwoBandsOrCorridorsShareWords) {
    // One set serves both corridors, so a key used twice fails whether it repeats across bands or
    // within one; insert reports false in second for a key already there.
    std::set<StringKey> seen;
    for (int floor = 0; floor < kCorridorBands * 10; floor += 10) {
        EXPECT_TRUE(seen.insert(CorridorLine(false, floor)).second) << floor;
        EXPECT_TRUE(seen.insert(CorridorLine(true, floor)).second) << floor;
    }
}

TEST(CorridorLook, EveryBandHasBothCorridorPictures) {
    const std::filesystem::path assets = BLOODSPIRE_ASSET_DIR;
    // Stepping by ten visits the first floor of each band once, from 0 up to the last band.
    for (int floor = 0; floor < kCorridorBands * 10; floor += 10) {
        for (const int index : {kRoka1, kRoka2}) {
            const std::string picture = CorridorPicture(index, floor) + ".png";
            EXPECT_TRUE(std::filesystem::is_regular_file(assets / picture)) << picture;
        }
    }
}

// Replaces (or adds) the save's integer entry `key`.
void SetSavedInt(const std::filesystem::path& save, const std::string& key, int value) {
    std::ifstream in(save);
    std::stringstream text;
    text << in.rdbuf();
    // Closed before the same file is opened again for writing, which truncates it.
    in.close();
    std::string saved = text.str();
    // A saved entry reads like "CurrentFloor : 57 : int", and " ; " parts it from its neighbours.
    const std::string entry = key + " : " + std::to_string(value) + " : int";
    // The key must stand at the start or right after a separator, so a longer key that merely ends
    // in the same word is not hit. Both separators are captured so that the replacement can put
    // them back.
    const std::regex old("(^| ; )" + key + " : [^ ;]* : int( ; |$)");
    if (std::regex_search(saved, old)) {
        // The entry follows "$1" directly, so a key must not begin with a digit, or the digit
        // could be read as part of the group number.
        saved = std::regex_replace(saved, old, "$1" + entry + "$2");
    } else {
        saved += " ; " + entry;
    }
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // next run reads it.
    std::ofstream(save, std::ios::trunc) << saved;
}

TEST(CorridorLook, AKnightHigherUpHearsHisBandsWordsInHisLanguage) {
    struct Case {
        int floor;
        const char* lang;
        const char* message;
    };
    const Case cases[] = {
        {57, "en", "Pale mushrooms glow between the roots and light the way to a door."},
        {143, "fr",
         "Une rivière de feu coule le long du chemin. Une porte attend sur l'autre rive."},
        {187, "ja", "塔の鼓動が、壁を通して響いてくる。その先に扉がひとつ見える。"},
    };
    const std::filesystem::path folder = test::MakeTempFolder("bloodspire-corridor-words");
    // Leads a new game past four story screens to the tutorial question, declines it and checks
    // that the knight's hall is reached. An idle after each click lets the program settle before
    // the next one.
    const std::string toTheCamp =
        "idle\nclick title.start\nidle\n"
        "click title.story.skip\nidle\nclick title.story.skip\nidle\n"
        "click title.story.skip\nidle\nclick title.story.skip\nidle\n" +
        [] {
            std::string taps;
            // Ten taps, each with its own idle, carry the game from the last skipped screen to the
            // question.
            for (int i = 0; i < 10; ++i) {
                taps += "tap\nidle\n";
            }
            return taps;
        }() +
        "dump\nexpect ^tutorial: StartYesNo$\nclick tutorial.confirm.no\nidle\n"
        "dump\nexpect ^place: Knight$\nquit\n";
    for (const Case& c : cases) {
        // Without the old data folder each row starts a new game, so the script that makes the
        // save meets the same screens every time.
        std::filesystem::remove_all(folder / "data");
        // This run is always in English; the row's language is first used by the second run, which
        // shows that the words follow the language chosen at the start and not the one the save
        // was made in.
        const test::ProgramRun made = test::RunScript(toTheCamp, folder, "--seed 7 --lang en");
        ASSERT_EQ(made.status, 0) << made.out;
        const std::filesystem::path save = folder / "data" / "save.prefs";
        SetSavedInt(save, "CurrentFloor", c.floor);
        SetSavedInt(save, "KnightStatusTowerProgress", c.floor);
        // The place is set by hand so that the second run resumes in the corridor without having
        // to walk there; its script expects TowerRoka1 before anything is read.
        SetSavedInt(save, "PlaceCurrent", 1);  // the first corridor
        SetSavedInt(save, "PlacePrev", 2);
        const test::ProgramRun run =
            test::RunScript("idle\nclick title.start\nidle\ndump\nexpect ^place: TowerRoka1$\n",
                            folder, std::string("--seed 7 --lang ") + c.lang);
        EXPECT_EQ(run.status, 0) << run.out;
        // The last "scene: " begins the final dump, so text from earlier output cannot satisfy the
        // checks.
        const std::string block = run.out.substr(run.out.rfind("scene: "));
        // The line break in the sought text makes the number match whole: "floor: 14" would not
        // pass for 143.
        EXPECT_NE(block.find("floor: " + std::to_string(c.floor) + "\n"), std::string::npos)
            << block;
        EXPECT_NE(block.find(std::string("message: ") + c.message + "\n"), std::string::npos)
            << block;
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace bs
