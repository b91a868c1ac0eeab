// The level-lost popup: it costs one life when it opens, sends the lose
// analytics, and offers leaving home or retrying through the level-start popup.
// Each button acts once. Its class also holds the level's bubble total, which
// the board counts when it lays a keyword level. Owned by the scene that shows it.
#pragma once

#include "engine/core/layer.h"
#include "engine/core/ref.h"
#include "engine/ui/widget.h"

namespace engine {
class Timeline;
}

class BoardInterface;

class LayerLevelLostPopup final : public engine::Layer {
 public:
  // The board whose level was lost, for the lose analytics; null sends a share of 0.
  static LayerLevelLostPopup* create(const BoardInterface* board);
  const char* getTypeName() const override { return "LayerLevelLostPopup"; }
  bool init() override;
  bool initForBoard(const BoardInterface* board);
  void onButtonTouch(engine::Ref* sender, engine::ui::TouchEventType type);

  // Non-empty cells of the level as it was laid; 0 for the sets the board does not count.
  static int totalBubbleCount;

  // Levels from this one on send no lose analytics.
  static constexpr int kLastAnalyticsLevel = 499;

 private:
  void refresh();
  void sendLoseEvent() const;

  engine::RefPtr<engine::Node> root_;
  engine::RefPtr<engine::Timeline> timeline_;
  bool chosen_ = false;
  const BoardInterface* board_ = nullptr;
};
