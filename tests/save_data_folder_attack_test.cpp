// The real program on damaged and booby-trapped data folders: it starts within a few seconds,
// says what it did in one line in its log, never loses the knight a sound save held, and writes
// nothing outside the folder.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/data_folder_lock.h"
#include "save_test_helpers.h"
#include "support/program_run.h"

namespace bs {
namespace {

namespace fs = std::filesystem;

// Runs the game as a separate process on a prepared data folder and judges it by its exit status,
// its printed state, its log and the files it leaves. Each case goes through the same steps: a
// fresh folder, the case's plant function, one scripted start, then the checks. A file beside the
// data folder serves as the target of planted links, so both writing and reading through a link
// can be noticed. The last test instead takes the folder's lock itself before starting the game.
constexpr const char* kSoundSave = test::kBaseCampSave;
constexpr const char* kOutsideText = "belongs to someone else\n";
// Past this the start counts as a hang.
constexpr int kStartSeconds = 20;
// Differs from 0 and from the 124 that timeout returns when it stops a command, so neither a
// normal start nor a hang can pass for a refused folder.
constexpr int kExitFolderInUse = 75;

test::ProgramRun RunGame(const fs::path& data, const fs::path& work) {
    const fs::path script = work / "start.script";
    // The stream is a temporary, so the script is flushed and closed at the end of this statement,
    // before the game is started to read it.
    std::ofstream(script) << "idle\nclick title.start\nidle\ndump\n";
    return test::RunCommand("timeout " + std::to_string(kStartSeconds) + " " +
                            std::string(BLOODSPIRE_BINARY) + " --headless --lang en --seed 3" +
                            " --data-dir " + data.string() + " --script " + script.string() +
                            " 2>&1");
}

enum class Knight { Kept, NewGame };

// The plant function runs once the data folder exists and before the game starts. It is a plain
// function pointer, so the lambdas in the table cannot capture anything.
struct Case {
    const char* name;
    void (*plant)(const fs::path& data, const fs::path& outside);
    Knight knight;
    const char* logSays;  // a piece of the line the log must hold; empty for none
};

void SoundSave(const fs::path& data) {
    test::WriteFile(data / "save.prefs", kSoundSave);
}

void LinkOut(const fs::path& at, const fs::path& outside) {
    test::WriteFile(outside, kOutsideText);
    fs::create_symlink(outside, at);
}

// Where the save itself cannot be read, a new game is expected; where only another file is in the
// way, the knight must be kept. Opening a FIFO normally blocks until its other end is opened, so a
// careless open would run into the time limit.
const Case kCases[] = {
    {"a sound save", [](const fs::path& d, const fs::path&) { SoundSave(d); }, Knight::Kept, ""},
    {"entries on separate lines",
     [](const fs::path& d, const fs::path&) {
         test::WriteFile(d / "save.prefs", "CurrentFloor : 7 : int\nCurrentBlood : 1234 : float\n");
     },
     Knight::NewGame, "save.prefs.unreadable"},
    {"4 KiB of garbage",
     [](const fs::path& d, const fs::path&) {
         test::WriteFile(d / "save.prefs", std::string(4096, '\x7f'));
     },
     Knight::NewGame, "save.prefs.unreadable"},
    {"NUL bytes",
     [](const fs::path& d, const fs::path&) {
         test::WriteFile(d / "save.prefs", std::string(512, '\0'));
     },
     Knight::NewGame, "save.prefs.unreadable"},
    {"a FIFO for the save",
     [](const fs::path& d, const fs::path&) { ::mkfifo((d / "save.prefs").c_str(), 0600); },
     Knight::NewGame, "save.prefs.unreadable"},
    {"the save a link out of the folder",
     [](const fs::path& d, const fs::path& o) { LinkOut(d / "save.prefs", o); }, Knight::NewGame,
     "it is a link"},
    {"the version's kind damaged",
     [](const fs::path& d, const fs::path&) {
         std::string text = kSoundSave;
         // Both texts are 12 characters long, so only the kind of this one entry changes and the
         // rest of the save stays readable. The sound save must contain the text searched for, or
         // replace throws.
         text.replace(text.find("0.1.0 : text"), 12, "0.1.0 : t#xt");
         test::WriteFile(d / "save.prefs", text);
     },
     Knight::Kept, "save.prefs.damaged"},
    {"a FIFO for the device id",
     [](const fs::path& d, const fs::path&) {
         SoundSave(d);
         ::mkfifo((d / "device-id").c_str(), 0600);
     },
     Knight::Kept, ""},
    {"a FIFO for the log",
     [](const fs::path& d, const fs::path&) {
         // This row must leave the log text empty: the log is the FIFO here, and reading it back
         // in the test could block.
         SoundSave(d);
         ::mkfifo((d / "bloodspire.log").c_str(), 0600);
     },
     Knight::Kept, ""},
    {"a FIFO for the store's ledger",
     [](const fs::path& d, const fs::path&) {
         SoundSave(d);
         ::mkfifo((d / "simulated_store.ledger").c_str(), 0600);
     },
     Knight::Kept, ""},
    {"the device id a link out of the folder",
     [](const fs::path& d, const fs::path& o) {
         SoundSave(d);
         LinkOut(d / "device-id", o);
     },
     Knight::Kept, ""},
    {"the log a link out of the folder",
     [](const fs::path& d, const fs::path& o) {
         SoundSave(d);
         LinkOut(d / "bloodspire.log", o);
     },
     Knight::Kept, ""},
    {"the ledger's old temporary name a link out of the folder",
     [](const fs::path& d, const fs::path& o) {
         // The knight alone would not show a mistake here. Writing to this name would follow the
         // link and change the outside file, which is compared after the run.
         SoundSave(d);
         LinkOut(d / "simulated_store.ledger.tmp", o);
     },
     Knight::Kept, ""},
    {"the save's old temporary name a link out of the folder",
     [](const fs::path& d, const fs::path& o) {
         SoundSave(d);
         LinkOut(d / "save.prefs.tmp", o);
     },
     Knight::Kept, ""},
};

TEST(SaveDataFolderAttack, TheGameStartsKeepsTheKnightAndWritesNothingOutside) {
    for (const Case& c : kCases) {
        test::TempFolder work;
        const fs::path data = work.Path() / "data";
        const fs::path outside = work.Path() / "outside";
        fs::create_directories(data);
        c.plant(data, outside);
        const test::ProgramRun run = RunGame(data, work.Path());
        // A run stopped by the time limit ends here too, with status 124. A failure ends the whole
        // test, so later cases are not run.
        ASSERT_EQ(run.status, 0) << c.name << ": hung or failed\n" << run.out;
        if (c.knight == Knight::Kept) {
            // The line break is part of the match, so that floor 71 does not pass for floor 7.
            EXPECT_NE(run.out.find("floor: 7\n"), std::string::npos) << c.name << "\n" << run.out;
            EXPECT_NE(run.out.find("blood: 1234\n"), std::string::npos) << c.name;
        } else {
            // A new game opens with the story.
            EXPECT_NE(run.out.find("title: story\n"), std::string::npos) << c.name << "\n"
                                                                         << run.out;
        }
        if (*c.logSays != '\0') {
            const std::string log = test::ReadFile(data / "bloodspire.log");
            EXPECT_NE(log.find(c.logSays), std::string::npos) << c.name << "\n" << log;
        }
        if (fs::exists(outside)) {
            EXPECT_EQ(test::ReadFile(outside), kOutsideText) << c.name << ": written through";
        }
        EXPECT_EQ(run.out.find("belongs to someone else"), std::string::npos)
            << c.name << ": read through a link";
        // What the game made in the folder is its owner's only.
        for (const char* made :
             {"device-id", "bloodspire.log", "bloodspire.lock", "save.prefs.damaged"}) {
            const fs::path file = data / made;
            // The status is taken without following links, so planted links and FIFOs are passed
            // over. For a regular file no group or other bit may be set: 0600 passes, 0640 does
            // not.
            if (fs::is_regular_file(fs::symlink_status(file))) {
                EXPECT_EQ(
                    fs::status(file).permissions() & (fs::perms::group_all | fs::perms::others_all),
                    fs::perms::none)
                    << c.name << ": " << made;
            }
        }
    }
}

TEST(SaveDataFolderAttack, ASecondCopyOnTheFolderSaysSoAndTouchesNothing) {
    test::TempFolder work;
    const fs::path data = work.Path() / "data";
    fs::create_directories(data);
    SoundSave(data);
    // Kept in a named variable so that it lives until the end of the test, past the game's whole
    // run.
    const DataFolderLock firstCopy = DataFolderLock::Take(data);
    ASSERT_TRUE(firstCopy.IsHeld());
    const test::ProgramRun run = RunGame(data, work.Path());
    EXPECT_EQ(run.status, kExitFolderInUse) << run.out;
    EXPECT_NE(run.out.find("another copy of the game is using the data folder"), std::string::npos)
        << run.out;
    // The output includes the error stream, so one line break means the refusal is all that was
    // printed.
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 1) << run.out;
    EXPECT_EQ(test::ReadFile(data / "save.prefs"), kSoundSave);
    EXPECT_FALSE(fs::exists(data / "device-id"));
}

}  // namespace
}  // namespace bs
