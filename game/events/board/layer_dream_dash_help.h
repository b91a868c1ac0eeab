// The Dream Dash help popup: a title and three paragraphs over a dimmed
// screen, closed by its button. Opened by the track and the board screen;
// owned by the node it is added to.
#pragma once

#include "engine/core/layer.h"
#include "engine/core/ref.h"

namespace engine {
class Timeline;
}  // namespace engine

class LayerDreamDashHelp final : public engine::Layer {
 public:
  static LayerDreamDashHelp* create();
  ~LayerDreamDashHelp() override;
  const char* getTypeName() const override { return "LayerDreamDashHelp"; }
  bool init() override;
  // The close button: the close frames, then the popup goes 1/3 s later (once).
  void close();

  static constexpr float kRemoveDelay = 0.33333334f;

  engine::RefPtr<engine::Node> root;
  engine::RefPtr<engine::Timeline> timeline;

 private:
  bool closing_ = false;
};
