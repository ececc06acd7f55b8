// The scene settings file: the shipped one reads cleanly, and faults are named by their path
// while the value keeps its default.

#include <gtest/gtest.h>

#include "data/scene_settings.h"

namespace bs {
namespace {

// Runs the scene settings reader over the shipped settings.json, a table of faulty texts and a
// text holding another owner's section. Loading takes a path and parsing takes the text itself,
// and both report through the caller's vector, so each check starts with an empty one.
TEST(TowerSceneSettings, TheShippedFileReadsWithoutProblems) {
    std::vector<std::string> problems;
    const SceneSettings s = LoadSceneSettings(
        std::filesystem::path(BLOODSPIRE_CONTENT_DIR) / "settings.json", problems);
    // The streamed part is evaluated only on failure, so front() is never called on an empty
    // vector.
    EXPECT_TRUE(problems.empty()) << problems.front();
    EXPECT_EQ(s.maxTowerFloor, 200);
    EXPECT_EQ(s.warpFloors.size(), 21u);
    // The assertion ends the test on a shorter list, before index 1 is read.
    ASSERT_GE(s.roka1MoveEventList.size(), 2u);
    EXPECT_EQ(s.roka1MoveEventList[1].Event, OutSideEventName::Enemy);
}

TEST(TowerSceneSettings, FaultsAreNamedAndLeaveTheDefaults) {
    const struct {
        const char* json;
        const char* problem;
    } cases[] = {
        {"[1, 2]", "settings.json: not a JSON object"},
        {"{\n  \"tower\": {,\n", "settings.json: line 2, column 13: not readable JSON"},
        {"{\"tower\": {\"maxTowerFloor\": 4294967296}}",
         "tower.maxTowerFloor: is too large a number"},
        {"{\"tower\": {\"maxLevel\": \"high\"}}", "tower.maxLevel: is not a number"},
        {"{\"tower\": {\"maxLevel\": 2.5}}", "tower.maxLevel: is not a whole number"},
        {"{\"tower\": {\"towerRoka2\": {\"moveEventList\": [{\"event\": \"Dragon\", "
         "\"probability\": 3}]}}}",
         "tower.towerRoka2.moveEventList[0]: names no event: \"Dragon\""},
        {"{\"tower\": {\"towerRoka1\": {\"n5EventList\": [{\"event\": \"Rest\"}]}}}",
         "tower.towerRoka1.n5EventList[0]: needs an \"event\" name and a \"probability\" number"},
        {"{\"transition\": 4}", "transition: is not an object"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> problems;
        const SceneSettings s = ParseSceneSettings(c.json, problems);
        // The whole string must match, wording included, but other problems may stand beside it in
        // any order.
        EXPECT_NE(std::find(problems.begin(), problems.end(), c.problem), problems.end()) << c.json;
        EXPECT_EQ(s.maxLevel, SceneSettings().maxLevel) << c.json;
    }
}

TEST(TowerSceneSettings, OtherOwnersSectionsAreLeftAlone) {
    std::vector<std::string> problems;
    // The empty lists and the absent keys, such as maxLevel, must pass without a problem too.
    ParseSceneSettings(
        "{\"battle\": {\"anything\": 1}, \"tower\": {\"towerRoka1\": {\"moveEventList\": [], "
        "\"outSideEventList\": [], \"inSideEventList\": [], \"n5EventList\": []}, "
        "\"towerRoka2\": {\"moveEventList\": [], \"outSideEventList\": []}}}",
        problems);
    EXPECT_TRUE(problems.empty()) << problems.front();
}

}  // namespace
}  // namespace bs
