// The store and its file: reads and their side effect, isDirty, and a save on disk that is
// always whole, whatever fails.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "run/prefs_file.h"
#include "save_kill/mid_game_save.h"
#include "save_test_helpers.h"

namespace bs {
namespace {

namespace fs = std::filesystem;
using test::ReadFile;
using test::WriteFile;

class SavePrefsFile : public ::testing::Test {
  protected:
    fs::path SavePath() const { return folder_.Path() / PrefsFile::kFileName; }
    fs::path TempPath() const { return SavePath().string() + ".tmp"; }
    // A store of this folder that has read its file.
    PrefsFile Opened() {
        PrefsFile prefs(folder_.Path());
        prefs.HasEntry("");
        return prefs;
    }
    // A save file on disk holding one value.
    void WriteSave(int gems) {
        PrefsFile prefs(folder_.Path());
        prefs.PutInt("CurrentGem", gems);
        ASSERT_TRUE(prefs.Flush());
    }
    static unsigned Mode(const fs::path& path) {
        struct stat info {};
        ::stat(path.c_str(), &info);
        return info.st_mode & 0777u;
    }

    test::TempFolder folder_;
};

TEST_F(SavePrefsFile, AReadOfAnAbsentKeyAddsItsDefault) {
    {
        PrefsFile prefs(folder_.Path());
        EXPECT_EQ(prefs.ReadInt("Seven", 7), 7);
        EXPECT_TRUE(prefs.IsDirty());
        EXPECT_EQ(prefs.ReadText("Words", "a;b"), "a;b");
        EXPECT_EQ(prefs.ReadBool("Flag", true), true);
        EXPECT_EQ(prefs.ReadFloat("Half", 0.5f), 0.5f);
        EXPECT_EQ(prefs.ReadLong("Big", 1LL << 40), 1LL << 40);
        ASSERT_TRUE(prefs.Flush());
    }
    EXPECT_NE(ReadFile(SavePath()).find("Seven : 7 : int"), std::string::npos);
    PrefsFile again(folder_.Path());
    EXPECT_EQ(again.ReadInt("Seven", 0), 7);
    EXPECT_EQ(again.ReadText("Words", ""), "a;b");
    EXPECT_EQ(again.ReadBool("Flag", false), true);
    EXPECT_EQ(again.ReadFloat("Half", 0.0f), 0.5f);
    EXPECT_EQ(again.ReadLong("Big", 0), 1LL << 40);
    EXPECT_FALSE(again.IsDirty());
}

TEST_F(SavePrefsFile, ReadTextGivesTheTextOfAnyKind) {
    PrefsFile prefs(folder_.Path());
    prefs.PutInt("i", -3);
    prefs.PutBool("b", false);
    prefs.PutFloat("f", 2.5f);
    prefs.PutLong("l", 5000000000);
    EXPECT_EQ(prefs.ReadText("i", "x"), "-3");
    EXPECT_EQ(prefs.ReadText("b", "x"), "False");
    EXPECT_EQ(prefs.ReadText("f", "x"), "2.5");
    EXPECT_EQ(prefs.ReadText("l", "x"), "5000000000");
}

TEST_F(SavePrefsFile, IsDirtyFollowsEveryChange) {
    WriteSave(100);
    PrefsFile prefs(folder_.Path());
    EXPECT_FALSE(prefs.IsDirty());
    EXPECT_EQ(prefs.ReadInt("CurrentGem", 1), 100);
    EXPECT_TRUE(prefs.HasEntry("CurrentGem"));
    EXPECT_FALSE(prefs.IsDirty()) << "reading a present key changes nothing";

    prefs.PutInt("CurrentGem", 100);
    EXPECT_TRUE(prefs.IsDirty()) << "a put of an equal value still counts";
    ASSERT_TRUE(prefs.Flush());
    EXPECT_TRUE(prefs.IsDirty()) << "a flush leaves it set";

    PrefsFile removing = Opened();
    removing.RemoveEntry("CurrentGem");
    EXPECT_TRUE(removing.IsDirty());
    PrefsFile clearing = Opened();
    clearing.Clear();
    EXPECT_TRUE(clearing.IsDirty());
}

TEST_F(SavePrefsFile, AFlushWhileCleanWritesNothing) {
    PrefsFile prefs(folder_.Path());
    EXPECT_TRUE(prefs.HasEntry("x") == false);
    EXPECT_TRUE(prefs.Flush());
    EXPECT_FALSE(fs::exists(SavePath()));
}

TEST_F(SavePrefsFile, EveryFlushAfterAChangeWritesTheFileAgain) {
    PrefsFile prefs(folder_.Path());
    prefs.PutInt("a", 1);
    ASSERT_TRUE(prefs.Flush());
    fs::remove(SavePath());
    ASSERT_TRUE(prefs.Flush());
    EXPECT_EQ(ReadFile(SavePath()), "a : 1 : int");
}

TEST_F(SavePrefsFile, AReadOfAnotherKindGivesTheDefaultAndKeepsTheEntry) {
    PrefsFile prefs(folder_.Path());
    prefs.PutText("CurrentGem", "120");
    ASSERT_TRUE(prefs.Flush());
    PrefsFile again(folder_.Path());
    test::LogCapture log;
    EXPECT_EQ(again.ReadInt("CurrentGem", 100), 100);
    EXPECT_EQ(again.KindOf("CurrentGem"), PrefsKind::Text);
    EXPECT_EQ(again.ReadText("CurrentGem", ""), "120");
    EXPECT_FALSE(again.IsDirty());
    EXPECT_NE(log.Text().find("CurrentGem"), std::string::npos);
}

TEST_F(SavePrefsFile, ClearReachesTheDiskOnlyWithAFlush) {
    WriteSave(5);
    const std::string before = ReadFile(SavePath());
    PrefsFile prefs(folder_.Path());
    prefs.Clear();
    EXPECT_FALSE(prefs.HasEntry("CurrentGem"));
    EXPECT_EQ(ReadFile(SavePath()), before);
    ASSERT_TRUE(prefs.Flush());
    EXPECT_TRUE(fs::exists(SavePath()));
    EXPECT_EQ(fs::file_size(SavePath()), 0u);
}

TEST_F(SavePrefsFile, WipeLeavesAnEmptyFileAndAnEmptyTable) {
    WriteSave(5);
    PrefsFile prefs(folder_.Path());
    ASSERT_TRUE(prefs.Wipe());
    EXPECT_TRUE(prefs.Table().empty());
    EXPECT_EQ(fs::file_size(SavePath()), 0u);
    EXPECT_TRUE(PrefsFile(folder_.Path()).Table().empty());
}

TEST_F(SavePrefsFile, AWholeSaveRoundTripsThroughTheDisk) {
    {
        PrefsFile prefs(folder_.Path());
        test::PutMidGameSave(prefs, 41);
        ASSERT_TRUE(prefs.Flush());
    }
    PrefsFile again(folder_.Path());
    EXPECT_EQ(test::WholeSaveGeneration(again.Table()), 41);
}

TEST_F(SavePrefsFile, AFileEndingInALineBreakReadsTheSame) {
    WriteFile(SavePath(), "CurrentGem : 12 : int ; Name : Ann : text\r\n");
    PrefsFile prefs(folder_.Path());
    EXPECT_EQ(prefs.ReadInt("CurrentGem", 0), 12);
    EXPECT_EQ(prefs.ReadText("Name", ""), "Ann");
}

TEST_F(SavePrefsFile, TheSaveIsReadableAndWritableByItsOwnerOnly) {
    // Whatever the umask lets through or takes away, the save is the player's alone.
    for (mode_t mask : {0000, 0022, 0277}) {
        const mode_t previous = ::umask(mask);
        WriteSave(static_cast<int>(mask));
        ::umask(previous);
        EXPECT_EQ(Mode(SavePath()), 0600u) << "umask " << mask;
    }
}

TEST_F(SavePrefsFile, ATemporaryFileLeftByAKillIsRemovedAtStart) {
    WriteSave(77);
    WriteFile(TempPath(), "CurrentGem : 78 : in");
    PrefsFile prefs(folder_.Path());
    EXPECT_EQ(prefs.ReadInt("CurrentGem", 0), 77);
    EXPECT_FALSE(fs::exists(TempPath()));
}

TEST_F(SavePrefsFile, ALinkAtTheTemporaryNameIsNotFollowed) {
    WriteSave(1);
    const fs::path target = folder_.Path() / "elsewhere";
    WriteFile(target, "untouched");
    PrefsFile prefs = Opened();
    fs::create_symlink(target, TempPath());
    prefs.PutInt("CurrentGem", 2);
    ASSERT_TRUE(prefs.Flush());
    EXPECT_EQ(ReadFile(target), "untouched");
    EXPECT_EQ(PrefsFile(folder_.Path()).ReadInt("CurrentGem", 0), 2);
}

TEST_F(SavePrefsFile, AMissingFolderIsMadeByTheFlush) {
    const fs::path nested = folder_.Path() / "a" / "b";
    PrefsFile prefs(nested);
    prefs.PutInt("x", 1);
    ASSERT_TRUE(prefs.Flush());
    EXPECT_TRUE(fs::exists(nested / PrefsFile::kFileName));
}

// The temporary file cannot be made (a folder stands at its name): the flush fails, says so, and
// leaves the previous save as it was; the table waits for the next flush.
TEST_F(SavePrefsFile, AFailedFlushKeepsThePreviousSaveAndTheTable) {
    WriteSave(100);
    const std::string before = ReadFile(SavePath());
    PrefsFile prefs = Opened();
    fs::create_directory(TempPath());
    WriteFile(TempPath() / "blocker", "x");
    prefs.PutInt("CurrentGem", 250);
    {
        test::LogCapture log;
        EXPECT_FALSE(prefs.Flush());
        EXPECT_NE(log.Text().find("[error]"), std::string::npos);
        EXPECT_NE(log.Text().find(SavePath().string()), std::string::npos) << log.Text();
    }
    EXPECT_EQ(ReadFile(SavePath()), before);
    EXPECT_EQ(prefs.ReadInt("CurrentGem", 0), 250);

    fs::remove_all(TempPath());
    ASSERT_TRUE(prefs.Flush());
    EXPECT_EQ(PrefsFile(folder_.Path()).ReadInt("CurrentGem", 0), 250);
}

// The rename cannot replace the save (a folder stands at its name): the flush fails and no
// temporary file stays behind.
TEST_F(SavePrefsFile, AFailedRenameLeavesNoTemporaryFile) {
    PrefsFile prefs = Opened();
    fs::create_directory(SavePath());
    WriteFile(SavePath() / "inside", "x");
    prefs.PutInt("CurrentGem", 3);
    test::LogCapture quiet;
    EXPECT_FALSE(prefs.Flush());
    EXPECT_FALSE(fs::exists(TempPath()));
    EXPECT_EQ(ReadFile(SavePath() / "inside"), "x");
}

TEST_F(SavePrefsFile, AFlushIntoAReadOnlyFolderFailsAndKeepsThePreviousSave) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "root writes into read-only folders";
    }
    WriteSave(100);
    const std::string before = ReadFile(SavePath());
    PrefsFile prefs = Opened();
    fs::permissions(folder_.Path(), fs::perms::owner_read | fs::perms::owner_exec);
    prefs.PutInt("CurrentGem", 250);
    test::LogCapture quiet;
    EXPECT_FALSE(prefs.Flush());
    fs::permissions(folder_.Path(), fs::perms::owner_all);
    EXPECT_EQ(ReadFile(SavePath()), before);
    EXPECT_TRUE(prefs.Flush());
}

// A save that cannot be read is moved aside, not overwritten by the next flush.
TEST_F(SavePrefsFile, AnUnreadableSaveIsKeptAside) {
    struct Case {
        const char* name;
        void (*make)(const fs::path& save);
    };
    const Case cases[] = {
        {"a folder at the save's name",
         [](const fs::path& save) {
             fs::create_directory(save);
             test::WriteFile(save / "inside", "x");
         }},
        {"a file far too large to be a save",
         [](const fs::path& save) {
             test::WriteFile(save, "");
             fs::resize_file(save, PrefsFile::kMaxFileBytes + 1);
         }},
    };
    for (const Case& c : cases) {
        test::TempFolder folder;
        const fs::path save = folder.Path() / PrefsFile::kFileName;
        c.make(save);
        test::LogCapture log;
        PrefsFile prefs(folder.Path());
        EXPECT_TRUE(prefs.Table().empty()) << c.name;
        EXPECT_NE(log.Text().find("[error]"), std::string::npos) << c.name;
        EXPECT_TRUE(fs::exists(save.string() + ".unreadable")) << c.name;
        prefs.PutInt("CurrentGem", 1);
        EXPECT_TRUE(prefs.Flush()) << c.name;
    }
}

TEST_F(SavePrefsFile, AnUnsyncedStoreWritesTheSameFile) {
    PrefsFile prefs(folder_.Path(), PrefsFile::Durability::Unsynced);
    test::PutMidGameSave(prefs, 3);
    ASSERT_TRUE(prefs.Flush());
    EXPECT_EQ(test::WholeSaveGeneration(PrefsFile(folder_.Path()).Table()), 3);
    EXPECT_EQ(Mode(SavePath()), 0600u);
}

}  // namespace
}  // namespace bs
