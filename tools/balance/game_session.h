#pragma once
// One game played in this process, headless on the virtual clock: the same engine, scenes and
// controls as `bloodspire --headless`, pressed by id, with the state block read after each press.
// The random source and the save store are the process's own, so one session runs at a time.

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "platform/state_report.h"
#include "run/save_store.h"

namespace bs {
class Engine;
class HeadlessBackend;
class ScriptDriver;
}  // namespace bs

namespace bs::balance {

class GameSession {
  public:
    // Starts the game on the title: a new game in an empty `dataFolder`, or the save found there.
    // With the save in memory nothing is read or written on disk (and nothing outlives the
    // session); the game plays the same.
    GameSession(const std::filesystem::path& dataFolder, const std::filesystem::path& content,
                std::uint64_t seed, SaveMedium medium);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // One command of the script language ("press 3", "click menu.open", "tap"), followed by an
    // idle as in terminal play. False when the command was not understood or not pressable.
    bool Send(const std::string& command);
    // The state block as the scripted driver prints it.
    const StateBlock& State() const { return state_; }
    // Virtual seconds played so far.
    double VirtualSeconds() const;

  private:
    void IdleAndRead();

    std::unique_ptr<HeadlessBackend> backend_;
    std::unique_ptr<Engine> engine_;
    // The driver prints the state block, which the session reads itself; its warnings (a press
    // on a control that is not there) tell Send's answer.
    std::ostringstream output_;
    std::ostringstream warnings_;
    std::unique_ptr<ScriptDriver> driver_;
    StateBlock state_;
};

}  // namespace bs::balance
