// What the player store's file itself holds, read as if its write-ahead log
// were gone: after a sync, every value is there, safe from a power loss.
#pragma once

#include <optional>
#include <string>

namespace testing_support {

// The stored value of key as text, or nothing when the file alone lacks it.
std::optional<std::string> valueInStoreFileAlone(const std::string& path, const std::string& key);

}  // namespace testing_support
