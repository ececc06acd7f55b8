#pragma once
// The values set on the scene's objects, read from one readable file (content/settings.json)
// kept in sections by owner: "tower" (corridor tables, caps, morale, the exterior view),
// "transition" (the fade panel), "messages" (the message queue), "lastBoss" (the enemy of the
// last boss's room) and "endroll" (the staff roll's timings). Other owners add their own
// sections; unknown sections are left alone.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace bs {

// What a corridor move or search can meet.
enum class OutSideEventName : int {
    None = 0,
    Enemy = 1,
    EnemyRare = 2,
    BloodShadow = 3,
    Hunter = 4
};
// What a door can hide.
enum class InSideEventName : int {
    Enemy = 0,
    Merchant = 1,
    Rest = 2,
    EvilStatue = 3,
    GoddessStatue = 4,
    Treasure = 5,
    WarpStone = 6,
    Cyclops = 7,
};

// One weighted entry of a corridor table.
struct OutSideEvents {
    OutSideEventName Event = OutSideEventName::None;
    float Probability = 0;
    bool operator==(const OutSideEvents&) const = default;
};
// One weighted entry of a room table.
struct InSideEvents {
    InSideEventName Event = InSideEventName::Enemy;
    float Probability = 0;
    bool operator==(const InSideEvents&) const = default;
};

struct SceneSettings {
    // "tower"
    int maxTowerFloor = 200;
    float waitTime = 0.3f;  // the command lock after an accepted press
    float fadeTime = 0.4f;  // a character picture's fade-out
    float outsideViewDefaultY = 0;
    float outsideViewDistance = 0;
    int defaultMoral = 5;
    int minMoral = 0;
    int maxMoral = 12;
    int maxLevel = 999;
    float maxStatus = 999;
    std::vector<int> warpFloors;  // one warp-stone destination per flag, in flag order
    std::vector<OutSideEvents> roka1MoveEventList;
    std::vector<OutSideEvents> roka1OutSideEventList;
    std::vector<InSideEvents> inSideEventList;
    std::vector<InSideEvents> n5EventList;
    std::vector<OutSideEvents> roka2MoveEventList;
    std::vector<OutSideEvents> roka2OutSideEventList;
    // "transition"
    float transitionTime = 0.5f;
    float transitionWait = 0.3f;
    // "messages"
    float playInterval = 0.5f;
    // "lastBoss": the enemy fought in the last boss's room on the top floor.
    int lastBossEnemyID = 200;
    // "endroll": each line of the staff roll fades in, stays, fades out; then a pause whose
    // middle changes the line.
    float endrollFadeInTime = 1.5f;
    float endrollShowTime = 2.5f;
    float endrollFadeOutTime = 1.5f;
    float endrollInterval = 1.0f;
};

// Reading: every fault becomes one plain-English line in `problems` ("tower.maxLevel: ...") and
// the value keeps its default, so a faulty file still gives usable settings.
SceneSettings ParseSceneSettings(std::string_view jsonText, std::vector<std::string>& problems);
SceneSettings LoadSceneSettings(const std::filesystem::path& file,
                                std::vector<std::string>& problems);
// The shipped file of the content folder the engine runs on (the default one when no
// engine runs), read once per process; its problems go to the log.
const SceneSettings& ShippedSceneSettings();

std::string_view OutSideEventNameText(OutSideEventName name);
std::string_view InSideEventNameText(InSideEventName name);

}  // namespace bs
