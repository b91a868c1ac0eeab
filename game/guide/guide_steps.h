// What the guide steps share: where a hint's text comes from and the progress
// counter a step advances (a store key or a counter another feature keeps).
#pragma once

#include <functional>
#include <string>

#include "engine/core/geometry.h"

namespace engine {
class Node;
}  // namespace engine
class LayerGuide;

// A text id of the language table, or a row of a feature's csv text table when csv is given.
struct GuideText {
  const char* csv;
  int id;
};

// The text of a hint; a csv row that is missing or empty gives "" and a log line.
std::string guideText(const GuideText& text);

struct GuideCounter {
  const char* name;
  std::function<int()> get;
  std::function<void(int)> set;
};

// A progress counter kept as an int key of the store (default 0).
GuideCounter keyCounter(const char* key);

// The common start of a counted step: true when the counter reads `from`, the
// extra condition holds and the overlay and the main target run; the counter has
// moved on by one then. Otherwise nothing is written.
bool advanceGuideCounter(const LayerGuide& guide, const GuideCounter& counter, int from, bool due,
                         const engine::Node* target);

// A node's anchor point in world coordinates.
engine::Vec2 anchorInWorld(const engine::Node* node);
