// The generator itself: the same bytes on every run, and tables read safely whatever state the
// content writers left them in.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "assets/asset_test_support.h"

namespace bs {
namespace {

namespace fs = std::filesystem;
using asset_test::ReadBytes;
using asset_test::ReadManifest;
using asset_test::RunGenerator;
using asset_test::TempDir;
using asset_test::WriteText;

// The build ran the generator once into its asset folder; a second run must write the same bytes.
// (One run here rather than two: a run takes seconds now that the music is long.)
TEST(AssetGeneratorTest, TwoRunsWriteTheSameBytes) {
    const fs::path first = BLOODSPIRE_ASSET_DIR;
    TempDir second;
    ASSERT_EQ(RunGenerator({"--content", BLOODSPIRE_CONTENT_DIR, "--out", second.Path().string()}),
              0);
    const auto manifest = ReadManifest(second.Path());
    ASSERT_GT(manifest.size(), 100u);
    EXPECT_EQ(manifest, ReadManifest(first));
    EXPECT_EQ(ReadBytes(first / "manifest.txt"), ReadBytes(second.Path() / "manifest.txt"));
    for (const auto& [path, size] : manifest) {
        const std::string bytes = ReadBytes(second.Path() / path);
        EXPECT_EQ(bytes.size(), size) << path;
        EXPECT_TRUE(bytes == ReadBytes(first / path)) << path << " differs between runs";
    }
}

// A small content folder written by the test; only the table pictures are generated.
class TableFixture : public ::testing::Test {
  protected:
    void Table(const std::string& name, const std::string& text) {
        WriteText(content_.Path() / "tables" / (name + ".csv"), text);
    }
    int Generate() {
        return RunGenerator(
            {"--content", content_.Path().string(), "--out", Out().string(), "--only", "tables"});
    }
    fs::path Out() const { return out_.Path() / "assets"; }
    bool Has(const std::string& path) const { return fs::is_regular_file(Out() / path); }

    TempDir content_;
    TempDir out_;
};

TEST_F(TableFixture, ColumnsAreFoundByNameWhateverTheirOrderAndQuoting) {
    // A byte order mark, CRLF line ends, the columns shuffled and quoted cells with commas.
    Table("Entity_EnemyData",
          "\xEF\xBB\xBF"
          "EnemyNameEn,EnemyAtt,EnemyImg,EnemyID\r\n"
          "\"Slime, the Green\",6,green_slime,1\r\n"
          "\"Bat \"\"Vesper\"\"\",2,\"vesper_bat\",2\r\n");
    Table("Entity_ItemData", "ItemImage,ItemID,ItemType\nherb,1,1\n");
    Table("Entity_EquipList", "EquipID,HandType,EquipImage\n5,2,round_shield\n");
    Table("Entity_MaterialData", "Name,Image,ID\n\"Fang, sharp\",fang,1\n");
    ASSERT_EQ(Generate(), 0);
    for (const char* path :
         {"Images/Monster/green_slime.png", "Images/Monster/vesper_bat.png", "Images/Item/herb.png",
          "Images/Equip/round_shield.png", "Images/Material/fang.png"}) {
        EXPECT_TRUE(Has(path)) << path;
    }
}

TEST_F(TableFixture, AHalfWrittenTableGivesTheRowsBeforeTheCut) {
    // The writer stopped in the middle of a quoted cell of the third row.
    Table("Entity_EnemyData",
          "EnemyID,EnemyImg,EnemyAtt,EnemyNameEn\n1,first,0,One\n2,second,3,Two\n3,thi");
    Table("Entity_ItemData", "ItemID,ItemImage\n1,\"potion\n");
    ASSERT_EQ(Generate(), 0);
    EXPECT_TRUE(Has("Images/Monster/first.png"));
    EXPECT_TRUE(Has("Images/Monster/second.png"));
    EXPECT_TRUE(fs::exists(Out() / "manifest.txt"));
}

TEST_F(TableFixture, MissingTablesAndColumnsAreNoError) {
    Table("Entity_ItemData", "ItemID,Something\n1,2\n");  // no ItemImage column at all
    ASSERT_EQ(RunGenerator({"--content", content_.Path().string(), "--out", Out().string(),
                            "--only", "tables,ui"}),
              0);
    EXPECT_FALSE(fs::exists(Out() / "Images/Item"));
    EXPECT_TRUE(Has("Images/UI/Frame.png"));
}

TEST_F(TableFixture, PictureNamesThatAreNotFileNamesAreRefused) {
    Table("Entity_EnemyData",
          "EnemyID,EnemyImg\n1,../escaped\n2,sub/dir\n3,..\n4,back\\slash\n5,/absolute\n"
          "6,fine\n7," +
              std::string(300, 'x') + "\n");
    ASSERT_EQ(Generate(), 0);
    EXPECT_TRUE(Has("Images/Monster/fine.png"));
    EXPECT_FALSE(fs::exists(Out() / "Images/escaped.png"));
    EXPECT_FALSE(fs::exists(Out() / "Images/Monster/sub"));
    EXPECT_FALSE(fs::exists(fs::path("/absolute.png")));
    for (const auto& entry : fs::recursive_directory_iterator(out_.Path())) {
        const std::string name = entry.path().filename().string();
        EXPECT_TRUE(name == "assets" || name == "Images" || name == "Monster" ||
                    name == "fine.png" || name == "manifest.txt")
            << "unexpected " << entry.path();
    }
}

TEST_F(TableFixture, RowsSharingAPictureKeepTheFirstRowsCreature) {
    Table("Entity_EnemyData", "EnemyID,EnemyImg,EnemyAtt\n7,twin,3\n8,twin,4\n");
    ASSERT_EQ(Generate(), 0);
    const std::string shared = ReadBytes(Out() / "Images/Monster/twin.png");
    Table("Entity_EnemyData", "EnemyID,EnemyImg,EnemyAtt\n7,twin,3\n");
    ASSERT_EQ(Generate(), 0);
    EXPECT_TRUE(shared == ReadBytes(Out() / "Images/Monster/twin.png"));
}

TEST_F(TableFixture, PicturesNoLongerNamedAreRemovedAndOthersLeftAlone) {
    // A name with spaces checks that the manifest keeps whole paths.
    Table("Entity_EnemyData", "EnemyID,EnemyImg\n1,old name\n2,kept\n");
    ASSERT_EQ(Generate(), 0);
    ASSERT_TRUE(Has("Images/Monster/old name.png"));
    EXPECT_EQ(ReadManifest(Out()).count("Images/Monster/old name.png"), 1u);
    WriteText(Out() / "notes.txt", "kept");
    Table("Entity_EnemyData", "EnemyID,EnemyImg\n1,new name\n2,kept\n");
    ASSERT_EQ(Generate(), 0);
    EXPECT_FALSE(Has("Images/Monster/old name.png"));
    EXPECT_TRUE(Has("Images/Monster/new name.png"));
    EXPECT_TRUE(Has("Images/Monster/kept.png"));
    EXPECT_TRUE(Has("notes.txt"));
    EXPECT_EQ(ReadManifest(Out()).count("Images/Monster/old name.png"), 0u);
}

TEST(AssetGeneratorTest, BadCommandLinesAreRefused) {
    TempDir out;
    EXPECT_EQ(RunGenerator({}), 2);
    EXPECT_EQ(RunGenerator({"--content", BLOODSPIRE_CONTENT_DIR}), 2);
    EXPECT_EQ(RunGenerator({"--out", out.Path().string(), "--colour", "red"}), 2);
    EXPECT_EQ(RunGenerator({"--out"}), 2);
}

}  // namespace
}  // namespace bs
