// Shared by the fuzz targets of the JSON, XML and older-format level readers: a
// quiet log, a temporary writable folder for the converters, and the checks that
// must hold after any input.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/system/file_utils.h"
#include "engine/system/log.h"
#include "game/level/level_file.h"
#include "game/level/level_store.h"

inline std::string& fuzzWritableFolder() {
  static std::string folder;
  return folder;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Log::setPrintLevel(engine::LogLevel::Off);
  char pattern[] = "/tmp/quillow-level-fuzz-XXXXXX";
  if (!mkdtemp(pattern)) std::abort();
  fuzzWritableFolder() = pattern;
  engine::FileUtils::getInstance()->setWritablePath(pattern);
  // The converters' texts go with the run.
  std::atexit([] {
    std::error_code ignored;
    std::filesystem::remove_all(fuzzWritableFolder(), ignored);
  });
  return 0;
}

inline void require(bool condition) {
  if (!condition) std::abort();
}

// A grid every reader leaves: bounded rows, the three stars and four jars a board reads.
inline void checkGridAndLists() {
  require(LevelStore::cy >= 0 && LevelStore::cy <= kMaxLevelRows);
  require(LevelStore::starScores.size() >= 3);
  require(LevelStore::boosterFills.size() == 4);
  for (BubbleColors colour : LevelStore::orderColors) require(isPaintColour(static_cast<int>(colour)));
  for (BubbleColors colour : LevelStore::randomColors)
    require(static_cast<int>(colour) >= 0 && static_cast<int>(colour) <= 8);
}

// Every configuration cell lies inside the grid of cx columns and cy rows.
inline void checkConfigCells() {
  for (const BubbleConfigData& cell : LevelStore::bubbleCoinfigDatas) {
    require(cell.col >= 0 && cell.col < LevelStore::cx);
    require(cell.row >= 0 && cell.row < LevelStore::cy);
  }
}
