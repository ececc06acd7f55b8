/*
 * Feeds hand-written and random text to CsvReader::Parse and compares the records and errors it
 * returns. Parse hands back one CsvDocument holding both, so the tests can look at what was read
 * even when a fault was found. One random test writes valid text from known fields and expects
 * those fields back. The other throws arbitrary bytes at the reader and passes the document on to
 * LoadTableFromDocument, checking that positions stay in range and that rows match records. Both
 * use fixed seeds, so a failing round can be repeated.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "data/csv_reader.h"
#include "data/entity_equip_list.h"
#include "data/table_loader.h"

namespace bs {
namespace {

using Records = std::vector<std::vector<std::string>>;

// Drops the line numbers, so that a whole document compares with a nested list of strings in one
// step.
Records FieldsOf(const CsvDocument& document) {
    Records records;
    for (const CsvRecord& record : document.records) {
        records.push_back(record.fields);
    }
    return records;
}

struct WellFormedCase {
    const char* name;
    std::string text;
    Records expected;
};

TEST(CsvReader, ReadsWellFormedText) {
    const WellFormedCase cases[] = {
        {"plain", "a,b,c\n1,2,3\n", {{"a", "b", "c"}, {"1", "2", "3"}}},
        {"no final line break", "a,b\n1,2", {{"a", "b"}, {"1", "2"}}},
        {"comma inside quotes", "\"a,b\",c\n", {{"a,b", "c"}}},
        {"doubled quotes", "\"say \"\"hi\"\"\",x\n", {{"say \"hi\"", "x"}}},
        {"only a doubled quote", "\"\"\"\"\n", {{"\""}}},
        {"empty quoted field", "\"\",x\n", {{"", "x"}}},
        {"LF inside quotes", "\"one\ntwo\",x\nnext,y\n", {{"one\ntwo", "x"}, {"next", "y"}}},
        {"CRLF records", "a,b\r\n1,2\r\n", {{"a", "b"}, {"1", "2"}}},
        {"CRLF inside quotes becomes LF", "\"one\r\ntwo\"\r\n", {{"one\ntwo"}}},
        {"lone CR ends a record", "a\rb\r", {{"a"}, {"b"}}},
        {"byte order mark skipped",
         "\xEF\xBB\xBF"
         "a,b\n",
         {{"a", "b"}}},
        {"quoted first field after a mark", "\xEF\xBB\xBF\"a\",b\n", {{"a", "b"}}},
        {"empty fields kept", ",,\n", {{"", "", ""}}},
        {"trailing comma is an empty field", "a,\n", {{"a", ""}}},
        {"blank lines skipped", "a\n\n\r\n\nb\n", {{"a"}, {"b"}}},
        {"empty text", "", {}},
        {"spaces are text", " a , b \n", {{" a ", " b "}}},
        {"UTF-8 text kept", "名前,값\n", {{"名前", "값"}}},
    };
    for (const auto& c : cases) {
        const CsvDocument document = CsvReader::Parse(c.text);
        EXPECT_EQ(FieldsOf(document), c.expected) << c.name;
        // gtest evaluates the streamed message only when the check fails, so front() is not called
        // on an empty error list.
        EXPECT_TRUE(document.errors.empty()) << c.name << ": " << document.errors.front().what;
    }
}

TEST(CsvReader, RecordsKnowTheLineTheyStartOn) {
    const CsvDocument document = CsvReader::Parse("h\n\"a\nb\nc\"\n\nlast\n");
    ASSERT_EQ(document.records.size(), 3u);
    EXPECT_EQ(document.records[0].line, 1);
    EXPECT_EQ(document.records[1].line, 2);
    EXPECT_EQ(document.records[2].line, 6);
}

struct BrokenCase {
    const char* name;
    std::string text;
    // Counts records from 0, so the header is row 0 and the first data record row 1.
    int row;
    // Counts fields from 1, unlike the row.
    int column;
    // Counts lines of the text from 1. For a quote that is never closed it is the line where the
    // quote opens, not the end of the text.
    int line;
    std::string what;
    Records expected;  // what is read despite the fault
};

TEST(CsvReader, ReportsBrokenTextWithRowAndColumnAndReadsOn) {
    // Each text holds one fault and must give exactly one error, even where several bytes of a
    // field are bad, as in the Shift JIS case. The faulty text is kept in the field: an unclosed
    // quote takes in the rest of the text with its line breaks, and invalid bytes stay as they
    // are.
    const BrokenCase cases[] = {
        {"quote never closed",
         "a,b\n1,\"open\n2,3\n",
         1,
         2,
         2,
         "never closed",
         {{"a", "b"}, {"1", "open\n2,3\n"}}},
        {"quote inside an unquoted field",
         "a,b\"c\nx,y\n",
         0,
         2,
         1,
         "quote inside",
         {{"a", "b\"c"}, {"x", "y"}}},
        {"text after the closing quote",
         "a,b\n\"x\"y,z\nn,m\n",
         1,
         1,
         2,
         "after the closing",
         {{"a", "b"}, {"xy", "z"}, {"n", "m"}}},
        {"invalid byte", "a,\xff\n", 0, 2, 1, "UTF-8", {{"a", "\xff"}}},
        {"overlong form", "\xC0\xAF\n", 0, 1, 1, "UTF-8", {{"\xC0\xAF"}}},
        {"surrogate", "ok\n\xED\xA0\x80\n", 1, 1, 2, "UTF-8", {{"ok"}, {"\xED\xA0\x80"}}},
        {"cut sequence", "\xE6\x97\n", 0, 1, 1, "UTF-8", {{"\xE6\x97"}}},
        {"Shift JIS text", "\x96\xBC\x91\x4F\n", 0, 1, 1, "UTF-8", {{"\x96\xBC\x91\x4F"}}},
    };
    for (const auto& c : cases) {
        const CsvDocument document = CsvReader::Parse(c.text);
        // Must stop the test on a mismatch, because front() on an empty list is undefined.
        ASSERT_EQ(document.errors.size(), 1u) << c.name;
        const CsvError& error = document.errors.front();
        EXPECT_EQ(error.row, c.row) << c.name;
        EXPECT_EQ(error.column, c.column) << c.name;
        EXPECT_EQ(error.line, c.line) << c.name;
        EXPECT_NE(error.what.find(c.what), std::string::npos) << c.name << ": " << error.what;
        EXPECT_EQ(FieldsOf(document), c.expected) << c.name;
    }
}

TEST(CsvReader, ReportsEveryFaultNotJustTheFirst) {
    // Three records with one fault each: a quote inside a"b, text after the closing quote of "e",
    // and a quote before g that is never closed. The last must stay last, since it swallows
    // whatever follows it.
    const CsvDocument document = CsvReader::Parse("a\"b,c\nd,\"e\"f\n\"g\n");
    ASSERT_EQ(document.errors.size(), 3u);
    EXPECT_EQ(document.errors[0].row, 0);
    EXPECT_EQ(document.errors[1].row, 1);
    EXPECT_EQ(document.errors[1].column, 2);
    EXPECT_EQ(document.errors[2].row, 2);
}

// Whatever a quoting writer produces, the reader gives back (line breaks in a field as LF).
TEST(CsvReader, ReadsBackWhatAQuotingWriterWrites) {
    // The standard fixes the numbers mt19937 gives for a seed, so the round printed on failure
    // comes out the same on the next run.
    std::mt19937 random(20240601);
    const std::vector<std::string> pieces = {"a",  "Z",  "0",    " ",  ",",
                                             "\"", "\n", "\r\n", "名", "한"};
    const auto pick = [&](int below) { return static_cast<int>(random() % below); };
    for (int round = 0; round < 400; ++round) {
        Records expected;
        std::string text = pick(4) == 0 ? "\xEF\xBB\xBF" : "";
        const int recordCount = 1 + pick(4);
        for (int r = 0; r < recordCount; ++r) {
            std::vector<std::string> fields;
            const int fieldCount = 1 + pick(4);
            for (int f = 0; f < fieldCount; ++f) {
                std::string field;
                std::string written;
                for (int k = pick(6); k > 0; --k) {
                    // The 10 must match the number of pieces: a larger value would read past the
                    // end, a smaller one would leave pieces untried.
                    const std::string& piece = pieces[static_cast<size_t>(pick(10))];
                    // Two versions grow side by side: written is what goes into the text, with
                    // quotes doubled, and field is what the reader should return, with CRLF turned
                    // into LF. The piece for a quote thus adds two characters to one and one to
                    // the other.
                    written += piece == "\"" ? "\"\"" : piece;
                    field += piece == "\r\n" ? "\n" : piece;
                }
                // A record of one empty field would be written as a blank line, which the reader
                // skips, so it has to be written as a pair of quotes. With two or more fields the
                // commas already keep the record visible.
                const bool needsQuotes = written.find_first_of(",\"\r\n") != std::string::npos ||
                                         (fieldCount == 1 && field.empty());
                // About a third of the fields that need no quotes get them anyway, since both
                // spellings must read the same.
                text += (f > 0 ? "," : "") +
                        (needsQuotes || pick(3) == 0 ? "\"" + written + "\"" : written);
                fields.push_back(field);
            }
            text += pick(2) == 0 ? "\n" : "\r\n";
            expected.push_back(fields);
        }
        const CsvDocument document = CsvReader::Parse(text);
        ASSERT_EQ(FieldsOf(document), expected) << "round " << round << ": " << text;
        ASSERT_TRUE(document.errors.empty()) << "round " << round << ": " << text;
    }
}

// Broken text of any shape is read to the end, and every fault points into the text read.
TEST(CsvReader, GarbageNeverBreaksTheReaderOrTheLoader) {
    std::mt19937 random(99);
    // The last bytes include pieces of UTF-8 sequences, which become invalid when drawn apart from
    // each other.
    const std::string bytes = "a1,\"\n\r \xff\xc3\xa9-.";
    const std::string header = "EquipID,EquipNameEn,HandType,EquipAtk\n";
    for (int round = 0; round < 400; ++round) {
        // Half of the rounds begin with a good header, so the garbage lands in data rows; in the
        // others the garbage must serve as the header too.
        std::string text = round % 2 == 0 ? header : "";
        for (int k = static_cast<int>(random() % 60); k > 0; --k) {
            text += bytes[random() % bytes.size()];
        }
        const CsvDocument document = CsvReader::Parse(text);
        for (const CsvError& error : document.errors) {
            EXPECT_GE(error.row, 0);
            // The bound allows a row one past the last record's index.
            EXPECT_LE(error.row, static_cast<int>(document.records.size()));
            EXPECT_GE(error.column, 1);
            EXPECT_GE(error.line, 1);
        }
        const auto loaded = LoadTableFromDocument(Entity_EquipList::Schema(), document);
        // The loader makes one row per record after the header, however bad its cells. The empty
        // case is set apart because size() - 1 is unsigned and would wrap round to a huge number.
        EXPECT_EQ(loaded.rows.size(), document.records.empty() ? 0 : document.records.size() - 1);
        for (const DataProblem& problem : loaded.problems) {
            // A problem must stay on one line even when it quotes a cell that contains a line
            // break.
            EXPECT_EQ(problem.ToString().find('\n'), std::string::npos) << problem.ToString();
        }
    }
}

TEST(CsvReader, ParseFileAnswersNoneForAMissingFile) {
    EXPECT_FALSE(CsvReader::ParseFile("/nonexistent/bloodspire/none.csv"));
}

}  // namespace
}  // namespace bs
