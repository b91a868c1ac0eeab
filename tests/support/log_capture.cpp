/*
 * Replaces the log's sink and print level while the object lives and restores both at the end, so
 * captures may nest if the inner one goes first.
 */
#include "tests/support/log_capture.h"

namespace testing_support {

LogCapture::LogCapture() : previousLevel_(engine::Log::printLevel()) {
  engine::Log::setPrintLevel(engine::LogLevel::Off);
  // The sink points to this object, so it must be replaced before lines_ is destroyed.
  previousSink_ = engine::Log::setSink([this](engine::LogLevel, const std::string& line) { lines_.push_back(line); });
}

LogCapture::~LogCapture() {
  engine::Log::setSink(previousSink_);
  engine::Log::setPrintLevel(previousLevel_);
}

bool LogCapture::contains(const std::string& text) const {
  for (const std::string& line : lines_)
    if (line.find(text) != std::string::npos) return true;
  return false;
}

std::string LogCapture::all() const {
  std::string out;
  for (const std::string& line : lines_) out += line + "\n";
  return out;
}

}  // namespace testing_support
