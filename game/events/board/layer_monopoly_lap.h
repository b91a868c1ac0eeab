// The twelve-building board's row on the level-win popup: the level's stars
// become tickets; the bar runs from the count before the win to the new count
// of 12, over the end and on from empty when a bar fills, and the dice badge
// counts the full bars in advance. Owned by the popup it is added to.
#pragma once

#include "engine/core/layer.h"
#include "engine/core/ref.h"

namespace engine {
class Timeline;
namespace ui {
class LoadingBar;
class Text;
}  // namespace ui
}  // namespace engine

class LayerMonopolyLap final : public engine::Layer {
 public:
  static constexpr float kDelay = 0.7833f;
  static constexpr int kCountSteps = 20;
  static constexpr float kCountStep = 1.0f / 21.0f;

  static LayerMonopolyLap* create();
  ~LayerMonopolyLap() override;
  const char* getTypeName() const override { return "LayerMonopolyLap"; }
  // Builds the row, draws the state before the win, adds the stars as tickets and starts the bar.
  bool init() override;
  void update(float dt) override;

  // The bar's percentage of a ticket count: the part of the current bar of 12.
  static float percentOf(int tickets);

  engine::RefPtr<engine::Node> layout;
  engine::RefPtr<engine::Timeline> timeline;
  engine::RefPtr<engine::ui::Text> countLabel;
  engine::RefPtr<engine::ui::LoadingBar> bar;
  engine::RefPtr<engine::Node> badge;
  engine::RefPtr<engine::ui::Text> badgeLabel;
  engine::RefPtr<engine::Node> marker;
  int fromTickets = 0;
  int toTickets = 0;
  float fromPercent = 0;
  float toPercent = 0;
  float elapsed = 0;

 private:
  void setBar(float percent);
  void refreshCounts();
  void showCount(int tickets);
};
