/*
 * Tests the string_rows and string_texts checks on the string table. For the made-up cases a clean
 * table is built with one row per key, one case's spoil function damages it, the two checks run
 * over it in memory, and the problems are compared by file, row and column in report order.
 * Further tests confirm that both checks are registered, stay silent when there is no table, and
 * find nothing in the shipped table, whose rows must also stand in key order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "check_runner.h"
#include "data/master_data.h"
#include "shell/string_key.h"

namespace bs::content_check {
namespace {

using Row = Entity_StringData::Param;

// A text table with one plain row per key, in key order: the clean world each case then spoils.
std::vector<Row> CleanRows() {
    std::vector<Row> rows;
    for (int value = 0; value < kStringKeyCount; ++value) {
        const std::string name(StringKeyName(static_cast<StringKey>(value)));
        // The texts are non-empty and hold no braces, so neither check has anything to report
        // until a case changes a row.
        rows.push_back({name, "ja", "en", "zh", "fr", "pt", "ko"});
    }
    return rows;
}

// Uses the key's number as the index, which is right only while the table is in key order, so call
// it before erasing rows. The reference is lost when the vector reallocates.
Row& RowOf(std::vector<Row>& rows, StringKey key) {
    return rows[static_cast<std::size_t>(key)];
}

std::vector<Problem> RunStringChecks(std::vector<Row> rows) {
    MasterTables tables;
    tables.stringDataList = std::move(rows);
    const MasterData data(std::move(tables));
    const std::vector<std::string> only = {"string_rows", "string_texts"};
    return RunChecks(Context{"", &data}, &only);
}

std::vector<std::string> Places(const std::vector<Problem>& problems) {
    std::vector<std::string> places;
    for (const Problem& problem : problems) {
        // Gives for example Entity_StringData.csv:51:Enum; row 0 stands for a key that has no row.
        places.push_back(problem.file + ":" + std::to_string(problem.row) + ":" + problem.column);
    }
    return places;
}

// Row numbers in the expectations are 1-based data rows: key value + 1 in the clean table.
struct SpoilCase {
    const char* name;
    std::function<void(std::vector<Row>&)> spoil;
    std::vector<std::string> expected;  // "file:row:column" of every problem, in report order
    std::string wordOfFirst;            // a word the first problem's text must contain
};

const std::string kFile = "Entity_StringData.csv";
// The line of a row appended after the last key (line 1 is the header).
const std::string kAppendedLine = std::to_string(kStringKeyCount + 1);

// Must stay below kFile and kAppendedLine: globals in one source file are initialised from top to
// bottom, and these cases copy both strings.
const std::vector<SpoilCase> kSpoilCases = {
    {"clean", [](std::vector<Row>&) {}, {}, ""},
    {"row_missing",
     [](std::vector<Row>& rows) { rows.erase(rows.begin() + 100); },
     {kFile + ":0:Enum"},
     "ROOM_GODSTATUE"},
    {"row_doubled",
     [](std::vector<Row>& rows) { rows.push_back(rows[7]); },
     {kFile + ":" + kAppendedLine + ":Enum"},
     "row 8"},
    {"fullwidth_written_ascii",
     [](std::vector<Row>& rows) { RowOf(rows, StringKey::CAMP_SELECT_1W).Enum = "CAMP_SELECT_1"; },
     {kFile + ":51:Enum", kFile + ":0:Enum"},
     "CAMP_SELECT_\xEF\xBC\x91"},
    {"ascii_written_fullwidth",
     [](std::vector<Row>& rows) {
         // A wrong spelling gives two problems: its own row, 51 + 1 = 52, holds no key's name, and
         // CAMP_SELECT_2 is then missing, reported after it as row 0.
         RowOf(rows, StringKey::CAMP_SELECT_2).Enum = "CAMP_SELECT_\xEF\xBC\x92";
     },
     {kFile + ":52:Enum", kFile + ":0:Enum"},
     "'CAMP_SELECT_2'"},
    {"wait_text_ascii",
     [](std::vector<Row>& rows) { RowOf(rows, StringKey::WAIT_TEXT2W).Enum = "WAIT_TEXT2"; },
     {kFile + ":501:Enum", kFile + ":0:Enum"},
     "WAIT_TEXT\xEF\xBC\x92"},
    {"name_of_no_key",
     [](std::vector<Row>& rows) {
         rows.push_back({"SELECT_MAYBE", "a", "b", "c", "d", "e", "f"});
     },
     {kFile + ":" + kAppendedLine + ":Enum"},
     "not the name"},
    {"empty_french",
     [](std::vector<Row>& rows) { RowOf(rows, StringKey::HALL_WALK).Fr = " \n"; },
     {kFile + ":92:Fr"},
     "empty"},
    {"empty_japanese_reported_once",
     [](std::vector<Row>& rows) {
         Row& row = RowOf(rows, StringKey::BATTLE_SPAWN);
         // Only the empty Jp cell is expected, though the other languages hold a placeholder that
         // Jp lacks.
         row = {row.Enum, "", "{Enemy}!", "{Enemy}!", "{Enemy} !", "{Enemy}!", "{Enemy}!"};
     },
     {kFile + ":153:Jp"},
     "empty"},
    {"placeholder_lost_in_korean",
     [](std::vector<Row>& rows) {
         Row& row = RowOf(rows, StringKey::BATTLE_DAMAGE);
         // Spacing around the placeholders may differ between languages; only Ko is reported,
         // because it has lost {damage}.
         row = {row.Enum,           "{Enemy}に{damage}", "{Enemy} {damage}", "{Enemy}{damage}",
                "{Enemy} {damage}", "{Enemy} {damage}",  "{Enemy}에게 피해"};
     },
     {kFile + ":163:Ko"},
     "{damage}"},
    {"placeholder_case_differs",
     [](std::vector<Row>& rows) {
         Row& row = RowOf(rows, StringKey::BE_NOT_BADSTATUS);
         // Placeholder names are compared with their case, so {BadStatus} in Fr does not match
         // {Badstatus}.
         row = {row.Enum,      "{Badstatus}", "{Badstatus}", "{Badstatus}",
                "{BadStatus}", "{Badstatus}", "{Badstatus}"};
     },
     {kFile + ":189:Fr"},
     "{BadStatus}"},
    {"stray_brace",
     [](std::vector<Row>& rows) {
         Row& row = RowOf(rows, StringKey::GAMEOVER_DEATH);
         // The {Player} placeholder is intact in En; the unclosed brace before "fell" is the
         // problem.
         row = {row.Enum,   "{Player}", "{Player} {fell", "{Player}",
                "{Player}", "{Player}", "{Player}"};
     },
     {kFile + ":36:En"},
     "brace"},
};

TEST(StringTableCheck, EachFaultIsNamedByItsCell) {
    for (const SpoilCase& c : kSpoilCases) {
        SCOPED_TRACE(c.name);
        std::vector<Row> rows = CleanRows();
        c.spoil(rows);
        const std::vector<Problem> problems = RunStringChecks(std::move(rows));
        EXPECT_EQ(Places(problems), c.expected);
        // EXPECT_EQ does not stop the test, so an empty list can reach this point, and front() on
        // it would be undefined.
        if (!c.wordOfFirst.empty() && !problems.empty()) {
            EXPECT_NE(problems.front().what.find(c.wordOfFirst), std::string::npos)
                << problems.front().what;
        }
    }
}

// A check that never ran reports nothing, just like a clean table, so registration is tested by
// itself.
TEST(StringTableCheck, ChecksAreRegistered) {
    std::vector<std::string> names;
    for (const RegisteredCheck& check : RegisteredChecks()) {
        names.push_back(check.name);
    }
    for (const char* name : {"string_rows", "string_texts"}) {
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
    }
}

TEST(StringTableCheck, SilentWithoutTheTable) {
    const std::vector<std::string> only = {"string_rows", "string_texts"};
    EXPECT_TRUE(RunChecks(Context{"", nullptr}, &only).empty());
    const MasterData unloaded;
    EXPECT_TRUE(RunChecks(Context{"", &unloaded}, &only).empty());
}

// The shipped table itself, read as the game reads it.
TEST(StringTableContent, ShippedTableIsCleanAndInKeyOrder) {
    MasterData data;
    const std::vector<std::string> loading =
        data.Load(std::filesystem::path(BLOODSPIRE_CONTENT_DIR) / "tables");
    // The checks are silent without a table, so an unloaded one would pass as clean; the test ends
    // here instead.
    ASSERT_TRUE(data.IsLoaded(MasterTable::StringData));
    const std::vector<std::string> only = {"string_rows", "string_texts"};
    const std::vector<Problem> problems = RunChecks(Context{BLOODSPIRE_CONTENT_DIR, &data}, &only);
    for (const Problem& problem : problems) {
        ADD_FAILURE() << FormatProblem(problem);
    }
    const auto& rows = data.stringDataList();
    // Must hold before the loop, which indexes the rows by key number up to kStringKeyCount - 1.
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(kStringKeyCount));
    for (int value = 0; value < kStringKeyCount; ++value) {
        EXPECT_EQ(rows[static_cast<std::size_t>(value)].Enum,
                  StringKeyName(static_cast<StringKey>(value)));
    }
    // A line break inside a cell reaches the game as a real line break.
    const Row* confirm = data.GetStringData("ITEM_DISPOSE_CONFIRM");
    ASSERT_NE(confirm, nullptr);
    EXPECT_NE(confirm->En.find('\n'), std::string::npos);
    EXPECT_EQ(confirm->En.find("\\n"), std::string::npos);
}

}  // namespace
}  // namespace bs::content_check
