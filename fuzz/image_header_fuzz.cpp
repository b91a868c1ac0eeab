// Feeds arbitrary bytes to the reader of picture sizes (PNG and JPEG
// headers), so that a read past the data or a hang in the marker walk shows.
#include <cstddef>
#include <cstdint>

#include "engine/sprites/image_info.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (const auto picture = engine::readImageSize(data, size)) (void)picture->width;
  return 0;
}
