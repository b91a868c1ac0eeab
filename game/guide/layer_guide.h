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
  // Points at a booster button whose free introduction runs. Until the tutorial steps come it does nothing.
  static void showBoosterButtonHint(engine::Node* button);
  // Offer the guide steps of a full jar: the fire jar's (step 2) and the green jar's
  // (step 4). Until the tutorial steps come they only write a log line.
  static void tryShowBubbleGuideStep2(int jar);
  static void tryShowBubbleGuideStep4(int jar);
};
