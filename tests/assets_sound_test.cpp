// The generated sounds: well-formed PCM, audible, never clipped; effects short one-shots that start
// and end at rest; music a minute or more of stereo in sections that loops without a click.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "assets/asset_test_support.h"
#include "shell/clip.h"

namespace bs {
namespace {

namespace fs = std::filesystem;
using asset_test::DecodedWav;
using asset_test::DecodeWav;

const fs::path kAssets = BLOODSPIRE_ASSET_DIR;
constexpr int kFullScale = 32767;

DecodedWav Load(Clip clip) {
    const auto wav = DecodeWav(kAssets / (ClipResourcePath(clip) + ".wav"));
    EXPECT_TRUE(wav.has_value()) << ClipName(clip) << " has a bad header";
    return wav.value_or(DecodedWav{});
}

// One channel of an interleaved file.
std::vector<int> Channel(const DecodedWav& wav, int c) {
    std::vector<int> x;
    x.reserve(wav.samples.size() / static_cast<std::size_t>(std::max(1, wav.channels)));
    for (std::size_t i = static_cast<std::size_t>(c); i < wav.samples.size();
         i += static_cast<std::size_t>(wav.channels)) {
        x.push_back(wav.samples[i]);
    }
    return x;
}

double Rms(const std::vector<int>& x, std::size_t from, std::size_t to) {
    double sum = 0;
    for (std::size_t i = from; i < to; ++i) {
        sum += static_cast<double>(x[i]) * x[i];
    }
    return std::sqrt(sum / std::max<std::size_t>(1, to - from)) / 32768.0;
}

// The 99th percentile of sample-to-sample steps: how far the sound moves in one sample.
int BigStep(const std::vector<int>& x) {
    if (x.size() < 2) {
        return 0;
    }
    std::vector<int> steps(x.size() - 1);
    for (std::size_t i = 1; i < x.size(); ++i) {
        steps[i - 1] = std::abs(x[i] - x[i - 1]);
    }
    const auto at = steps.begin() + static_cast<std::ptrdiff_t>(steps.size() * 99 / 100);
    std::nth_element(steps.begin(), at, steps.end());
    return *at;
}

TEST(AssetSoundTest, EverySoundIsAudibleUnclippedPcm) {
    for (int i = 0; i < kClipCount; ++i) {
        const Clip clip = static_cast<Clip>(i);
        const std::string name(ClipName(clip));
        const DecodedWav wav = Load(clip);
        EXPECT_EQ(wav.sampleRate, 44100) << name;
        EXPECT_EQ(wav.bits, 16) << name;
        EXPECT_EQ(wav.channels, IsMusicClip(clip) ? 2 : 1) << name;
        ASSERT_FALSE(wav.samples.empty()) << name;
        int clipped = 0, peak = 0;
        for (const std::int16_t s : wav.samples) {
            clipped += std::abs(s) >= kFullScale;
            peak = std::max(peak, std::abs(static_cast<int>(s)));
        }
        EXPECT_EQ(clipped, 0) << name << " has samples at full scale";
        // A little headroom: the player's device adds its own effects on top of the music.
        EXPECT_LE(peak, 0.97 * kFullScale) << name;
        const auto left = Channel(wav, 0);
        EXPECT_GT(Rms(left, 0, left.size()), 0.02) << name << " is (nearly) silent";
        if (!IsMusicClip(clip)) {
            EXPECT_LT(left.size() / 44100.0, 4.0) << name;
            // One-shot effects start and end at rest, so that they do not click.
            EXPECT_LT(std::abs(left.front()), 1500) << name;
            EXPECT_LT(std::abs(left.back()), 1500) << name;
        }
    }
}

TEST(AssetSoundTest, MusicIsAMinuteOfStereoInSectionsThatLoops) {
    for (int i = 0; i < kClipCount; ++i) {
        const Clip clip = static_cast<Clip>(i);
        if (!IsMusicClip(clip)) {
            continue;
        }
        const std::string name(ClipName(clip));
        const DecodedWav wav = Load(clip);
        if (wav.channels != 2 || wav.sampleRate <= 0) {
            ADD_FAILURE() << name << " is not stereo";
            continue;
        }
        const auto left = Channel(wav, 0);
        const auto right = Channel(wav, 1);
        const double seconds = static_cast<double>(left.size()) / wav.sampleRate;
        EXPECT_GE(seconds, 60.0) << name;
        EXPECT_LE(seconds, 150.0) << name;
        // Real stereo: the sides differ by a fair part of the music, not a copied mono track.
        double apart = 0;
        for (std::size_t k = 0; k < left.size(); ++k) {
            apart += std::abs(left[k] - right[k]);
        }
        EXPECT_GT(apart / static_cast<double>(left.size()) / 32768.0,
                  0.15 * Rms(left, 0, left.size()))
            << name << " is the same on both sides";
        // Sections: a loop with one arrangement throughout is equally loud everywhere; ours has a
        // quieter breakdown between fuller parts.
        const auto window = static_cast<std::size_t>(wav.sampleRate) * 4;
        double loudest = 0, quietest = 1e9;
        for (std::size_t at = 0; at + window <= left.size(); at += window) {
            const double level = Rms(left, at, at + window) + Rms(right, at, at + window);
            loudest = std::max(loudest, level);
            quietest = std::min(quietest, level);
        }
        EXPECT_LT(quietest, 0.8 * loudest) << name << " has no quieter section";
        // Looping must not click: the step from the last frame back to the first is no larger
        // than the steps inside the piece.
        for (const auto* side : {&left, &right}) {
            EXPECT_LE(std::abs(side->back() - side->front()), std::max(BigStep(*side), 64)) << name;
        }
    }
}

}  // namespace
}  // namespace bs
