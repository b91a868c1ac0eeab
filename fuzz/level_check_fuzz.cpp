// The level checker on any bytes: it must report a format and a result, or a
// problem, for every input, never crash or hang; a failed check names a problem.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "app/levels/levels_tool.h"
#include "engine/system/log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = (engine::Log::setPrintLevel(engine::LogLevel::Off), true);
  (void)quiet;
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  std::ostringstream out;
  const bool reads = checkLevelBytes(bytes, "levels/level7", "", out);
  const std::string report = out.str();
  if (report.find("  result: ") == std::string::npos) __builtin_trap();
  if (!reads && report.find("  problem: ") == std::string::npos &&
      report.find("reads to no cells") == std::string::npos)
    __builtin_trap();
  return 0;
}
