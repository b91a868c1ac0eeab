#include "engine/system/log.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace engine {
namespace {

std::mutex& logMutex() {
  static std::mutex m;
  return m;
}

LogLevel levelFromEnvironment() {
  const char* v = std::getenv("QUILLOW_LOG");
  if (!v) return LogLevel::Warn;
  if (!std::strcmp(v, "debug")) return LogLevel::Debug;
  if (!std::strcmp(v, "info")) return LogLevel::Info;
  if (!std::strcmp(v, "error")) return LogLevel::Error;
  if (!std::strcmp(v, "off")) return LogLevel::Off;
  return LogLevel::Warn;
}

LogLevel& currentLevel() {
  static LogLevel level = levelFromEnvironment();
  return level;
}

Log::Sink& currentSink() {
  static Log::Sink sink;
  return sink;
}

const char* levelName(LogLevel l) {
  switch (l) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warn: return "warn";
    case LogLevel::Error: return "error";
    case LogLevel::Off: break;
  }
  return "";
}

}  // namespace

void Log::write(LogLevel level, const char* format, ...) {
  char buffer[1024];
  va_list args;
  va_start(args, format);
  std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  writeText(level, buffer);
}

void Log::writeText(LogLevel level, const std::string& text) {
  Sink sink;
  LogLevel print;
  {
    std::lock_guard<std::mutex> lock(logMutex());
    sink = currentSink();
    print = currentLevel();
  }
  if (level >= print && print != LogLevel::Off) std::fprintf(stderr, "[%s] %s\n", levelName(level), text.c_str());
  if (sink) sink(level, text);
}

void Log::setPrintLevel(LogLevel level) {
  std::lock_guard<std::mutex> lock(logMutex());
  currentLevel() = level;
}

LogLevel Log::printLevel() {
  std::lock_guard<std::mutex> lock(logMutex());
  return currentLevel();
}

Log::Sink Log::setSink(Sink sink) {
  std::lock_guard<std::mutex> lock(logMutex());
  Sink old = std::move(currentSink());
  currentSink() = std::move(sink);
  return old;
}

}  // namespace engine
