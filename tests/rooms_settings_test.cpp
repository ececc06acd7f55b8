// The rooms' section of the settings file: values read over the defaults, and every fault told
// on its own line with the value left at its default.

#include <gtest/gtest.h>

#include "tower/rooms_settings.h"

namespace bs {
namespace {

// Feeds JSON text, or the path of a file, to a settings object and checks the fields it fills
// together with the problems it appends to the caller's list. A field that the text leaves out or
// gets wrong stays as constructed, so it is compared with a fresh RoomsSettings. Keys and sections
// it has no use for, here "unknown" and "tower", add no problem.
TEST(RoomsSettings, TheSectionIsReadOverTheDefaults) {
    RoomsSettings settings;
    std::vector<std::string> problems;
    settings.Parse(R"({"tower": {"maxLevel": 5},
                       "rooms": {"hpBlood": 7, "curseBlood": 11, "needBloodMagnification": 2.5,
                                 "requestBlood": 30, "hunterEnemyID": 600, "unknown": 1}})",
                   problems);
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(settings.hpBlood, 7);
    EXPECT_EQ(settings.curseBlood, 11);
    EXPECT_FLOAT_EQ(settings.needBloodMagnification, 2.5f);
    EXPECT_FLOAT_EQ(settings.requestBlood, 30);
    EXPECT_EQ(settings.poisonBlood, RoomsSettings().poisonBlood);
}

// Every text holds exactly one fault, and the four fields checked after it must equal the
// defaults, so one bad value leaves its neighbours alone.
TEST(RoomsSettings, AFaultyValueIsToldAndKeepsItsDefault) {
    const struct {
        const char* text;
        const char* problem;
    } cases[] = {
        {R"({"rooms": {"hpBlood": "cheap"}})", "rooms.hpBlood: is not a number"},
        {R"({"rooms": {"petroBlood": 2.5}})", "rooms.petroBlood: is not a whole number"},
        {R"({"rooms": {"poisonBlood": -3}})", "rooms.poisonBlood: is below 0"},
        {R"({"rooms": {"requestBlood": -1.0}})", "rooms.requestBlood: is below 0"},
        {R"({"rooms": [1, 2]})", "rooms: is not an object"},
        {R"({"rooms": )", "rooms: the settings file cannot be read"},
    };
    for (const auto& c : cases) {
        RoomsSettings settings;
        std::vector<std::string> problems;
        settings.Parse(c.text, problems);
        // This has to stop the test when it fails, because problems[0] is read next and an empty
        // list has no such element.
        ASSERT_EQ(problems.size(), 1u) << c.text;
        EXPECT_EQ(problems[0], c.problem);
        EXPECT_EQ(settings.hpBlood, RoomsSettings().hpBlood);
        EXPECT_EQ(settings.petroBlood, RoomsSettings().petroBlood);
        EXPECT_EQ(settings.poisonBlood, RoomsSettings().poisonBlood);
        EXPECT_FLOAT_EQ(settings.requestBlood, RoomsSettings().requestBlood);
    }
}

TEST(RoomsSettings, AMissingFileOrSectionKeepsEveryDefault) {
    RoomsSettings settings;
    std::vector<std::string> problems;
    // Both calls add to the same list, so the one check below covers the absent file and the
    // absent section.
    settings.Load("/nonexistent/settings.json", problems);
    settings.Parse(R"({"tower": {}})", problems);
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(settings.goddessEnemyID, 701);
}

}  // namespace
}  // namespace bs
