// The engine's debug log: printf-style lines with a level. Lines go to stderr
// from the level set on (warnings by default; QUILLOW_LOG=debug|info|warn|error|off),
// and every line, whatever its level, reaches the sink tests install.
#pragma once

#include <functional>
#include <string>

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warn = 2, Error = 3, Off = 4 };

class Log final {
 public:
  using Sink = std::function<void(LogLevel, const std::string&)>;

  static void write(LogLevel level, const char* format, ...) __attribute__((format(printf, 2, 3)));
  static void writeText(LogLevel level, const std::string& text);

  // Lines at this level and above are printed to stderr.
  static void setPrintLevel(LogLevel level);
  static LogLevel printLevel();
  // The level QUILLOW_LOG names; an unset variable is warn. An unknown name is
  // warn too, with `warning` telling so (the print level's first read prints it once).
  static LogLevel levelFromSetting(const char* setting, std::string& warning);
  // Whether a line at this level would reach stderr or the sink: callers ask
  // before formatting, so lines nobody receives cost no formatting.
  static bool wouldWrite(LogLevel level);
  // One sink receives every line; an empty function removes it. Returns the previous one.
  static Sink setSink(Sink sink);
};

}  // namespace engine

// Debug and info lines are off by default; their arguments are not even
// evaluated unless the line would be received.
#define ENGINE_LOG_DEBUG(...)                                                                                          \
  (::engine::Log::wouldWrite(::engine::LogLevel::Debug) ? ::engine::Log::write(::engine::LogLevel::Debug, __VA_ARGS__) \
                                                        : void())
#define ENGINE_LOG_INFO(...)                                                                                         \
  (::engine::Log::wouldWrite(::engine::LogLevel::Info) ? ::engine::Log::write(::engine::LogLevel::Info, __VA_ARGS__) \
                                                       : void())
#define ENGINE_LOG_WARN(...) ::engine::Log::write(::engine::LogLevel::Warn, __VA_ARGS__)
#define ENGINE_LOG_ERROR(...) ::engine::Log::write(::engine::LogLevel::Error, __VA_ARGS__)
