#pragma once
// The program's command line.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace bs {

struct LaunchOptions {
    bool headless = false;
    bool text = false;      // play through standard input/output (a driver's state block)
    bool terminal = false;  // play in a terminal: messages, numbered choices, a status line
    std::optional<std::filesystem::path> script;
    std::optional<std::filesystem::path> screenshot;  // render the frame to this PNG at the end
    // Headless: the window's size in pixels that screenshots and pointer positions are taken in
    // (the portrait canvas's own when not given).
    std::optional<std::pair<int, int>> windowSize;
    std::optional<std::uint64_t> seed;
    std::optional<std::filesystem::path> dataFolder;
    std::optional<std::filesystem::path> contentFolder;
    // Only what the game cannot load at all is refused, not what the content checker rejects.
    bool trustContent = false;
    std::optional<std::filesystem::path> assetFolder;
    std::optional<std::string> language;  // ja en zh fr pt ko, for this run only
    bool memorySave = false;              // keep the save in memory: no save file read or written
    bool frameStepping = false;           // headless: step every 1/60 s instead of jumping
    bool help = false;
    bool version = false;  // print the version and stop
};

struct ParsedLaunch {
    LaunchOptions options;
    std::vector<std::string> errors;
};

ParsedLaunch ParseLaunchOptions(const std::vector<std::string>& arguments);
std::string LaunchUsage();

// The language codes --lang accepts.
bool IsKnownLanguageCode(const std::string& code);

}  // namespace bs
