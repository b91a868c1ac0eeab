// UTF-8 to code points and back; invalid input is a failure, never partial output.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Decodes well-formed UTF-8 (no overlong forms, no surrogates, at most U+10FFFF).
std::optional<std::u32string> utf8ToCodePoints(std::string_view text);
// Encodes code points; fails on surrogates or values past U+10FFFF.
std::optional<std::string> codePointsToUtf8(std::u32string_view codePoints);

}  // namespace engine
