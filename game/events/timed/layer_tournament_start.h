// The popup that opens a star contest on the home map: how the contest works,
// its countdown and a button to the board. Opening it marks the contest's
// popup as shown. Owned by the node it is added to.
#pragma once

#include "engine/core/layer.h"
#include "engine/core/ref.h"
#include "engine/ui/widget.h"

namespace engine {
class Timeline;
}  // namespace engine

class NodeCountDown;

inline constexpr const char* kTournamentStartName = "LayerTournamentStart";

class LayerTournamentStart final : public engine::Layer {
 public:
  static LayerTournamentStart* create();
  ~LayerTournamentStart() override;
  const char* getTypeName() const override { return "LayerTournamentStart"; }
  bool init() override;
  void onSecondTick(float dt);
  void onTouch(engine::Ref* sender, engine::ui::TouchEventType type);

  engine::ui::Widget* closeButton() const { return close_.get(); }
  engine::ui::Widget* goButton() const { return go_.get(); }

 private:
  engine::RefPtr<engine::Timeline> timeline_;
  engine::RefPtr<engine::ui::Widget> close_;
  engine::RefPtr<engine::ui::Widget> go_;
  engine::RefPtr<NodeCountDown> countDown_;
  bool closing_ = false;
};
