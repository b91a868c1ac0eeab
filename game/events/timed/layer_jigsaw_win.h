// The jigsaw's row on the level-win popup: the won level's stars become jigsaw
// tickets, and the bar toward the next ten fills from where it stood to where it
// stands now, wrapping through ten when the win completes one. The badge tells
// the dice the jigsaw screen will hold once opened. Owned by the popup it is added to.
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

class LayerJigsawWin final : public engine::Layer {
 public:
  static LayerJigsawWin* create();
  ~LayerJigsawWin() override;
  const char* getTypeName() const override { return "LayerJigsawWin"; }
  bool init() override;

  static constexpr float kAnimationDelay = 0.78333336f;
  static constexpr float kBarWidth = 222;
  static constexpr int kCountSteps = 20;

  int ticketsBefore() const { return before_; }
  int ticketsAfter() const { return after_; }
  float fillBefore() const { return fillBefore_; }
  float fillAfter() const { return fillAfter_; }

  engine::ui::Text* ticketsLabel() const { return tickets_.get(); }
  engine::ui::LoadingBar* bar() const { return bar_.get(); }
  engine::Node* badge() const { return badge_.get(); }
  engine::ui::Text* diceLabel() const { return dice_.get(); }
  engine::Node* barHead() const { return head_.get(); }

 private:
  void animate();
  void showBadge();
  void showTickets(int tickets);
  void showStep();

  engine::RefPtr<engine::Node> layout_;
  engine::RefPtr<engine::Timeline> timeline_;
  engine::RefPtr<engine::ui::Text> tickets_;
  engine::RefPtr<engine::ui::LoadingBar> bar_;
  engine::RefPtr<engine::Node> badge_;
  engine::RefPtr<engine::ui::Text> dice_;
  engine::RefPtr<engine::Node> head_;
  int before_ = 0;
  int after_ = 0;
  float fillBefore_ = 0;
  float fillAfter_ = 0;
  int step_ = 0;
};
