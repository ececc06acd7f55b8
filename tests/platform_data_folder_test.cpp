// The files of the data folder besides the save: nothing planted at their names (a FIFO, a link
// out of the folder, a folder) hangs the game or is written through; one copy of the game per
// folder.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "app/launch_options.h"
#include "platform/data_folder_lock.h"
#include "platform/device.h"
#include "platform/log.h"
#include "platform/safe_file.h"
#include "save_test_helpers.h"

namespace bs {
namespace {

namespace fs = std::filesystem;

enum class Plant { Fifo, LinkOutside, Folder };

struct Planted {
    const char* name;
    Plant plant;
};

// Shared by the device id and log tests; the name goes into their failure messages.
constexpr Planted kPlants[] = {
    {"a FIFO", Plant::Fifo},
    {"a link to a file outside the folder", Plant::LinkOutside},
    {"a folder", Plant::Folder},
};

// Plants the thing at folder/name; the file a link points to is outside/target.
void PlantAt(const fs::path& path, Plant plant, const fs::path& outside) {
    // A failed ASSERT leaves just this function, which has to return void for it; the calling test
    // goes on.
    switch (plant) {
        case Plant::Fifo:
            // Opening a FIFO for reading normally waits for a writer, so a plain open would hang
            // the test rather than fail it.
            ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
            return;
        case Plant::LinkOutside:
            // The target needs known text, so that a write through the link can be seen
            // afterwards.
            test::WriteFile(outside, "not the game's\n");
            fs::create_symlink(outside, path);
            return;
        case Plant::Folder:
            fs::create_directory(path);
            return;
    }
}

// lstat looks at the name itself and does not follow a link. If it fails, the zeroed struct gives
// mode 0, which cannot pass for 0600.
unsigned Mode(const fs::path& path) {
    struct stat info {};
    ::lstat(path.c_str(), &info);
    return info.st_mode & 0777u;
}

// An id of 32 characters comes back in all three cases. A FIFO or a link gives way to a plain file
// with mode 0600, and the second call returns the same id; for the folder just the id's length is
// checked.
TEST(PlatformDataFolder, TheDeviceIdIsNeverReadOrWrittenThroughSomethingPlanted) {
    for (const Planted& planted : kPlants) {
        test::TempFolder folder;
        test::TempFolder elsewhere;
        const fs::path outside = elsewhere.Path() / "target";
        const fs::path file = folder.Path() / "device-id";
        PlantAt(file, planted.plant, outside);
        test::LogCapture quiet;
        const std::string id = LoadOrCreateDeviceId(folder.Path());
        EXPECT_EQ(id.size(), 32u) << planted.name;
        if (planted.plant == Plant::LinkOutside) {
            EXPECT_EQ(test::ReadFile(outside), "not the game's\n") << planted.name;
        }
        if (planted.plant != Plant::Folder) {
            // symlink_status does not follow links. With a following check a link left in place
            // would pass, because its target is a regular file.
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file))) << planted.name;
            EXPECT_EQ(Mode(file), 0600u) << planted.name;
            EXPECT_EQ(LoadOrCreateDeviceId(folder.Path()), id) << planted.name << ": kept";
        }
    }
}

// With the FIFO and the folder, getting past CloseFile without hanging is the check; with the
// link, the target's text must be unchanged as well.
TEST(PlatformDataFolder, TheLogIsNeverWrittenThroughSomethingPlanted) {
    for (const Planted& planted : kPlants) {
        test::TempFolder folder;
        test::TempFolder elsewhere;
        const fs::path outside = elsewhere.Path() / "target";
        const fs::path file = folder.Path() / "bloodspire.log";
        PlantAt(file, planted.plant, outside);
        log::SetEchoToStderr(false);
        log::OpenFile(file);
        log::Error("a line");
        log::CloseFile();
        log::SetEchoToStderr(true);
        if (planted.plant == Plant::LinkOutside) {
            EXPECT_EQ(test::ReadFile(outside), "not the game's\n") << planted.name;
        }
    }
}

TEST(PlatformDataFolder, TheLogIsOwnerOnlyAndStartsAfreshPastItsSize) {
    test::TempFolder folder;
    const fs::path file = folder.Path() / "bloodspire.log";
    // One byte over 1 MiB, 1048577 in total, is enough to move the old log whole to the name
    // ending in .1 and begin a new one.
    test::WriteFile(file, std::string((1u << 20) + 1, 'x'));
    log::SetEchoToStderr(false);
    log::OpenFile(file);
    log::Error("after the turn");
    log::CloseFile();
    log::SetEchoToStderr(true);
    EXPECT_EQ(test::ReadFile(file), "[error] after the turn\n");
    EXPECT_EQ(fs::file_size(file.string() + ".1"), (1u << 20) + 1);
    EXPECT_EQ(Mode(file), 0600u);
}

TEST(PlatformDataFolder, OneCopyOfTheGameHoldsTheFolder) {
    test::TempFolder folder;
    {
        DataFolderLock first = DataFolderLock::Take(folder.Path());
        ASSERT_TRUE(first.IsHeld()) << first.Problem();
        // The second lock is refused even within one process while first is alive; the end of the
        // block destroys first and frees the folder.
        EXPECT_EQ(DataFolderLock::Take(folder.Path()).GetOutcome(), DataFolderLock::Outcome::Busy);
    }
    EXPECT_TRUE(DataFolderLock::Take(folder.Path()).IsHeld()) << "released with its holder";

    test::TempFolder planted;
    // A FIFO at the lock's name gives Failed and not Busy, so it is not mistaken for another
    // running copy.
    ASSERT_EQ(::mkfifo((planted.Path() / DataFolderLock::kFileName).c_str(), 0600), 0);
    EXPECT_EQ(DataFolderLock::Take(planted.Path()).GetOutcome(), DataFolderLock::Outcome::Failed);
}

// An empty value is an error that names the option, and dataFolder stays unset rather than holding
// an empty path.
TEST(PlatformDataFolder, AnEmptyDataFolderNameIsRefused) {
    const ParsedLaunch parsed = ParseLaunchOptions({"--headless", "--data-dir", ""});
    ASSERT_EQ(parsed.errors.size(), 1u);
    EXPECT_NE(parsed.errors[0].find("--data-dir"), std::string::npos);
    EXPECT_FALSE(parsed.options.dataFolder.has_value());
}

TEST(PlatformDataFolder, ReadingRefusesWhatIsNotAPlainFile) {
    struct Case {
        const char* name;
        Plant plant;
        int error;
    };
    const Case cases[] = {
        {"a FIFO", Plant::Fifo, EINVAL},
        {"a link", Plant::LinkOutside, ELOOP},
        {"a folder", Plant::Folder, EISDIR},
    };
    for (const Case& c : cases) {
        test::TempFolder folder;
        const fs::path file = folder.Path() / "file";
        // The link's target lies in the same folder, so the refusal is for being a link, not for
        // where it leads.
        PlantAt(file, c.plant, folder.Path() / "target");
        std::string text;
        // The errno tells the three kinds apart, and text stays empty on a refusal.
        const safe_file::ReadResult read = safe_file::ReadRegularFile(file, 1024, text);
        EXPECT_EQ(read.outcome, safe_file::ReadOutcome::Refused) << c.name;
        EXPECT_EQ(read.error, c.error) << c.name;
        EXPECT_TRUE(text.empty()) << c.name;
    }
}

}  // namespace
}  // namespace bs
