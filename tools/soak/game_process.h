#pragma once
// The game as a child process in terminal play: started with posix_spawn (no shell) with its
// three standard streams on pipes, fed one command a line, and read up to each line holding only
// ">", with its standard error collected on the side.

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace bs::soak {

// How a process ended.
struct ExitInfo {
    bool signaled = false;
    int code = 0;    // the exit status when not signaled
    int signal = 0;  // the signal when signaled

    // Ended by SIGKILL, or by the status a shell gives it (128 + 9).
    bool IsKill() const;
    std::string Describe() const;
};

class GameProcess {
  public:
    enum class ReplyStatus { Block, Exited, TimedOut };
    struct Reply {
        ReplyStatus status = ReplyStatus::Block;
        std::string block;  // the state block, without the ">" line
    };

    GameProcess() = default;
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;
    // Ends a process still running with SIGKILL.
    ~GameProcess();

    // Starts `program` with `arguments`; false with the reason when it cannot start.
    bool Start(const std::filesystem::path& program, const std::vector<std::string>& arguments,
               std::string& error);
    // Writes one command and its line end; false when the game no longer reads.
    bool Send(std::string_view command);
    // Ends the game's input, as the end of a piped script does.
    void CloseInput();
    // The next state block; Exited when standard output ends first (standard error is then read
    // to its end too); TimedOut when nothing complete came within the real time given.
    Reply ReadReply(std::chrono::milliseconds timeout);
    // What the game wrote to standard error since the last call.
    std::string TakeErrorOutput();
    // Waits (at most `timeout`, then SIGKILL) for the process to end and reaps it.
    ExitInfo WaitForExit(std::chrono::milliseconds timeout);
    // SIGKILL now and reap; nothing when not running.
    void ForceKill();

    bool Running() const { return pid_ > 0; }
    pid_t Pid() const { return pid_; }

  private:
    // Reads what is there; false at the end of the stream.
    bool Drain(int& fd, std::string& into);
    void CloseAll();

    pid_t pid_ = -1;
    int in_ = -1;
    int out_ = -1;
    int err_ = -1;
    std::string outBuffer_;
    std::string errBuffer_;
};

}  // namespace bs::soak
