/*
 * Plays the game as a separate process by sending it text commands, and checks what it shows and
 * saves after each press. Run prepares the data folder, starts the game and repeats Step until a
 * limit or a failure ends the soak. Each command goes through Command and Answer, which replace
 * the current state with the block received and judge the standard error that came with it. A kill
 * or recovery leaves the last save pending, and Examine compares it with the first suitable state
 * after the restart. Fail only records and raises the stop flag, so code after it must look at
 * that flag or return.
 */
#include "soak/soak_run.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <ostream>

#include "platform/clock.h"
#include "soak/save_comparison.h"
#include "soak/state_bounds.h"

namespace bs::soak {
namespace {

// A file that marks a data folder as the soak's own, so that it may empty it next time.
constexpr std::string_view kMarkerName = ".bloodspire-soak";
constexpr std::size_t kRememberedCommands = 16;
constexpr std::size_t kKeptErrorLines = 80;
// Kills land this many times as often in battle, with a dialog or a menu open, which a random
// player reaches less often than a place.
constexpr double kRareSituationBoost = 4.0;
// A dialog is open for one press at most and a random player opens few (a sale, a revival, a
// full warehouse): kills land there far more often still, or a long soak would see almost none.
constexpr double kDialogBoost = 40.0;
// And a quarter as often on the title, where nothing of the run is in play yet: the title's many
// screens would otherwise take a third of the kills, and every such restart starts on the title
// again, before any comparison with the save.
constexpr double kTitleDamping = 0.25;
constexpr double kMidPressShare = 0.5;
// A mid-press kill steps up to this many frames after the press (1.5 s: a fade, a save, the
// first words of a text typing out).
constexpr std::uint64_t kMaxMidPressFrames = 90;
// Full reports with --keep-going; later failures get one line each.
constexpr long kFullReports = 20;
// A long run says how far it is every so many presses.
constexpr long kProgressEvery = 10000;
// Failures in a row before the soak gives up on restarting the game.
constexpr int kMaxRecoveries = 3;
constexpr auto kExitWait = std::chrono::seconds(30);
// Distinct logged error lines printed as notes; the rest are only counted.
constexpr std::size_t kMaxNotedErrors = 100;

// Rounds up to whole frames. The small subtraction absorbs floating-point error: at 60 frames a
// second, 2 s may divide to a hair over 120 and would otherwise become 121 frames.
long long FramesOf(double seconds) {
    return static_cast<long long>(std::ceil(seconds / VirtualClock::kFrameSeconds - 1e-6));
}

std::string SecondsText(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", seconds);
    return text;
}

// Seconds that the driver rounds up to exactly `frames` frames.
std::string FramesText(std::uint64_t frames) {
    // Aims at the middle of the last frame, so that rounding up cannot land on a neighbour: 3
    // frames are sent as the length of 2.5. Zero is separate because the formula would make it
    // negative.
    return frames == 0
               ? "0"
               : SecondsText((static_cast<double>(frames) - 0.5) * VirtualClock::kFrameSeconds);
}

// Quotes a word for a POSIX shell, so that a printed command can be pasted back. Within single
// quotes only the quote itself needs care: it closes, adds an escaped quote and reopens, so it's
// becomes 'it'\''s'. An empty word becomes '' and is not lost.
std::string Quoted(const std::string& word) {
    if (!word.empty() && word.find_first_of(" \t'\"\\$") == std::string::npos) {
        return word;
    }
    std::string quoted = "'";
    for (char c : word) {
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}

std::string JoinedWords(const std::vector<std::string>& words) {
    std::string line;
    for (const std::string& word : words) {
        line += (line.empty() ? "" : " ") + Quoted(word);
    }
    return line;
}

std::string Joined(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string text;
    for (const std::string& piece : pieces) {
        text += (text.empty() ? "" : std::string(separator)) + piece;
    }
    return text;
}

bool IsRare(Situation situation) {
    return situation == Situation::InBattle || situation == Situation::DialogOpen ||
           situation == Situation::MenuOpen;
}

}  // namespace

std::string_view FailureKindName(FailureKind kind) {
    switch (kind) {
        case FailureKind::Crash:
            return "crash";
        case FailureKind::Sanitizer:
            return "sanitizer report";
        case FailureKind::UncaughtError:
            return "uncaught error";
        case FailureKind::Hang:
            return "waits forever";
        case FailureKind::Stuck:
            return "stuck";
        case FailureKind::IgnoredPress:
            return "press ignored";
        case FailureKind::MalformedState:
            return "malformed state block";
        case FailureKind::BrokenSave:
            return "broken save";
        case FailureKind::RestartMismatch:
            return "restart not where the save left it";
        case FailureKind::Bounds:
            return "out of bounds";
        case FailureKind::Possessions:
            return "possessions";
        case FailureKind::BadKill:
            return "bad kill";
    }
    return "?";
}

// random_ and picker_ read options_ and not the parameter, which has been moved from by then.
// Members are initialised in the order the class declares them, so options_ has to be declared
// before both.
SoakRun::SoakRun(SoakOptions options, std::ostream& out)
    : options_(std::move(options)),
      out_(out),
      random_(options_.seed),
      picker_(options_.avoidedIds),
      errors_(kKeptErrorLines) {}

// Empties a folder only if it holds the marker, accepts an empty one and marks it, and refuses any
// other, so a mistyped path does not cost someone's files. On false, error holds the reason and
// the soak must not start.
bool SoakRun::PrepareDataFolder(const std::filesystem::path& folder, std::string& error) {
    namespace fs = std::filesystem;
    std::error_code code;
    fs::create_directories(folder, code);
    // This test decides, not the code from create_directories, so a folder that already exists is
    // fine and a plain file of that name is refused.
    if (!fs::is_directory(folder, code)) {
        error = "cannot make the data folder " + folder.string();
        return false;
    }
    const fs::path marker = folder / kMarkerName;
    if (fs::exists(marker, code)) {
        for (const fs::directory_entry& entry : fs::directory_iterator(folder, code)) {
            // The marker stays while the rest goes, so a folder whose emptying was interrupted is
            // still recognised next time.
            if (entry.path().filename() != kMarkerName) {
                fs::remove_all(entry.path(), code);
                if (code) {
                    error = "cannot empty the data folder: " + entry.path().string();
                    return false;
                }
            }
        }
        return true;
    }
    if (!fs::is_empty(folder, code)) {
        error = "the data folder " + folder.string() +
                " holds files the soak did not make; give it an empty or new folder";
        return false;
    }
    std::ofstream(marker) << "A data folder of bloodspire_soak: emptied at each soak's start.\n";
    return true;
}

// Returns 0 for a pass, 1 when there were failures, and 2 when the soak could not be carried out.
// A recorded failure takes precedence over a game that could not be started again.
int SoakRun::Run() {
    std::string error;
    if (!PrepareDataFolder(options_.dataFolder, error)) {
        out_ << "bloodspire_soak: " << error << '\n';
        return 2;
    }
    std::vector<std::string> problems;
    bounds_ =
        BoundsFromSettings(LoadSceneSettings(options_.contentFolder / "settings.json", problems));
    for (const std::string& problem : problems) {
        out_ << "note: scene settings: " << problem << '\n';
    }
    // Applied after the settings are loaded, so that a bound from the command line wins, each one
    // independently of the other.
    bounds_.minMorale = options_.moraleMin.value_or(bounds_.minMorale);
    bounds_.maxMorale = options_.moraleMax.value_or(bounds_.maxMorale);
    out_ << "soak: seed " << options_.seed << ", " << options_.presses << " presses, "
         << options_.kills << " kills, game " << options_.game.string() << '\n';
    // The result is not needed here: a failed start leaves the stop flag set or no running game,
    // and the loop tests for both.
    StartGame();
    while (!stopped_ && figures_.presses < options_.presses &&
           (!options_.stopAfter || step_ < *options_.stopAfter)) {
        if (options_.maxVirtualHours &&
            figures_.virtualSeconds >= *options_.maxVirtualHours * 3600.0) {
            break;
        }
        if (!game_.Running() || !state_) {
            break;
        }
        ++step_;
        Step();
    }
    // After a stop the game may be hung or half broken, so it is not asked to finish in order.
    // Only an undisturbed soak tests the orderly ending.
    if (stopped_) {
        game_.ForceKill();
    } else if (game_.Running()) {
        EndGame();
    }
    figures_.possessionGains = ledger_.Gains();
    figures_.possessionLosses = ledger_.Losses();
    figures_.Print(out_);
    out_.flush();
    if (figures_.failures > 0) {
        return 1;
    }
    // A soak cut short because the game could not be started again is no pass.
    return couldNotRun_ ? 2 : 0;
}

// One step is either a kill between presses or one press with what follows from it. A mid-press
// kill skips the idle and the checks after it, since the game has not settled. Run calls this only
// with presses left, which keeps the division below from being by zero.
void SoakRun::Step() {
    const Situation situation = ClassifySituation(*state_);
    const long pressesLeft = options_.presses - figures_.presses;
    const long killsLeft = options_.kills - figures_.kills;
    // The kills left are spread over the presses left. With 10 kills and 1000 presses to go the
    // chance is 0.01, which becomes 0.04 in battle or a menu, 0.4 with a dialog open and 0.0025 on
    // the title. The base rises when kills fall behind and may exceed 1, which Chance takes as
    // certain.
    double chance = killsLeft > 0 ? static_cast<double>(killsLeft) / pressesLeft : 0.0;
    if (situation == Situation::DialogOpen) {
        chance *= kDialogBoost;
    } else if (IsRare(situation)) {
        chance *= kRareSituationBoost;
    } else if (situation == Situation::Title) {
        chance *= kTitleDamping;
    }
    std::optional<KillMoment> kill;
    // The kill is decided before the control is picked, and both use the same generator. Swapping
    // them would make old seeds play different runs.
    if (random_.Chance(chance)) {
        kill = random_.Chance(kMidPressShare) ? KillMoment::MidPress : KillMoment::BetweenPresses;
    }
    if (kill == KillMoment::BetweenPresses) {
        KillAndRestart(KillMoment::BetweenPresses);
        return;
    }
    const std::optional<std::string> id = picker_.Pick(*state_, random_);
    if (!id) {
        Fail(FailureKind::Stuck, "the game waits for input, but no shown control accepts a press");
        Recover();
        return;
    }
    // Counted before the command is sent, so that a failure on this press is reported with its own
    // number.
    ++figures_.presses;
    // A result that is not ok has already been reported and handled, possibly with a new game
    // running by now. The rest of the step belongs to the old game and must be dropped.
    if (!Command("click " + *id).ok) {
        return;
    }
    if (kill == KillMoment::MidPress) {
        // The bound is exclusive, so this gives 0 to 90 frames.
        const std::uint64_t frames = random_.Below(kMaxMidPressFrames + 1);
        if (!Command("wait " + FramesText(frames)).ok) {
            return;
        }
        figures_.virtualSeconds += static_cast<double>(frames) * VirtualClock::kFrameSeconds;
        KillAndRestart(KillMoment::MidPress);
        return;
    }
    if (!IdleUntilQuiet("pressing " + *id)) {
        return;
    }
    ReadAndCheckSave("after pressing " + *id);
    Examine(*id);
    if (figures_.presses % kProgressEvery == 0) {
        char hours[32];
        std::snprintf(hours, sizeof hours, "%.2f", figures_.virtualSeconds / 3600.0);
        out_ << "soak: " << figures_.presses << " presses, " << figures_.kills << " kills, "
             << hours << " virtual hours, " << figures_.failures << " failures\n";
        out_.flush();
    }
    // Only a press that was played through ends a row of recoveries. A game that breaks again on
    // each new start therefore runs into the limit.
    if (!stopped_) {
        recoveriesInARow_ = 0;
    }
}

// Starts the process, takes its unasked first block, turns off automatic idling and examines the
// settled start. It can be reached again from within itself, when one of its commands fails and
// Recover starts another game, so false does not mean that no game is running.
bool SoakRun::StartGame() {
    ++run_;
    // run_ has just been raised, so each start gets a seed of its own that follows from the soak
    // seed and the start's number.
    gameSeed_ = GameSeedFor(options_.seed, run_);
    std::vector<std::string> arguments = {"--text", "--data-dir", options_.dataFolder.string(),
                                          "--seed", std::to_string(gameSeed_)};
    if (options_.language) {
        arguments.insert(arguments.end(), {"--lang", *options_.language});
    }
    if (options_.contentFolderGiven) {
        arguments.insert(arguments.end(), {"--content-dir", options_.contentFolder.string()});
    }
    Remember("(start " + JoinedWords(arguments) + ")");
    errors_.Feed("--- game start " + std::to_string(run_) + " ---\n");
    std::string error;
    if (!game_.Start(options_.game, arguments, error)) {
        out_ << "bloodspire_soak: " << error << '\n';
        stopped_ = true;
        couldNotRun_ = true;
        return false;
    }
    if (run_ > 0) {
        ++figures_.restarts;
    }
    // Both describe the process that is gone. Without the reset, a failure before the first block
    // would print the former game's state as if it were this one's.
    state_.reset();
    ledger_.Reset();
    const CommandResult first = Answer("(the start)");
    if (!first.ok) {
        return false;
    }
    // The soak idles itself after each press, so that it sees an idle that never settles, can
    // stop the game a few frames after a press, and counts the virtual time.
    if (!Command("autoidle off").ok) {
        return false;
    }
    // The idle before the first block warns of nothing; one more idle shows whether it settled.
    const std::string check = "idle " + SecondsText(options_.idleStep);
    const CommandResult settled = Command(check);
    if (!settled.ok) {
        return false;
    }
    if (settled.stillBusy) {
        Fail(FailureKind::Hang, "the start-up never settles: still busy after the driver's " +
                                    std::string("first idle and ") +
                                    SecondsText(options_.idleStep) + " s more");
        Recover();
        return false;
    }
    figures_.virtualSeconds += VirtualClock::kFrameSeconds;
    // A pending save is compared here only if the start already shows a compared field; otherwise
    // it waits for a later press.
    Examine("the start");
    return !stopped_;
}

// Reads the save, has the game kill itself, confirms that it died that way and starts it again.
// The save read beforehand becomes what the next game must show.
void SoakRun::KillAndRestart(KillMoment moment) {
    // Taken now because the restart replaces the state. For a mid-press kill this is the situation
    // after the extra frames, which may differ from the one the chance was weighed by.
    const Situation situation = ClassifySituation(*state_);
    const SaveSnapshot snapshot = ReadAndCheckSave("just before a kill");
    Remember("kill");
    game_.Send("kill");
    const GameProcess::Reply reply =
        game_.ReadReply(std::chrono::milliseconds(static_cast<long>(options_.replySeconds * 1e3)));
    if (reply.status == GameProcess::ReplyStatus::Exited) {
        const ExitInfo exit = game_.WaitForExit(kExitWait);
        ScanErrorOutput("kill", true);
        if (!exit.IsKill()) {
            Fail(FailureKind::BadKill, "after \"kill\" the game " + exit.Describe());
        }
    } else {
        Fail(FailureKind::BadKill, reply.status == GameProcess::ReplyStatus::Block
                                       ? "the game answered \"kill\" and went on"
                                       : "the game did not end after \"kill\"");
        // Whatever the game did instead of dying, it must be gone before another one uses the same
        // data folder.
        game_.ForceKill();
    }
    figures_.CountKill(moment, situation);
    pendingComparison_ = snapshot;
    // A failure above sets the flag unless the soak is to keep going, and then no new game is
    // started.
    if (!stopped_) {
        StartGame();
    }
}

// Closes the input and expects the game to exit with status 0. Blocks still on their way are read
// and dropped, each with the full reply time.
void SoakRun::EndGame() {
    Remember("(end of input)");
    game_.CloseInput();
    const auto timeout = std::chrono::milliseconds(static_cast<long>(options_.replySeconds * 1e3));
    GameProcess::Reply reply = game_.ReadReply(timeout);
    while (reply.status == GameProcess::ReplyStatus::Block) {
        reply = game_.ReadReply(timeout);
    }
    if (reply.status == GameProcess::ReplyStatus::TimedOut) {
        Fail(FailureKind::Hang, "the game did not end at the end of its input");
        game_.ForceKill();
        return;
    }
    const ExitInfo exit = game_.WaitForExit(kExitWait);
    ScanErrorOutput("(end of input)", true);
    if (exit.signaled || exit.code != 0) {
        Fail(FailureKind::Crash, "at the end of its input the game " + exit.Describe());
    }
}

SoakRun::CommandResult SoakRun::Command(const std::string& command) {
    // Remembered before it is sent, so that a report on a hang or crash lists the command that
    // caused it.
    Remember(command);
    game_.Send(command);
    return Answer(command);
}

// Waits for one reply and updates the state from it. When ok is false the failure has been dealt
// with, and the game may have been restarted or the soak stopped, so the caller must return
// without using what it knew before. With --keep-going a fault found in the error output alone
// leaves ok true, and the step carries on.
SoakRun::CommandResult SoakRun::Answer(const std::string& command) {
    const GameProcess::Reply reply =
        game_.ReadReply(std::chrono::milliseconds(static_cast<long>(options_.replySeconds * 1e3)));
    switch (reply.status) {
        case GameProcess::ReplyStatus::Block: {
            // Scanned before the block is parsed, so that an error the game printed is reported
            // ahead of a malformed block it may have led to.
            CommandResult result = ScanErrorOutput(command, false);
            std::string error;
            auto parsed = ObservedState::Parse(reply.block, error);
            if (!parsed) {
                Fail(FailureKind::MalformedState,
                     "the answer to \"" + command + "\" is no state block: " + error);
                Recover();
                return {};
            }
            state_ = std::move(*parsed);
            if (options_.trace) {
                out_ << reply.block;
            }
            result.ok = !stopped_;
            return result;
        }
        case GameProcess::ReplyStatus::Exited: {
            const ExitInfo exit = game_.WaitForExit(kExitWait);
            // Must come before HandleGone, which relies on this scan to know whether a sanitizer
            // has already explained the exit.
            ScanErrorOutput(command, true);
            HandleGone(command, exit);
            return {};
        }
        case GameProcess::ReplyStatus::TimedOut:
            ScanErrorOutput(command, false);
            Fail(FailureKind::Hang, "no answer to \"" + command + "\" within " +
                                        SecondsText(options_.replySeconds) + " real seconds");
            Recover();
            return {};
    }
    return {};
}

// Repeats the idle command until the game no longer reports itself busy. With the default step of
// 2 s and limit of 120 s, it gives up at about the sixtieth busy answer.
bool SoakRun::IdleUntilQuiet(std::string_view after) {
    const std::string command = "idle " + SecondsText(options_.idleStep);
    // The length is rounded to whole frames, as the game can step no fraction of one; a step of
    // 0.01 s counts as a full frame.
    const double step =
        static_cast<double>(FramesOf(options_.idleStep)) * VirtualClock::kFrameSeconds;
    double busy = 0.0;
    while (true) {
        const CommandResult result = Command(command);
        if (!result.ok) {
            return false;
        }
        if (!result.stillBusy) {
            // It settled somewhere within the last step: count half of it.
            figures_.virtualSeconds += step / 2.0;
            return true;
        }
        busy += step;
        figures_.virtualSeconds += step;
        if (busy >= options_.idleLimit) {
            Fail(FailureKind::Hang, "the game is still busy " + SecondsText(busy) +
                                        " virtual seconds after " + std::string(after));
            Recover();
            return false;
        }
    }
}

// Checks a settled state: first against the save from before a restart, then for a way on, bounds
// and possessions. A failure in one check does not skip the others, so a single state can count
// several times.
void SoakRun::Examine(std::string_view cause) {
    // The title shows no compared field, so the save stays pending across presses there until the
    // run itself comes into view.
    if (pendingComparison_ && ShowsComparedField(*state_)) {
        const Comparison comparison = CompareSaveWithState(pendingComparison_->table, *state_,
                                                           pendingComparison_->pendingPurchases);
        ++figures_.comparisons;
        const SaveSnapshot saved = std::move(*pendingComparison_);
        // Cleared before any failure is reported, so each save is compared at most once.
        pendingComparison_.reset();
        if (!comparison.mismatches.empty()) {
            // The save stays for a replay by hand: put it in a fresh folder as save.prefs and
            // start the game there with the start's seed.
            const std::filesystem::path kept =
                options_.dataFolder / ("soak-save-before-kill-" + std::to_string(step_) + ".prefs");
            // The copy lies in the data folder, so the next soak there removes it with the rest.
            // Without a save there is nothing to keep, and the message says "none yet".
            if (saved.exists) {
                std::ofstream(kept, std::ios::binary) << saved.text;
            }
            std::vector<std::string> lines;
            for (const Mismatch& m : comparison.mismatches) {
                lines.push_back(m.field + ": by the save it should show \"" + m.saved +
                                "\", it shows \"" + m.shown + "\"");
            }
            Fail(FailureKind::RestartMismatch,
                 "the first state after a restart differs from the save read before the kill (" +
                     (saved.exists ? "kept as " + kept.string() : std::string("none yet")) +
                     "): " + Joined(lines, "; "));
        }
    }
    if (LeavesNoWayOn(*state_)) {
        Fail(FailureKind::Stuck,
             "the game has settled in a place where only the menu, the status and the message "
             "window accept a press: no command leads on");
    }
    const std::vector<std::string> outside = CheckBounds(*state_, bounds_);
    if (!outside.empty()) {
        Fail(FailureKind::Bounds, Joined(outside, "; "));
    }
    const std::vector<std::string> possessions = ledger_.Observe(*state_, cause);
    if (!possessions.empty()) {
        Fail(FailureKind::Possessions, Joined(possessions, "; "));
    }
}

// Reads the save and judges it both by itself and against the previous one. The snapshot is
// returned even when it has problems, so callers that need a save to compare with still get it.
SaveSnapshot SoakRun::ReadAndCheckSave(std::string_view when) {
    SaveSnapshot snapshot = ReadSaveSnapshot(options_.dataFolder);
    ++figures_.saveReads;
    if (!snapshot.problems.empty()) {
        Fail(FailureKind::BrokenSave, "the save file read " + std::string(when) +
                                          " is not whole: " + Joined(snapshot.problems, "; "));
    }
    if (!snapshot.exists) {
        // lastSave_ is kept across restarts, so a file that vanishes during one is noticed. Before
        // the first save, a missing file is normal.
        if (lastSave_) {
            Fail(FailureKind::BrokenSave, "the save file is gone " + std::string(when));
        }
        return snapshot;
    }
    if (lastSave_) {
        const std::vector<std::string> lost = LostKeys(*lastSave_, snapshot.table);
        if (!lost.empty()) {
            Fail(FailureKind::BrokenSave, "the save file read " + std::string(when) +
                                              " lost keys it held before: " + Joined(lost, ", "));
        }
    }
    // The new table becomes the baseline even after a loss, so a lost key is reported once and not
    // at every later read.
    lastSave_ = snapshot.table;
    return snapshot;
}

// Sorts the error lines that arrived since the last scan. Most kinds become failures at once, a
// logged error is only counted and noted, and a busy line is passed back in the result for the
// idle loop. Pass finished as true only when the process has ended and no more text can follow.
SoakRun::CommandResult SoakRun::ScanErrorOutput(std::string_view command, bool finished) {
    CommandResult result;
    std::vector<std::string> lines = errors_.Feed(game_.TakeErrorOutput());
    if (finished) {
        for (std::string& line : errors_.Finish()) {
            lines.push_back(std::move(line));
        }
    }
    // Reset for each scan, so that an old report cannot hide a later crash.
    sanitizerReported_ = false;
    std::string sanitizer;
    for (const std::string& line : lines) {
        switch (ClassifyErrorLine(line)) {
            case ErrorLineKind::Sanitizer:
                // One report spans many lines; the first stands for all of them and a single
                // failure is raised after the loop.
                if (sanitizer.empty()) {
                    sanitizer = line;
                }
                break;
            case ErrorLineKind::Fatal:
                Fail(FailureKind::UncaughtError, line);
                break;
            case ErrorLineKind::PressIgnored:
                Fail(FailureKind::IgnoredPress,
                     "the state block showed the control as on, yet: " + line);
                break;
            case ErrorLineKind::StillBusy:
                result.stillBusy = true;
                break;
            case ErrorLineKind::LoggedError:
                ++figures_.loggedErrors;
                // The size is tested first, so once 100 distinct lines are held the set stops
                // growing, while the count above goes on.
                if (loggedErrorLines_.size() < kMaxNotedErrors &&
                    loggedErrorLines_.insert(line).second) {
                    out_ << "note: the game logged, on \"" << command << "\": " << line << '\n';
                }
                break;
            case ErrorLineKind::Other:
                break;
        }
    }
    if (!sanitizer.empty()) {
        sanitizerReported_ = true;
        Fail(FailureKind::Sanitizer, sanitizer + " (on \"" + std::string(command) + "\")");
    }
    return result;
}

// Decides what an unexpected exit means. A signal or a nonzero status is a failure followed by
// recovery, while status 0 counts as the player having quit and the soak starts the game again.
void SoakRun::HandleGone(std::string_view command, const ExitInfo& exit) {
    if (exit.signaled || exit.code != 0) {
        // A sanitizer report that ended the process has already been counted, and a crash on top
        // would count the same fault twice.
        if (!sanitizerReported_) {
            Fail(FailureKind::Crash,
                 "the game " + exit.Describe() + " on \"" + std::string(command) + "\"");
        }
        Recover();
        return;
    }
    // Ending itself when the player asks it to is no fault; the soak plays on.
    ++figures_.selfEnded;
    // The counter is shared with Recover. Three exits in a row are followed by a restart and the
    // fourth stops the soak, so a game that quits at each start cannot loop forever.
    if (++recoveriesInARow_ > kMaxRecoveries) {
        Fail(FailureKind::Crash,
             "the game keeps ending by itself, last on \"" + std::string(command) + "\"");
        stopped_ = true;
        return;
    }
    out_ << "note: the game ended by itself on \"" << command << "\"\n";
    // An orderly exit must also come back where its save left it, so it is compared like a kill.
    pendingComparison_ = ReadAndCheckSave("after the game ended");
    StartGame();
}

// Called after a failure has been reported, to get a working game again or to stop. Callers must
// return afterwards, because the process and the state may both be new.
void SoakRun::Recover() {
    // Without --keep-going the counter is left alone, as the soak ends here anyway.
    if (!options_.keepGoing || ++recoveriesInARow_ > kMaxRecoveries) {
        stopped_ = true;
        return;
    }
    // The game may no longer answer: it is killed from outside, and must still come back where
    // its save left it.
    const SaveSnapshot snapshot = ReadAndCheckSave("before restarting the game");
    game_.ForceKill();
    // Takes what the killed game still had to say, so that its lines are not judged as output of
    // the next start.
    errors_.Feed(game_.TakeErrorOutput());
    pendingComparison_ = snapshot;
    StartGame();
}

// Records a failure and prints what is needed to repeat it: the seeds, the command line, the last
// commands, the state and the error output. It neither ends the game nor leaves the caller.
void SoakRun::Fail(FailureKind kind, const std::string& what) {
    ++figures_.failures;
    failures_.push_back(kind);
    if (!options_.keepGoing) {
        stopped_ = true;
    }
    if (figures_.failures > kFullReports) {
        out_ << "FAILURE (" << FailureKindName(kind) << ") at step " << step_ << ": " << what
             << '\n';
        return;
    }
    out_ << "\nFAILURE (" << FailureKindName(kind) << "): " << what << '\n'
         << "  soak seed " << options_.seed << ", step " << step_ << " (press " << figures_.presses
         << " of " << options_.presses << "), game start " << run_ << " (--seed " << gameSeed_
         << ")\n"
         << "  repeat with: " << JoinedWords(options_.commandLine) << '\n'
         << "  last commands sent:\n";
    for (const std::string& command : lastCommands_) {
        out_ << "    " << command << '\n';
    }
    if (state_) {
        out_ << "  last state block:\n";
        std::size_t start = 0;
        const std::string& text = state_->Text();
        while (start < text.size()) {
            const std::size_t end = text.find('\n', start);
            // For the last line without a line end, end is npos and substr stops at the end of the
            // text. With "a\nb" the second round starts at 2, prints "b" and sets start to the
            // size, which ends the loop.
            out_ << "    " << text.substr(start, end - start) << '\n';
            start = end == std::string::npos ? text.size() : end + 1;
        }
    }
    if (!errors_.Tail().empty()) {
        out_ << "  the game's standard error, last lines:\n";
        for (const std::string& line : errors_.Tail()) {
            out_ << "    " << line << '\n';
        }
    }
    out_ << '\n';
    out_.flush();
}

void SoakRun::Remember(std::string command) {
    if (options_.verbose) {
        out_ << "> " << command << '\n';
    }
    lastCommands_.push_back(std::move(command));
    // The oldest commands go first, so a report shows the latest sixteen in the order they were
    // sent.
    while (lastCommands_.size() > kRememberedCommands) {
        lastCommands_.pop_front();
    }
}

}  // namespace bs::soak
