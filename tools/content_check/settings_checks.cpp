// The scene settings file (content/settings.json): readable, and holding values the places can
// use safely.

#include <cstdlib>
#include <string>

#include "check_registry.h"
#include "data/content_limits.h"
#include "data/scene_settings.h"

namespace bs::content_check {
namespace {

// Serves both as the path below the content directory and as the file name in each problem
// reported here.
constexpr const char* kFile = "settings.json";

// Row 0 stands for no known line. The column carries the member path instead, such as
// "tower.moral.max".
void Add(std::vector<Problem>& problems, const std::string& column, const std::string& what) {
    problems.push_back({kFile, 0, column, what});
}

// A weight of 0 is accepted, and each negative one gets its own report. An empty table passes the
// loop untouched, so it needs the separate test after it.
void CheckWeights(std::vector<Problem>& problems, const std::string& name,
                  const std::vector<float>& weights) {
    for (float weight : weights) {
        if (weight < 0) {
            Add(problems, name, "a weight is below 0");
        }
    }
    if (weights.empty()) {
        Add(problems, name, "the table is empty");
    }
}

// Copies out the weights in table order, so that the tables of walking events and of room events
// can share CheckWeights. An entry type needs only a Probability member that converts to float.
template <class Entry>
std::vector<float> Weights(const std::vector<Entry>& table) {
    std::vector<float> weights;
    for (const Entry& entry : table) {
        weights.push_back(entry.Probability);
    }
    return weights;
}

void CheckWalking(std::vector<Problem>& problems, const std::string& name,
                  const std::vector<OutSideEvents>& table) {
    CheckWeights(problems, name, Weights(table));
    // The size test must come first: it stops the evaluation before table[0] or table[1] is read
    // from a shorter table. A table with one entry is therefore reported without touching a
    // second.
    if (table.size() < 2 || table[0].Event != OutSideEventName::None ||
        table[1].Event != OutSideEventName::Enemy) {
        Add(problems, name, "a walking table starts with the None entry and then the Enemy entry");
    }
    for (const OutSideEvents& entry : table) {
        if (entry.Event == OutSideEventName::EnemyRare) {
            Add(problems, name, "a walk has no rule for EnemyRare");
        }
    }
}

void CheckRooms(std::vector<Problem>& problems, const std::string& name,
                const std::vector<InSideEvents>& table) {
    CheckWeights(problems, name, Weights(table));
    for (const InSideEvents& entry : table) {
        if (entry.Event == InSideEventName::Treasure) {
            Add(problems, name, "Treasure behind a door enters nothing");
        }
    }
}

}  // namespace

// Works in two stages: problems from loading are turned into reports first, and the values are
// judged only when loading found none.
BS_CONTENT_CHECK(SceneSettingsFile) {
    std::vector<std::string> read;
    const SceneSettings s = LoadSceneSettings(context.contentDir / kFile, read);
    // Each problem reads "<member path>: what", or "settings.json: line L, column C: what".
    constexpr std::string_view kSyntax = "settings.json: line ";
    for (const std::string& problem : read) {
        // For a member problem the first ": " ends the path: "tower.moral.max: too big" becomes
        // column "tower.moral.max" and text "too big". In a syntax problem that colon follows the
        // file name, so that form is split by its own rule.
        const std::size_t colon = problem.find(": ");
        if (problem.starts_with(kSyntax)) {
            const std::size_t comma = problem.find(", ", kSyntax.size());
            const std::size_t end = problem.find(": ", comma);
            problems.push_back({kFile, std::atoi(problem.c_str() + kSyntax.size()),
                                problem.substr(comma + 2, end - comma - 2),
                                problem.substr(end + 2)});
        } else if (colon == std::string::npos) {
            Add(problems, "", problem);
        } else {
            Add(problems, problem.substr(0, colon), problem.substr(colon + 2));
        }
    }
    // Stopping here keeps one reading problem from bringing a string of follow-on reports about
    // the values.
    if (!read.empty()) {
        return;
    }
    if (s.maxTowerFloor < 2) {
        Add(problems, "tower.maxTowerFloor", "the tower needs at least two floors");
    }
    if (s.maxTowerFloor > content_limits::kMaxTowerFloor) {
        Add(problems, "tower.maxTowerFloor",
            "the tower has at most " + std::to_string(content_limits::kMaxTowerFloor) +
                " floors (the last boss's floor)");
    }
    // Equal neighbours pass, so min, default and max may coincide. Together with the two tests
    // below, max must lie from 12 to 20.
    if (s.minMoral < 0 || s.minMoral > s.defaultMoral || s.defaultMoral > s.maxMoral) {
        Add(problems, "tower.moral", "needs 0 <= min <= default <= max");
    }
    if (s.maxMoral < 12) {
        Add(problems, "tower.moral.max", "the goddess statue's best prayer needs morale 12");
    }
    if (s.maxMoral > 20) {
        Add(problems, "tower.moral.max", "there are morale pictures for 0 to 20 only");
    }
    if (s.maxLevel < 1 || s.maxStatus < 1) {
        Add(problems, "tower.maxLevel", "the level and statistic caps must be at least 1");
    }
    // A time of 0 is allowed. The loop sees just the values, so the report leaves the column
    // empty.
    for (float seconds :
         {s.waitTime, s.fadeTime, s.transitionTime, s.transitionWait, s.playInterval}) {
        if (seconds < 0) {
            Add(problems, "", "a time is below 0 seconds");
        }
    }
    if (s.warpFloors.size() != 21) {
        Add(problems, "tower.warpFloors", "one destination per warp flag: 21 floors");
    }
    // The loop runs to the list's real size, so a list of the wrong length still has the entries
    // it does hold compared.
    for (std::size_t i = 0; i < s.warpFloors.size(); ++i) {
        // Entry 0 is floor 1 and the others go in tens: entry 1 is floor 10 and entry 20, the last
        // of 21, is floor 200.
        const int expected = i == 0 ? 1 : static_cast<int>(i) * 10;
        if (s.warpFloors[i] != expected) {
            Add(problems, "tower.warpFloors",
                "entry " + std::to_string(i) + " must be floor " + std::to_string(expected));
        }
    }
    CheckWalking(problems, "tower.towerRoka1.moveEventList", s.roka1MoveEventList);
    CheckWalking(problems, "tower.towerRoka2.moveEventList", s.roka2MoveEventList);
    // These two lists have their weights checked but, unlike the walking tables, no rule on which
    // entries come first.
    CheckWeights(problems, "tower.towerRoka1.outSideEventList", Weights(s.roka1OutSideEventList));
    CheckWeights(problems, "tower.towerRoka2.outSideEventList", Weights(s.roka2OutSideEventList));
    CheckRooms(problems, "tower.towerRoka1.inSideEventList", s.inSideEventList);
    CheckRooms(problems, "tower.towerRoka1.n5EventList", s.n5EventList);
    // The emptiness test guards front(), which must not be called on an empty vector; CheckRooms
    // has already reported that case.
    if (!s.inSideEventList.empty() && s.inSideEventList.front().Event != InSideEventName::Enemy) {
        Add(problems, "tower.towerRoka1.inSideEventList",
            "the first room is the boss floors' guardian battle: it must be Enemy");
    }
}

}  // namespace bs::content_check
