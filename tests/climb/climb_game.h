#pragma once
// The real program in terminal play (`--text`), driven through pipes one command at a time, and
// a careful simple player that reads each state block and picks the next command.

#include <sys/types.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace bs::climb {

// One state block: the first value of every key, and the shown buttons in order.
struct GameState {
    struct ButtonLine {
        std::string id;
        std::string label;
        bool on = false;
    };
    std::map<std::string, std::string> values;
    std::vector<ButtonLine> buttons;
    std::vector<std::string> lines;

    static GameState Parse(const std::vector<std::string>& block);
    std::string Value(const std::string& key) const;
    bool Has(const std::string& key) const { return values.count(key) != 0; }
    bool IsOn(const std::string& id) const;
    std::string Label(const std::string& id) const;
    int Floor() const;
    // Current and maximum health ("hp: 57/130"); {0, 1} when not shown.
    std::pair<int, int> Health() const;
    bool InBattle() const { return Has("enemy"); }
    // The lines a restart must give back as they were.
    std::string Resumable() const;
};

// The program, started in terminal play on a data folder with a seed.
class GameProcess {
  public:
    GameProcess(const std::filesystem::path& binary, const std::filesystem::path& dataFolder,
                unsigned seed);
    ~GameProcess();
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    // The block the game printed before its first prompt; none when the program is gone.
    std::optional<GameState> First();
    // Sends one command and reads the block that follows it; none when the program ended.
    std::optional<GameState> Send(const std::string& command);
    // Sends `kill` and waits for the end; the exit status (137 after SIGKILL).
    int Kill();

  private:
    std::optional<GameState> ReadBlock();
    int Wait();

    pid_t pid_ = -1;
    int toGame_ = -1;
    int fromGame_ = -1;
    std::string pending_;
};

// The careful simple player: wears its gear, attacks when the gauge allows, heals with items
// when low, flees when losing, takes the stairs.
class CarefulPlayer {
  public:
    std::string Next(const GameState& state);
    int deaths = 0;

  private:
    std::string InBattle(const GameState& state);
    // On the knight's status sheet: one point more, or close it when the blood runs short.
    std::string RaiseStatistics(const GameState& state);
    int bloodBeforeRaise_ = -1;
    int bloodAtLastRaise_ = -1;
    int raises_ = 0;
    std::vector<std::string> queued_;
    std::string lastBlock_;
    int repeats_ = 0;
    bool wantHeal_ = false;
};

}  // namespace bs::climb
