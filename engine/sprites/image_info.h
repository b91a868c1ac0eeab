// Picture sizes read from file headers, so that sprites made from image files
// get their size without decoding: PNG from its IHDR chunk, JPEG from its
// first start-of-frame marker.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "engine/core/geometry.h"

namespace engine {

// Pixel size of a PNG or JPEG held in bytes; nothing for other or damaged data.
std::optional<Size> readImageSize(const std::uint8_t* data, std::size_t size);

}  // namespace engine
