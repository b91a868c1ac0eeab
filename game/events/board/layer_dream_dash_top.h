// The Dream Dash row on the level-win popup: the won stars become tickets; the
// bar moves from the count before the win to the new count of 12, running over
// the end and starting again from empty when the bar fills. The level-win
// popup adds it and owns it.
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

class LayerDreamDashTop final : public engine::Layer {
 public:
  static LayerDreamDashTop* create();
  ~LayerDreamDashTop() override;
  const char* getTypeName() const override { return "LayerDreamDashTop"; }

  // Builds the row, draws the state before the win, adds startCount tickets and starts the bar.
  bool init() override;
  void update(float dt) override;
  // The caption in the current language; nothing in the game calls it.
  void refreshTexts();
  // Shows the row with its opening frames; nothing in the game calls it.
  void show();

  // Tickets the next row adds: the popup sets the stars of the win just before it creates the row.
  static inline int startCount = 0;

  static constexpr float kDelay = 0.7833f;

  // The bar's percentage for a ticket count: the part of the current bar of 12.
  static float percentOf(int tickets);
  // Dice shown on the badge: those in hand and those the full bars will give.
  static int shownDice();

  engine::RefPtr<engine::Node> layout;
  engine::RefPtr<engine::Timeline> timeline;
  engine::RefPtr<engine::ui::Text> caption;
  engine::RefPtr<engine::ui::Text> countLabel;
  engine::RefPtr<engine::ui::LoadingBar> bar;
  engine::RefPtr<engine::Node> badge;
  engine::RefPtr<engine::ui::Text> badgeLabel;
  engine::RefPtr<engine::Node> knob;
  float fromPercent = 0;
  float toPercent = 0;
  float elapsed = 0;

 private:
  void setBar(float percent);
  void refreshCounts(int tickets, int dice);
  bool wrapped = false;
};
