// Shared by the level reader fuzz targets: a quiet log (the readers log every
// damaged line) and the checks that hold after any input.
#pragma once

#include <cstdlib>

#include "engine/system/log.h"
#include "game/level/level_store.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Log::setPrintLevel(engine::LogLevel::Off);
  return 0;
}

// Palettes hold only bubble colours and the jars are always four.
inline void checkColoursAndJars() {
  for (const auto* list : {&LevelStore::randomColors, &LevelStore::tmpColors})
    for (BubbleColors colour : *list)
      if (!isPaintColour(static_cast<int>(colour))) std::abort();
  for (BubbleColors colour : LevelStore::orderColors)
    if (!isPaintColour(static_cast<int>(colour))) std::abort();
  if (LevelStore::boosterFills.size() != static_cast<std::size_t>(kJarCount)) std::abort();
}
