// The title's section of the settings file: its faults, and the shipped values against the
// shipped texts and the generated pictures.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "data/master_data.h"
#include "shell/title_settings.h"

namespace bs {
namespace {

// Checks how the title's settings are read from JSON and whether the shipped ones can be used.
// ParseTitleSettings takes text and LoadTitleSettings a path; both return a TitleSettings and
// report faults as lines in a list the caller passes in. A default-built TitleSettings is the
// yardstick for whatever the input leaves out or gets wrong. The first tests parse inline text,
// the later ones read files, and the last follows the shipped keys and picture names into the
// string table and the asset folder.
TEST(TitleSettings, ReadsTheSectionAndKeepsDefaultsWhereItIsSilent) {
    std::vector<std::string> problems;
    // The "tower" object beside "title" must raise no problem, and intervalWaitTitle is left out
    // on purpose so that its default can be checked below.
    const TitleSettings read = ParseTitleSettings(R"({
        "tower": {"maxTowerFloor": 200},
        "title": {
            "intervalShowTitle": 2.5,
            "privacyPolicyURL": "https://example.org/privacy",
            "listStoryTextKey": ["TITLE_STORY02", "TITLE_STORY01"],
            "aspectX": 3, "aspectY": 4,
            "tutorialPages": [
                {"title": "TUTORIAL_02_TITLE", "pictures": ["Images/UI/Gem"],
                 "paragraphs": ["TUTORIAL_02_TEXT01",
                                ["TUTORIAL_SHEET04_VIT", "TUTORIAL_SHEET04_VIT_TEXT"]]}
            ]
        }
    })",
                                                  problems);
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(problems.empty()) << problems.front();
    const TitleSettings defaults;
    EXPECT_FLOAT_EQ(read.intervalShowTitle, 2.5f);
    EXPECT_FLOAT_EQ(read.intervalWaitTitle, defaults.intervalWaitTitle);
    EXPECT_EQ(read.privacyPolicyURL, "https://example.org/privacy");
    // The text lists story 02 before 01, so this also proves that the file's order is kept and not
    // sorted.
    EXPECT_EQ(read.listStoryTextKey,
              (std::vector<StringKey>{StringKey::TITLE_STORY02, StringKey::TITLE_STORY01}));
    EXPECT_FLOAT_EQ(read.aspectX, 3);
    // An assertion rather than an expectation, because the test indexes the first page next.
    ASSERT_EQ(read.tutorialPages.size(), 1u);
    const TutorialPageSettings& page = read.tutorialPages[0];
    EXPECT_EQ(page.title, StringKey::TUTORIAL_02_TITLE);
    EXPECT_EQ(page.pictures, std::vector<std::string>{"Images/UI/Gem"});
    ASSERT_EQ(page.paragraphs.size(), 2u);
    // The plain string and the inner array count as one paragraph each, which gives the size of 2;
    // the inner array's two keys stay together in one entry.
    EXPECT_EQ(page.paragraphs[1], (std::vector<StringKey>{StringKey::TUTORIAL_SHEET04_VIT,
                                                          StringKey::TUTORIAL_SHEET04_VIT_TEXT}));

    problems.clear();
    // Valid JSON without a "title" entry is no fault: nothing is reported and the default lists
    // stay.
    const TitleSettings none = ParseTitleSettings(R"({"tower": {}})", problems);
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(none.listStoryTextKey, defaults.listStoryTextKey);
    EXPECT_EQ(none.tutorialPages.size(), defaults.tutorialPages.size());
}

// Each row is the value of "title" with a single fault in it. The parse must report exactly one
// line, which begins with the path of the faulty entry, list positions counted from 0, and must
// still return values the title can run with.
TEST(TitleSettings, EachFaultIsOneLineAndLeavesAUsableValue) {
    struct Case {
        const char* name;
        const char* section;
        const char* problem;  // the start of the one expected line
    };
    const TitleSettings defaults;
    for (const Case& c : {
             Case{"negative time", R"({"intervalStoryFade": -1})", "title.intervalStoryFade: "},
             Case{"text for a time", R"({"intervalShowBrand": "slow"})",
                  "title.intervalShowBrand: "},
             Case{"a zero aspect", R"({"aspectY": 0})", "title.aspectY: "},
             Case{"an address that is not the web", R"({"privacyPolicyURL": "file:///etc/passwd"})",
                  "title.privacyPolicyURL: "},
             Case{"an unknown story key", R"({"listStoryTextKey": ["TITLE_STORY01", "NOPE"]})",
                  "title.listStoryTextKey[1]: no text key is named \"NOPE\""},
             Case{"a page without a title", R"({"tutorialPages": [{"pictures": []}]})",
                  "title.tutorialPages[0].title: is missing"},
             Case{"an unknown paragraph key",
                  R"({"tutorialPages": [{"title": "TUTORIAL_02_TITLE", "paragraphs": [["X"]]}]})",
                  "title.tutorialPages[0].paragraphs[0][0]: "},
             Case{"a section that is no object", R"([1, 2])", "title: is not an object"},
         }) {
        std::vector<std::string> problems;
        // The row is spliced into a whole settings text, so the zero aspect is parsed as {"title":
        // {"aspectY": 0}}.
        const TitleSettings read =
            ParseTitleSettings(std::string(R"({"title": )") + c.section + "}", problems);
        ASSERT_EQ(problems.size(), 1u) << c.name;
        // rfind with position 0 can match only at the very start, so this is a "starts with" test;
        // the rest of the message may change freely.
        EXPECT_EQ(problems[0].rfind(c.problem, 0), 0u) << c.name << ": " << problems[0];
        // Checked for every row, though it matters most for the negative time: the -1 must not
        // come through.
        EXPECT_GT(read.intervalStoryFade, 0) << c.name;
        // No row gives an acceptable address, so the default is right for all of them, the file:
        // address included.
        EXPECT_EQ(read.privacyPolicyURL, defaults.privacyPolicyURL) << c.name;
        EXPECT_GT(read.aspectY, 0) << c.name;
    }
    std::vector<std::string> problems;
    // The 7 is a number where a key's name belongs. One good key is enough to replace the default
    // list, so the result has one entry.
    const TitleSettings story =
        ParseTitleSettings(R"({"title": {"listStoryTextKey": ["TITLE_STORY01", 7]}})", problems);
    EXPECT_EQ(story.listStoryTextKey, std::vector<StringKey>{StringKey::TITLE_STORY01})
        << "a bad key is left out, the good ones stay";
    problems.clear();
    // Text that cannot be parsed at all must end in one reported line and not in an exception,
    // which would fail the test.
    ParseTitleSettings("{not json", problems);
    EXPECT_EQ(problems.size(), 1u);
}

// tests/data/title/title_section.json is the "title" section as it goes into the content's
// settings file: it reads without a fault and gives what the loader gives when the file is silent.
TEST(TitleSettings, TheSectionForTheSettingsFileMatchesTheDefaults) {
    std::vector<std::string> problems;
    const TitleSettings read = LoadTitleSettings(
        std::filesystem::path(BLOODSPIRE_TEST_DATA_DIR) / "title" / "title_section.json", problems);
    EXPECT_TRUE(problems.empty()) << problems.front();
    const TitleSettings defaults;
    EXPECT_FLOAT_EQ(read.intervalWaitTitle, defaults.intervalWaitTitle);
    EXPECT_FLOAT_EQ(read.intervalShowTitle, defaults.intervalShowTitle);
    EXPECT_FLOAT_EQ(read.intervalWaitBrand, defaults.intervalWaitBrand);
    EXPECT_FLOAT_EQ(read.intervalShowBrand, defaults.intervalShowBrand);
    EXPECT_FLOAT_EQ(read.intervalStartStoryFade, defaults.intervalStartStoryFade);
    EXPECT_FLOAT_EQ(read.intervalStoryFade, defaults.intervalStoryFade);
    EXPECT_EQ(read.privacyPolicyURL, defaults.privacyPolicyURL);
    EXPECT_EQ(read.listStoryTextKey, defaults.listStoryTextKey);
    // The loop below uses one index for both lists, so differing sizes have to stop the test here.
    ASSERT_EQ(read.tutorialPages.size(), defaults.tutorialPages.size());
    for (std::size_t i = 0; i < read.tutorialPages.size(); ++i) {
        EXPECT_EQ(read.tutorialPages[i].title, defaults.tutorialPages[i].title) << i;
        EXPECT_EQ(read.tutorialPages[i].pictures, defaults.tutorialPages[i].pictures) << i;
        EXPECT_EQ(read.tutorialPages[i].paragraphs, defaults.tutorialPages[i].paragraphs) << i;
    }
}

// The shipped values name texts that exist in every language and pictures the generator makes.
TEST(TitleSettings, TheShippedPagesNameTextsAndPicturesThatExist) {
    std::vector<std::string> problems;
    const TitleSettings shipped = LoadTitleSettings(
        std::filesystem::path(BLOODSPIRE_CONTENT_DIR) / "settings.json", problems);
    EXPECT_TRUE(problems.empty()) << problems.front();
    MasterData tables;
    tables.Load(std::filesystem::path(BLOODSPIRE_CONTENT_DIR) / "tables");
    // The key lookups below need this table; without it each of them would fail for the wrong
    // reason.
    ASSERT_TRUE(tables.IsLoaded(MasterTable::StringData));

    // Story lines, page titles and paragraphs go into one set, so a key used in several places is
    // looked up once.
    std::set<StringKey> keys(shipped.listStoryTextKey.begin(), shipped.listStoryTextKey.end());
    for (const TutorialPageSettings& page : shipped.tutorialPages) {
        keys.insert(page.title);
        for (const auto& paragraph : page.paragraphs) {
            keys.insert(paragraph.begin(), paragraph.end());
        }
        for (const std::string& picture : page.pictures) {
            // Picture names carry no extension: "Images/UI/Gem" is looked for as Images/UI/Gem.png
            // under the asset folder. A page without pictures passes, one without paragraphs does
            // not.
            EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(BLOODSPIRE_ASSET_DIR) /
                                                (picture + ".png")))
                << picture;
        }
        EXPECT_FALSE(page.paragraphs.empty()) << StringKeyName(page.title);
    }
    EXPECT_FALSE(shipped.listStoryTextKey.empty());
    for (StringKey key : keys) {
        // Rows are found by the key's name, not by its enum value, so a key without a row of that
        // name gives null. The assertion then ends the test before the row is dereferenced.
        const Entity_StringData::Param* row = tables.GetStringData(StringKeyName(key));
        ASSERT_NE(row, nullptr) << StringKeyName(key);
        // Pointers to the six language columns let one loop check them all without copying the
        // texts.
        for (const std::string* text :
             {&row->Jp, &row->En, &row->Ch, &row->Fr, &row->Pr, &row->Ko}) {
            EXPECT_FALSE(text->empty()) << StringKeyName(key);
        }
    }
}

}  // namespace
}  // namespace bs
