#include "platform/log.h"

#include <cstdio>
#include <string>

namespace bs::log {
namespace {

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
    State().file = std::fopen(file.c_str(), "a");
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
