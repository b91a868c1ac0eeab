// The timed fill of a loading bar: from the bar's percent when the action
// starts, linearly to a target percent. Fills, empties and refills are
// sequences of these. Owned like every action.
#pragma once

#include "engine/actions/action_interval.h"

namespace engine::ui {

class ProgressTo final : public ActionInterval {
 public:
  ProgressTo() = default;
  static ProgressTo* create(float duration, float percent);
  bool init(float duration, float percent);
  ProgressTo* clone() const override;

  // A target that is not a loading bar is left alone.
  void startWithTarget(Node* target) override;
  void update(double t) override;

 private:
  float from_ = 0;
  float to_ = 0;
};

}  // namespace engine::ui
