/*
 * Plays one knight from an emptied folder to an outcome. Each turn of the loop views the session's
 * state, records it, tests the ends of the run, then asks the policy for a command and sends it.
 * With a save patch the first session only brings the knight to the camp; its save is then patched
 * on disk and a second session carries on from there. Policy and record live through both
 * sessions.
 */
#include "balance/knight_run.h"

#include <fstream>
#include <iostream>
#include <memory>
#include <regex>

#include "balance/climb_record.h"
#include "balance/game_session.h"
#include "run/save_store.h"

namespace bs::balance {

namespace {

// The same screen this many times in a row, whatever the player presses, is a stuck game.
constexpr int kStuckRepeats = 40;
// Nothing the knight has or where he stands changed in this many commands.
constexpr long kStuckCommands = 2000;

// Writes the patch into the save store, which the caller must have open. A bad line becomes a
// fault and is skipped, while the lines around it still count.
std::vector<std::string> ApplySavePatch(const std::filesystem::path& patch) {
    std::vector<std::string> faults;
    std::ifstream in(patch);
    if (!in) {
        return {"cannot read save patch " + patch.string()};
    }
    // "Hero.Blood : 120 : int" gives the key Hero.Blood, the value 120 and the kind int. A value
    // can hold no space, semicolon or colon.
    static const std::regex entry(R"(^([A-Za-z0-9_.]+) : ([^ ;:]*) : ([a-z]+)$)");
    PrefsFile& save = SaveStore();
    std::string line;
    while (std::getline(in, line)) {
        std::smatch m;
        if (line.empty() || line[0] == '#') {
            continue;
        }
        if (!std::regex_match(line, m, entry)) {
            faults.push_back("bad save patch line: " + line);
            continue;
        }
        const std::string key = m[1];
        const std::string value = m[2];
        const std::string kind = m[3];
        if (kind == "int") {
            save.PutInt(key, std::stoi(value));
        } else if (kind == "float") {
            save.PutFloat(key, std::stof(value));
        } else if (kind == "bool") {
            // Any other word, "1" included, is stored as false.
            save.PutBool(key, value == "True" || value == "true");
        } else if (kind == "long") {
            save.PutLong(key, std::stoll(value));
        } else {
            // Every kind not named above is stored as text.
            save.PutText(key, value);
        }
    }
    save.Flush();
    return faults;
}

}  // namespace

RunResult PlayKnight(const RunPlan& plan, std::ostream& out) {
    std::error_code ignored;
    // Clears out an earlier run's save, which the session would otherwise pick up instead of
    // starting a new game.
    std::filesystem::remove_all(plan.dataFolder, ignored);
    std::filesystem::create_directories(plan.dataFolder, ignored);
    const ContentFacts facts(plan.content);
    PlayerPolicy policy(plan.policy, facts);
    ClimbRecord record(out, PolicyName(plan.policy), plan.seed);
    // A save patch is written over a save the next session reads: that one save is a file.
    const SaveMedium medium = plan.savePatch ? SaveMedium::File : SaveMedium::Memory;
    auto session = std::make_unique<GameSession>(plan.dataFolder, plan.content, plan.seed, medium);
    // Without a patch the run counts as patched from the start, so recording and the goal test
    // begin at once.
    bool patched = !plan.savePatch.has_value();
    RunResult result;
    long commands = 0;
    std::string lastProgress;
    long lastProgressAt = 0;
    for (; commands < plan.commandBudget; ++commands) {
        const PlayerView view(session->State());
        if (!patched && view.Value("place") == "BaseCamp") {
            // The new knight is dressed and out of the hall: the save now says where he stands.
            session.reset();
            OpenSaveStore(plan.dataFolder, PrefsFile::Durability::Unsynced);
            // A fault here does not end the run; the knight plays on from whatever was written,
            // and the fault is reported with the result.
            result.faults = ApplySavePatch(*plan.savePatch);
            CloseSaveStore();
            session =
                std::make_unique<GameSession>(plan.dataFolder, plan.content, plan.seed + 1, medium);
            patched = true;
            // Goes round for a view of the new session's state. The swap uses up one command of
            // the budget.
            continue;
        }
        if (patched) {
            // Nothing before the patch is recorded, so the new game's first steps stay out of the
            // patched climb's figures.
            record.See(view, commands);
        }
        // Tested before the ending, so a run that meets both in the same turn is reported as
        // "goal".
        if (plan.goalFloor > 0 && patched && record.HighestFloor() >= plan.goalFloor) {
            result.outcome = "goal";
            break;
        }
        if (record.StaffRollReached()) {
            result.outcome = "ending";
            break;
        }
        // Screens that change without the knight ever moving (a menu opened and closed in turn)
        // are a stuck game too.
        const std::string progress = view.Value("floor") + "|" + view.Value("hp") + "|" +
                                     view.Value("blood") + "|" + view.Value("gems") + "|" +
                                     view.Value("place") + "|" + view.Value("enemy");
        // The bars keep floor 1 with 23 health apart from floor 12 with 3. Any change restarts the
        // count: last changed at command 500, the run is stuck at 2500.
        if (progress != lastProgress) {
            lastProgress = progress;
            lastProgressAt = commands;
        }
        // Asked before the stuck tests, since the second one quotes the command in its report.
        const std::string command = policy.Next(view);
        if (commands - lastProgressAt >= kStuckCommands) {
            result.outcome = "stuck";
            result.faults.push_back("nothing moved from command " + std::to_string(lastProgressAt) +
                                    " to " + std::to_string(commands) + "; the last screen:\n" +
                                    view.Text());
            break;
        }
        // Catches a frozen screen after 40 repeats, long before the 2000 commands of the test
        // above.
        if (policy.Repeats() >= kStuckRepeats) {
            result.outcome = "stuck";
            result.faults.push_back("stuck at command " + std::to_string(commands) + ": " +
                                    command + " changes nothing in\n" + view.Text());
            break;
        }
        if (plan.trace) {
            std::cerr << commands << ' ' << view.Value("place") << ' ' << view.Floor() << ' '
                      << view.Value("hp") << ' ' << view.Value("enemy") << ' '
                      << view.Value("blood") << ' ' << view.Value("gems") << " | " << command
                      << " | " << view.Value("statuses") << " | " << view.Value("items") << '\n';
        }
        // The answer is not needed: a command that keeps changing nothing ends in the stuck tests.
        session->Send(command);
    }
    // Only a loop that ran out leaves the outcome empty. Unlike "stuck" it adds no fault, so
    // running out of budget alone does not fail the program.
    if (result.outcome.empty()) {
        result.outcome = "budget";
    }
    record.Finish(result.outcome, commands);
    result.highestFloor = record.HighestFloor();
    result.deaths = record.Deaths();
    result.commands = commands;
    result.ending = record.EndingReached();
    result.staffRoll = record.StaffRollReached();
    return result;
}

}  // namespace bs::balance
