#pragma once

#include <cstdint>
#include <vector>

namespace bs::assets {

inline constexpr int kSampleRate = 22050;

// Encodes samples in [-1, 1] as a 16-bit PCM mono WAV file at kSampleRate. Values outside the
// range are clipped.
std::vector<std::uint8_t> EncodeWav(const std::vector<float>& samples);

}  // namespace bs::assets
