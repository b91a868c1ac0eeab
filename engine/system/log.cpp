/*
 * Formats log lines and hands each one to stderr, if its level passes the print level, and to an
 * optional sink, whatever its level. The print level starts from the environment on first use and
 * can be changed later. One mutex guards level and sink for writers and setters; atomic mirrors of
 * both let wouldWrite answer without it, so each setter must update its mirror too.
 */
#include "engine/system/log.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>

namespace engine {
namespace {

std::mutex& logMutex() {
  static std::mutex m;
  return m;
}

LogLevel levelFromEnvironment() {
  std::string warning;
  const LogLevel level = Log::levelFromSetting(std::getenv("QUILLOW_LOG"), warning);
  // Straight to stderr, because writeText would ask for currentLevel again while its static is
  // still being initialized.
  if (!warning.empty()) std::fprintf(stderr, "%s\n", warning.c_str());
  return level;
}

LogLevel& currentLevel() {
  static LogLevel level = levelFromEnvironment();
  return level;
}

Log::Sink& currentSink() {
  static Log::Sink sink;
  return sink;
}

// Mirrors of the level and of whether a sink is set, read without the lock.
std::atomic<int>& printLevelMirror() {
  static std::atomic<int> level{static_cast<int>(currentLevel())};
  return level;
}

std::atomic<bool>& sinkSet() {
  static std::atomic<bool> set{false};
  return set;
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

LogLevel Log::levelFromSetting(const char* v, std::string& warning) {
  warning.clear();
  // An unset variable gives warn silently; an empty or differently cased value, such as "DEBUG",
  // matches nothing and gives warn with a warning.
  if (!v || !std::strcmp(v, "warn")) return LogLevel::Warn;
  if (!std::strcmp(v, "debug")) return LogLevel::Debug;
  if (!std::strcmp(v, "info")) return LogLevel::Info;
  if (!std::strcmp(v, "error")) return LogLevel::Error;
  if (!std::strcmp(v, "off")) return LogLevel::Off;
  warning = std::string("QUILLOW_LOG=") + v + " is not debug, info, warn, error or off; warn is used";
  return LogLevel::Warn;
}

void Log::write(LogLevel level, const char* format, ...) {
  // Measured first, then formatted into a buffer of that size: no line is cut short.
  va_list args;
  va_start(args, format);
  va_list again;
  // The measuring pass uses up args, so the second pass needs its own copy.
  va_copy(again, args);
  const int length = std::vsnprintf(nullptr, 0, format, args);
  va_end(args);
  std::string text;
  if (length > 0) {
    text.resize(static_cast<std::size_t>(length));
    // The extra byte is the string's own terminator, which vsnprintf overwrites with another zero.
    std::vsnprintf(text.data(), text.size() + 1, format, again);
  }
  va_end(again);
  writeText(level, text);
}

void Log::writeText(LogLevel level, const std::string& text) {
  Sink sink;
  LogLevel print;
  {
    std::lock_guard<std::mutex> lock(logMutex());
    // Copied so that the sink runs after the lock is released: the mutex is not recursive, and a
    // sink that logs or calls setSink would otherwise deadlock. Several threads may therefore be
    // in the sink at once.
    sink = currentSink();
    print = currentLevel();
  }
  if (level >= print && print != LogLevel::Off) std::fprintf(stderr, "[%s] %s\n", levelName(level), text.c_str());
  if (sink) sink(level, text);
}

void Log::setPrintLevel(LogLevel level) {
  std::lock_guard<std::mutex> lock(logMutex());
  currentLevel() = level;
  printLevelMirror().store(static_cast<int>(level), std::memory_order_relaxed);
}

LogLevel Log::printLevel() {
  std::lock_guard<std::mutex> lock(logMutex());
  return currentLevel();
}

bool Log::wouldWrite(LogLevel level) {
  // A sink hears every level, so the print level does not matter here.
  if (sinkSet().load(std::memory_order_relaxed)) return true;
  const int print = printLevelMirror().load(std::memory_order_relaxed);
  return print != static_cast<int>(LogLevel::Off) && static_cast<int>(level) >= print;
}

Log::Sink Log::setSink(Sink sink) {
  std::lock_guard<std::mutex> lock(logMutex());
  Sink old = std::move(currentSink());
  currentSink() = std::move(sink);
  sinkSet().store(static_cast<bool>(currentSink()), std::memory_order_relaxed);
  return old;
}

}  // namespace engine
