// The save store's save points: written once at the end of a frame with the state of the last
// one, at once outside a frame, never over a later immediate flush, not at all when unchanged,
// and never to disk in memory.

#include "run/save_store.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <random>
#include <sstream>

#include "platform/behaviour.h"
#include "platform/scene.h"
#include "run/prefs_format.h"
#include "run/save_text_cache.h"
#include "support/headless_world.h"

namespace bs {
namespace {

std::string FileText(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs its step in the Update of the next frame, once.
class OneFrameAction : public Behaviour {
  public:
    std::function<void()> action;

  protected:
    void Update(double) override {
        if (action) {
            std::exchange(action, nullptr)();
        }
    }
};

class SaveStoreTest : public ::testing::Test {
  protected:
    SaveStoreTest() {
        world_.LoadNow("Main", [this](Scene& scene) { action_ = &scene.Create<OneFrameAction>(); });
        world_.Frames(1);
    }
    std::filesystem::path File() const { return world_.dataFolder() / PrefsFile::kFileName; }
    PrefsTable FileTable() const { return prefs_format::Parse(FileText(File())); }
    void InNextFrame(std::function<void()> action) {
        action_->action = std::move(action);
        world_.Frames(1);
    }
    long long Writes() const { return SaveStoreCounters().fileWrites; }

    test::HeadlessWorld world_;
    OneFrameAction* action_ = nullptr;
};

TEST_F(SaveStoreTest, TheSavePointsOfAFrameAreOneWriteOfTheLastOnesState) {
    const long long before = Writes();
    bool writtenDuringTheFrame = true;
    InNextFrame([&] {
        SaveStore().PutInt("Floor", 1);
        FlushAtSavePoint();
        SaveStore().PutInt("Floor", 2);
        FlushAtSavePoint();
        writtenDuringTheFrame = std::filesystem::exists(File());
        // Kept in memory until the next save point, as a value written without a flush is.
        SaveStore().PutInt("Treasure", 5);
    });
    EXPECT_FALSE(writtenDuringTheFrame);
    EXPECT_EQ(Writes() - before, 1);
    const PrefsTable table = FileTable();
    EXPECT_EQ(std::get<std::int32_t>(table.at("Floor")), 2);
    EXPECT_FALSE(table.contains("Treasure"));
}

TEST_F(SaveStoreTest, ASavePointOutsideAFrameWritesAtOnce) {
    SaveStore().PutInt("Floor", 3);
    FlushAtSavePoint();
    EXPECT_EQ(std::get<std::int32_t>(FileTable().at("Floor")), 3);
}

TEST_F(SaveStoreTest, AnImmediateFlushIsNotUndoneByAnEarlierSavePointOfItsFrame) {
    InNextFrame([] {
        SaveStore().PutInt("Gems", 100);
        FlushAtSavePoint();
        SaveStore().PutInt("Gems", 300);  // a purchase, written and flushed at once
        EXPECT_TRUE(FlushSaveStoreNow());
    });
    EXPECT_EQ(std::get<std::int32_t>(FileTable().at("Gems")), 300);
}

TEST_F(SaveStoreTest, AnUnchangedSavePointWritesNoFile) {
    SaveStore().PutInt("Floor", 4);
    FlushAtSavePoint();
    const long long before = Writes();
    const long long savePoints = SaveStoreCounters().savePoints;
    SaveStore().PutInt("Floor", 4);
    FlushAtSavePoint();
    EXPECT_EQ(Writes(), before);
    EXPECT_EQ(SaveStoreCounters().savePoints, savePoints + 1);
    SaveStore().PutInt("Floor", 5);
    FlushAtSavePoint();
    EXPECT_EQ(Writes(), before + 1);
}

TEST(SaveStoreMemoryTest, SavePointsAreSerialisedButNoFileIsReadOrWritten) {
    const std::filesystem::path folder = test::MakeTempFolder("bloodspire-memory-save");
    {
        PrefsFile earlier(folder);
        earlier.PutInt("Floor", 9);
        ASSERT_TRUE(earlier.Flush());
    }
    const std::string before = FileText(folder / PrefsFile::kFileName);
    OpenSaveStore(folder, PrefsFile::Durability::Synced, SaveMedium::Memory);
    EXPECT_FALSE(SaveStore().HasEntry("Floor"));  // a memory store starts from no save
    SaveStore().PutInt("Floor", 2);
    FlushAtSavePoint();
    EXPECT_TRUE(FlushSaveStoreNow());
    EXPECT_EQ(LastSavedText(), prefs_format::Serialise(SaveStore().Table()));
    EXPECT_EQ(SaveStoreCounters().savePoints, 2);
    EXPECT_EQ(SaveStoreCounters().fileWrites, 0);
    CloseSaveStore();
    EXPECT_EQ(FileText(folder / PrefsFile::kFileName), before);
    std::filesystem::remove_all(folder);
}

// The kept text follows every change of the table as a whole serialisation would.
TEST(SaveTextCacheTest, WritesWhatSerialiseWritesThroughEveryKindOfChange) {
    SaveTextCache cache;
    PrefsTable table;
    const std::vector<std::pair<const char*, std::function<void()>>> steps = {
        {"empty", [] {}},
        {"first keys",
         [&] {
             table = {{"B", 1}, {"D", std::string("x:y;z")}, {"F", 1.5f}};
         }},
        {"a value changes", [&] { table["B"] = 2; }},
        {"a value changes kind", [&] { table["B"] = true; }},
        {"a key comes in the middle", [&] { table["C"] = std::int64_t{7}; }},
        {"a key comes first", [&] { table["A"] = std::string("\\;"); }},
        {"a key goes", [&] { table.erase("C"); }},
        {"zero becomes minus zero", [&] { table["F"] = 0.0f; }},
        {"", [&] { table["F"] = -0.0f; }},
        {"an unknown kind",
         [&] {
             table["G"] = PrefsUnknown{"v", "colour"};
         }},
        {"all go", [&] { table.clear(); }},
    };
    for (const auto& [name, change] : steps) {
        change();
        EXPECT_EQ(cache.Serialise(table), prefs_format::Serialise(table)) << name;
    }
}

// A save point lays out again only the entries put with another value since the one before;
// thousands of random puts (numbered keys and named ones, values that change, change back or stay,
// kinds that change, keys that come and go) leave every save point's text equal to the whole
// table serialised.
TEST_F(SaveStoreTest, ASavePointsTextFollowsEveryPutAsAWholeSerialisationWould) {
    std::mt19937 random(7);
    const std::vector<std::string> keys = {"A", "Blood", "C:1", "Depth", "E;x", "Floor", "G"};
    auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    PrefsFile& store = SaveStore();
    for (int round = 0; round < 400; ++round) {
        const int puts = pick(12);
        for (int p = 0; p < puts; ++p) {
            const std::size_t k = static_cast<std::size_t>(pick(static_cast<int>(keys.size())));
            const std::string& key = keys[k];
            const std::size_t slot = pick(2) == 0 ? PrefsFile::kNoSlot : k;
            switch (pick(7)) {
                case 0:
                    store.PutInt(key, pick(3) * 450, slot);
                    break;
                case 1:
                    store.PutFloat(key, pick(2) == 0 ? 0.0f : -0.0f, slot);
                    break;
                case 2:
                    store.PutText(key, std::string(static_cast<std::size_t>(pick(3)), ';'), slot);
                    break;
                case 3:
                    store.PutBool(key, pick(2) == 0, slot);
                    break;
                case 4:
                    store.PutLong(key, std::int64_t{pick(2)} << 40, slot);
                    break;
                case 5:
                    if (pick(4) == 0) {
                        store.RemoveEntry(key);
                    }
                    break;
                default:
                    store.PutFloat(key, 0.1f * static_cast<float>(pick(3)), slot);
                    break;
            }
        }
        FlushAtSavePoint();
        ASSERT_EQ(LastSavedText(), prefs_format::Serialise(store.Table())) << "round " << round;
    }
}

}  // namespace
}  // namespace bs
