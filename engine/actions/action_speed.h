// Runs another action faster or slower: each step advances it by dt × speed
// (0 freezes it). The speed may change while it runs. Retains the inner action.
#pragma once

#include "engine/actions/action.h"
#include "engine/core/ref.h"

namespace engine {

class Speed final : public Action {
 public:
  // Null when the inner action is null; a negative speed counts as 0.
  static Speed* create(Action* inner, float speed);
  bool init(Action* inner, float speed);
  Speed* clone() const override;

  void startWithTarget(Node* target) override;
  void stop() override;
  void step(double dt) override;
  bool isDone() const override { return inner_->isDone(); }

  float getSpeed() const { return speed_; }
  void setSpeed(float speed) { speed_ = speed > 0 ? speed : 0; }
  Action* getInnerAction() const { return inner_.get(); }

 private:
  RefPtr<Action> inner_;
  float speed_ = 1;
};

}  // namespace engine
