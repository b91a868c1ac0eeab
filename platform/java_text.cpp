/*
 * Converts in both directions through a list of code points, so the ill-formed input rules sit in
 * one place per direction. Strict conversion is left to the engine's helpers; bad input is
 * replaced by U+FFFD here.
 */
#include "platform/java_text.h"

#include <optional>

#include "engine/system/utf8.h"

namespace platform {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// The code points of text, with a replacement for every byte that starts no well-formed sequence.
std::u32string decodeLeniently(std::string_view text) {
  // Well-formed text is decoded in one go; only a failure brings the slower walk below.
  if (auto whole = engine::utf8ToCodePoints(text)) return *whole;
  std::u32string out;
  std::size_t i = 0;
  while (i < text.size()) {
    std::size_t taken = 0;
    // The shortest prefix that decodes to one code point wins. When none of up to four bytes does,
    // one byte is replaced and the walk resumes at the next.
    for (std::size_t length = 1; length <= 4 && i + length <= text.size() && !taken; ++length) {
      const auto one = engine::utf8ToCodePoints(text.substr(i, length));
      if (one && one->size() == 1) {
        out.push_back((*one)[0]);
        taken = length;
      }
    }
    if (!taken) {
      out.push_back(kReplacement);
      taken = 1;
    }
    i += taken;
  }
  return out;
}

}  // namespace

std::u16string utf16FromUtf8(std::string_view text) {
  std::u16string out;
  out.reserve(text.size());
  for (char32_t cp : decodeLeniently(text)) {
    if (cp < 0x10000) {
      out.push_back(static_cast<char16_t>(cp));
    } else {
      // U+1F600 leaves 0xF600 here, giving the pair D83D DE00.
      cp -= 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    }
  }
  return out;
}

std::string utf8FromUtf16(std::u16string_view text) {
  std::u32string codePoints;
  codePoints.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t unit = text[i];
    const bool high = unit >= 0xD800 && unit <= 0xDBFF;
    const bool low = unit >= 0xDC00 && unit <= 0xDFFF;
    if (high && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
      codePoints.push_back(0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (text[i + 1] - 0xDC00));
      ++i;
    } else {
      codePoints.push_back(high || low ? kReplacement : unit);
    }
  }
  // Surrogates were paired or replaced above, so none reaches the encoder.
  return engine::codePointsToUtf8(codePoints).value_or(std::string());
}

}  // namespace platform
