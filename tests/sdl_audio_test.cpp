// Sound through SDL2_mixer, on SDL's dummy driver (it mixes without a sound card).
#ifdef BLOODSPIRE_HAVE_SDL

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "platform/sdl/mixer_audio_device.h"

namespace bs::sdl {
namespace {

// A mono 16-bit WAV of silence, `seconds` long.
SoundClip WriteClip(const std::filesystem::path& file, double seconds) {
    const std::uint32_t rate = 22050;
    const auto samples = static_cast<std::uint32_t>(rate * seconds);
    std::ofstream out(file, std::ios::binary);
    // Copies the integer's bytes as they lie in memory. WAV fields are little-endian, so the
    // header comes out right on a little-endian host.
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the fmt chunk and 8 for
    // the data header make 36, plus two bytes a sample. At 0.2 seconds that is 4410 samples, 8820
    // data bytes and a size of 8856.
    u32(36 + samples * 2);
    out.write("WAVEfmt ", 8);
    u32(16);
    // Format 1 is uncompressed PCM; the next field is the channel count.
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(samples * 2);
    for (std::uint32_t i = 0; i < samples; ++i) {
        u16(0);
    }
    // The stream closes when the function returns, so the whole file is written before a test
    // plays the clip.
    SoundClip clip;
    clip.path = file.stem().string();
    clip.file = file;
    clip.seconds = seconds;
    clip.missing = false;
    return clip;
}

class MixerAudioTest : public ::testing::Test {
  protected:
    MixerAudioTest() {
        std::string pattern = (std::filesystem::temp_directory_path() / "bs-audio-XXXXXX").string();
        folder = ::mkdtemp(pattern.data()) != nullptr ? pattern : "/tmp";
        loop = WriteClip(folder / "loop.wav", 0.2);
        hit = WriteClip(folder / "hit.wav", 0.2);
    }
    ~MixerAudioTest() override { std::filesystem::remove_all(folder); }
    std::filesystem::path folder;
    SoundClip loop, hit;
};

TEST_F(MixerAudioTest, MusicAndEffectsPlayLoopAndStop) {
    MixerAudioDevice device("dummy");
    if (!device.HasDevice()) {
        GTEST_SKIP() << "SDL has no dummy audio driver here";
    }
    device.Open(4);
    device.Play(0, loop, true);
    // Looped as well, so that a slow machine cannot let the 0.2 second clip run out before the
    // checks.
    device.Play(2, hit, true);
    EXPECT_TRUE(device.IsPlaying(0));
    EXPECT_TRUE(device.IsPlaying(2));
    EXPECT_FALSE(device.IsPlaying(1));
    device.SetVolume(0, 0.5f);
    device.SetVolume(2, 2.0f);  // clamped, no harm
    device.Stop(0);
    device.Stop(2);
    EXPECT_FALSE(device.IsPlaying(0));
    EXPECT_FALSE(device.IsPlaying(2));

    // A missing clip, a broken file and a channel out of range are silence, not a failure.
    SoundClip missing;
    missing.path = "Sounds/None";
    device.Play(1, missing, false);
    EXPECT_FALSE(device.IsPlaying(1));
    std::ofstream(folder / "broken.wav") << "not a wave";
    // The copy keeps the good clip's length and its cleared missing flag, so only the file's
    // content is wrong.
    SoundClip broken = hit;
    broken.file = folder / "broken.wav";
    device.Play(1, broken, false);
    EXPECT_FALSE(device.IsPlaying(1));
    device.Play(0, broken, true);
    EXPECT_FALSE(device.IsPlaying(0));
    // Open(4) gave channels 0 to 3, so 9 and -1 fall outside at either end.
    device.Play(9, hit, false);
    EXPECT_FALSE(device.IsPlaying(9));
    EXPECT_FALSE(device.IsPlaying(-1));
}

TEST_F(MixerAudioTest, WithNoDeviceTheGameGoesOnInSilenceThatKeepsTime) {
    MixerAudioDevice device("no-such-driver");
    EXPECT_FALSE(device.HasDevice());
    device.Open(3);
    device.Play(1, hit, false);
    EXPECT_TRUE(device.IsPlaying(1));
    // Half a second passes the end of the 0.2 second clip, which was not looped.
    device.Advance(0.5);
    EXPECT_FALSE(device.IsPlaying(1));
    device.Play(0, loop, true);
    // 25 lengths of the looped clip: time alone does not end it, Stop does.
    device.Advance(5.0);
    EXPECT_TRUE(device.IsPlaying(0));
    device.Stop(0);
    EXPECT_FALSE(device.IsPlaying(0));
}

}  // namespace
}  // namespace bs::sdl

#endif  // BLOODSPIRE_HAVE_SDL
