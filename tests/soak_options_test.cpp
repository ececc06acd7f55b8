// The soak's command line and its regression case files.

#include <gtest/gtest.h>

#include <fstream>

#include "soak/soak_options.h"

namespace bs::soak {
namespace {

// Checks how the soak's arguments become options, which mistakes are reported, and how a case file
// is spliced into the command line. Parse puts a program name in front, because ParseSoakOptions
// expects the full command line. Errors come back as a list beside the options, so the tests look
// at that list before they trust any value.
ParsedSoakOptions Parse(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "bloodspire_soak");
    return ParseSoakOptions(arguments);
}

TEST(SoakOptions, ReadsTheCommandLine) {
    const ParsedSoakOptions parsed = Parse({"--game",
                                            "g",
                                            "--data-dir",
                                            "d",
                                            "--seed",
                                            "18446744073709551615",
                                            "--presses",
                                            "3000",
                                            "--kills",
                                            "40",
                                            "--max-virtual-hours",
                                            "1.5",
                                            "--lang",
                                            "fr",
                                            "--avoid",
                                            "config.title",
                                            "--morale-max",
                                            "20",
                                            "--keep-going",
                                            "--stop-after",
                                            "77"});
    // The message calls front() on the list, which is fine only because it is evaluated just when
    // the check fails and the list has an entry.
    ASSERT_TRUE(parsed.errors.empty()) << parsed.errors.front();
    const SoakOptions& o = parsed.options;
    EXPECT_EQ(o.game, "g");
    EXPECT_EQ(o.dataFolder, "d");
    // This is 2^64 - 1, the largest unsigned 64-bit value; reading the seed through a signed type
    // would lose it.
    EXPECT_EQ(o.seed, 18446744073709551615ULL);
    EXPECT_EQ(o.presses, 3000);
    EXPECT_EQ(o.kills, 40);
    EXPECT_EQ(o.maxVirtualHours, 1.5);
    EXPECT_EQ(o.language, "fr");
    EXPECT_EQ(o.avoidedIds, std::vector<std::string>{"config.title"});
    EXPECT_EQ(o.moraleMax, 20);
    // A limit that was not given stays unset, so it can be told from a limit of 0.
    EXPECT_EQ(o.moraleMin, std::nullopt);
    EXPECT_TRUE(o.keepGoing);
    EXPECT_EQ(o.stopAfter, 77);
    // Ten options with a value make 20, and --keep-going and the program name bring it to 22.
    EXPECT_EQ(o.commandLine.size(), 22u);
}

TEST(SoakOptions, RefusesWhatCannotRun) {
    struct Case {
        std::vector<std::string> arguments;
        const char* error;
    };
    // From the third row on, each case names the game and the data folder, since only the first
    // error is compared and a missing one could take its place.
    const Case cases[] = {
        {{"--data-dir", "d"}, "--game is needed"},
        {{"--game", "g"}, "--data-dir is needed"},
        {{"--game", "g", "--data-dir", "d", "--presses", "-5"}, "--presses needs a whole number"},
        {{"--game", "g", "--data-dir", "d", "--seed", "x"}, "--seed needs a whole number"},
        {{"--game", "g", "--data-dir", "d", "--idle-step", "0"}, "--idle-step needs a positive"},
        {{"--game", "g", "--data-dir", "d", "--kills"}, "--kills needs a value"},
        {{"--game", "g", "--data-dir", "d", "--fast"}, "unknown option --fast"},
        {{"--game", "g", "--data-dir", "d", "--morale-min", "9", "--morale-max", "3"},
         "--morale-min is above"},
        {{"--game", "g", "--data-dir", "d", "--case", "/nonexistent/x.case"},
         "cannot read the case file"},
    };
    for (const Case& c : cases) {
        const ParsedSoakOptions parsed = Parse(c.arguments);
        ASSERT_FALSE(parsed.errors.empty()) << c.error;
        // Only part of the message is searched for, so its ending may change freely.
        EXPECT_NE(parsed.errors.front().find(c.error), std::string::npos) << parsed.errors.front();
    }
}

TEST(SoakOptions, ACaseFileStandsInItsPlace) {
    // Each line is an option without its dashes, followed by its value if it has one. Extra
    // spaces, blank lines and everything from a # on are dropped.
    EXPECT_EQ(CaseFileArguments("# found by seed 77: the gems doubled\n"
                                "seed 77\n"
                                "  presses   500  # a short one\n"
                                "\n"
                                "keep-going\n"),
              (std::vector<std::string>{"--seed", "77", "--presses", "500", "--keep-going"}));

    const auto file = std::filesystem::temp_directory_path() / "soak_options_test.case";
    // The stream is a temporary, so the file is written and closed by the end of this statement,
    // before Parse reads it.
    std::ofstream(file) << "seed 77\npresses 500\nkills 9\n";
    // Options after the case override it; options before it are overridden.
    const ParsedSoakOptions parsed = Parse({"--game", "g", "--kills", "1", "--case", file.string(),
                                            "--presses", "20", "--data-dir", "d"});
    // Removed before the checks, because a failing ASSERT leaves the test at once.
    std::filesystem::remove(file);
    ASSERT_TRUE(parsed.errors.empty()) << parsed.errors.front();
    EXPECT_EQ(parsed.options.seed, 77u);
    // The last setting wins: presses goes from 500 in the case to 20 after it, while kills goes
    // from 1 before the case to 9 in it.
    EXPECT_EQ(parsed.options.presses, 20);
    EXPECT_EQ(parsed.options.kills, 9);
}

}  // namespace
}  // namespace bs::soak
