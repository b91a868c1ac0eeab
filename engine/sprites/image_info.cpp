#include "engine/sprites/image_info.h"

#include <cstring>

namespace engine {

namespace {

constexpr std::uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

std::uint32_t bigEndian32(const std::uint8_t* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

std::uint32_t bigEndian16(const std::uint8_t* p) { return (std::uint32_t{p[0]} << 8) | p[1]; }

// The signature, then the IHDR chunk first: length 13, "IHDR", width, height.
std::optional<Size> pngSize(const std::uint8_t* data, std::size_t size) {
  if (size < 24 || std::memcmp(data + 12, "IHDR", 4) != 0) return std::nullopt;
  const std::uint32_t w = bigEndian32(data + 16);
  const std::uint32_t h = bigEndian32(data + 20);
  if (w == 0 || h == 0 || w > 0x7FFFFFFF || h > 0x7FFFFFFF) return std::nullopt;
  return Size(static_cast<float>(w), static_cast<float>(h));
}

bool isStartOfFrame(std::uint8_t marker) {
  // C0..CF are frame markers except C4 (Huffman tables), C8 (reserved) and CC (arithmetic tables).
  return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Walks the marker segments up to the first start-of-frame, which holds
// precision, height and width. Every step moves forward, so the walk ends.
std::optional<Size> jpegSize(const std::uint8_t* data, std::size_t size) {
  std::size_t pos = 2;
  while (pos + 4 <= size) {
    if (data[pos] != 0xFF) return std::nullopt;
    const std::uint8_t marker = data[pos + 1];
    if (marker == 0xFF) {
      ++pos;  // fill byte
      continue;
    }
    if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
      pos += 2;  // markers without a length
      continue;
    }
    if (marker == 0xD9 || marker == 0xDA) return std::nullopt;  // end of image or scan before any frame
    const std::uint32_t length = bigEndian16(data + pos + 2);
    if (length < 2) return std::nullopt;
    if (isStartOfFrame(marker)) {
      if (length < 7 || pos + 9 > size) return std::nullopt;
      const std::uint32_t h = bigEndian16(data + pos + 5);
      const std::uint32_t w = bigEndian16(data + pos + 7);
      if (w == 0 || h == 0) return std::nullopt;
      return Size(static_cast<float>(w), static_cast<float>(h));
    }
    pos += 2 + length;
  }
  return std::nullopt;
}

}  // namespace

std::optional<Size> readImageSize(const std::uint8_t* data, std::size_t size) {
  if (data == nullptr) return std::nullopt;
  if (size >= 8 && std::memcmp(data, kPngSignature, 8) == 0) return pngSize(data, size);
  if (size >= 4 && data[0] == 0xFF && data[1] == 0xD8) return jpegSize(data, size);
  return std::nullopt;
}

}  // namespace engine
