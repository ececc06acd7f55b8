/*
 * Checks how CSV text becomes typed rows: a table's schema names the columns, LoadTableFromText
 * reads the cells beneath them, and the result carries the rows, the problems and a flag for
 * completeness. Most tests compare problems as the finished lines a person would read, made by
 * Lines, so wording and order are part of what is checked. The level table stands for integer
 * columns, the material table for float and text columns, and a small table defined here for bool
 * columns. The last test calls the cell parsers directly, without a table around them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/entity_level_data.h"
#include "data/entity_material_data.h"
#include "data/table_loader.h"

namespace bs {
namespace {

// Turns problems into text so that a failed comparison prints readable lines and one vector holds
// the whole expectation.
std::vector<std::string> Lines(const std::vector<DataProblem>& problems) {
    std::vector<std::string> lines;
    for (const DataProblem& problem : problems) {
        lines.push_back(problem.ToString());
    }
    return lines;
}

struct ProblemCase {
    const char* name;
    std::string text;
    std::vector<std::string> expected;  // every problem line, in order
};

// Levels hold integers; the shipped loader demands every column.
TEST(TableLoader, ReportsEachKindOfProblemAsFileRowColumn) {
    const ProblemCase cases[] = {
        {"missing column", "LV\n1\n", {"Entity_LevelData.csv:0:StatusUp: missing column"}},
        {"unknown column",
         "LV,StatusUp,Bonus\n1,2,3\n",
         {"Entity_LevelData.csv:0:Bonus: unknown column"}},
        {"column twice",
         "LV,StatusUp,LV\n1,2,3\n",
         {"Entity_LevelData.csv:0:LV: column appears twice; the first one is read"}},
        {"header cell without a name",
         "LV,,StatusUp\n1,,2\n",
         {"Entity_LevelData.csv:0:: header cell 2 has no column name"}},
        {"word in an integer column",
         "LV,StatusUp\n1,abc\n",
         {"Entity_LevelData.csv:1:StatusUp: \"abc\" is not an integer"}},
        {"fraction in an integer column",
         "LV,StatusUp\n1,2.5\n",
         {"Entity_LevelData.csv:1:StatusUp: \"2.5\" is not an integer"}},
        {"integer beyond 32 bits",
         "LV,StatusUp\n1,2147483648\n",
         {"Entity_LevelData.csv:1:StatusUp: \"2147483648\" is out of range for an integer"}},
        {"empty integer cell",
         "LV,StatusUp\n1,\n",
         {"Entity_LevelData.csv:1:StatusUp: empty cell; expected an integer"}},
        {"quote never closed",
         "LV,StatusUp\n1,2\n2,\"3\n",
         {"Entity_LevelData.csv:2:StatusUp: quoted field is never closed (line 3)",
          "Entity_LevelData.csv:2:StatusUp: \"3\\n\" is not an integer"}},
        {"stray quote",
         "LV,StatusUp\n1,2\"\n",
         {"Entity_LevelData.csv:1:StatusUp: quote inside an unquoted field (line 2)",
          "Entity_LevelData.csv:1:StatusUp: \"2\"\" is not an integer"}},
        {"too few cells",
         "LV,StatusUp\n1\n",
         {"Entity_LevelData.csv:1:StatusUp: row has 1 cells, the header 2; the rest are left "
          "empty"}},
        {"extra cells with text",
         "LV,StatusUp\n1,2,3\n",
         {"Entity_LevelData.csv:1:: row has 3 cells, the header 2; the extra cells are ignored"}},
        {"empty file", "", {"Entity_LevelData.csv:0:: file is empty; expected a header row"}},
    };
    for (const auto& c : cases) {
        const auto result = LoadTableFromText(Entity_LevelData::Schema(), c.text);
        // Compares whole lists, so an extra problem or another order fails too. A reader's fault
        // must come before the cell problem it causes.
        EXPECT_EQ(Lines(result.problems), c.expected) << c.name;
    }
}

TEST(TableLoader, AcceptsCleanTextWithoutProblems) {
    // What must not be reported: CRLF line ends, spaces around a number, blank lines, and surplus
    // cells as long as they are empty, as in the row "3,4,,". Surplus cells with text are a
    // problem, as the test above shows.
    const auto result = LoadTableFromText(Entity_LevelData::Schema(),
                                          "LV,StatusUp\r\n1, 10 \r\n2,-3\r\n3,4,,\r\n\r\n");
    EXPECT_TRUE(result.problems.empty()) << Lines(result.problems).front();
    EXPECT_TRUE(result.complete);
    ASSERT_EQ(result.rows.size(), 3u);
    EXPECT_EQ(result.rows[0].StatusUp, 10);
    EXPECT_EQ(result.rows[1].StatusUp, -3);
}

TEST(TableLoader, ReadsColumnsByHeaderNameAndKeepsRowOrder) {
    const auto result = LoadTableFromText(Entity_LevelData::Schema(), "StatusUp,LV\n30,3\n10,1\n");
    ASSERT_EQ(result.rows.size(), 2u);
    // Param takes LV first while the text has StatusUp first, so a loader that went by position
    // would give 30 and 3 swapped.
    EXPECT_EQ(result.rows[0], (Entity_LevelData::Param{3, 30}));
    EXPECT_EQ(result.rows[1], (Entity_LevelData::Param{1, 10}));
}

TEST(TableLoader, CollectsEveryProblemAndKeepsRowsInPlace) {
    const auto result =
        LoadTableFromText(Entity_LevelData::Schema(), "LV,StatusUp\nx,1\n2,y\n3,30\n4,\"4\"z\n");
    EXPECT_EQ(result.problems.size(), 4u);  // x, y, the broken quote and the cell it left
    // Four rows although three of them have a bad cell. Dropping such a row would shift the ones
    // behind it, and positions are used for lookups.
    ASSERT_EQ(result.rows.size(), 4u);
    // The rows after a bad cell keep their positions; the bad cell keeps its default.
    EXPECT_EQ(result.rows[0].LV, 0);
    EXPECT_EQ(result.rows[0].StatusUp, 1);
    EXPECT_EQ(result.rows[2], (Entity_LevelData::Param{3, 30}));
}

TEST(TableLoader, ReportsFloatAndTextColumnsOfTheirOwnKind) {
    const ProblemCase cases[] = {
        {"word in a float column",
         "ID,Price\n1,cheap\n",
         {"Entity_MaterialData.csv:1:Price: \"cheap\" is not a number"}},
        {"not a number",
         "ID,Price\n1,nan\n",
         {"Entity_MaterialData.csv:1:Price: \"nan\" is not a finite number"}},
        {"infinite",
         "ID,Price\n1,inf\n",
         {"Entity_MaterialData.csv:1:Price: \"inf\" is not a finite number"}},
        {"comma decimal separator",
         "ID,Price\n1,\"1,5\"\n",
         {"Entity_MaterialData.csv:1:Price: \"1,5\" is not a number"}},
        {"anything goes in a text column",
         "ID,Name,Desc\n1,,\"multi\nline, \"\"quoted\"\"\"\n",
         {}},
        // A text cell over several lines moves the file's lines away from the rows.
        {"line given when it differs from the row",
         "ID,Desc,Price\n1,\"a\nb\",1\n2,c,bad\n",
         {"Entity_MaterialData.csv:2:Price: \"bad\" is not a number (line 4)"}},
    };
    for (const auto& c : cases) {
        // The material table has many columns; without this option each one left out of these
        // short texts would add a problem of its own.
        const auto result = LoadTableFromText(Entity_MaterialData::Schema(), c.text,
                                              TableLoadOptions{.requireAllColumns = false});
        EXPECT_EQ(Lines(result.problems), c.expected) << c.name;
    }
}

TEST(TableLoader, MissingColumnsMakeATableIncompleteUnlessAllowed) {
    const auto strict = LoadTableFromText(Entity_MaterialData::Schema(), "ID,Name\n1,Ore\n");
    EXPECT_FALSE(strict.complete);
    // The schema has 16 columns and the text gives 2 of them, so this number has to follow when a
    // column is added or removed.
    EXPECT_EQ(strict.problems.size(), 14u);  // every column but ID and Name
    const auto relaxed = LoadTableFromText(Entity_MaterialData::Schema(), "ID,Name\n1,Ore\n",
                                           TableLoadOptions{.requireAllColumns = false});
    // With the option off, a missing column neither adds a problem nor makes the table incomplete,
    // and the columns that are there are still read.
    EXPECT_TRUE(relaxed.complete);
    EXPECT_TRUE(relaxed.problems.empty());
    ASSERT_EQ(relaxed.rows.size(), 1u);
    EXPECT_EQ(relaxed.rows[0].Name, "Ore");
    // Unknown columns are faults even where columns may be left out.
    const auto unknown = LoadTableFromText(Entity_MaterialData::Schema(), "ID,Nmae\n1,Ore\n",
                                           TableLoadOptions{.requireAllColumns = false});
    EXPECT_EQ(Lines(unknown.problems),
              std::vector<std::string>{"Entity_MaterialData.csv:0:Nmae: unknown column"});
}

TEST(TableLoader, ReportsAMissingFile) {
    const auto result = LoadTableFromFolder(Entity_LevelData::Schema(), "/nonexistent/bloodspire");
    ASSERT_EQ(result.problems.size(), 1u);
    EXPECT_EQ(result.problems[0].file, "Entity_LevelData.csv");
    EXPECT_EQ(result.problems[0].row, 0);
    EXPECT_EQ(result.problems[0].column, "");
    // Searches for part of the text, so the message may say more, such as where the file was
    // expected.
    EXPECT_NE(result.problems[0].what.find("file is missing"), std::string::npos);
    EXPECT_FALSE(result.complete);
    EXPECT_TRUE(result.rows.empty());
}

// No shipped table has a bool column yet; a table of our own shows the loader reads them.
struct Flagged {
    std::int32_t id = 0;
    bool flag = false;
};

TEST(TableLoader, ReadsBoolColumns) {
    // A schema pairs each header name with the member it fills, and the member's type decides how
    // the cell is parsed. The table name given here returns as "Flags.csv" in the problems.
    const TableSchema<Flagged> schema("Flags", {{"id", &Flagged::id}, {"flag", &Flagged::flag}});
    const auto result =
        LoadTableFromText(schema, "id,flag\n1,TRUE\n2,false\n3,1\n4,0\n5,yes\n6,True\n");
    // Rows 5 and 6 have flags that cannot be read, yet they stay in the result beside the good
    // ones.
    ASSERT_EQ(result.rows.size(), 6u);
    EXPECT_TRUE(result.rows[0].flag);
    EXPECT_FALSE(result.rows[1].flag);
    EXPECT_TRUE(result.rows[2].flag);
    EXPECT_FALSE(result.rows[3].flag);
    EXPECT_EQ(Lines(result.problems),
              (std::vector<std::string>{
                  "Flags.csv:5:flag: \"yes\" is not TRUE, FALSE, true, false, 1 or 0",
                  "Flags.csv:6:flag: \"True\" is not TRUE, FALSE, true, false, 1 or 0"}));
}

struct CellCase {
    const char* text;
    bool accepted;
};

TEST(CellParsing, IntegersFloatsAndBoolsAcceptTheDocumentedSpellings) {
    std::string why;
    // Blanks and tabs around the number are allowed, and so are both ends of the 32-bit range. A
    // plus sign, a fraction, an exponent, a hexadecimal prefix or trailing letters are refused, so
    // "12a" does not pass as 12.
    const CellCase ints[] = {{"0", true},          {"-7", true},          {" 12\t", true},
                             {"2147483647", true}, {"-2147483648", true}, {"+2", false},
                             {"1.0", false},       {"1e3", false},        {"", false},
                             {"  ", false},        {"12a", false},        {"0x10", false}};
    for (const auto& c : ints) {
        EXPECT_EQ(cell::ParseInt(c.text, why).has_value(), c.accepted) << "int " << c.text;
    }
    // Here an exponent is fine, but the value must be finite and fit: "1e999" is well formed yet
    // far beyond the largest float, about 3.4e38.
    const CellCase floats[] = {{"1", true},     {"0.25", true},   {"-.5", true},    {"1e3", true},
                               {" 3.5 ", true}, {"", false},      {"1.2.3", false}, {"nan", false},
                               {"-inf", false}, {"1e999", false}, {"abc", false}};
    for (const auto& c : floats) {
        EXPECT_EQ(cell::ParseFloat(c.text, why).has_value(), c.accepted) << "float " << c.text;
    }
    EXPECT_FLOAT_EQ(*cell::ParseFloat("0.25", why), 0.25f);
    const CellCase bools[] = {{"TRUE", true}, {"FALSE", true}, {"true", true},  {"false", true},
                              {"1", true},    {"0", true},     {"True", false}, {"yes", false},
                              {"", false},    {"2", false}};
    for (const auto& c : bools) {
        // Asks whether a value is there, not what it is: "FALSE" is accepted and gives a value
        // that is itself false. Testing the value would take it for a refusal.
        EXPECT_EQ(cell::ParseBool(c.text, why).has_value(), c.accepted) << "bool " << c.text;
    }
}

}  // namespace
}  // namespace bs
