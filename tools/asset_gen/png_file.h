#pragma once

#include <cstdint>
#include <vector>

#include "image.h"

namespace bs::assets {

// Encodes the picture as an RGBA PNG with no time or text chunks, so that the same picture
// always gives the same bytes. Returns an empty vector when libpng fails.
std::vector<std::uint8_t> EncodePng(const Image& image);

}  // namespace bs::assets
