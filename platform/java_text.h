// Text between the game's UTF-8 and Java's UTF-16 strings. Java strings are
// made from UTF-16 rather than from JNI's modified UTF-8, so text outside the
// Basic Multilingual Plane and embedded NULs cross intact.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// UTF-16 of UTF-8 text; each byte that is not part of a well-formed sequence becomes U+FFFD.
std::u16string utf16FromUtf8(std::string_view text);
// UTF-8 of UTF-16 text; an unpaired surrogate becomes U+FFFD.
std::string utf8FromUtf16(std::u16string_view text);

}  // namespace platform
