/*
 * Writes tiny picture and sound files into a temporary folder and checks how Resources finds and
 * measures them. Callers ask by a path without extension, and sizes and lengths are read from the
 * headers, so the builders here make headers with little or no content behind them. Files are
 * written before the Resources object looks them up. A lookup that fails gives an object marked as
 * missing, and the tests hold it to that instead of to an error.
 */
#include "platform/resources.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <vector>

#include "platform/ui/element.h"
#include "support/headless_world.h"

namespace bs {
namespace {

// An output stream does not create folders, so the parents are made first. Binary mode keeps bytes
// equal to a line break from being translated on some platforms.
void WriteBytes(const std::filesystem::path& file, const std::vector<unsigned char>& bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

// Just the signature and the header chunk: all the size reader looks at.
std::vector<unsigned char> PngHeader(std::uint32_t width, std::uint32_t height) {
    std::vector<unsigned char> bytes = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n',
                                        0,    0,   0,   13,  'I',  'H',  'D',  'R'};
    for (std::uint32_t v : {width, height}) {
        // PNG numbers are stored high byte first: 48 becomes 0, 0, 0, 48.
        for (int shift = 24; shift >= 0; shift -= 8) {
            bytes.push_back(static_cast<unsigned char>((v >> shift) & 0xff));
        }
    }
    return bytes;
}

// A PCM header: mono, 16 bits, 22050 Hz, with `dataBytes` of samples announced.
std::vector<unsigned char> WavHeader(std::uint32_t dataBytes) {
    // WAV numbers are stored low byte first, the reverse of PNG: 44100 is 0xAC44 and becomes 44 AC
    // 00 00.
    auto le32 = [](std::vector<unsigned char>& b, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) {
            b.push_back(static_cast<unsigned char>((v >> (8 * i)) & 0xff));
        }
    };
    std::vector<unsigned char> b = {'R', 'I', 'F', 'F'};
    // The RIFF size counts all that follows the field itself: 4 bytes of "WAVE", 24 of format
    // chunk and 8 of data chunk head make 36, plus the samples.
    le32(b, 36 + dataBytes);
    b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    le32(b, 16);
    b.insert(b.end(), {1, 0, 1, 0});  // PCM, mono
    le32(b, 22050);
    le32(b, 44100);  // bytes a second
    b.insert(b.end(), {2, 0, 16, 0});
    b.insert(b.end(), {'d', 'a', 't', 'a'});
    // The samples are announced but not appended, so the length has to come from the header and
    // not from the file's size.
    le32(b, dataBytes);
    return b;
}

// The two pages of an Ogg Vorbis file the length reader looks at: the first with the start of
// the identification packet (44100 Hz), the last with the stream's length in samples.
std::vector<unsigned char> OggPages(std::uint64_t samples) {
    // Builds one page with a single segment. The segment's size is one byte, and 255 would mean
    // that the packet goes on in another segment, so packets must stay shorter than that; the two
    // used here have 18 and 4 bytes.
    auto page = [](std::uint64_t granule, std::vector<unsigned char> packet) {
        std::vector<unsigned char> b = {'O', 'g', 'g', 'S', 0, 0};
        for (int i = 0; i < 8; ++i) {
            b.push_back(static_cast<unsigned char>((granule >> (8 * i)) & 0xff));
        }
        b.insert(b.end(), 12, 0);  // serial, sequence, checksum
        b.push_back(1);
        b.push_back(static_cast<unsigned char>(packet.size()));
        b.insert(b.end(), packet.begin(), packet.end());
        return b;
    };
    std::vector<unsigned char> bytes =
        page(0, {1, 'v', 'o', 'r', 'b', 'i', 's', 0, 0, 0, 0, 2, 0x44, 0xac, 0, 0, 0, 0});
    // The filler contains no "OggS", so the page marker appears just at the two real pages.
    bytes.insert(bytes.end(), 3000, 0x55);  // the audio between
    // The position in this page is the stream's length in samples; divided by the rate in the
    // first page it gives the seconds.
    const std::vector<unsigned char> last = page(samples, {0, 1, 2, 3});
    bytes.insert(bytes.end(), last.begin(), last.end());
    return bytes;
}

class ResourcesTest : public ::testing::Test {
  protected:
    void TearDown() override { std::filesystem::remove_all(folder); }
    std::filesystem::path folder = test::MakeTempFolder("bloodspire-resources");
};

TEST_F(ResourcesTest, PicturesAndSoundsAreFoundByPathAndMeasured) {
    WriteBytes(folder / "Images/Monster/monster_001.png", PngHeader(48, 40));
    // 66150 bytes at 44100 bytes a second make the 1.5 seconds expected below.
    WriteBytes(folder / "Sounds/AudioClipWarp.wav", WavHeader(44100 * 3 / 2));
    Resources resources(folder);
    const Picture& monster = resources.GetPicture("Images/Monster/monster_001");
    EXPECT_FALSE(monster.missing);
    EXPECT_EQ(monster.width, 48);
    EXPECT_EQ(monster.height, 40);
    EXPECT_EQ(&resources.GetPicture("Images/Monster/monster_001"), &monster);  // cached
    const SoundClip& warp = resources.GetSound("Sounds/AudioClipWarp");
    EXPECT_FALSE(warp.missing);
    EXPECT_DOUBLE_EQ(warp.seconds, 1.5);
    EXPECT_EQ(resources.MissingCount(), 0);

    // The size comes from the picture times the scale, 48 * 3 = 144 and 40 * 3 = 120, and replaces
    // the 1 by 1 given here; the position must stay.
    ui::Image image("monster", Rect{10, 20, 1, 1});
    image.picture = "Images/Monster/monster_001";
    image.SetNativeSize(resources, 3.0f);
    EXPECT_FLOAT_EQ(image.rect.w, 144);
    EXPECT_FLOAT_EQ(image.rect.h, 120);
    EXPECT_FLOAT_EQ(image.rect.x, 10);
}

TEST_F(ResourcesTest, AnOggSoundIsTakenWhereNoWavIs) {
    WriteBytes(folder / "Sounds/AudioClipBgmTitle.ogg", OggPages(44100 * 90));
    WriteBytes(folder / "Sounds/AudioClipBgmDungeon.ogg", {'O', 'g', 'g', 'S', 0, 0});
    WriteBytes(folder / "Sounds/AudioClipWarp.wav", WavHeader(44100));
    // Both kinds exist for this name, and the .wav must win. The extension of the chosen file
    // tells which one was taken.
    WriteBytes(folder / "Sounds/AudioClipWarp.ogg", OggPages(44100 * 9));
    Resources resources(folder);
    const SoundClip& title = resources.GetSound("Sounds/AudioClipBgmTitle");
    EXPECT_FALSE(title.missing);
    EXPECT_DOUBLE_EQ(title.seconds, 90.0);
    EXPECT_EQ(title.file.extension(), ".ogg");
    EXPECT_TRUE(resources.GetSound("Sounds/AudioClipBgmDungeon").missing);  // cut short
    EXPECT_EQ(resources.GetSound("Sounds/AudioClipWarp").file.extension(), ".wav");
}

TEST_F(ResourcesTest, MissingOrUnsafePathsStandInWithoutACrash) {
    WriteBytes(folder / "Images/Broken.png", {'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'});
    // A valid picture just outside the resource folder: "../outside" must come back as missing
    // because of where it points, not because the file is absent or damaged.
    WriteBytes(folder.parent_path() / "outside.png", PngHeader(8, 8));
    Resources resources(folder);
    for (const char* path :
         {"Images/Nowhere", "Images/Broken", "../outside", "/etc/passwd", "Images/..\\x", ""}) {
        const Picture& picture = resources.GetPicture(path);
        EXPECT_TRUE(picture.missing) << path;
        EXPECT_GT(picture.width, 0) << path;  // a placeholder has a size to draw at
    }
    // Asked again, a missing picture is not looked for (nor logged) anew.
    const int missing = resources.MissingCount();
    resources.GetPicture("Images/Nowhere");
    EXPECT_EQ(resources.MissingCount(), missing);
    EXPECT_TRUE(resources.GetSound("Sounds/Nothing").missing);
    // TearDown clears only the test's own folder, and this file lies beside it.
    std::filesystem::remove(folder.parent_path() / "outside.png");
}

}  // namespace
}  // namespace bs
