// The wish wheel's row on the level-win popup: hands the level's tickets over
// to the stored count and fills the bar toward the next spin from where it
// stood to where it stands now. Owned by the popup it is added to.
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

class LayerWishWheelWin final : public engine::Layer {
 public:
  static LayerWishWheelWin* create();
  ~LayerWishWheelWin() override;
  const char* getTypeName() const override { return "LayerWishWheelWin"; }
  bool init() override;

  static constexpr float kAnimationDelay = 0.7833f;
  static constexpr float kBarWidth = 222;
  static constexpr int kCountSteps = 20;

  // Tickets before and after the hand-over, and the bar's percent for each.
  int ticketsBefore() const { return before_; }
  int ticketsAfter() const { return after_; }
  float fillBefore() const { return fillBefore_; }
  float fillAfter() const { return fillAfter_; }

  engine::ui::Text* progressLabel() const { return progress_.get(); }
  engine::ui::LoadingBar* bar() const { return bar_.get(); }
  engine::Node* badge() const { return badge_.get(); }
  engine::ui::Text* spinsLabel() const { return spins_.get(); }
  engine::Node* pointer() const { return pointer_.get(); }

 private:
  void animate();
  // Labels and badge for a ticket count.
  void showTickets(int tickets);
  void showProgress(int tickets);

  engine::RefPtr<engine::Node> layout_;
  engine::RefPtr<engine::Timeline> timeline_;
  engine::RefPtr<engine::ui::Text> progress_;
  engine::RefPtr<engine::ui::LoadingBar> bar_;
  engine::RefPtr<engine::Node> badge_;
  engine::RefPtr<engine::ui::Text> spins_;
  engine::RefPtr<engine::Node> pointer_;
  int before_ = 0;
  int after_ = 0;
  float fillBefore_ = 0;
  float fillAfter_ = 0;
  int step_ = 0;
};
