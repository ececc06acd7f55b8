// The store and its file: reads and their side effect, isDirty, and a save on disk that is
// always whole, whatever fails.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/types.h>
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

// Each test gets a fixture object of its own, and with it a folder_ of its own, so no save or
// leftover passes from one test to the next. Most tests open the folder twice: one store makes the
// change, and a second, fresh store shows what reached the disk rather than what the first still
// holds in memory.
class SavePrefsFile : public ::testing::Test {
  protected:
    fs::path SavePath() const { return folder_.Path() / PrefsFile::kFileName; }
    // The one name older builds wrote their temporary file under.
    fs::path OldTempPath() const { return SavePath().string() + ".tmp"; }
    // Whether a flush's temporary file stands in the folder.
    bool TempFileLeft() const {
        for (const auto& entry : fs::directory_iterator(folder_.Path())) {
            if (PrefsFile::IsTempFileName(entry.path().filename().string())) {
                return true;
            }
        }
        return false;
    }
    // A store of this folder that has read its file.
    PrefsFile Opened() {
        PrefsFile prefs(folder_.Path());
        // HasEntry makes the store read its file without changing the table. A Read call would not
        // do here: for an absent key it adds the default and leaves the store dirty.
        prefs.HasEntry("");
        return prefs;
    }
    // A save file on disk holding one value.
    void WriteSave(int gems) {
        PrefsFile prefs(folder_.Path());
        prefs.PutInt("CurrentGem", gems);
        // A failed ASSERT returns from this helper only, so the calling test records the failure
        // and still runs its next lines.
        ASSERT_TRUE(prefs.Flush());
    }
    static unsigned Mode(const fs::path& path) {
        // Zeroed first, so a failed stat gives mode 0, which matches no expected mode.
        struct stat info {};
        ::stat(path.c_str(), &info);
        // st_mode also carries the file type; the mask keeps the permission bits, so a regular
        // file's 0100600 becomes 0600.
        return info.st_mode & 0777u;
    }

    test::TempFolder folder_;
};

TEST_F(SavePrefsFile, AReadOfAnAbsentKeyAddsItsDefault) {
    {
        PrefsFile prefs(folder_.Path());
        EXPECT_EQ(prefs.ReadInt("Seven", 7), 7);
        EXPECT_TRUE(prefs.IsDirty());
        // The text holds an entry separator character, so it survives the disk only if it is
        // escaped on the way out.
        EXPECT_EQ(prefs.ReadText("Words", "a;b"), "a;b");
        EXPECT_EQ(prefs.ReadBool("Flag", true), true);
        EXPECT_EQ(prefs.ReadFloat("Half", 0.5f), 0.5f);
        // 1LL << 40 is 1099511627776, which is lost if any step goes through 32 bits.
        EXPECT_EQ(prefs.ReadLong("Big", 1LL << 40), 1LL << 40);
        ASSERT_TRUE(prefs.Flush());
    }
    EXPECT_NE(ReadFile(SavePath()).find("Seven : 7 : int"), std::string::npos);
    // Every default below differs from the stored value, so an entry that never reached the disk
    // shows up as a wrong value, and its added default would also make the last IsDirty check
    // fail.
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
    // 5000000000 lies above the 32-bit maximum of 2147483647, so the text proves the full width is
    // kept.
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

    // The first store stays dirty even after its flush, so it could not show whether a removal
    // sets the flag. Removing and clearing each start from a clean store of their own.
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
    // With nothing changed, Flush reports success without making a file: true means that nothing
    // failed, not that something was written.
    EXPECT_TRUE(prefs.Flush());
    EXPECT_FALSE(fs::exists(SavePath()));
}

TEST_F(SavePrefsFile, EveryFlushAfterAChangeWritesTheFileAgain) {
    PrefsFile prefs(folder_.Path());
    prefs.PutInt("a", 1);
    ASSERT_TRUE(prefs.Flush());
    fs::remove(SavePath());
    // No put comes between the two flushes. The store is still dirty from the first change, so the
    // deleted file must come back.
    ASSERT_TRUE(prefs.Flush());
    EXPECT_EQ(ReadFile(SavePath()), "a : 1 : int");
}

TEST_F(SavePrefsFile, AReadOfAnotherKindGivesTheDefaultAndKeepsTheEntry) {
    PrefsFile prefs(folder_.Path());
    // The text "120" would read as a number, yet ReadInt does not convert it and gives its default
    // of 100. Unlike the default for an absent key, this one is not stored, so the player's text
    // stays and the store stays clean.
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
    // Clear empties the table in memory only; until the flush the file keeps its old bytes. After
    // it the file is there with length 0, since an empty table is written as empty text.
    EXPECT_EQ(ReadFile(SavePath()), before);
    ASSERT_TRUE(prefs.Flush());
    EXPECT_TRUE(fs::exists(SavePath()));
    EXPECT_EQ(fs::file_size(SavePath()), 0u);
}

TEST_F(SavePrefsFile, WipeLeavesAnEmptyFileAndAnEmptyTable) {
    WriteSave(5);
    PrefsFile prefs(folder_.Path());
    // Wipe needs no Flush from its caller; the fresh store opened at the end shows that the disk
    // is empty too.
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
    // An empty result never equals 41, so this single check fails both for a save that is not
    // whole and for one of the wrong generation.
    EXPECT_EQ(test::WholeSaveGeneration(again.Table()), 41);
}

TEST_F(SavePrefsFile, AFileEndingInALineBreakReadsTheSame) {
    // The line break directly follows the last tag. Left in place it would become part of the tag,
    // and Name would be lost.
    WriteFile(SavePath(), "CurrentGem : 12 : int ; Name : Ann : text\r\n");
    PrefsFile prefs(folder_.Path());
    EXPECT_EQ(prefs.ReadInt("CurrentGem", 0), 12);
    EXPECT_EQ(prefs.ReadText("Name", ""), "Ann");
}

TEST_F(SavePrefsFile, TheSaveIsReadableAndWritableByItsOwnerOnly) {
    // Whatever the umask lets through or takes away, the save is the player's alone.
    for (mode_t mask : {0000, 0022, 0277}) {
        // The umask belongs to the whole process, so it is put back at once. A failed ASSERT
        // inside WriteSave returns only to here, so the restoring line runs in that case too.
        const mode_t previous = ::umask(mask);
        WriteSave(static_cast<int>(mask));
        ::umask(previous);
        // Creating the file with mode 0600 is not enough by itself: umask 0277 would turn it into
        // 0400. The mode has to hold whatever the mask is.
        EXPECT_EQ(Mode(SavePath()), 0600u) << "umask " << mask;
    }
}

// A killed flush leaves its temporary file; a live writer's file is left alone.
TEST_F(SavePrefsFile, TemporaryFilesOfFinishedWritersAreRemovedAtStart) {
    WriteSave(77);
    // The number after the file name is the writer's process id. The parent of this test is surely
    // running and is not this process, so its id stands for another live writer, while 999999999
    // is far above the ids the system hands out.
    const std::string live =
        std::string(PrefsFile::kFileName) + "." + std::to_string(::getppid()) + "-3.tmp";
    const std::string names[] = {"save.prefs.tmp", "save.prefs.999999999-1.tmp", live,
                                 "save.prefs.note.tmp"};
    for (const std::string& name : names) {
        // The text is cut off inside its tag and names 78 gems, so reading 77 below proves that
        // the value came from the save and not from a leftover.
        WriteFile(folder_.Path() / name, "CurrentGem : 78 : in");
    }
    PrefsFile prefs(folder_.Path());
    EXPECT_EQ(prefs.ReadInt("CurrentGem", 0), 77);
    EXPECT_FALSE(fs::exists(folder_.Path() / "save.prefs.tmp"));
    EXPECT_FALSE(fs::exists(folder_.Path() / "save.prefs.999999999-1.tmp"));
    EXPECT_TRUE(fs::exists(folder_.Path() / live)) << "another running copy's write";
    EXPECT_TRUE(fs::exists(folder_.Path() / "save.prefs.note.tmp")) << "not a temporary name";
}

TEST_F(SavePrefsFile, EachFlushWritesATemporaryFileOfItsOwn) {
    // The store must have read its folder before the link is made, because opening removes a
    // leftover of the old name and would take the link away before any flush could meet it.
    PrefsFile prefs = Opened();
    const fs::path target = folder_.Path() / "elsewhere";
    WriteFile(target, "untouched");
    // A link at the old fixed name, where another copy's write would once have gone.
    fs::create_symlink(target, OldTempPath());
    for (int gems = 1; gems <= 3; ++gems) {
        prefs.PutInt("CurrentGem", gems);
        ASSERT_TRUE(prefs.Flush());
    }
    EXPECT_EQ(ReadFile(target), "untouched");
    // This removes the link, not its target. It goes before the check so that only a file left by
    // a flush could be found.
    fs::remove(OldTempPath());
    EXPECT_FALSE(TempFileLeft()) << "a flush leaves nothing behind";
    EXPECT_EQ(PrefsFile(folder_.Path()).ReadInt("CurrentGem", 0), 3);
}

TEST_F(SavePrefsFile, AMissingFolderIsMadeByTheFlush) {
    // Neither folder exists yet: opening a store there is allowed, and the flush makes both
    // levels.
    const fs::path nested = folder_.Path() / "a" / "b";
    PrefsFile prefs(nested);
    prefs.PutInt("x", 1);
    ASSERT_TRUE(prefs.Flush());
    EXPECT_TRUE(fs::exists(nested / PrefsFile::kFileName));
}

// The rename cannot replace the save (a folder stands at its name): the flush fails and no
// temporary file stays behind.
TEST_F(SavePrefsFile, AFailedRenameLeavesNoTemporaryFile) {
    // The store reads its file while the name is still free. Opened after the folder is made, it
    // would move that folder aside as an unreadable save and the flush would succeed.
    PrefsFile prefs = Opened();
    fs::create_directory(SavePath());
    WriteFile(SavePath() / "inside", "x");
    prefs.PutInt("CurrentGem", 3);
    test::LogCapture quiet;
    EXPECT_FALSE(prefs.Flush());
    EXPECT_FALSE(TempFileLeft());
    EXPECT_EQ(ReadFile(SavePath() / "inside"), "x");
}

// The flush fails, says so, and leaves the previous save as it was; the table waits for the
// next flush.
TEST_F(SavePrefsFile, AFlushIntoAReadOnlyFolderFailsAndKeepsThePreviousSave) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "root writes into read-only folders";
    }
    WriteSave(100);
    const std::string before = ReadFile(SavePath());
    PrefsFile prefs = Opened();
    // Without write permission the files can still be listed and read, but none can be created,
    // renamed or removed here.
    fs::permissions(folder_.Path(), fs::perms::owner_read | fs::perms::owner_exec);
    prefs.PutInt("CurrentGem", 250);
    {
        test::LogCapture log;
        EXPECT_FALSE(prefs.Flush());
        EXPECT_NE(log.Text().find("[error]"), std::string::npos);
        EXPECT_NE(log.Text().find(SavePath().string()), std::string::npos) << log.Text();
    }
    fs::permissions(folder_.Path(), fs::perms::owner_all);
    EXPECT_EQ(ReadFile(SavePath()), before);
    EXPECT_EQ(prefs.ReadInt("CurrentGem", 0), 250);
    // No put is needed before this retry: the failed flush left the store dirty with 250 in its
    // table.
    EXPECT_TRUE(prefs.Flush());
    EXPECT_EQ(PrefsFile(folder_.Path()).ReadInt("CurrentGem", 0), 250);
}

// A save that cannot be read, or reads to no entry, is moved aside (with its bytes as they were),
// not overwritten by the next flush; nothing is waited on and no link is followed.
TEST_F(SavePrefsFile, AnUnreadableSaveIsKeptAside) {
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas capture nothing and work only from the path
        // they are given.
        void (*make)(const fs::path& save);
    };
    // A plain blocking open of the FIFO would wait for a writer that never comes, so a store that
    // did this would hang here instead of failing a check.
    const Case cases[] = {
        {"a folder at the save's name",
         [](const fs::path& save) {
             fs::create_directory(save);
             test::WriteFile(save / "inside", "x");
         }},
        {"a file far too large to be a save",
         [](const fs::path& save) {
             test::WriteFile(save, "");
             // One byte above the limit is the smallest size that must be refused; resizing gets
             // there without writing the bytes.
             fs::resize_file(save, PrefsFile::kMaxFileBytes + 1);
         }},
        {"a FIFO at the save's name",
         [](const fs::path& save) { ASSERT_EQ(::mkfifo(save.c_str(), 0600), 0); }},
        {"a link to another file",
         [](const fs::path& save) {
             test::WriteFile(save.parent_path() / "secret", "CurrentGem : 9 : int ; private");
             fs::create_symlink(save.parent_path() / "secret", save);
         }},
        {"entries on separate lines",
         [](const fs::path& save) {
             // A line break does not separate entries. The text is one piece whose third field is
             // "int", a line break and "CurrentFloor", which is no valid tag, so no entry is read.
             test::WriteFile(save, "CurrentGem : 9 : int\nCurrentFloor : 5 : int\n");
         }},
        {"garbage", [](const fs::path& save) { test::WriteFile(save, std::string(4096, '#')); }},
        {"NUL bytes", [](const fs::path& save) { test::WriteFile(save, std::string(300, '\0')); }},
    };
    for (const Case& c : cases) {
        // A new folder for each case keeps the plain ".unreadable" name free; in a shared one the
        // second case would be moved to ".unreadable.2".
        test::TempFolder folder;
        const fs::path save = folder.Path() / PrefsFile::kFileName;
        c.make(save);
        const fs::path aside = save.string() + ".unreadable";
        test::LogCapture log;
        PrefsFile prefs(folder.Path());
        EXPECT_TRUE(prefs.Table().empty()) << c.name;
        EXPECT_NE(log.Text().find("[error]"), std::string::npos) << c.name;
        EXPECT_NE(log.Text().find(aside.string()), std::string::npos) << c.name << log.Text();
        EXPECT_EQ(log.Text().find("private"), std::string::npos) << c.name << ": read through";
        // symlink_status looks at the moved item itself, so in the link case the link is checked
        // and not the file it points to.
        EXPECT_TRUE(fs::exists(fs::symlink_status(aside))) << c.name;
        prefs.PutInt("CurrentGem", 1);
        EXPECT_TRUE(prefs.Flush()) << c.name;
        EXPECT_TRUE(fs::exists(fs::symlink_status(aside))) << c.name;
        if (fs::exists(folder.Path() / "secret")) {
            EXPECT_EQ(ReadFile(folder.Path() / "secret"), "CurrentGem : 9 : int ; private");
        }
    }
}

TEST_F(SavePrefsFile, ASecondUnreadableSaveKeepsTheFirstCopy) {
    const fs::path save = SavePath();
    // Each round damages the good save that the round before flushed. The first copy takes the
    // plain suffix, and later ones count from 2.
    for (const char* text : {"first damage", "second damage", "third damage"}) {
        WriteFile(save, text);
        test::LogCapture quiet;
        PrefsFile prefs(folder_.Path());
        prefs.PutInt("CurrentGem", 1);
        ASSERT_TRUE(prefs.Flush());
    }
    EXPECT_EQ(ReadFile(save.string() + ".unreadable"), "first damage");
    EXPECT_EQ(ReadFile(save.string() + ".unreadable.2"), "second damage");
    EXPECT_EQ(ReadFile(save.string() + ".unreadable.3"), "third damage");
}

// An unreadable save that cannot be moved aside must not be saved over.
TEST_F(SavePrefsFile, AnUnreadableSaveThatCannotBeMovedIsNotSavedOver) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "root writes into read-only folders";
    }
    WriteFile(SavePath(), "garbage that holds no entry");
    fs::permissions(folder_.Path(), fs::perms::owner_read | fs::perms::owner_exec);
    test::LogCapture log;
    PrefsFile prefs(folder_.Path());
    // Table makes the store read, and fail to move the file, while the folder is still locked.
    // Write permission returns before the flush, so the refusal below comes from the store and not
    // from the file system.
    EXPECT_TRUE(prefs.Table().empty());
    fs::permissions(folder_.Path(), fs::perms::owner_all);
    prefs.PutInt("CurrentGem", 1);
    EXPECT_FALSE(prefs.Flush());
    EXPECT_EQ(ReadFile(SavePath()), "garbage that holds no entry");
    EXPECT_NE(log.Text().find("will not save over it"), std::string::npos) << log.Text();
}

// A save with some damaged entries loads what reads; the file as it was is copied aside first.
TEST_F(SavePrefsFile, ADamagedSaveIsCopiedAsideAndLoadsWhatReads) {
    // One entry reads. The other two are the damaged ones in the log: "x" is no integer, and
    // "junk" has one field instead of three.
    const std::string damaged = "CurrentGem : 9 : int ; CurrentFloor : x : int ; junk";
    WriteFile(SavePath(), damaged);
    test::LogCapture log;
    PrefsFile prefs(folder_.Path());
    EXPECT_TRUE(prefs.WasDamaged());
    EXPECT_EQ(prefs.ReadInt("CurrentGem", 0), 9);
    EXPECT_EQ(ReadFile(SavePath().string() + ".damaged"), damaged);
    EXPECT_NE(log.Text().find("2 damaged entries"), std::string::npos) << log.Text();
    prefs.PutInt("CurrentGem", 10);
    ASSERT_TRUE(prefs.Flush());
    // The flush wrote only what had been read, so the new file is whole; the entries that were
    // lost remain in the ".damaged" copy.
    EXPECT_FALSE(PrefsFile(folder_.Path()).WasDamaged());
}

TEST_F(SavePrefsFile, AnUnsyncedStoreWritesTheSameFile) {
    PrefsFile prefs(folder_.Path(), PrefsFile::Durability::Unsynced);
    test::PutMidGameSave(prefs, 3);
    ASSERT_TRUE(prefs.Flush());
    // Durability must not change the content or the permissions, so both are checked as for a
    // default store.
    EXPECT_EQ(test::WholeSaveGeneration(PrefsFile(folder_.Path()).Table()), 3);
    EXPECT_EQ(Mode(SavePath()), 0600u);
}

}  // namespace
}  // namespace bs
