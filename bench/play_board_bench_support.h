// Shared by the play board's benchmarks: a full 12-column board in a bare play
// layer, and the bare walk over its grid that every board benchmark runs beside
// its own work.
#pragma once

#include <string>

#include "bench/bench_support.h"
#include "engine/core/node.h"
#include "engine/core/ref.h"
#include "engine/system/log.h"
#include "game/board/layer_gameplay.h"
#include "game/bubbles/bubble.h"
#include "game/level/level_store.h"

namespace quillow::bench {

// Twelve columns: eleven rows of four colours in runs of two, the bottom rows open.
inline std::string fullBoardText() {
  std::string text = "MODE 0\n";
  for (int r = 0; r < 14; ++r) {
    for (int c = 0; c < 12; ++c)
      text += std::string(c > 0 ? " " : "") + (r < 11 ? std::to_string(1 + (r + c / 2) % 4) : "0");
    text += "\n";
  }
  return text;
}

// One read of every cell: the floor under any search over the grid.
inline float bareGridWalk(const BoardState& board) {
  float sum = 0;
  for (const BubbleRow& row : board.grid)
    for (const engine::RefPtr<Bubble>& bubble : row) sum += bubble->markDelay;
  return sum;
}

// A bare play layer (its own init would read and build the current level) with
// the full board laid on its bubble layer; null when the board does not build.
inline engine::RefPtr<LayerGameplay> fullBoardLayer() {
  startDirector();
  engine::Log::setPrintLevel(engine::LogLevel::Off);
  LevelStore::parseKeywordLevel(1, fullBoardText());
  LevelStore::mode = 0;
  LevelStore::startLine = 0;
  LevelStore::levelSet = kLevelSetKeyword;
  engine::RefPtr<LayerGameplay> layer =
      engine::detail::createAndInit<LayerGameplay>([](LayerGameplay& l) { return l.engine::Layer::init(); });
  layer->bubbleLayer = engine::Node::create();
  layer->addChild(layer->bubbleLayer.get());
  if (!layer->setGridSize(12, static_cast<int>(LevelStore::bubbles.size()), false)) return nullptr;
  layer->layLevelBubbles(kLevelSetKeyword, layer->bubbleLayer.get());
  return layer;
}

}  // namespace quillow::bench
