#include "platform/log.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "platform/safe_file.h"

namespace bs::log {
namespace {

// Past this size the log file is started afresh when it is opened.
constexpr std::uintmax_t kRotateBytes = 1u << 20;

struct LogState {
    std::FILE* file = nullptr;
    Level minimum = Level::Info;
    bool echo = true;
};

LogState& State() {
    static LogState state;
    return state;
}

const char* LevelTag(Level level) {
    switch (level) {
        case Level::Info:
            return "info";
        case Level::Warning:
            return "warning";
        case Level::Error:
            return "error";
    }
    return "info";
}

// A log line is one line: line breaks inside a message (several of the game's diagnostics end
// with one) are written as the two characters \n.
std::string OneLine(std::string_view message) {
    std::string line;
    line.reserve(message.size());
    for (char c : message) {
        if (c == '\n') {
            line += "\\n";
        } else if (c != '\r') {
            line += c;
        }
    }
    return line;
}

}  // namespace

void Write(Level level, std::string_view message) {
    LogState& state = State();
    if (level < state.minimum) {
        return;
    }
    const std::string line = OneLine(message);
    if (state.echo) {
        std::fprintf(stderr, "[%s] %s\n", LevelTag(level), line.c_str());
    }
    if (state.file != nullptr) {
        std::fprintf(state.file, "[%s] %s\n", LevelTag(level), line.c_str());
        std::fflush(state.file);
    }
}

void Info(std::string_view message) {
    Write(Level::Info, message);
}
void Warning(std::string_view message) {
    Write(Level::Warning, message);
}
void Error(std::string_view message) {
    Write(Level::Error, message);
}

void OpenFile(const std::filesystem::path& file) {
    CloseFile();
    // A log past its size starts afresh; the one before is kept as "<name>.1".
    struct stat info {};
    if (::lstat(file.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
        static_cast<std::uintmax_t>(info.st_size) > kRotateBytes) {
        std::filesystem::path previous = file;
        previous += ".1";
        std::rename(file.c_str(), previous.c_str());
    }
    // Never appended through a link or blocked on a FIFO planted at the name.
    const int fd = safe_file::OpenForAppend(file, 0600);
    if (fd < 0) {
        Warning("cannot write the log file " + file.string() + ": " + safe_file::Reason(errno));
        return;
    }
    State().file = ::fdopen(fd, "a");
    if (State().file == nullptr) {
        ::close(fd);
    }
}

void CloseFile() {
    LogState& state = State();
    if (state.file != nullptr) {
        std::fclose(state.file);
        state.file = nullptr;
    }
}

void SetMinimumLevel(Level level) {
    State().minimum = level;
}
void SetEchoToStderr(bool echo) {
    State().echo = echo;
}

}  // namespace bs::log
