/*
 * Builds small PNG and JPEG headers byte by byte and checks the size that readImageSize finds in
 * them. Data that is cut short, of zero width or of another format has to give no size.
 */
#include "engine/sprites/image_info.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes pngHeader(std::uint32_t w, std::uint32_t h) {
  Bytes b = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
  for (std::uint32_t v : {w, h}) {
    // PNG stores numbers with the high byte first: 300 is 0x12C and becomes 00 00 01 2C.
    for (int shift = 24; shift >= 0; shift -= 8) b.push_back(static_cast<std::uint8_t>(v >> shift));
  }
  b.insert(b.end(), {8, 6, 0, 0, 0});
  return b;
}

// SOI, an APP0 segment, then a start-of-frame segment of the given marker.
Bytes jpegHeader(std::uint8_t sofMarker, std::uint16_t w, std::uint16_t h) {
  // The APP0 length of 6 counts its own two bytes and the four letters after it. The extra 0xFF
  // ahead of the frame marker is a fill byte that has to be skipped.
  Bytes b = {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x06, 'J', 'F', 'I', 'F', 0xFF, 0xFF, sofMarker, 0x00, 0x11, 8};
  // JPEG puts height before width. The data stops after the component count although the segment
  // declares 17 bytes, so the size must be readable without the rest of the segment.
  b.insert(b.end(), {static_cast<std::uint8_t>(h >> 8), static_cast<std::uint8_t>(h & 0xFF),
                     static_cast<std::uint8_t>(w >> 8), static_cast<std::uint8_t>(w & 0xFF), 3});
  return b;
}

Bytes cut(Bytes bytes, std::size_t n) {
  bytes.resize(n);
  return bytes;
}

// Cutting the PNG to 20 bytes keeps the width but loses the height, and cutting the JPEG to 12
// ends it just before the marker code. Marker 0xC4 lies among the frame markers but holds Huffman
// tables. A segment length below 2 cannot even cover its own two bytes, so the 0xC0 after it must
// not be taken for a frame.
TEST(ImageInfo, ReadsSizesFromPngAndJpegHeaders) {
  const struct {
    const char* what;
    Bytes data;
    std::optional<Size> expected;
  } cases[] = {
      {"PNG", pngHeader(300, 200), Size(300, 200)},
      {"baseline JPEG after APP0 and a fill byte", jpegHeader(0xC0, 640, 480), Size(640, 480)},
      {"progressive JPEG", jpegHeader(0xC2, 17, 9), Size(17, 9)},
      {"PNG cut inside IHDR", cut(pngHeader(3, 3), 20), std::nullopt},
      {"PNG of zero width", pngHeader(0, 5), std::nullopt},
      {"JPEG cut before its frame", cut(jpegHeader(0xC0, 4, 4), 12), std::nullopt},
      {"JPEG whose only frame-like marker is a Huffman table", jpegHeader(0xC4, 4, 4), std::nullopt},
      {"JPEG segment of length 0", {0xFF, 0xD8, 0xFF, 0xE1, 0x00, 0x00, 0xFF, 0xC0}, std::nullopt},
      {"JPEG scan before any frame", {0xFF, 0xD8, 0xFF, 0xDA, 0x00, 0x04, 0, 0}, std::nullopt},
      {"GIF", {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0}, std::nullopt},
      {"empty", {}, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(readImageSize(c.data.data(), c.data.size()), c.expected) << c.what;
  }
  // A null pointer gives no size even when the length claims that there are bytes.
  EXPECT_EQ(readImageSize(nullptr, 10), std::nullopt);
}

}  // namespace
}  // namespace engine
