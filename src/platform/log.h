#pragma once
// The game's log: one line per message, to standard error and to a log file in the data folder.

#include <filesystem>
#include <string_view>

namespace bs::log {

enum class Level { Info, Warning, Error };

void Info(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);
void Write(Level level, std::string_view message);

// Also append every line to this file from now on (the data folder's log; owner only). A file
// past 1 MiB is first renamed to "<file>.1", replacing the one before. A link or anything but a
// plain file at the name is not written to (a warning says so).
void OpenFile(const std::filesystem::path& file);
void CloseFile();

// Lines below this level are dropped (tests and scripted runs keep the terminal quiet).
void SetMinimumLevel(Level level);
// Mirror lines to standard error (on by default).
void SetEchoToStderr(bool echo);

}  // namespace bs::log
