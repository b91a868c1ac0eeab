// The host's command line on any words (the input cut at NUL bytes): it must
// answer with options, help or a usage error, never throw, crash or hang.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "app/host/host_options.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> args(1);
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == 0)
      args.emplace_back();
    else
      args.back() += static_cast<char>(data[i]);
  }
  const quillow::host::ParsedOptions parsed = quillow::host::parseHostOptions(args);
  if (parsed.exit && *parsed.exit != 0 && *parsed.exit != 2) __builtin_trap();
  if (parsed.exit == 2 && parsed.err.empty()) __builtin_trap();
  return 0;
}
