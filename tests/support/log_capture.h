// Catches the engine log for one test: lines are kept instead of printed, and
// the previous sink and print level come back when the object goes.
#pragma once

#include <string>
#include <vector>

#include "engine/system/log.h"

namespace testing_support {

class LogCapture final {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<std::string>& lines() const { return lines_; }
  // True when some line holds the text.
  bool contains(const std::string& text) const;
  // Every line, one per row, for failure messages.
  std::string all() const;
  void clear() { lines_.clear(); }

 private:
  std::vector<std::string> lines_;
  engine::Log::Sink previousSink_;
  engine::LogLevel previousLevel_;
};

}  // namespace testing_support
