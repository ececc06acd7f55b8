#pragma once
// One soak: a careless random player that plays the game in terminal play, kills it at random
// moments, starts it again on the same data folder, and checks after every step that nothing
// broke (docs/soak.md).

#include <deque>
#include <iosfwd>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "run/prefs_format.h"
#include "soak/control_picker.h"
#include "soak/error_output.h"
#include "soak/game_process.h"
#include "soak/observed_state.h"
#include "soak/possession_ledger.h"
#include "soak/save_snapshot.h"
#include "soak/soak_figures.h"
#include "soak/soak_options.h"
#include "soak/soak_random.h"
#include "soak/state_bounds.h"

namespace bs::soak {

enum class FailureKind {
    Crash,            // the game ended without being killed or told to quit
    Sanitizer,        // a sanitizer report on its standard error
    UncaughtError,    // an error nothing caught
    Hang,             // busy past the idle limit, or no answer in real time
    Stuck,            // waiting for input with nothing that accepts a press
    IgnoredPress,     // a control shown "on" refused the press
    MalformedState,   // a state block not in its form
    BrokenSave,       // the save on disk is not whole, or lost keys
    RestartMismatch,  // after a restart the game is not where the save left it
    Bounds,           // a value out of its bounds
    Possessions,      // a possession duplicated or lost against the rules
    BadKill,          // the kill did not end the game as SIGKILL does
};
std::string_view FailureKindName(FailureKind kind);

class SoakRun {
  public:
    SoakRun(SoakOptions options, std::ostream& out);

    // Plays the whole soak; 0 without failures, 1 with, 2 when it could not run (or the game
    // could not be started again).
    int Run();
    const SoakFigures& Figures() const { return figures_; }
    // The failures found, in order.
    const std::vector<FailureKind>& Failures() const { return failures_; }

    // The data folder, made when missing. A folder the soak made before (it carries a marker
    // file) is emptied; any other folder must be empty, so that no one's save is overwritten.
    static bool PrepareDataFolder(const std::filesystem::path& folder, std::string& error);

  private:
    struct CommandResult {
        bool ok = false;         // a state block came back
        bool stillBusy = false;  // the idle it asked for never settled
    };

    void Step();
    bool StartGame();
    void KillAndRestart(KillMoment moment);
    void EndGame();
    // Sends one command and reads its block into state_; a crash, hang or bad block is a
    // failure (the game is started again with --keep-going).
    CommandResult Command(const std::string& command);
    // Reads the answer to a command already sent (or to the start).
    CommandResult Answer(const std::string& command);
    // Idles until the game waits for input again, counting the virtual time.
    bool IdleUntilQuiet(std::string_view after);
    // The checks on a block where the game waits for input.
    void Examine(std::string_view cause);
    SaveSnapshot ReadAndCheckSave(std::string_view when);
    // Reads the game's standard error; the lines that are failures are reported.
    CommandResult ScanErrorOutput(std::string_view command, bool finished);
    void HandleGone(std::string_view command, const ExitInfo& exit);
    void Recover();
    void Fail(FailureKind kind, const std::string& what);
    void Remember(std::string command);

    SoakOptions options_;
    std::ostream& out_;
    StateBounds bounds_;
    SoakRandom random_;
    ControlPicker picker_;
    GameProcess game_;
    ErrorOutput errors_;
    PossessionLedger ledger_;
    SoakFigures figures_;
    std::optional<ObservedState> state_;
    // The save read just before the last kill, until the game shows the run again.
    std::optional<SaveSnapshot> pendingComparison_;
    std::optional<PrefsTable> lastSave_;
    std::deque<std::string> lastCommands_;
    // Steps so far: each a press, or a kill between presses; 0 during the first start.
    long step_ = 0;
    int run_ = -1;  // the game's start number, 0 for the first
    std::uint32_t gameSeed_ = 0;
    bool stopped_ = false;
    bool couldNotRun_ = false;  // the game could not be started (again)
    bool sanitizerReported_ = false;
    int recoveriesInARow_ = 0;
    std::set<std::string> loggedErrorLines_;
    std::vector<FailureKind> failures_;
};

}  // namespace bs::soak
