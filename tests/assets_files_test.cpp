// The generated asset folder holds a file for everything the game loads by name.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "assets/asset_test_support.h"
#include "data/csv_reader.h"
#include "shell/clip.h"

namespace bs {
namespace {

namespace fs = std::filesystem;
using asset_test::ReadManifest;

const fs::path kAssets = BLOODSPIRE_ASSET_DIR;
const fs::path kTables = fs::path(BLOODSPIRE_CONTENT_DIR) / "tables";

// The cells of one column of a shipped table, read by its header name.
std::vector<std::string> Column(const char* table, const char* column) {
    const auto doc = CsvReader::ParseFile(kTables / (std::string(table) + ".csv"));
    // An unreadable or empty table gives an empty list without a failure here, so callers that
    // need cells must check for them. A missing column, below, is reported at once.
    if (!doc || doc->records.empty()) {
        return {};
    }
    const auto& header = doc->records.front().fields;
    const auto at = std::find(header.begin(), header.end(), column);
    if (at == header.end()) {
        // ADD_FAILURE records the failure and carries on, which works in a function returning a
        // value; the ASSERT macros need a void one.
        ADD_FAILURE() << table << " has no column " << column;
        return {};
    }
    const auto index = static_cast<std::size_t>(at - header.begin());
    std::vector<std::string> cells;
    for (std::size_t r = 1; r < doc->records.size(); ++r) {
        const auto& fields = doc->records[r].fields;
        // A row too short for the column yields an empty cell, keeping one entry per record.
        cells.push_back(index < fields.size() ? fields[index] : std::string());
    }
    return cells;
}

// The highest number in a column, never below 0: atoi turns empty or non-numeric cells into 0, and
// so does a column without cells.
int MaxOfColumn(const char* table, const char* column) {
    int best = 0;
    for (const auto& cell : Column(table, column)) {
        best = std::max(best, std::atoi(cell.c_str()));
    }
    return best;
}

TEST(AssetFilesTest, EveryPictureTheTablesNameExists) {
    struct Case {
        const char* table;
        const char* column;
        const char* folder;
    };
    const Case cases[] = {
        {"Entity_EnemyData", "EnemyImg", "Images/Monster"},
        {"Entity_ItemData", "ItemImage", "Images/Item"},
        {"Entity_EquipList", "EquipImage", "Images/Equip"},
        {"Entity_MaterialData", "Image", "Images/Material"},
    };
    for (const auto& c : cases) {
        const auto names = Column(c.table, c.column);
        // Without this, a table with no rows would pass the loop below unchecked.
        EXPECT_FALSE(names.empty()) << c.table << " names no pictures";
        for (const auto& name : names) {
            // An empty cell means the row names no picture, so there is no file to look for.
            if (!name.empty()) {
                EXPECT_TRUE(fs::is_regular_file(kAssets / c.folder / (name + ".png")))
                    << c.table << ": " << c.folder << "/" << name;
            }
        }
    }
}

TEST(AssetFilesTest, EveryClipHasItsSound) {
    for (int i = 0; i < kClipCount; ++i) {
        // The resource path has no extension, so the file looked for is, for example,
        // Sounds/AudioClipDoorOpen.wav.
        const std::string path = ClipResourcePath(static_cast<Clip>(i)) + ".wav";
        EXPECT_TRUE(fs::is_regular_file(kAssets / path)) << path;
    }
}

TEST(AssetFilesTest, PicturesLoadedByFixedPathsExist) {
    // Paths are collected without an extension; the loop at the end adds .png and checks them all,
    // so one missing file does not hide the next.
    std::vector<std::string> paths = {
        "Images/BG/TowerRoka1",
        "Images/BG/TowerRoka2",
        "Images/BG/TowerRoom",
        "Images/BG/BaseCamp",
        "Images/BG/TowerRoka",
        "Images/BG/Forge",
        "Images/BG/LightRoom",
        "Images/BG/DarkRoom",
        "Images/BG/FireRoom",
        "Images/BG/WaterRoom",
        "Images/BG/EarthRoom",
        "Images/BG/WindRoom",
        "Images/UI/Tower",
        "Images/UI/Title",
        "Images/UI/Logo",
        "Images/UI/Frame",
        "Images/UI/Button",
        "Images/UI/ButtonPressed",
        "Images/UI/Next",
        "Images/UI/GaugeFrame",
        "Images/UI/GaugeFill",
        "Images/Damage/Break",
        "Images/Damage/Critical",
        "Images/Damage/Stun",
        "Images/Damage/Weak",
        "Images/Damage/Miss",
        "Images/UI/Status/Poison",
        "Images/UI/Status/Bleed",
        "Images/UI/Status/Paralysis",
        "Images/UI/Status/Petro",
        "Images/UI/Status/Curse",
        "Images/NPC/TreasureBoxClose",
        "Images/NPC/TreasureBoxOpen",
        "Images/Effect/PoisonFog",
        "Images/Effect/Explosion",
    };
    for (const char* npc : {"Knight", "WarehouseKeeper", "Innkeeper", "GoddessStatue", "EvilStatue",
                            "BloodShadow", "Merchant", "Peddler", "Hunter", "Observer", "Cyclops",
                            "Blacksmith", "WarpStone", "LastBoss", "EndingKnight"}) {
        paths.push_back(std::string("Images/NPC/") + npc);
    }
    // One picture for each page of the opening story.
    for (int page = 1; page <= 4; ++page) {
        paths.push_back("Images/UI/Story/" + std::to_string(page));
    }
    for (int d = 0; d <= 9; ++d) {
        // The spelling Nunber is part of the file name; changing it here would ask for a different
        // file.
        paths.push_back("Images/UI/Number/Nunber" + std::to_string(d));
        paths.push_back("Images/Damage/Digit" + std::to_string(d));
    }
    for (int a = 0; a <= 6; ++a) {
        paths.push_back("Images/UI/Attr/" + std::to_string(a));
    }
    // The best prayer needs morale 12, so the pictures must reach at least that far.
    for (int m = 0; m <= 12; ++m) {
        paths.push_back("Images/UI/Moral/" + std::to_string(m));
    }
    // One icon per action kind and every effect the actions play, as the shipped table uses them.
    for (int kind = 1; kind <= MaxOfColumn("Entity_ActionData", "ActType"); ++kind) {
        // Kinds are taken as a run from 1 to the highest ActType, so a number in between needs its
        // icon even when no row uses it.
        paths.push_back("Images/UI/Command/" + std::to_string(kind));
    }
    // Both animation columns draw on the same numbered folders, so the larger maximum sets how
    // many are needed.
    const int effects = std::max(MaxOfColumn("Entity_ActionData", "ActAnim1"),
                                 MaxOfColumn("Entity_ActionData", "ActAnim2"));
    for (int e = 1; e <= effects; ++e) {
        // Eight frames per effect: effect 3 needs Images/Effect/3/0 to Images/Effect/3/7.
        for (int f = 0; f < 8; ++f) {
            paths.push_back("Images/Effect/" + std::to_string(e) + "/" + std::to_string(f));
        }
    }
    for (const auto& path : paths) {
        EXPECT_TRUE(fs::is_regular_file(kAssets / (path + ".png"))) << path;
    }
}

// Every whole picture path written in the game's code names a generated file: the chest's
// pictures were once asked for by names the generator did not make, and every chest drew as the
// missing-picture checkerboard. A path that code completes (a literal followed by "+", or one
// ending in "/") is a folder, covered by the tables and the numbered lists above.
TEST(AssetFilesTest, EveryPicturePathInTheCodeExists) {
    // Expects src beside the content folder. The configured path must not end in a slash, or
    // parent_path would strip only that slash.
    const fs::path sources = fs::path(BLOODSPIRE_CONTENT_DIR).parent_path() / "src";
    // Group 1 is the path between the quotes; group 2 matches when a plus sign follows, even on
    // the next line. The re delimiter is required because the pattern itself contains a closing
    // parenthesis followed by a quote, which would end a plain raw string.
    const std::regex literal(R"re("(Images/[A-Za-z0-9_/]*)"(\s*\+)?)re");
    int whole = 0;
    for (const auto& entry : fs::recursive_directory_iterator(sources)) {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) {
            continue;
        }
        std::ifstream in(entry.path());
        // Read whole rather than by line, so a plus sign on the following line is seen. The
        // iterator below points into this string, which must outlive it.
        const std::string text((std::istreambuf_iterator<char>(in)), {});
        for (std::sregex_iterator it(text.begin(), text.end(), literal), end; it != end; ++it) {
            const std::string path = (*it)[1].str();
            // "Images/UI/Frame" alone is checked, while "Images/NPC/" + name is skipped. The path
            // always starts with Images/, so back() has a character to read.
            if ((*it)[2].matched || path.back() == '/') {
                continue;
            }
            ++whole;
            EXPECT_TRUE(fs::is_regular_file(kAssets / (path + ".png")))
                << path << " (asked for in " << fs::relative(entry.path(), sources).string() << ")";
        }
    }
    // Guards the scan itself: a wrong folder or a pattern that matches nothing would otherwise
    // pass.
    EXPECT_GT(whole, 20) << "the scan found the code's picture paths";
}

// Compares both ways: each listed path must exist with its recorded size, and each file on disk
// must be listed.
TEST(AssetFilesTest, ManifestListsExactlyTheFilesWithTheirSizes) {
    const auto manifest = ReadManifest(kAssets);
    ASSERT_FALSE(manifest.empty());
    std::set<std::string> onDisk;
    for (const auto& entry : fs::recursive_directory_iterator(kAssets)) {
        if (entry.is_regular_file()) {
            // generic_string gives forward slashes on every platform, the form the manifest's
            // paths use.
            const std::string relative = fs::relative(entry.path(), kAssets).generic_string();
            // The manifest does not list itself, so it is left out of the comparison.
            if (relative != "manifest.txt") {
                onDisk.insert(relative);
            }
        }
    }
    for (const auto& [path, size] : manifest) {
        EXPECT_EQ(onDisk.count(path), 1u) << path << " is listed but missing";
        // file_size throws for a missing file, which would end the test before the remaining
        // entries are reported.
        if (onDisk.count(path)) {
            EXPECT_EQ(fs::file_size(kAssets / path), size) << path;
        }
    }
    for (const auto& path : onDisk) {
        EXPECT_EQ(manifest.count(path), 1u) << path << " is not listed";
    }
}

}  // namespace
}  // namespace bs
