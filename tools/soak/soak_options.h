#pragma once
// The soak's command line, and the regression cases that hold one in a file.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace bs::soak {

struct SoakOptions {
    std::filesystem::path game;        // the bloodspire program
    std::filesystem::path dataFolder;  // the game's data folder, emptied at the start
    std::uint64_t seed = 1;
    long presses = 1000;
    long kills = 10;
    std::optional<double> maxVirtualHours;
    // Stop after this many steps (a press, or a kill between presses), playing as the whole soak
    // would up to there: a regression case cut short at its failure.
    std::optional<long> stopAfter;
    std::optional<std::string> language;  // passed on as --lang
    // Virtual seconds one idle command may step; the soak sends idles until one settles, so this
    // is also how finely the virtual time is counted.
    double idleStep = 2.0;
    // Virtual seconds a press may keep the game busy before it counts as waiting forever.
    double idleLimit = 120.0;
    // Real seconds the game may take to answer one command (a frame that never ends).
    double replySeconds = 120.0;
    // The game's content folder, for the scene settings that bound the morale and the floor;
    // passed on to the game as --content-dir when given.
    std::filesystem::path contentFolder = BLOODSPIRE_CONTENT_DIR;
    bool contentFolderGiven = false;
    // Morale bounds that override the scene settings' ones.
    std::optional<long long> moraleMin;
    std::optional<long long> moraleMax;
    std::vector<std::string> avoidedIds;
    bool keepGoing = false;  // go on after a failure (restarting the game when it is gone)
    bool verbose = false;    // print every command sent
    bool trace = false;      // and every state block that answers it
    // The command line as given, for the reproduction line of a failure.
    std::vector<std::string> commandLine;
};

struct ParsedSoakOptions {
    SoakOptions options;
    std::vector<std::string> errors;
    bool help = false;
};

// Options in any order; "--case FILE" reads a regression case in its place, so later options
// override it. The first element of `arguments` is the program's own name.
ParsedSoakOptions ParseSoakOptions(const std::vector<std::string>& arguments);

// The options a regression case file holds, as arguments: one "name value" a line, the names
// of the long options without their dashes ("seed 42"); "#" starts a comment.
std::vector<std::string> CaseFileArguments(const std::string& text);

std::string SoakUsage();

}  // namespace bs::soak
