// Shared by the engine's fuzz targets.
#pragma once

#include "engine/system/log.h"

namespace quillow::fuzz {

// Readers log every bad input; a fuzz run turns the printing off once.
inline void silenceEngineLog() {
  static const bool silenced = [] {
    engine::Log::setPrintLevel(engine::LogLevel::Off);
    return true;
  }();
  (void)silenced;
}

}  // namespace quillow::fuzz
