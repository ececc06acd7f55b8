/*
 * Runs the game as a child process and cuts its standard output into state blocks, each ended by a
 * line holding only ">". Start makes the pipes and spawns the process, Send writes a command, and
 * ReadReply polls both output pipes so that standard error keeps being emptied while a block is
 * awaited. Text read but not yet handed out stays in the two buffers between calls. A process id
 * or descriptor of -1 means not running or closed, and WaitForExit and ForceKill both bring the
 * object back to that state.
 */
#include "soak/game_process.h"

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <string.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

extern char** environ;

namespace bs::soak {
namespace {

constexpr std::string_view kPrompt = ">\n";

// Sets the caller's descriptor to -1, so a second call does nothing and cannot close a number the
// system has since given to something else.
void CloseFd(int& fd) {
    if (fd >= 0) {
        ::close(fd);
        fd = -1;
    }
}

// The end of the first complete block: the position of its ">" line, or npos.
std::size_t PromptAt(const std::string& text) {
    // A prompt at the very start means an empty block; it has no newline before it for the search
    // below to find.
    if (text.starts_with(kPrompt)) {
        return 0;
    }
    const std::size_t at = text.find("\n>\n");
    // The newline before ">" stays in the block: in "a: 1\n>\n" the match is at 4 and the result
    // is 5, so the block is "a: 1\n".
    return at == std::string::npos ? std::string::npos : at + 1;
}

}  // namespace

bool ExitInfo::IsKill() const {
    return signaled ? signal == SIGKILL : code == 128 + SIGKILL;
}

std::string ExitInfo::Describe() const {
    if (signaled) {
        return "ended by signal " + std::to_string(signal) + " (" + ::strsignal(signal) + ")";
    }
    return "exited with status " + std::to_string(code);
}

GameProcess::~GameProcess() {
    ForceKill();
}

bool GameProcess::Start(const std::filesystem::path& program,
                        const std::vector<std::string>& arguments, std::string& error) {
    // Ends and reaps an earlier game first, as its process id and descriptors are overwritten
    // below.
    ForceKill();
    int inPipe[2];
    int outPipe[2];
    int errPipe[2];
    // With O_CLOEXEC the child keeps only the copies that dup2 puts on its three standard streams.
    // If it also kept the write end of its own input, it would never see that input end.
    if (::pipe2(inPipe, O_CLOEXEC) != 0) {
        error = std::string("pipe: ") + ::strerror(errno);
        return false;
    }
    if (::pipe2(outPipe, O_CLOEXEC) != 0) {
        error = std::string("pipe: ") + ::strerror(errno);
        ::close(inPipe[0]);
        ::close(inPipe[1]);
        return false;
    }
    if (::pipe2(errPipe, O_CLOEXEC) != 0) {
        error = std::string("pipe: ") + ::strerror(errno);
        for (int fd : {inPipe[0], inPipe[1], outPipe[0], outPipe[1]}) {
            ::close(fd);
        }
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, inPipe[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, outPipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, errPipe[1], STDERR_FILENO);
    // The soak ignores SIGPIPE for itself; the game gets the default back, as from a shell.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);

    std::vector<std::string> argvText;
    argvText.push_back(program.string());
    argvText.insert(argvText.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // The pointers lead into argvText, so that vector must be complete before this loop and must
    // outlive the spawn call.
    for (std::string& text : argvText) {
        argv.push_back(text.data());
    }
    argv.push_back(nullptr);
    pid_t pid = -1;
    const int status =
        ::posix_spawn(&pid, argvText[0].c_str(), &actions, &attributes, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    ::close(inPipe[0]);
    ::close(outPipe[1]);
    ::close(errPipe[1]);
    // The child's pipe ends are closed by now on success and failure alike; a write end still held
    // here would keep the output streams from ever ending. posix_spawn returns the error number
    // itself, so errno is not used.
    if (status != 0) {
        error = "cannot start " + program.string() + ": " + ::strerror(status);
        ::close(inPipe[1]);
        ::close(outPipe[0]);
        ::close(errPipe[0]);
        return false;
    }
    pid_ = pid;
    in_ = inPipe[1];
    // Both reading ends are made non-blocking below, so that Drain stops at an empty pipe instead
    // of waiting in read.
    out_ = outPipe[0];
    err_ = errPipe[0];
    ::fcntl(out_, F_SETFL, ::fcntl(out_, F_GETFL) | O_NONBLOCK);
    ::fcntl(err_, F_SETFL, ::fcntl(err_, F_GETFL) | O_NONBLOCK);
    // Text left from an earlier game would otherwise be taken for the first reply of this one.
    outBuffer_.clear();
    errBuffer_.clear();
    return true;
}

bool GameProcess::Send(std::string_view command) {
    if (in_ < 0) {
        return false;
    }
    std::string line(command);
    line += '\n';
    std::size_t written = 0;
    // One write may take only part of the line, so the loop goes on from the first byte not yet
    // taken.
    while (written < line.size()) {
        const ssize_t n = ::write(in_, line.data() + written, line.size() - written);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        // A game that no longer reads gives EPIPE here because main ignores SIGPIPE. Closing the
        // pipe makes later calls fail at once.
        if (n <= 0) {
            CloseFd(in_);
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    return true;
}

void GameProcess::CloseInput() {
    CloseFd(in_);
}

// Reads until the pipe is empty (true, still open) or until it ends or fails. In the second case
// the descriptor is closed and set to -1, which the callers test.
bool GameProcess::Drain(int& fd, std::string& into) {
    char buffer[65536];
    while (fd >= 0) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0) {
            into.append(buffer, static_cast<std::size_t>(n));
            continue;
        }
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            return true;
        }
        CloseFd(fd);
        return false;
    }
    return false;
}

GameProcess::Reply GameProcess::ReadReply(std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (true) {
        // The buffer is searched before any wait, so a block that came together with the one
        // before it is returned without a poll, and complete blocks still go out after the stream
        // has ended.
        if (const std::size_t at = PromptAt(outBuffer_); at != std::string::npos) {
            Reply reply{ReplyStatus::Block, outBuffer_.substr(0, at)};
            outBuffer_.erase(0, at + kPrompt.size());
            return reply;
        }
        if (out_ < 0) {
            // Standard output ended: what is left of standard error belongs to the report.
            const auto errDeadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
            // Another process may still hold the pipe open after the game has ended, so this wait
            // has its own limit of five seconds.
            while (err_ >= 0 && std::chrono::steady_clock::now() < errDeadline) {
                pollfd fd{err_, POLLIN, 0};
                ::poll(&fd, 1, 100);
                Drain(err_, errBuffer_);
            }
            Reply reply{ReplyStatus::Exited, outBuffer_};
            outBuffer_.clear();
            return reply;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        // The part of a block read so far stays in outBuffer_, and a later call goes on from it.
        if (left.count() <= 0) {
            return Reply{ReplyStatus::TimedOut, {}};
        }
        pollfd fds[2] = {{out_, POLLIN, 0}, {err_, POLLIN, 0}};
        const nfds_t count = err_ >= 0 ? 2 : 1;
        const int ready = ::poll(fds, count, static_cast<int>(left.count()));
        // A failed poll counts as the end of standard output, so the next pass takes the Exited
        // branch.
        if (ready < 0 && errno != EINTR) {
            CloseFd(out_);
            continue;
        }
        // Neither pipe's poll result is looked at, since draining an empty one returns at once.
        // Without this read the game could block on a full standard error pipe and never finish
        // its block.
        if (err_ >= 0) {
            Drain(err_, errBuffer_);
        }
        Drain(out_, outBuffer_);
    }
}

std::string GameProcess::TakeErrorOutput() {
    if (err_ >= 0) {
        Drain(err_, errBuffer_);
    }
    std::string text;
    text.swap(errBuffer_);
    return text;
}

ExitInfo GameProcess::WaitForExit(std::chrono::milliseconds timeout) {
    ExitInfo info;
    if (pid_ <= 0) {
        return info;
    }
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    int status = 0;
    pid_t done = 0;
    // waitpid has no timeout of its own, so the process is asked about every millisecond until the
    // deadline.
    while ((done = ::waitpid(pid_, &status, WNOHANG)) == 0 &&
           std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Still running at the deadline: after SIGKILL the blocking waitpid collects the status, which
    // then normally shows signal 9.
    if (done == 0) {
        ::kill(pid_, SIGKILL);
        done = ::waitpid(pid_, &status, 0);
    }
    if (done == pid_) {
        info.signaled = WIFSIGNALED(status);
        info.signal = info.signaled ? WTERMSIG(status) : 0;
        info.code = WIFEXITED(status) ? WEXITSTATUS(status) : 0;
    }
    // Once reaped, the id may be given to another process, so it must be forgotten before a later
    // ForceKill could signal it.
    pid_ = -1;
    // Rescues the last error text before the pipe is closed; TakeErrorOutput can still return it
    // afterwards.
    if (err_ >= 0) {
        Drain(err_, errBuffer_);
    }
    CloseAll();
    return info;
}

void GameProcess::ForceKill() {
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
    }
    CloseAll();
}

void GameProcess::CloseAll() {
    CloseFd(in_);
    CloseFd(out_);
    CloseFd(err_);
}

}  // namespace bs::soak
