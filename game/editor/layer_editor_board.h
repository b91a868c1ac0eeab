// The level editor's board, hosted by the editor scene in place of the play
// layer. For now a plain layer that counts the extra shots it is given; the
// editor itself comes with its own work. Owned by the editor scene.
#pragma once

#include "engine/core/layer.h"

class LayerEditorBoard final : public engine::Layer {
 public:
  static LayerEditorBoard* create();
  const char* getTypeName() const override { return "LayerEditorBoard"; }
  void addExtraBubbles(int count) { extraBubbles += count; }
  int extraBubbles = 0;
};
