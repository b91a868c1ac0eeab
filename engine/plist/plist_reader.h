// Reads XML property lists (sprite sheets, particle settings, level settings)
// into a PlistValue tree. Malformed input gives no value and a reason, never a
// partial tree; nesting deeper than kMaxPlistDepth is refused.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/plist/plist_value.h"

namespace engine {

inline constexpr int kMaxPlistDepth = 64;

// Parses the text of a property list. The root is the one value inside
// <plist>, or the document's root element itself when it is a value.
// On failure returns nothing and, when error is given, says why.
std::optional<PlistValue> parsePlist(std::string_view xml, std::string* error = nullptr);

// Reads a file through the search paths and parses it; a missing or malformed
// file gives nothing and one log line naming the file.
std::optional<PlistValue> loadPlistFile(const std::string& path);

// The top-level dictionary of a file as strings (numbers and booleans as
// their text); nested containers are skipped. Empty when the file is missing,
// malformed or not a dictionary.
std::map<std::string, std::string> loadPlistStrings(const std::string& path);

}  // namespace engine
