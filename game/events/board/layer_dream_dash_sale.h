// The Dream Dash sale popup: three dice packs, each with its amounts, price
// and buy button sending the pack's purchase message; the purchase comes back
// through the delivery. Opened by the track and the board screen; owned by the
// node it is added to.
#pragma once

#include "engine/core/layer.h"
#include "engine/core/ref.h"

namespace engine {
class Timeline;
}  // namespace engine

class LayerDreamDashSale final : public engine::Layer {
 public:
  static LayerDreamDashSale* create();
  ~LayerDreamDashSale() override;
  const char* getTypeName() const override { return "LayerDreamDashSale"; }
  bool init() override;
  // Tags 0..2 buy a pack (message 70 + tag, the popup stays); tag 4 closes it once.
  void onButton(int tag);

  static constexpr int kPacks = 3;
  static constexpr int kFirstMessage = 70;
  static constexpr int kCloseTag = 4;
  static constexpr float kRemoveDelay = 0.36666667f;

  engine::RefPtr<engine::Node> root;
  engine::RefPtr<engine::Timeline> timeline;

 private:
  bool closing_ = false;
};
