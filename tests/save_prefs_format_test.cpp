// The text of the save file: escaping, the written form of every kind, and reading damaged text.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "run/prefs_format.h"
#include "save_test_helpers.h"

namespace bs {
namespace {

using prefs_format::Escape;
using prefs_format::Parse;
using prefs_format::Serialise;
using prefs_format::Unescape;

// These helpers name the variant's alternative outright. A bare number or bool would leave the
// choice to overload rules, and a value of the wrong kind would make a comparison fail, or hide
// the kind under test.
PrefsValue Text(std::string text) {
    return PrefsValue(std::in_place_type<std::string>, text);
}
PrefsValue Int(std::int32_t n) {
    return PrefsValue(std::in_place_type<std::int32_t>, n);
}
PrefsValue Float(float n) {
    return PrefsValue(std::in_place_type<float>, n);
}
PrefsValue Bool(bool b) {
    return PrefsValue(std::in_place_type<bool>, b);
}
PrefsValue Long(std::int64_t n) {
    return PrefsValue(std::in_place_type<std::int64_t>, n);
}

TEST(SavePrefsFormat, EscapingMarksEverySeparatorCharacterAndUndoesExactly) {
    struct Case {
        std::string raw;
        std::string escaped;
    };
    // In the raw text backslash, semicolon, the backslash is doubled and the semicolon gets one of
    // its own, giving four characters. Spaces stay as they are: the added backslash already keeps
    // " ; " inside a text from matching the separator.
    const Case cases[] = {
        {"plain", "plain"},
        {";", "\\;"},
        {":", "\\:"},
        {"\\", "\\\\"},
        {"\\;", "\\\\\\;"},
        {"\\:", "\\\\\\:"},
        {"\\\\;", "\\\\\\\\\\;"},
        {"a ; b : c", "a \\; b \\: c"},
        {"0;1010:0", "0\\;1010\\:0"},
        {"end\\", "end\\\\"},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Escape(c.raw), c.escaped) << c.raw;
        EXPECT_EQ(Unescape(c.escaped), c.raw) << c.escaped;
    }
}

TEST(SavePrefsFormat, EntriesAreKeyValueAndTagJoinedBySpacedSeparators) {
    PrefsTable table;
    table.emplace("EquipList", Text("0;1010:0"));
    // With a single entry the order cannot vary, so the exact text can be compared; the larger
    // table below is compared only after parsing it back.
    EXPECT_EQ(Serialise(table), "EquipList : 0\\;1010\\:0 : text");

    table.emplace("CurrentGem", Int(-5));
    table.emplace("InRoom", Bool(true));
    // Nothing before the first entry or after the last; the order carries no meaning.
    PrefsTable back = Parse(Serialise(table));
    EXPECT_EQ(back, table);
    EXPECT_EQ(Serialise(PrefsTable{}), "");
}

// Every kind at its edges, under keys and with texts that hold separators, escapes, line breaks
// and quotes, reads back exactly as written.
TEST(SavePrefsFormat, EveryKindRoundTrips) {
    const std::string awkward[] = {
        "",
        " ; ",
        " : ",
        ";",
        ":",
        "\\",
        "\\;",
        "\\:",
        "a\\",
        " x ",
        ";;::\\\\",
        "line\nbreak",
        "crlf\r\n",
        "\r",
        "\"double\" 'single'",
        "日本語 한국어",
        std::string("nul\0in", 6),
    };
    PrefsTable table;
    int n = 0;
    for (const std::string& text : awkward) {
        // Each text serves as a key as well as a value, since both are escaped. emplace silently
        // skips a key that is already there, so n runs on through all the kinds to keep the
        // numbered keys apart: the 17 texts take 0 to 16, and the first integer is "int17".
        table.emplace(text, Text(text));
        table.emplace("value" + std::to_string(n++), Text(text));
    }
    const std::int32_t ints[] = {0, -1, 1, std::numeric_limits<std::int32_t>::min(),
                                 std::numeric_limits<std::int32_t>::max()};
    for (std::int32_t i : ints) {
        table.emplace("int" + std::to_string(n++), Int(i));
    }
    const float floats[] = {0.0f,
                            0.1f,
                            300.0f,
                            9999999.0f,
                            -1.5f,
                            1.0f / 3.0f,
                            std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::lowest(),
                            std::numeric_limits<float>::min(),
                            std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity()};
    for (float f : floats) {
        table.emplace("float" + std::to_string(n++), Float(f));
    }
    table.emplace("true", Bool(true));
    table.emplace("false", Bool(false));
    const std::int64_t longs[] = {0, -1, std::numeric_limits<std::int64_t>::min(),
                                  std::numeric_limits<std::int64_t>::max()};
    for (std::int64_t l : longs) {
        table.emplace("long" + std::to_string(n++), Long(l));
    }

    // Comparing the tables checks the kinds as well as the values, because variants holding
    // different alternatives are never equal.
    EXPECT_EQ(Parse(Serialise(table)), table);
}

// These two cannot join the round trip above: -0.0f equals 0.0f, so a lost sign would go
// unnoticed, and a NaN is unequal even to itself, so a correct result would fail.
TEST(SavePrefsFormat, FloatsKeepSignOfZeroAndNotANumber) {
    PrefsTable table;
    table.emplace("negativeZero", Float(-0.0f));
    table.emplace("nan", Float(std::numeric_limits<float>::quiet_NaN()));
    PrefsTable back = Parse(Serialise(table));
    EXPECT_TRUE(std::signbit(std::get<float>(back.at("negativeZero"))));
    EXPECT_TRUE(std::isnan(std::get<float>(back.at("nan"))));
}

TEST(SavePrefsFormat, ValuesAreWrittenAsTheirKindSays) {
    EXPECT_EQ(prefs_format::ValueText(Bool(true)), "True");
    EXPECT_EQ(prefs_format::ValueText(Bool(false)), "False");
    EXPECT_EQ(prefs_format::ValueText(Int(-42)), "-42");
    EXPECT_EQ(prefs_format::ValueText(Long(-9000000000)), "-9000000000");
    // The nearest float to 0.1 is slightly larger than 0.1; the text is the short form that reads
    // back to the same float, not a longer expansion such as 0.100000001.
    EXPECT_EQ(prefs_format::ValueText(Float(0.1f)), "0.1");
}

TEST(SavePrefsFormat, AFinalLineFeedAndCarriageReturnAreDropped) {
    const std::string text = "a : x : text ; b : 2 : int";
    const PrefsTable plain = Parse(text);
    // Checked first, so that the comparisons below cannot pass merely because every parse came out
    // empty.
    ASSERT_EQ(plain.size(), 2u);
    EXPECT_EQ(Parse(text + "\n"), plain);
    EXPECT_EQ(Parse(text + "\r\n"), plain);
    EXPECT_EQ(Parse(text + "\r"), plain);
}

TEST(SavePrefsFormat, DamagedTextKeepsEveryGoodEntry) {
    struct Case {
        const char* name;
        std::string text;
        PrefsTable expected;
    };
    // The out-of-range numbers are one above the 32-bit and 64-bit maximum. In "b :  1 : int" the
    // second space belongs to the value, which makes it no number. Only one final line feed is
    // dropped, so "int" followed by two keeps one and is no valid tag.
    const Case cases[] = {
        {"empty text", "", {}},
        {"fewer than three fields", "a : 1 : int ; b : 2 ; c", {{"a", Int(1)}}},
        {"more than three fields use the first three", "a : 1 : int : extra", {{"a", Int(1)}}},
        {"empty pieces are dropped", " ;  ; a : 1 : int ;  ; ", {{"a", Int(1)}}},
        {"an integer that is not one",
         "a : x : int ; b : 1.5 : int ; c : 3 : int",
         {{"c", Int(3)}}},
        {"an integer out of range", "a : 2147483648 : int ; b : 9223372036854775808 : long", {}},
        {"a sign or space before a number", "a : +1 : int ; b :  1 : int", {}},
        {"booleans are True and False only",
         "a : true : bool ; b : 1 : bool ; c : False : bool",
         {{"c", Bool(false)}}},
        {"a float that is not one", "a : 1,5 : float ; b : 2.5 : float", {{"b", Float(2.5f)}}},
        {"a key twice keeps the later value", "a : 1 : int ; a : x : text", {{"a", Text("x")}}},
        {"an empty tag", "a : 1 : ", {}},
        {"a tag that is no word", "a : 1 : in t ; b : 1 : int\n\n", {}},
        {"an empty key and value", " :  : text", {{"", Text("")}}},
        {"a lone backslash stays", "a\\b : c\\ : text", {{"a\\b", Text("c\\")}}},
    };
    test::LogCapture quiet;
    for (const Case& c : cases) {
        EXPECT_EQ(Parse(c.text), c.expected) << c.name;
    }
}

TEST(SavePrefsFormat, AnUnknownTagIsKeptAndWrittenBackAsItWas) {
    test::LogCapture log;
    const std::string text = "Future : 1\\:2 : double ; a : 1 : int";
    PrefsTable table = Parse(text);
    ASSERT_EQ(table.size(), 2u);
    // The value is held unescaped together with its tag, and writing it escapes it again. So a
    // save with a kind this build cannot read loses nothing when it is loaded and flushed.
    EXPECT_EQ(table.at("Future"), PrefsValue(PrefsUnknown{"1:2", "double"}));
    EXPECT_FALSE(prefs_format::KindOf(table.at("Future")).has_value());
    EXPECT_EQ(Parse(Serialise(table)), table);
    EXPECT_NE(log.Text().find("unsupported"), std::string::npos);
}

TEST(SavePrefsFormat, BadPiecesAreLogged) {
    test::LogCapture log;
    // The message gives the real number of fields, although only the first three are used.
    Parse("a : 1 : int : x : y");
    EXPECT_NE(log.Text().find("5 fields"), std::string::npos) << log.Text();
}

// A damaged file can hold a great many bad pieces; the log must not get a line for each.
TEST(SavePrefsFormat, AFloodOfBadPiecesLogsAFewLines) {
    std::string text;
    for (int i = 0; i < 5000; ++i) {
        // Every bad piece ends with the separator, so the good entry is a piece of its own and
        // must still be read after the log has gone quiet.
        text += "bad" + std::to_string(i) + " ; ";
    }
    text += "good : 1 : int";
    test::LogCapture log;
    PrefsTable table = Parse(text);
    EXPECT_EQ(table.size(), 1u);
    EXPECT_LE(log.LineCount(), 10);
    // Of the 5000 bad pieces 8 are left out of this count, having been logged already; the
    // remaining 4992 share one closing line.
    EXPECT_NE(log.Text().find("4992 more"), std::string::npos) << log.Text();
}

}  // namespace
}  // namespace bs
