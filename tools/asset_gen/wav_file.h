#pragma once

#include <cstdint>
#include <vector>

namespace bs::assets {

inline constexpr int kSampleRate = 44100;

// Encodes samples in [-1, 1] (interleaved when there are two channels) as a 16-bit PCM WAV file
// at kSampleRate. Values outside the range are clipped.
std::vector<std::uint8_t> EncodeWav(const std::vector<float>& samples, int channels = 1);

}  // namespace bs::assets
