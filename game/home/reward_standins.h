// A stand-in for the scattered-pieces layout effect that the chest popup's
// slot shine plays, until the effect lands: it keeps the effect's name and
// load call, so that its users switch over by name. The effect node belongs to
// the parent it is loaded into.
#pragma once

#include <string>

#include "engine/core/node.h"

// Loads a layout into itself on a parent and removes itself shortly after.
class NodeLayoutTimeline final : public engine::Node {
 public:
  static NodeLayoutTimeline* create();
  const char* getTypeName() const override { return "NodeLayoutTimeline"; }

  void load(const std::string& layoutFile, engine::Node* parent);
  static constexpr float kLifeSeconds = 0.3f + 1.0f / 60.0f;
};
