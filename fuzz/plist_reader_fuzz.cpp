// Feeds arbitrary bytes to the property-list reader and walks whatever tree it
// accepts with every accessor, so that a crash or a hang anywhere shows.
// Run with -dict=fuzz/plist_reader.dict to start from the format's tags.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/plist/plist_reader.h"

namespace {

std::size_t walk(const engine::PlistValue& v, int depth) {
  std::size_t seen = v.asString().size() + static_cast<std::size_t>(v.asInt() & 1) + (v.asBool() ? 1 : 0);
  (void)v.asDouble();
  if (depth > engine::kMaxPlistDepth + 1) return seen;
  for (std::size_t i = 0; i <= v.size(); ++i) seen += walk(v.at(i), depth + 1);
  for (const std::string& key : v.keys()) seen += walk(v[key], depth + 1);
  return seen;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string error;
  const auto root = engine::parsePlist(std::string_view(reinterpret_cast<const char*>(data), size), &error);
  if (root) walk(*root, 0);
  return 0;
}
