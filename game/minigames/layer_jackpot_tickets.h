// The jackpot's row on the level-win popup: the tickets out of 5 toward the
// next free drop, filling from the count before the win to the count after it
// in 2 s, and the free drops owned. The level-win popup adds it and owns it.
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

class LayerJackpotTickets final : public engine::Layer {
 public:
  static LayerJackpotTickets* create();
  ~LayerJackpotTickets() override;
  const char* getTypeName() const override { return "LayerJackpotTickets"; }

  // Builds the row from its layout, draws the count before the win and starts the fill.
  bool init() override;
  // Draws the state before the fill.
  void refresh();
  // One step of the fill; the fill stops once full.
  void update(float dt) override;
  // Shows the row with its opening frames; nothing in the game calls it.
  void show();

  // The ticket base the row fills from: tickets - 1 before a full bar, else 4.
  // Once the row has seen five tickets it stays on the full bar, so a
  // conversion that takes the tickets back to 0 leaves it at 5/5, never below 0.
  int fillBase();

  // The win stored five tickets as a free drop after this row was made: the row
  // keeps showing the free drops before it until showConversion.
  void holdConversion() { dropsHeld_ = 1; }
  bool holdsConversion() const { return dropsHeld_ > 0; }
  void showConversion();
  // The free drops the row shows: the stored ones but a held one.
  int shownFreeDrops() const;

  engine::RefPtr<engine::ui::Text> countLabel;
  engine::RefPtr<engine::Node> layout;
  engine::RefPtr<engine::Node> freeDropBadge;
  engine::RefPtr<engine::Node> fillIndicator;
  float fill = 0;
  engine::RefPtr<engine::ui::Text> titleLabel;
  engine::RefPtr<engine::ui::Text> freeDropCountLabel;
  engine::RefPtr<engine::ui::LoadingBar> progressBar;
  engine::RefPtr<engine::Timeline> timeline;

  static constexpr float kFillPerSecond = 0.5f;
  static constexpr float kIndicatorRange = 222;

 private:
  void drawFill(double filled);
  bool sawFullBar_ = false;
  int dropsHeld_ = 0;
};
