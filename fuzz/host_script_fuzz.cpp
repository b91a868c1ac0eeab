// The host's session script parser on any text: it must answer with commands
// or a line-numbered error, never crash or hang.
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/host/host_script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const quillow::host::ParsedScript parsed = quillow::host::parseScript(text);
  if (!parsed.error.empty() && !parsed.commands.empty()) __builtin_trap();
  return 0;
}
