// The tutorial guide overlay over the play layer; hidden while no guide step runs.
// Owned by the layer it is added to.
#pragma once

#include "engine/core/layer.h"

class LayerGuide final : public engine::Layer {
 public:
  static LayerGuide* create();
  const char* getTypeName() const override { return "LayerGuide"; }
  bool init() override;

  // Offers the first board guide, pointing at the shots ring and the two shooter
  // bubbles. Until the tutorial steps come it only writes a log line.
  static void tryShowBubbleGuide(engine::Node* ring, engine::Node* current, engine::Node* next);
};
