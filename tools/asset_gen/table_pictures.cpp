/*
 * Turns rows of the content tables into pictures. One function per table follows the same path:
 * load the CSV, check the picture name in each row, gather the row's numbers and a text hint into
 * a traits struct, paint from it and write the image to the shared sink under the name the row
 * gives. A row without a usable name is passed over, and each function returns how many names it
 * refused. `WriteTablePictures` adds these counts up, while `ReadActionNeeds` paints nothing and
 * only takes the highest numbers from the action table.
 */
#include "table_pictures.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <string>

#include "csv_table.h"
#include "equip_icons.h"
#include "item_icons.h"
#include "monster_band_features.h"
#include "monster_painter.h"

namespace bs::assets {
namespace {

// A missing table yields an empty optional after the warning. Callers answer that with a count of
// 0, so a whole missing table does not show up among the skipped rows.
std::optional<CsvTable> LoadTable(const std::string& contentDir, const char* name) {
    const std::string path = contentDir + "/tables/" + name + ".csv";
    auto table = CsvTable::Load(path);
    if (!table) {
        std::fprintf(stderr, "asset_gen: %s not found; its pictures are skipped\n", path.c_str());
    }
    return table;
}

// Checks a picture name cell; names that could leave the picture folder are refused.
bool UsableName(std::string_view name, const char* table, std::size_t row) {
    // An empty cell means that the row has no picture, so it is refused without a warning. Callers
    // leave it out of their count as well by adding `!image.empty()`.
    if (name.empty()) {
        return false;
    }
    if (!IsSafeResourceName(name)) {
        // Control characters are written as escapes so that the warning stays one line.
        std::string shown;
        for (const char c : name) {
            // Where `char` is signed, bytes from 0x80 up are negative and would pass the test for
            // `u < 0x20`. The cast keeps UTF-8 letters in the message as they are.
            const auto u = static_cast<unsigned char>(c);
            if (u < 0x20 || u == 0x7F) {
                // An escape takes five bytes with its terminator: a tab becomes the four
                // characters \x09.
                char escape[8];
                std::snprintf(escape, sizeof escape, "\\x%02X", u);
                shown += escape;
            } else {
                shown += c;
            }
        }
        // Rows count from 1 after the header, as a spreadsheet shows them.
        std::fprintf(stderr, "asset_gen: %s row %zu: picture name \"%s\" is not a file name\n",
                     table, row + 1, shown.c_str());
        return false;
    }
    return true;
}

// Joins the image name and the given columns with single spaces, so that the last word of one cell
// does not run into the first of the next. Image "wolf01" with the name "Grey Wolf" gives "wolf01
// Grey Wolf".
std::string Hint(const CsvTable& t, std::size_t row, std::string_view image,
                 std::initializer_list<const char*> columns) {
    std::string hint(image);
    for (const char* column : columns) {
        hint += ' ';
        hint += t.Cell(row, column);
    }
    return hint;
}

int Monsters(const std::string& contentDir, AssetSink& sink) {
    const auto table = LoadTable(contentDir, "Entity_EnemyData");
    if (!table) {
        return 0;
    }
    int skipped = 0;
    for (std::size_t row = 0; row < table->RowCount(); ++row) {
        const std::string_view image = table->Cell(row, "EnemyImg");
        if (!UsableName(image, "Entity_EnemyData", row)) {
            // The bool adds 1 for a refused name and 0 for an empty cell.
            skipped += !image.empty();
            continue;
        }
        MonsterTraits traits;
        // The fallback id is the row counted from 1, so rows without an id still differ from each
        // other.
        traits.id = table->IntCell(row, "EnemyID", static_cast<int>(row) + 1);
        traits.attribute = table->IntCell(row, "EnemyAtt", 0);
        traits.hint = Hint(*table, row, image, {"EnemyNameEn"});
        // When rows share a picture the first row's creature is kept, as lookups keep the first.
        const std::string path = "Images/Monster/" + std::string(image);
        // The sink is asked with the extension, though `WritePng` takes the path without it.
        // Asking before painting also keeps a shared picture from entering the contact sheet
        // twice.
        if (sink.Has(path + ".png")) {
            continue;
        }
        const Image creature = PaintMonster(traits);
        sink.WritePng(path, creature);
        // Contact sheet: a row a band, the ids outside the bands last.
        const int band = MonsterBand(traits.id);
        sink.AddToSheetRow("Monster_bands", band < 0 ? kMonsterBands : band, creature);
    }
    return skipped;
}

// Unlike `Monsters`, this does not ask the sink for an earlier picture: each row with a usable
// name is painted and written, also when rows share an image.
int Items(const std::string& contentDir, AssetSink& sink) {
    const auto table = LoadTable(contentDir, "Entity_ItemData");
    if (!table) {
        return 0;
    }
    int skipped = 0;
    for (std::size_t row = 0; row < table->RowCount(); ++row) {
        const std::string_view image = table->Cell(row, "ItemImage");
        if (!UsableName(image, "Entity_ItemData", row)) {
            skipped += !image.empty();
            continue;
        }
        ItemTraits traits;
        traits.id = table->IntCell(row, "ItemID", static_cast<int>(row) + 1);
        traits.effectType = table->IntCell(row, "ItemType", 0);
        traits.rarity = table->IntCell(row, "ItemRare", 1);
        traits.hint = Hint(*table, row, image, {"ItemNameEn"});
        sink.WritePng("Images/Item/" + std::string(image), PaintItem(traits));
    }
    return skipped;
}

// Action kinds by id, so that a weapon can look like what it does.
std::map<int, int> ActionTypes(const std::string& contentDir) {
    std::map<int, int> types;
    // Loaded without `LoadTable`, so a missing action table gives an empty map and no warning.
    // `Equipment` then paints with action type 0.
    const auto path = contentDir + "/tables/Entity_ActionData.csv";
    if (const auto table = CsvTable::Load(path)) {
        for (std::size_t row = 0; row < table->RowCount(); ++row) {
            // `emplace` leaves an existing entry alone, so the first row wins when an action id is
            // repeated.
            types.emplace(table->IntCell(row, "ActionId", 0), table->IntCell(row, "ActType", 0));
        }
    }
    return types;
}

int Equipment(const std::string& contentDir, AssetSink& sink) {
    const auto table = LoadTable(contentDir, "Entity_EquipList");
    if (!table) {
        return 0;
    }
    // Read once before the loop, since every equipment row looks its skill up in it.
    const auto actionTypes = ActionTypes(contentDir);
    int skipped = 0;
    for (std::size_t row = 0; row < table->RowCount(); ++row) {
        const std::string_view image = table->Cell(row, "EquipImage");
        if (!UsableName(image, "Entity_EquipList", row)) {
            skipped += !image.empty();
            continue;
        }
        EquipTraits traits;
        traits.id = table->IntCell(row, "EquipID", static_cast<int>(row) + 1);
        traits.handType = table->IntCell(row, "HandType", 1);
        traits.attribute = table->IntCell(row, "Attr", 0);
        traits.rarity = table->IntCell(row, "EquipRare", 1);
        const auto action = actionTypes.find(table->IntCell(row, "EquipSkill1", 0));
        // The skill id leads to the action's kind: if `EquipSkill1` is 12 and action 12 has
        // `ActType` 3, the weapon is painted for kind 3. An id that the map lacks gives 0.
        traits.actionType = action == actionTypes.end() ? 0 : action->second;
        traits.hint = Hint(*table, row, image, {"EquipNameEn", "EquipPart"});
        sink.WritePng("Images/Equip/" + std::string(image), PaintEquip(traits));
    }
    return skipped;
}

int Materials(const std::string& contentDir, AssetSink& sink) {
    const auto table = LoadTable(contentDir, "Entity_MaterialData");
    if (!table) {
        return 0;
    }
    int skipped = 0;
    for (std::size_t row = 0; row < table->RowCount(); ++row) {
        const std::string_view image = table->Cell(row, "Image");
        if (!UsableName(image, "Entity_MaterialData", row)) {
            skipped += !image.empty();
            continue;
        }
        MaterialTraits traits;
        traits.id = table->IntCell(row, "ID", static_cast<int>(row) + 1);
        traits.hint = Hint(*table, row, image, {"NameEn"});
        sink.WritePng("Images/Material/" + std::string(image), PaintMaterial(traits));
    }
    return skipped;
}

}  // namespace

int WriteTablePictures(const std::string& contentDir, AssetSink& sink) {
    // C++ does not fix the order in which the operands of a sum are evaluated. Each function
    // writes to its own folder under Images, so none may come to depend on another having run
    // first.
    return Monsters(contentDir, sink) + Items(contentDir, sink) + Equipment(contentDir, sink) +
           Materials(contentDir, sink);
}

ActionNeeds ReadActionNeeds(const std::string& contentDir) {
    ActionNeeds needs;
    const auto table = CsvTable::Load(contentDir + "/tables/Entity_ActionData.csv");
    if (!table) {
        return needs;
    }
    for (std::size_t row = 0; row < table->RowCount(); ++row) {
        // The maxima start at 0, so negative cells cannot pull them below it.
        needs.maxActionType = std::max(needs.maxActionType, table->IntCell(row, "ActType", 0));
        needs.maxEffect = std::max({needs.maxEffect, table->IntCell(row, "ActAnim1", 0),
                                    table->IntCell(row, "ActAnim2", 0)});
    }
    // A table with absurd numbers must not make the generator draw without end.
    needs.maxActionType = std::min(needs.maxActionType, 64);
    // Only the upper end needs a limit: an animation number of 5000 comes out as 200, while 12
    // stays 12.
    needs.maxEffect = std::min(needs.maxEffect, 200);
    return needs;
}

}  // namespace bs::assets
